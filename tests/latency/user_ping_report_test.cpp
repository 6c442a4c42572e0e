#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <map>

#include "latency/user_ping_report.h"
#include "tests/latency/measurement_test_host.h"
#include "tests/latency/ping_recorder.h"
#include "tests/support/log_lines.h"

namespace {

using namespace std::chrono_literals;

class UserPingReports : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override { Log::resetForTesting(); }

    // Finalises the report and waits for its end; the body posted, if any.
    std::optional<QJsonObject> send(UserPingReport& report) {
        int finished = 0;
        QObject::connect(&report, &UserPingReport::finished, [&] { ++finished; });
        report.finalize_and_send(&host.poster);
        for (int i = 0; i < 200 && finished == 0; ++i) {
            PingRecorder::settle(10ms);
        }
        EXPECT_EQ(finished, 1);
        if (host.poster.posts.empty()) {
            return std::nullopt;
        }
        return QJsonDocument::fromJson(host.poster.posts.back().second).object();
    }

    std::vector<std::string> lines;
    latency_testing::TestMeasurementHost host;
};

TEST_F(UserPingReports, PingsAreGroupedPerBridgeAndProtocol) {
    UserPingReport report;
    report.startTime = std::chrono::steady_clock::now() - 3500ms;
    report.document[QStringLiteral("threads")] = 20;
    // The library names protocols by bits: 1 ICMP, 2 TCP, 4 UDP; anything else has no code.
    report.addPing(7, 4, 4, 31);
    report.addPing(7, 4, 6, 29);
    report.addPing(7, 1, 4, 40);
    report.addPing(8, 2, 4, 12);
    report.addPing(9, 8, 4, 5);
    EXPECT_TRUE(report.hasPings());
    const auto body = send(report);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->value("threads").toInt(), 20);
    EXPECT_EQ(body->value("elapsed_seconds").toInteger(), 3);
    EXPECT_EQ(body->value("session").toObject(), host.poster.session());
    EXPECT_EQ(body->value("protocols").toArray(), (QJsonArray{1, 2, 3}))
        << "each protocol once, in a fixed order";
    std::map<std::pair<int, int>, QJsonArray> items;
    for (const auto& item : body->value("items").toArray()) {
        const auto entry = item.toObject();
        items[{entry.value("bridge_id").toInt(), entry.value("protocol").toInt()}] =
            entry.value("pings2").toArray();
    }
    const auto ping = [](int version, int ms) {
        return QJsonObject{{QStringLiteral("ip_version"), version}, {QStringLiteral("ping"), ms}};
    };
    EXPECT_EQ(items,
              (std::map<std::pair<int, int>, QJsonArray>{{{7, 3}, QJsonArray{ping(4, 31), ping(6, 29)}},
                                                         {{7, 1}, QJsonArray{ping(4, 40)}},
                                                         {{8, 2}, QJsonArray{ping(4, 12)}},
                                                         {{9, 0}, QJsonArray{ping(4, 5)}}}));
}

TEST_F(UserPingReports, FinalisedReportTakesNothingMoreAndGoesOnce) {
    UserPingReport report;
    report.addPing(7, 4, 4, 31);
    const auto body = send(report);
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->contains("elapsed_seconds")) << "no start time, no elapsed seconds";
    report.addPing(7, 4, 4, 50);
    EXPECT_FALSE(report.hasPings());
    report.finalize_and_send(&host.poster);
    PingRecorder::settle(50ms);
    EXPECT_EQ(host.poster.posts.size(), 1u);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "[UserPingReport] Finalization has been already initiated"),
        lines.end());
}

TEST_F(UserPingReports, WithoutEventServiceAtSendingNothingIsPostedButItFinishes) {
    UserPingReport report;
    report.addPing(7, 4, 4, 31);
    host.withPoster = false;
    EXPECT_FALSE(send(report));
}

}  // namespace

// Whole speed-test runs against the local service's speed-test servers on loopback.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <boost/json.hpp>
#include <memory>

#include "core/reply_limit.h"
#include "diagnostics/speedtest.h"
#include "service/web_api_config.h"
#include "tests/devservice/service_fixture.h"
#include "tests/diagnostics/speedtest_service_settings.h"
#include "tests/support/endless_tls_peer.h"
#include "tests/support/held_port.h"

namespace {

using State = Speedtest::State;

SpeedtestSettings settingsFor(std::uint16_t port) {
    return speedtestSettingsAt(QStringLiteral("https://127.0.0.1:%1").arg(port), 1000, 3);
}

// One run to its end: the stages it went through, its error and its result's JSON.
struct RunOutcome {
    QList<State> states;
    QStringList errors;
    int finishedCount = 0;
    bool hadResult = false;
    State stateAtFinish = State::Ready;
    QJsonObject json;
};

RunOutcome runToEnd(Speedtest& test, int timeoutMs) {
    RunOutcome run;
    QObject::connect(&test, &Speedtest::stateChanged, [&](State state) { run.states << state; });
    QObject::connect(&test, &DiagnosticTest::errorOccurred,
                     [&](const QString& error) { run.errors << error; });
    QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* result) {
        ++run.finishedCount;
        run.stateAtFinish = test.state();
        run.hadResult = result != nullptr;
        if (result != nullptr) {
            run.json = result->toJson();
        }
    });
    test.start();
    QElapsedTimer clock;
    clock.start();
    while (run.finishedCount == 0 && clock.elapsed() < timeoutMs) {
        QTest::qWait(50);
    }
    // Late events of the run's streams must change nothing.
    QTest::qWait(300);
    return run;
}

class SpeedtestRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installServiceCa(QString::fromStdString(testing_support::devCaFile())); }
    void SetUp() override {
        service_ = std::make_unique<devservice::DevService>(testing_support::localServiceOptions());
        setSpeedtestSettings(settingsFor(service_->port()));
    }
    void TearDown() override {
        testing_support::expectNoUnexpectedRequests(service_->recorder());
        setSpeedtestSettings({});
    }
    std::unique_ptr<devservice::DevService> service_;
};

TEST_F(SpeedtestRun, AllStagesAgainstTheLocalService) {
    Speedtest test(true, true, true);
    const RunOutcome run = runToEnd(test, 60000);
    ASSERT_EQ(run.finishedCount, 1);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join("; ").toStdString();
    EXPECT_EQ(run.states,
              (QList<State>{State::FetchConfig, State::FetchServers, State::FindBestServer,
                            State::BufferbloatPreTest, State::DownloadPreTest, State::DownloadTest,
                            State::UploadPreTest, State::UploadTest, State::Done}));
    EXPECT_EQ(run.stateAtFinish, State::Done);
    EXPECT_EQ(test.currentMbps(), 0);
    ASSERT_TRUE(run.hadResult);

    const QJsonObject& json = run.json;
    EXPECT_EQ(json["ip"].toString(), "127.0.0.1");
    EXPECT_EQ(json["isp"].toString(), "Loopback Networks");
    // The ignored, the retired and the second list's copy of server 2 are never chosen (nor
    // contacted: the service records any request to them as unexpected).
    EXPECT_TRUE(QStringList({"Loopback Frankfurt", "Loopback Berlin", "Loopback Vienna"})
                    .contains(json["serverName"].toString()))
        << json["serverName"].toString().toStdString();
    EXPECT_GT(json["downloadSpeed"].toDouble(), 0);
    EXPECT_GT(json["uploadSpeed"].toDouble(), 0);
    EXPECT_FALSE(json["downloadSamples"].toArray().isEmpty());
    EXPECT_FALSE(json["uploadSamples"].toArray().isEmpty());
    const QJsonObject bloat = json["bufferbloat"].toObject();
    for (const char* key : {"grade", "noloadRtt", "noloadJitter", "downloadRtt", "downloadJitter",
                            "uploadRtt", "uploadJitter"}) {
        EXPECT_TRUE(bloat.contains(key)) << key;
    }

    // What the client measured is what the service served and took, give or take the bytes in
    // flight when the phases ended.
    const auto counts = service_->speedtest().counts();
    const double served = static_cast<double>(counts.at("downloaded").as_uint64());
    const double taken = static_cast<double>(counts.at("uploaded").as_uint64());
    EXPECT_NEAR(json["downloadVolume"].toDouble() * 1048576, served, served * 0.1);
    // An upload counts what was handed to the network manager, whose thread and the sockets still
    // hold some of it when a phase ends its streams. On loopback, with no limit on the rate, that
    // is several MB per stream on a slow machine, so only a count that lost reports (too low) or
    // took in another phase's (far too high) fails here.
    const double uploaded = json["uploadVolume"].toDouble() * 1048576;
    EXPECT_GE(uploaded, taken * 0.9);
    EXPECT_LE(uploaded, taken * 2);
    EXPECT_GT(counts.at("latency_requests").as_uint64(), 0u);
}

TEST_F(SpeedtestRun, UnreachableServiceFailsTheRun) {
    // A port held without a listener refuses every connection; the kernel picks it, so no other
    // program's socket is on it.
    const testing_support::HeldPort held;
    ASSERT_TRUE(held.held());
    const std::uint16_t port = held.port();
    setSpeedtestSettings(settingsFor(port));
    Speedtest test(true, true, false);
    const RunOutcome run = runToEnd(test, 10000);
    EXPECT_EQ(run.finishedCount, 1);
    EXPECT_FALSE(run.hadResult);
    EXPECT_EQ(run.errors, QStringList{"Could not retrieve the speedtest configuration"});
    EXPECT_EQ(run.states, (QList<State>{State::FetchConfig, State::Done}));
    EXPECT_EQ(run.stateAtFinish, State::Done);
}

// A configuration that never ends fails each of the three tries near the documents' limit, and the
// run ends as it does when the service cannot be reached.
TEST_F(SpeedtestRun, AnEndlessConfigurationFailsTheRunAsAnUnreachableService) {
    const auto peer = testing_support::endlessTlsPeer();
    setSpeedtestSettings(settingsFor(peer->port()));
    Speedtest test(true, true, false);
    const RunOutcome run = runToEnd(test, 60000);
    EXPECT_EQ(run.finishedCount, 1);
    EXPECT_FALSE(run.hadResult);
    EXPECT_EQ(run.errors, QStringList{"Could not retrieve the speedtest configuration"});
    EXPECT_EQ(run.states, (QList<State>{State::FetchConfig, State::Done}));
    EXPECT_EQ(testing_support::stoppedReadingNear(*peer, reply_limit::document, 3), "");
}

}  // namespace

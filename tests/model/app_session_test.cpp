#include <gtest/gtest.h>

#include <QTimer>

#include "model/app.h"
#include "model/connection.h"
#include "tests/model/app_signal_log.h"
#include "tests/model/model_test_host.h"
#include "tests/support/log_lines.h"

using model_testing::AppSignalLog;
using namespace std::chrono_literals;

namespace {

class Session : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        app.set_clock([this] { return now; });
        app.switch_to_static_fs(1);
        app.enable();
    }
    void TearDown() override { Log::resetForTesting(); }

    QTimer& stopTimer() { return *app.findChild<QTimer*>(QStringLiteral("session_stop_timer")); }
    // What the timer does when its 20000 ms are up, without waiting for them.
    void stopTimerFires() { QMetaObject::invokeMethod(&stopTimer(), "timeout"); }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    model_testing::TestModelHost host;
    std::chrono::steady_clock::time_point now{1000s};
    App app{model_testing::appInfo(8), std::make_shared<Datacenters>(), std::nullopt, nullptr};
    std::vector<std::string> lines;
};

TEST_F(Session, StartsPausesResumesAndStopsAfterTheDelay) {
    AppSignalLog log(app);
    app.acquire_connection(0);
    app.acquire_connection(0);
    EXPECT_EQ(log.take(), std::vector<std::string>{"session_started(0)"});
    EXPECT_TRUE(logged("[App session] start: App 8 (#8)"));

    now += 1900ms;
    app.release_connection();
    EXPECT_FALSE(stopTimer().isActive());
    app.release_connection();
    EXPECT_TRUE(stopTimer().isActive());
    EXPECT_EQ(stopTimer().interval(), 20000);
    EXPECT_TRUE(logged("[App session] pause: App 8 (#8)"));
    EXPECT_TRUE(logged("App 8: no more active connections"));
    EXPECT_EQ(app.session_duration(), 1);

    now += 10s;
    app.acquire_connection(7);
    EXPECT_FALSE(stopTimer().isActive());
    EXPECT_EQ(log.take(), std::vector<std::string>{"session_started(7)"});
    EXPECT_TRUE(logged("[App session] resume: App 8 (#8)"));
    now += 2900ms;
    EXPECT_EQ(app.session_duration(), 3);  // 1.9 s and 2.9 s: each stretch loses its fraction

    BridgePoolFacts facts;
    facts.id = 55;
    const auto connection =
        std::make_shared<Connection>(facts, nullptr, &app, nullptr, false, false, std::nullopt);
    app.record_session_stats({20, 30, 40, 5, 30, 4}, connection);
    app.release_connection();
    stopTimerFires();
    EXPECT_EQ(log.take(), std::vector<std::string>{"session_stopped"});
    ASSERT_EQ(host.last_sessions.size(), 1u);
    const auto& summary = host.last_sessions[0];
    EXPECT_EQ(summary.app_id, 8);
    EXPECT_EQ(summary.duration, 3);
    EXPECT_EQ(summary.connection_id, QStringLiteral("55"));
    EXPECT_TRUE(logged("[App session] stop: App 8 (#8) - duration: 3 sec"));
    EXPECT_EQ(app.session_duration(), 0);
}

TEST_F(Session, ReleasingWithoutConnectionsDoesNothing) {
    AppSignalLog log(app);
    lines.clear();
    app.release_connection();
    EXPECT_TRUE(log.recorded().empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(Session, ConnectionsOfADisabledApplicationCountButStartNothing) {
    app.disable();
    AppSignalLog log(app);
    app.acquire_connection(0);
    app.enable();
    app.acquire_connection(0);
    EXPECT_EQ(app.active_connections(), 2);
    EXPECT_EQ(log.take(), std::vector<std::string>{"enabled"});
    app.release_connection();
    app.release_connection();
    app.acquire_connection(0);
    EXPECT_EQ(log.take(), std::vector<std::string>{"session_started(0)"});
}

TEST_F(Session, DisablingStopsARunningSession) {
    app.acquire_connection(0);
    AppSignalLog log(app);
    app.disable();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"disabled", "session_stopped"}));
    EXPECT_EQ(app.active_connections(), 1);   // the live connection keeps its count
    EXPECT_TRUE(host.last_sessions.empty());  // nothing was recorded
}

// Each second every connection of the application reports, in the order of the connections'
// rows: the lowest ping must not depend on which of them reported last, and a measured 0 ms (a
// nearby relay) is the lowest, never "none yet".
TEST_F(Session, SummaryMinimumIsTheLowestMeasuredInAnyOrder) {
    struct Case {
        std::vector<int> minima;
        int lowest;
    };
    const std::vector<Case> cases = {
        {{20, 0, 10}, 0}, {{20, 10, 0}, 0}, {{0, 20, 10}, 0}, {{20, 34, 10}, 10}, {{0, 0, 0}, 0}};
    for (const auto& [minima, lowest] : cases) {
        app.acquire_connection(0);
        for (const int minimum : minima) {
            app.record_session_stats({minimum, 30, 50 + minimum, 4, 30, 3}, nullptr);
        }
        ASSERT_TRUE(app.session_summary());
        EXPECT_EQ(app.session_summary()->min_ping, lowest)
            << minima[0] << ", " << minima[1] << ", " << minima[2];
        app.release_connection();
        app.stop_session();
    }
}

TEST_F(Session, SummaryIgnoresRecordsWithoutSamples) {
    app.acquire_connection(0);
    app.record_session_stats({}, nullptr);  // a connection without a measured round trip yet
    EXPECT_FALSE(app.session_summary());
    for (const int minimum : {20, 10}) {
        app.record_session_stats({minimum, 30, 50 + minimum, 4, 30, 2}, nullptr);
    }
    app.record_session_stats({0, 0, 0, 0, 0, 5}, nullptr);  // five round trips of under 1 ms
    ASSERT_TRUE(app.session_summary());
    EXPECT_EQ(app.session_summary()->min_ping, 0);
    EXPECT_EQ(app.session_summary()->max_ping, 70);
    EXPECT_EQ(app.session_summary()->average.count, 3u);
    EXPECT_EQ(app.session_summary()->average.sum, 60);
    EXPECT_EQ(app.session_summary()->jitter.sum, 8);
    EXPECT_TRUE(app.session_summary()->connection_id.isEmpty());

    app.release_connection();
    app.record_session_stats({5, 5, 5, 5, 5, 1}, nullptr);  // paused: ignored
    EXPECT_EQ(app.session_summary()->average.count, 3u);
}

}  // namespace

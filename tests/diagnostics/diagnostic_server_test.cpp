#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "diagnostics/diagnostic_server.h"
#include "latency/gateway_finder.h"
#include "latency/icmp/scripted_icmp_backend.h"
#include "tests/diagnostics/held_icmp_backend.h"
#include "tests/support/log_lines.h"
#include "tests/support/timer_fence.h"

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kGatewayRetryDelay = 20ms;

// A gateway finder that reports when the test says so.
class HeldGatewayFinder : public GatewayFinder {
public:
    using GatewayFinder::GatewayFinder;
    void find_default(QString hostname, std::uint16_t, AllowIPv6 allow_ipv6) override {
        askedHost = hostname;
        ipv6 = allow_ipv6 == AllowIPv6::yes;
    }
    void report(const QString& address) { emit found(address); }
    void fail(const QString& error) { emit failed(error); }
    QString askedHost;
    bool ipv6 = true;
};

// One target over a held ICMP backend, a fake steady clock and short intervals.
class DiagnosticServerTest : public ::testing::Test {
protected:
    DiagnosticServerConfig config() {
        DiagnosticServerConfig c;
        c.pingInterval = 5ms;
        c.pingTimeout = 5ms;
        c.gatewayRetryDelay = kGatewayRetryDelay;
        c.now = [this] { return now; };
        c.makeGatewayFinder = [this](QObject* parent) {
            auto* finder = new HeldGatewayFinder(parent);
            finders.emplace_back(finder);
            return finder;
        };
        return c;
    }
    std::unique_ptr<DiagnosticServer> make(const QString& host,
                                           const QString& method = QStringLiteral("ICMP")) {
        auto server = std::make_unique<DiagnosticServer>(host, method, false, 0, nullptr, config());
        QObject::connect(server.get(), &DiagnosticServer::logMessage, server.get(),
                         [this](const QString& line) { messages.push_back(line); });
        return server;
    }
    // Waits for the next probe and answers it: a round trip, or a loss when empty.
    void answer(std::optional<std::uint32_t> rtt) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return backend->held() > 0; }, 2000));
        backend->answer(rtt);
    }
    int count(const QString& message) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }

    std::shared_ptr<HeldIcmpBackend> backend = std::make_shared<HeldIcmpBackend>();
    ScopedIcmpEchoBackend scoped{backend};
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{} + 1h;
    std::vector<QPointer<HeldGatewayFinder>> finders;
    std::vector<QString> messages;
};

struct StatsCase {
    const char* name;
    std::vector<std::optional<std::uint32_t>> script;  // empty: a lost probe
    int minPing, maxPing, avgPing, lastPing;
    int minJitter, avgJitter, maxJitter;
    std::vector<int> jitterSeries;
    int lostPackets;
    float lossPercent;
    int spikes;
    int unreachable;
};

class StatsTest : public DiagnosticServerTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(StatsTest, PublishesTheRunsStatistics) {
    const StatsCase& c = GetParam();
    auto server = make(QStringLiteral("127.0.0.1"));
    QSignalSpy unreachable(server.get(), &DiagnosticServer::unreacheable);
    QSignalSpy measured(server.get(), &DiagnosticServer::rttMeasured);
    server->start();
    for (const auto& rtt : c.script) {
        answer(rtt);
    }
    server->stop();

    EXPECT_EQ(server->minPing(), c.minPing);
    EXPECT_EQ(server->maxPing(), c.maxPing);
    EXPECT_EQ(server->avgPing(), c.avgPing);
    EXPECT_EQ(server->lastPing(), c.lastPing);
    EXPECT_EQ(server->minJitter(), c.minJitter);
    EXPECT_EQ(server->avgJitter(), c.avgJitter);
    EXPECT_EQ(server->maxJitter(), c.maxJitter);
    std::vector<int> jitter;
    for (const RTT_Sample& sample : server->jitterSource()->samples.snapshot()) {
        jitter.push_back(sample.value);
    }
    EXPECT_EQ(jitter, c.jitterSeries);
    EXPECT_EQ(server->lostPackets(), c.lostPackets);
    EXPECT_FLOAT_EQ(server->packetLossPerc(), c.lossPercent);
    EXPECT_EQ(server->spikes(), c.spikes);
    EXPECT_EQ(count(QStringLiteral("Spike detected (14 ms)")), c.spikes);
    EXPECT_EQ(unreachable.count(), c.unreachable);
    EXPECT_EQ(server->packetLossSource()->samples.snapshot().size(), static_cast<std::size_t>(c.lostPackets));
    EXPECT_EQ(server->samples.snapshot().size(), c.script.size());  // a loss plots as 0
    EXPECT_EQ(measured.count(), static_cast<int>(c.script.size()) - c.lostPackets);
}

const std::optional<std::uint32_t> lost;
INSTANTIATE_TEST_SUITE_P(
    Runs, StatsTest,
    ::testing::Values(
        // Mean jitters 4.0 then 3.5: stored and plotted truncated.
        StatsCase{"ThreeReplies", {10, 14, 11}, 10, 14, 11, 11, 3, 3, 4, {4, 3}, 0, 0.0f, 0, 0},
        // Mean jitters 0, 0 and 1.33: their truncated running sum 1 over 3 averages to 0.
        StatsCase{"SpikeAboveMeanPlusThreeSigmaPlusThree",
                  {10, 10, 10, 14},
                  10,
                  14,
                  11,
                  14,
                  0,
                  0,
                  1,
                  {0, 0, 1},
                  0,
                  0.0f,
                  1,
                  0},
        StatsCase{
            "AtTheBoundaryNoSpike", {10, 10, 10, 13}, 10, 13, 10, 13, 0, 0, 1, {0, 0, 1}, 0, 0.0f, 0, 0},
        StatsCase{"TwoHeldValuesNeverSpike", {10, 10, 14}, 10, 14, 11, 14, 0, 1, 2, {0, 2}, 0, 0.0f, 0, 0},
        // The 100 leaves the ring of ten before the 14 comes. Each mean jitter enters the sum truncated
        // together with it (187.5 gives 187), so the eleven sum to 270: average 24.
        StatsCase{"RingForgetsTheOldest",
                  {100, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 14},
                  10,
                  100,
                  17,
                  14,
                  8,
                  24,
                  90,
                  {90, 45, 30, 22, 18, 15, 12, 11, 10, 9, 8},
                  0,
                  0.0f,
                  1,
                  0},
        // A loss does not enter the jitter: the next reply steps from the last reply.
        StatsCase{
            "LossKeepsThePreviousReply", {10, lost, 14}, 10, 14, 12, 14, 4, 4, 4, {4}, 1, 100.0f / 3, 0, 0},
        StatsCase{"OneLossThreeReplies", {lost, 10, 10, 10}, 10, 10, 10, 10, 0, 0, 0, {0, 0}, 1, 25.0f, 0, 0},
        StatsCase{"UnreachableOnceAtTheThirdLoss",
                  {lost, lost, lost, lost},
                  0,
                  0,
                  0,
                  0,
                  0,
                  0,
                  0,
                  {},
                  4,
                  100.0f,
                  0,
                  1},
        StatsCase{
            "AReplyBeforeTheThirdLoss", {lost, 10, lost, lost}, 10, 10, 10, 10, 0, 0, 0, {}, 3, 75.0f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiagnosticServerTest, ReportsOfAnEarlierRunChangeNothing) {
    auto server = make(QStringLiteral("127.0.0.1"));
    server->start();
    answer(30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend->held() > 0; }, 2000));
    server->stop();
    EXPECT_EQ(server->lastPing(), 30);  // the published values outlive the run
    QSignalSpy measured(server.get(), &DiagnosticServer::rttMeasured);
    QSignalSpy lastPing(server.get(), &DiagnosticServer::lastPingChanged);
    server->start();
    EXPECT_EQ(server->lastPing(), 0);
    EXPECT_EQ(lastPing.count(), 1);
    const std::size_t fromTheOldRun = backend->held();
    for (std::size_t i = 0; i < fromTheOldRun; ++i) {
        backend->answer(i % 2 ? lost : std::optional<std::uint32_t>(50));
    }
    EXPECT_EQ(measured.count(), 0);
    EXPECT_EQ(server->lostPackets(), 0);
    answer(20);
    EXPECT_EQ(measured.count(), 1);
    EXPECT_EQ(server->maxPing(), 20);
}

TEST_F(DiagnosticServerTest, PacketLossIsReportedAtMostOnceInThirtySecondsAcrossRuns) {
    auto server = make(QStringLiteral("127.0.0.1"));
    const QString line = QStringLiteral("Packet loss detected");
    server->start();
    answer(lost);
    now += 10s;
    answer(lost);
    EXPECT_EQ(count(line), 1);
    server->stop();
    now += 19s;
    server->start();
    answer(lost);
    EXPECT_EQ(count(line), 1);
    now += 1s;  // 30 s after the report
    answer(lost);
    EXPECT_EQ(count(line), 2);
    server->stop();
}

TEST_F(DiagnosticServerTest, ADiscardedFindersLateReportLeavesTheCurrentSearchAlone) {
    auto server = make(QStringLiteral("gateway"));
    server->start();
    ASSERT_EQ(finders.size(), 1u);
    EXPECT_FALSE(finders[0]->ipv6);
    EXPECT_EQ(finders[0]->askedHost, QStringLiteral("127.0.0.1"));
    server->stop();
    server->start();
    ASSERT_EQ(finders.size(), 2u);
    ASSERT_TRUE(finders[0]);  // its deletion is only scheduled
    finders[0]->report(QStringLiteral("192.0.2.1"));
    finders[0]->fail(QStringLiteral("late"));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(server->resolvedIp().isEmpty());

    finders[1]->report(QStringLiteral("192.0.2.2"));
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Gateway: 192.0.2.2")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend->held() > 0; }, 2000));
    EXPECT_EQ(backend->oldestDestination(), QHostAddress(QStringLiteral("192.0.2.2")));
    // Every fifth loss searches again; a finder still searching is not doubled.
    for (int i = 0; i < 10; ++i) {
        answer(lost);
    }
    EXPECT_EQ(finders.size(), 3u);
    server->stop();
}

TEST_F(DiagnosticServerTest, AFailedGatewaySearchIsRetriedOnlyWhileTheRunLasts) {
    auto server = make(QStringLiteral("gateway"));
    QSignalSpy unreachable(server.get(), &DiagnosticServer::unreacheable);
    server->start();
    finders[0]->fail(QStringLiteral("no route"));
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Cannot find gateway: no route")});
    EXPECT_EQ(unreachable.count(), 1);
    // Kept for whoever looks later (a card made after the one report).
    EXPECT_EQ(server->gatewayFailure(), QStringLiteral("Cannot find gateway: no route"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finders.size() == 2; }, 2000));
    // The same failure again is not told again: a machine without a gateway would fill the log
    // and the page every few seconds. Another failure is.
    finders[1]->fail(QStringLiteral("no route"));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(unreachable.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finders.size() == 3; }, 2000));
    finders[2]->fail(QStringLiteral("no adapter"));
    EXPECT_EQ(messages.back(), QStringLiteral("Cannot find gateway: no adapter"));
    EXPECT_EQ(unreachable.count(), 2);
    EXPECT_EQ(server->gatewayFailure(), QStringLiteral("Cannot find gateway: no adapter"));
    server->stop();
    // The retry the last failure asked for comes due and finds the run over.
    ASSERT_TRUE(testing_support::waitPastTimersDue(2 * kGatewayRetryDelay));
    EXPECT_EQ(finders.size(), 3u);
    // A new run tells its first failure.
    server->start();
    EXPECT_TRUE(server->gatewayFailure().isEmpty());
    finders.back()->fail(QStringLiteral("no adapter"));
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_EQ(unreachable.count(), 3);
    // A gateway found at the next search ends the failure.
    const std::size_t searches = finders.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finders.size() == searches + 1; }, 2000));
    finders.back()->report(QStringLiteral("192.0.2.3"));
    EXPECT_TRUE(server->gatewayFailure().isEmpty());
    server->stop();
}

// Only the exact text names a method; the target still probes, by ICMP.
TEST_F(DiagnosticServerTest, AnUnknownMethodFallsBackToIcmp) {
    std::vector<std::string> lines;
    captureLogLines(lines);
    auto server = make(QStringLiteral("127.0.0.1"), QStringLiteral("icmp"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Unknown ping method: icmp"), 1);
    server->start();
    answer(7);
    EXPECT_EQ(server->lastPing(), 7);
    server->stop();
    Log::resetForTesting();
}

}  // namespace

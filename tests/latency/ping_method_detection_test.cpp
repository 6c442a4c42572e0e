#include <QTest>
#include <QTimer>

#include "core/reply_limit.h"
#include "tests/latency/monitor_fixture.h"
#include "tests/latency/monitor_service.h"
#include "tests/support/endless_tls_peer.h"
#include "tools/devservice/latency_api.h"

using namespace std::chrono_literals;

namespace {

// The monitor asks the local service's ipfix lookup, which names the ping
// target of the datacenter whose subnets hold the game server.
class PingMethodDetection : public MonitorFixture {
protected:
    void SetUp() override {
        MonitorFixture::SetUp();
        host.url = local.url();
        host.token = local.token;
    }
    void TearDown() override {
        MonitorFixture::TearDown();
        testing_support::expectNoUnexpectedRequests(local.service().recorder());
    }
    void start(std::chrono::milliseconds timeout = 1h) {
        auto s = settings();
        s.caFile = MonitorService::caFile();
        s.detectionDelay = 0ms;
        s.detectionTimeout = timeout;
        s.detectionRetryDelay = 1ms;
        makeMonitor(std::move(s));
        connection = makeConnection(7, gameServer);
        monitor->onConnectionCreated(connection);
    }
    // The test echo of the running attempt: the ICMP pinger pinging the game server.
    ScriptedPinger* testEcho() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return lastPinger(1) && !lastPinger(1)->pinged.empty(); }, 5000));
        return lastPinger(1);
    }
    bool waitForLine(const std::string& line) {
        return QTest::qWaitFor([&] { return logged(line); }, 10000);
    }
    void scriptLookup(int status, const char* body, int delayMs) {
        local.service().recorder().script(
            "GET", devservice::latency_api::ipfix_path,
            {{status, body, "application/json", std::chrono::milliseconds(delayMs)}});
    }

    MonitorService local;
    const char* gameServer = "127.10.1.5";
    std::shared_ptr<Connection> connection;
};

struct LookupCase {
    const char* name;
    const char* gameServer;
    PingTarget expected;
};

class DatacenterTargets : public PingMethodDetection, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(DatacenterTargets, LookedUpTargetIsMonitoredWithoutAnEcho) {
    gameServer = GetParam().gameServer;
    start();
    QPointer<ScriptedPinger> echo = testEcho();
    ASSERT_TRUE(waitForLine("[PingMonitor #7] Start monitoring"));
    const auto target = monitor->target(7);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->address, GetParam().expected.address);
    EXPECT_EQ(target->protocol, GetParam().expected.protocol);
    EXPECT_EQ(target->port, GetParam().expected.port);
    EXPECT_TRUE(logged("[PingMonitor #7] Detecting ping method - attempt 0"));
    EXPECT_TRUE(logged("[PingMonitor #7] Ipfix reply received"));
    const auto requests = local.service().recorder().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, std::string("/v1/ipfix?ip=") + GetParam().gameServer);
    // An echo that loses the race changes nothing (its attempt may already be gone).
    if (echo) {
        echo->answer(5);
    }
    EXPECT_FALSE(logged("[PingMonitor #7] Using fallback ICMP method"));
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, DatacenterTargets,
    ::testing::Values(LookupCase{"Udp", "127.10.1.5", {QHostAddress("127.10.1.1"), 17, 27015}},
                      LookupCase{"Icmp", "127.10.2.77", {QHostAddress("127.10.2.1"), 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PingMethodDetection, LookupFailingBeforeTheEchoFallsBackWhenTheEchoAnswers) {
    gameServer = "127.99.0.1";  // in no datacenter: an empty answer
    start();
    ASSERT_TRUE(waitForLine("[PingMonitor #7] No ipfix in reply"));
    EXPECT_FALSE(monitor->isMonitored(7));
    testEcho()->answer(9);
    EXPECT_TRUE(logged("[PingMonitor #7] Using fallback ICMP method"));
    ASSERT_TRUE(monitor->target(7));
    EXPECT_EQ(monitor->target(7)->address, QHostAddress("127.99.0.1"));
    EXPECT_EQ(monitor->target(7)->protocol, 1);
}

TEST_F(PingMethodDetection, EchoBeforeAFailingLookupFallsBackAtTheLookup) {
    scriptLookup(500, R"({"error": "busy"})", 200);
    start();
    testEcho()->answer(9);
    EXPECT_FALSE(monitor->isMonitored(7));
    ASSERT_TRUE(waitForLine("[PingMonitor #7] Using fallback ICMP method"));
    const auto failed = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("[PingMonitor #7] Getting ipfix failed[500]: ", 0) == 0;
    });
    const auto fallback =
        std::find(lines.begin(), lines.end(), "[PingMonitor #7] Using fallback ICMP method");
    EXPECT_LT(failed, fallback);
    EXPECT_EQ(monitor->target(7)->address, QHostAddress(gameServer));
}

// A lookup answered without end fails near the JSON limit, as a failing lookup does.
TEST_F(PingMethodDetection, AnEndlessLookupFailsAndTheEchoDecides) {
    const auto endless = testing_support::endlessTlsPeer();
    host.url = endless->url();
    start();
    testEcho()->answer(9);
    ASSERT_TRUE(waitForLine("[PingMonitor #7] Using fallback ICMP method"));
    EXPECT_TRUE(logged("[PingMonitor #7] Getting ipfix failed[200]: body limit exceeded"));
    EXPECT_EQ(monitor->target(7)->address, QHostAddress(gameServer));
    EXPECT_EQ(testing_support::stoppedReadingNear(*endless, reply_limit::json), "");
}

TEST_F(PingMethodDetection, EchoAndASlowLookupFallBackAtTheTimerAndTheLateReplyIsIgnored) {
    scriptLookup(200, R"([{"datacenter": {"ipfix": "127.10.1.1", "port": 27015, "protocol": "UDP"}}])", 600);
    start(150ms);
    testEcho()->answer(9);
    ASSERT_TRUE(waitForLine("[PingMonitor #7] Using fallback ICMP method"));
    QTest::qWait(700);
    EXPECT_EQ(monitor->target(7)->protocol, 1);
    EXPECT_FALSE(logged("[PingMonitor #7] Ipfix reply received"));
}

TEST_F(PingMethodDetection, ThreeUnansweredAttemptsGiveUp) {
    gameServer = "127.99.0.1";
    // Each attempt lasts long enough for its lookup to reach the service even on a loaded
    // machine: an attempt that ends first abandons its lookup before the service records it.
    start(600ms);
    ASSERT_TRUE(waitForLine("[PingMonitor #7] No ping method available"));
    QTest::qWait(300);
    EXPECT_EQ(count("[PingMonitor #7] Detecting ping method - attempt 0"), 1);
    EXPECT_EQ(count("[PingMonitor #7] Detecting ping method - attempt 1"), 1);
    EXPECT_EQ(count("[PingMonitor #7] Detecting ping method - attempt 2"), 1);
    EXPECT_EQ(count("[PingMonitor #7] No ping method available"), 1);
    EXPECT_EQ(local.service().recorder().requests().size(), 3u);
    EXPECT_FALSE(monitor->isMonitored(7));
}

TEST_F(PingMethodDetection, EchoRightAfterItsAttemptEndedStartsNothing) {
    gameServer = "127.99.0.1";
    start(200ms);
    QPointer<ScriptedPinger> echo = testEcho();
    ASSERT_TRUE(waitForLine("[PingMonitor #7] No ipfix in reply"));
    // The echo answers just after the attempt's timer has ended the attempt, before its deletion.
    auto* timer = echo->parent()->findChild<QTimer*>();
    ASSERT_TRUE(timer);
    QObject::connect(timer, &QTimer::timeout, echo, [echo] { echo->answer(9); });
    ASSERT_TRUE(waitForLine("[PingMonitor #7] Detecting ping method - attempt 1"));
    EXPECT_FALSE(logged("[PingMonitor #7] Using fallback ICMP method"));
    EXPECT_FALSE(monitor->isMonitored(7));
}

TEST_F(PingMethodDetection, WithoutAnAccountNothingStarts) {
    host.token.reset();
    start();
    QTest::qWait(100);
    EXPECT_EQ(pingers.size(), 1u);  // the gateway's only
    EXPECT_TRUE(local.service().recorder().requests().empty());
    EXPECT_EQ(count("[PingMonitor #7] Detecting ping method - attempt 0"), 0);
}

TEST_F(PingMethodDetection, LookupWithoutASessionTokenIsRefused) {
    host.token = QStringLiteral("not-a-session");
    start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                return line.rfind("[PingMonitor #7] Getting ipfix failed[401]: ", 0) == 0;
            });
        },
        10000));
    EXPECT_FALSE(monitor->isMonitored(7));
}

}  // namespace

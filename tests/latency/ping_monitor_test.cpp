#include <QTest>

#include "tests/latency/monitor_fixture.h"
#include "tests/latency/monitor_service.h"
#include "tools/devservice/latency_api.h"

using namespace std::chrono_literals;

namespace {

class PingMonitorGateway : public MonitorFixture {
protected:
    void SetUp() override {
        MonitorFixture::SetUp();
        makeMonitor(settings());
        ASSERT_EQ(finders.size(), 1u);
        gateway = lastPinger(1);
    }
    void find(const char* address) { emit finders.back()->found(QString::fromLatin1(address)); }
    void results(std::initializer_list<int> rtts) {
        for (int rtt : rtts) {
            rtt < 0 ? gateway->lose() : gateway->answer(rtt);
        }
    }

    ScriptedPinger* gateway = nullptr;
};

TEST_F(PingMonitorGateway, FoundGatewayIsPingedAtOnceAndKeepsItsTimer) {
    EXPECT_EQ(finders[0]->asked.hostname, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(finders[0]->asked.port, 443);
    EXPECT_FALSE(finders[0]->asked.ipv6);
    find("192.0.2.1");
    ASSERT_EQ(gateway->pinged.size(), 1u);
    EXPECT_EQ(gateway->pinged[0], QHostAddress("192.0.2.1"));
    EXPECT_EQ(gateway->lastTimeout, 500ms);
    EXPECT_TRUE(logged("[PingMonitor] Gateway: 192.0.2.1"));

    // Five losses start a new detection; the old address is still what is pinged.
    results({-1, -1, -1, -1, -1});
    ASSERT_EQ(finders.size(), 2u);
    find("192.0.2.9");
    EXPECT_EQ(monitor->gatewayAddress(), QHostAddress("192.0.2.9"));
    EXPECT_EQ(gateway->pinged.size(), 1u);  // no second timer, no ping at once
    monitor->pingGateway();
    EXPECT_EQ(gateway->pinged.back(), QHostAddress("192.0.2.9"));
}

struct FailureCase {
    const char* name;
    std::vector<int> rtts;
    std::size_t detections;  // finders made, the first at construction
};

class GatewayFailures : public PingMonitorGateway, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GatewayFailures, FiveInARowStartADetection) {
    find("192.0.2.1");
    for (int rtt : GetParam().rtts) {
        rtt < 0 ? gateway->lose() : gateway->answer(rtt);
    }
    EXPECT_EQ(finders.size(), GetParam().detections);
    EXPECT_EQ(count("[PingMonitor] The gateway is not repling to pings"),
              static_cast<int>(GetParam().detections) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Gateway, GatewayFailures,
    ::testing::Values(
        FailureCase{"FourLosses", {-1, -1, -1, -1}, 1}, FailureCase{"FiveLosses", {-1, -1, -1, -1, -1}, 2},
        FailureCase{"SuccessResetsTheCount", {-1, -1, -1, -1, 5, -1, -1}, 1},
        FailureCase{"LossesDuringADetectionDoNotCount", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonitorFixture, FailedFirstDetectionIsRetriedLater) {
    auto s = settings();
    s.gatewayRetryDelay = 0ms;
    makeMonitor(std::move(s));
    emit finders.back()->failed(QStringLiteral("no route"));
    EXPECT_TRUE(logged("[PingMonitor] Detecting gateway failed: no route"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return finders.size() == 2; }));
    // Before any gateway is known the report's gateway part keeps its starting values.
    EXPECT_TRUE(monitor->gatewayAddress().isNull());
    EXPECT_EQ(monitor->gatewayStats().lastSample(), -1);
}

struct TargetCase {
    const char* name;
    PingTarget target;
    bool started;
    int pingerProtocol;  // 0: none made
    const char* line;
};

class MonitoringTargets : public MonitorFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(MonitoringTargets, PingerFollowsTheProtocol) {
    makeMonitor(settings());
    const auto connection = makeConnection(7, "127.10.1.5");
    const std::size_t before = pingers.size();
    EXPECT_EQ(monitor->startMonitoring(connection, GetParam().target), GetParam().started);
    EXPECT_TRUE(logged(GetParam().line));
    EXPECT_EQ(monitor->isMonitored(7), GetParam().started);
    if (!GetParam().started) {
        EXPECT_EQ(pingers.size(), before);
        return;
    }
    ASSERT_EQ(pingers.size(), before + 1);
    const auto& pinger = pingers.back();
    EXPECT_EQ(pinger->protocol, GetParam().pingerProtocol);
    EXPECT_EQ(pinger->port, GetParam().target.port);
    ASSERT_EQ(pinger->pinged.size(), 1u);  // at once, not a second later
    EXPECT_EQ(pinger->pinged[0], GetParam().target.address);
}

const QHostAddress target("127.10.1.1");

INSTANTIATE_TEST_SUITE_P(
    Targets, MonitoringTargets,
    ::testing::Values(
        TargetCase{"Icmp", {target, 1, 0}, true, 1, "[PingMonitor #7] Start monitoring"},
        TargetCase{"Tcp", {target, 6, 443}, true, 6, "[PingMonitor #7] Start monitoring"},
        TargetCase{"Udp", {target, 17, 3074}, true, 17, "[PingMonitor #7] Start monitoring"},
        TargetCase{"PortMissing", {target, 17, 0}, false, 0, "[PingMonitor #7] Port missing"},
        TargetCase{"UnknownProtocol", {target, 2, 80}, false, 0, "[PingMonitor #7] Unknown protocol 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonitorFixture, MonitoringEndsWithTheConnection) {
    makeMonitor(settings());
    auto closed = makeConnection(7, "127.10.1.5");
    auto gone = makeConnection(8, "127.10.1.6");
    ASSERT_TRUE(monitor->startMonitoring(closed, {target, 1, 0}));
    ASSERT_TRUE(monitor->startMonitoring(gone, {target, 1, 0}));
    QPointer<ScriptedPinger> pinger = lastPinger(1);

    monitor->onConnectionClosed(closed);
    EXPECT_FALSE(monitor->isMonitored(7));
    EXPECT_TRUE(logged("[PingMonitor #7] Connection closed, stop monitoring"));
    const auto before = lines.size();
    monitor->onConnectionClosed(closed);  // no entry any more: nothing at all
    EXPECT_EQ(lines.size(), before);

    gone.reset();
    monitor->pingConnection(8);
    EXPECT_FALSE(monitor->isMonitored(8));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pinger.isNull(); }));
}

TEST_F(MonitorFixture, MonitoringAgainKeepsTheStatisticsAndOnePinger) {
    makeMonitor(settings());
    auto connection = makeConnection(7, "127.10.1.5");
    ASSERT_TRUE(monitor->startMonitoring(connection, {target, 1, 0}));
    QPointer<ScriptedPinger> first = lastPinger(1);
    first->lose();
    ASSERT_TRUE(monitor->startMonitoring(connection, {target, 17, 3074}));
    EXPECT_TRUE(monitor->directStats(7)->packetLoss());
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    EXPECT_EQ(monitor->target(7)->protocol, 17);
}

TEST_F(MonitorFixture, ConnectionClosedBeforeTheDetectionDelayIsNeverPinged) {
    auto s = settings();
    s.detectionDelay = 0ms;
    makeMonitor(std::move(s));
    host.token = QStringLiteral("token");
    auto connection = makeConnection(7, "127.10.1.5");
    monitor->onConnectionCreated(connection);
    const std::size_t before = pingers.size();
    connection.reset();
    QTest::qWait(20);
    EXPECT_EQ(pingers.size(), before);
    EXPECT_EQ(count("[PingMonitor #7] Detecting ping method - attempt 0"), 0);
}

// Reports go to the local service's sink, which checks every member.
class LatencyReports : public MonitorFixture {
protected:
    void SetUp() override {
        MonitorFixture::SetUp();
        auto s = settings();
        s.reportUrl = QUrl(local.url() + QString::fromLatin1(devservice::latency_api::report_path));
        s.caFile = MonitorService::caFile();
        s.uploadRetryDelay = 1ms;
        makeMonitor(std::move(s));
    }
    void TearDown() override {
        MonitorFixture::TearDown();
        testing_support::expectNoUnexpectedRequests(local.service().recorder());
    }
    std::vector<std::string> reports() const {
        return local.service().recorder().sink_bodies(devservice::latency_api::report_sink);
    }
    bool waitForReports(std::size_t n) {
        return QTest::qWaitFor([&] { return reports().size() >= n; }, 10000);
    }
    bool waitForLine(const std::string& line) {
        return QTest::qWaitFor([&] { return logged(line); }, 10000);
    }

    mutable MonitorService local;
};

TEST_F(LatencyReports, EachDirectResultIsReportedWithTheThreePaths) {
    emit finders.back()->found(QStringLiteral("192.0.2.1"));
    lastPinger(1)->answer(3);
    auto connection = makeConnection(7, "127.10.1.5");
    connection->add_ping_sample(40);
    ASSERT_TRUE(monitor->startMonitoring(connection, {target, 17, 27015}));
    auto* direct = lastPinger(17);

    direct->answer(25);
    ASSERT_TRUE(waitForReports(1));
    now += 10'000'000;
    monitor->pingConnection(7);
    direct->lose();
    ASSERT_TRUE(waitForReports(2));
    monitor->pingConnection(7);
    connection->add_ping_sample(46);
    direct->answer(0);
    ASSERT_TRUE(waitForReports(3));
    EXPECT_EQ(reports(),
              (std::vector<std::string>{
                  R"({"direct_avg":25,"direct_jitter":0,"direct_packet_loss":false,"direct_rtt":25,)"
                  R"("direct_spiked":false,"gateway_jitter":0,"gateway_packet_loss":false,"gateway_rtt":3,)"
                  R"("gateway_spiked":false,"proxy_avg":40,"proxy_jitter":0,"proxy_packet_loss":false,)"
                  R"("proxy_rtt":40,"proxy_spiked":false,"timestamp":1700000000})",
                  R"({"direct_avg":25,"direct_jitter":0,"direct_packet_loss":true,"direct_spiked":false,)"
                  R"("gateway_jitter":0,"gateway_packet_loss":false,"gateway_rtt":3,"gateway_spiked":false,)"
                  R"("proxy_avg":40,"proxy_jitter":0,"proxy_packet_loss":false,"proxy_rtt":40,)"
                  R"("proxy_spiked":false,"timestamp":1700000001})",
                  R"({"direct_avg":12,"direct_jitter":0,"direct_packet_loss":true,"direct_spiked":false,)"
                  R"("gateway_jitter":0,"gateway_packet_loss":false,"gateway_rtt":3,"gateway_spiked":false,)"
                  R"("proxy_avg":42,"proxy_jitter":3,"proxy_packet_loss":false,"proxy_rtt":46,)"
                  R"("proxy_spiked":false,"timestamp":1700000001})"}));
    EXPECT_TRUE(waitForLine("[PingMonitor #7] Report upload success"));
}

TEST_F(LatencyReports, BeforeGatewayAndRelayMeasurementsTheirPartsStayAtTheStart) {
    auto connection = makeConnection(9, "127.10.1.5");
    ASSERT_TRUE(monitor->startMonitoring(connection, {target, 1, 0}));
    lastPinger(1)->answer(12);
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(
        reports()[0],
        R"({"direct_avg":12,"direct_jitter":0,"direct_packet_loss":false,"direct_rtt":12,)"
        R"("direct_spiked":false,"gateway_jitter":0,"gateway_packet_loss":false,"gateway_spiked":false,)"
        R"("proxy_avg":0,"proxy_jitter":0,"proxy_packet_loss":true,"proxy_spiked":false,)"
        R"("timestamp":1700000000})");
}

TEST_F(LatencyReports, NoReportForAConnectionThatIsGone) {
    auto connection = makeConnection(7, "127.10.1.5");
    ASSERT_TRUE(monitor->startMonitoring(connection, {target, 1, 0}));
    auto* direct = lastPinger(1);
    connection.reset();
    direct->answer(12);
    QTest::qWait(100);
    EXPECT_TRUE(local.service().recorder().requests().empty());
}

struct UploadCase {
    const char* name;
    std::vector<int> statuses;  // scripted answers before the service's own
    int uploads;
    int recorded;
    bool aborted;
};

class ReportUploads : public LatencyReports, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(ReportUploads, FailuresAreRetriedTwice) {
    std::vector<devservice::DevResponse> replies;
    for (int status : GetParam().statuses) {
        replies.push_back({status, status == 204 ? "" : "{}"});  // a 204 carries no body
    }
    local.service().recorder().script("POST", devservice::latency_api::report_path, replies);
    auto connection = makeConnection(7, "127.10.1.5");
    ASSERT_TRUE(monitor->startMonitoring(connection, {target, 1, 0}));
    lastPinger(1)->answer(12);
    const char* end = GetParam().aborted ? "[PingMonitor #7] Abort report upload"
                                         : "[PingMonitor #7] Report upload success";
    ASSERT_TRUE(waitForLine(end));
    QTest::qWait(50);
    EXPECT_EQ(static_cast<int>(local.service().recorder().requests().size()), GetParam().uploads);
    EXPECT_EQ(static_cast<int>(reports().size()), GetParam().recorded);
    for (int attempt = 0; attempt < static_cast<int>(GetParam().statuses.size()) && attempt < 3; ++attempt) {
        const std::string prefix =
            "[PingMonitor #7] Report upload failed[" + std::to_string(GetParam().statuses[attempt]) + "]: ";
        const std::string suffix = " - attempt " + std::to_string(attempt);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) {
                                    return line.rfind(prefix, 0) == 0 && line.size() > suffix.size() &&
                                           line.compare(line.size() - suffix.size(), suffix.size(), suffix) ==
                                               0;
                                }))
            << prefix << "..." << suffix;
    }
}

INSTANTIATE_TEST_SUITE_P(Uploads, ReportUploads,
                         ::testing::Values(UploadCase{"NoContentIsAFailure", {204}, 2, 1, false},
                                           UploadCase{"TwoFailures", {500, 503}, 3, 1, false},
                                           UploadCase{
                                               "ThreeFailuresDropTheReport", {500, 500, 500}, 3, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The ping test, the route trace and the latency monitor over a link of known delay, loss and hops between
// two network namespaces (the shaped link in the frame-filter kit's place); root only.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <memory>

#include "diagnostics/diagnostic_server.h"
#include "diagnostics/mtr.h"
#include "diagnostics/ping_test.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/dns_test_server.h"
#include "tests/support/shaped_link.h"

using namespace std::chrono_literals;
using testing_support::LinkDirection;
using testing_support::LinkHop;
using testing_support::LinkProtocol;

namespace {

const QString Peer = QStringLiteral("10.77.0.1");
constexpr auto OneWay = 20ms;
constexpr int DurationMs = 5000;

// The link's peer with a TCP listener and a DNS server for the ping test's three methods, and the
// calling thread in the stack's namespace with ping sockets allowed there.
class OverALink : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why_not;
        sandbox_ = testing_support::NetnsSandbox::create(&why_not);
        if (!sandbox_) {
            GTEST_SKIP() << "needs network namespaces (root): " << why_not;
        }
        link_ = testing_support::ShapedLink::start(*sandbox_, {}, &why_not);
        ASSERT_TRUE(link_) << why_not;
        {
            // A socket belongs to the namespace its thread was in when it was made.
            testing_support::EnteredNetns peer(sandbox_->peer_path());
            ASSERT_TRUE(peer.entered());
            ASSERT_TRUE(tcp_.listen(QHostAddress(Peer), 0));
            dns_ = std::make_unique<testing_support::DnsTestServer>(QHostAddress(Peer), 0);
        }
        stack_ = std::make_unique<testing_support::EnteredNetns>(sandbox_->stack_path());
        ASSERT_TRUE(stack_->entered());
        QFile groups(QStringLiteral("/proc/sys/net/ipv4/ping_group_range"));
        ASSERT_TRUE(groups.open(QIODevice::WriteOnly)) << "ping sockets cannot be allowed in the namespace";
        groups.write("0 2147483647\n");
        groups.close();
        config_.tcpPort = tcp_.serverPort();
        config_.dnsPort = dns_->port();
    }

    void TearDown() override {
        stack_.reset();
        link_.reset();
        sandbox_.reset();
    }

    // Runs a whole test to the peer and returns its result's JSON.
    template <class Test>
    QJsonObject run(int durationMs) {
        Test test(Peer, durationMs, nullptr, config_);
        QSignalSpy finished(&test, &DiagnosticTest::finished);
        test.start();
        EXPECT_TRUE(finished.wait(durationMs + 5000));
        return test.result() ? test.result()->toJson() : QJsonObject();
    }

    DiagnosticsConfig config_;
    std::unique_ptr<testing_support::NetnsSandbox> sandbox_;
    std::unique_ptr<testing_support::ShapedLink> link_;
    QTcpServer tcp_;
    std::unique_ptr<testing_support::DnsTestServer> dns_;
    std::unique_ptr<testing_support::EnteredNetns> stack_;
};

TEST_F(OverALink, EachMethodOfThePingTestMeasuresTheRoundTripAndTheLoss) {
    link_->set_delay(LinkDirection::to_peer, OneWay);
    link_->set_delay(LinkDirection::to_stack, OneWay);
    link_->set_drop_every(LinkDirection::to_peer, LinkProtocol::icmp_echo, 4);
    const QJsonObject result = run<PingTest>(DurationMs);
    for (const char* method : {"icmp", "tcp", "udp"}) {
        SCOPED_TRACE(method);
        const QJsonObject figures = result.value(QLatin1String(method)).toObject();
        // A probe every 100 ms until 1000 ms before the end.
        EXPECT_NEAR(figures.value(QStringLiteral("sent")).toInt(), 40, 2);
        const int rtt = figures.value(QStringLiteral("rtt")).toInt();
        EXPECT_GE(rtt, 2 * OneWay.count());
        EXPECT_LE(rtt, 2 * OneWay.count() + 10);
    }
    // A quarter of the echoes, of about 40 sent.
    EXPECT_NEAR(
        result.value(QStringLiteral("icmp")).toObject().value(QStringLiteral("packetLossPerc")).toInt(), 25,
        1);
    EXPECT_EQ(result.value(QStringLiteral("tcp")).toObject().value(QStringLiteral("packetLossPerc")).toInt(),
              0);
}

// Routers before the peer answer as scripted: each hop has the answer's source and round trip,
// a silent one "no reply", an unreachable one ends the route there.
TEST_F(OverALink, TheRouteTracePlacesEachHop) {
    const LinkHop first{LinkHop::Answer::time_exceeded, "10.77.0.11", "", 5ms, 0};
    const LinkHop second{LinkHop::Answer::time_exceeded, "10.77.0.12", "", 15ms, 0};
    const LinkHop third{LinkHop::Answer::time_exceeded, "10.77.0.13", "", 30ms, 0};
    const struct {
        const char* name;
        std::vector<LinkHop> hops;
        QStringList addresses;          // of the hops in order, the last one included
        std::vector<int> errors;        // Mtr::Error of each
        std::vector<int> minimum_rtts;  // ms; -1: not checked
    } cases[] = {
        {"three routers, then the peer",
         {first, second, third},
         {"10.77.0.11", "10.77.0.12", "10.77.0.13", Peer},
         {0, 0, 0, 0},
         {5, 15, 30, -1}},
        {"a silent router",
         {first, {LinkHop::Answer::silent, "", "", 0ms, 0}, third},
         {"10.77.0.11", "", "10.77.0.13", Peer},
         {0, 2, 0, 0},
         {5, -1, 30, -1}},
        {"a router that answers unreachable",
         {first, {LinkHop::Answer::unreachable, "10.77.0.12", "", 15ms, 1}, third},
         {"10.77.0.11", "10.77.0.12", "10.77.0.13", Peer},
         {0, 3, 0, 0},
         {5, -1, 30, -1}},
    };
    config_.resolveHopNames = false;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        link_->set_hops(test.hops);
        const QJsonArray hops = run<Mtr>(3000).value(QStringLiteral("hops")).toArray();
        ASSERT_EQ(hops.size(), test.addresses.size());
        for (qsizetype i = 0; i < hops.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const QJsonObject hop = hops.at(i).toObject();
            EXPECT_EQ(hop.value(QStringLiteral("ip")).toString(), test.addresses.at(i));
            EXPECT_EQ(hop.value(QStringLiteral("error")).toInt(), test.errors[i]);
            EXPECT_LE(hop.value(QStringLiteral("recv")).toInt(), hop.value(QStringLiteral("sent")).toInt());
            if (test.minimum_rtts[i] >= 0) {
                const int rtt = hop.value(QStringLiteral("rtt")).toInt();
                EXPECT_GE(rtt, test.minimum_rtts[i]);
                EXPECT_LE(rtt, test.minimum_rtts[i] + 10);
            }
        }
    }
}

// The default gateway, found through the routing table, probed by ICMP: its average is the
// link's round trip, and a step of the delay counts as a spike.
TEST_F(OverALink, TheMonitorFollowsTheGatewaysLatency) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"route", "replace", "default", "via", Peer}), 0);
    link_->set_delay(LinkDirection::to_peer, OneWay);
    link_->set_delay(LinkDirection::to_stack, OneWay);
    DiagnosticServerConfig config;
    config.gatewayProbeHost = Peer;
    config.gatewayProbePort = tcp_.serverPort();
    config.pingInterval = 200ms;
    config.pingTimeout = 200ms;
    DiagnosticServer gateway(QStringLiteral("gateway"), QStringLiteral("ICMP"), false, 0, nullptr, config);
    QStringList log;
    QObject::connect(&gateway, &DiagnosticServer::logMessage, [&](const QString& line) { log << line; });
    gateway.start();
    // Qt's QTRY macros report to Qt Test, not to this test: wait, then check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.stats() && gateway.stats()->received >= 10; }, 10000));
    EXPECT_TRUE(log.contains(QStringLiteral("Gateway: %1").arg(Peer))) << log.join('\n').toStdString();
    EXPECT_GE(gateway.avgPing(), 2 * OneWay.count());
    EXPECT_LE(gateway.avgPing(), 2 * OneWay.count() + 10);

    // A busy machine may lengthen one steady round trip enough to count; the step always counts.
    const int before = gateway.spikes();
    link_->set_delay(LinkDirection::to_peer, 60ms);
    link_->set_delay(LinkDirection::to_stack, 60ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gateway.spikes() > before; }, 5000));
    gateway.stop();
}

}  // namespace

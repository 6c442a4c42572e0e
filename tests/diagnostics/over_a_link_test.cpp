// The ping test, the route trace, the latency monitor, the DNS test and the speed test over a link of
// known delay, rate, loss and hops between two network namespaces (the shaped link in the frame-filter
// kit's place); root only.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "diagnostics/diagnostic_server.h"
#include "diagnostics/dns_test.h"
#include "diagnostics/mtr.h"
#include "diagnostics/ping_test.h"
#include "diagnostics/speedtest.h"
#include "latency/dns_pinger.h"
#include "latency/icmp_pinger.h"
#include "latency/tcp_pinger.h"
#include "latency/udp_pinger.h"
#include "service/web_api_config.h"
#include "tests/devservice/service_fixture.h"
#include "tests/diagnostics/speedtest_service_settings.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/busy_cores.h"
#include "tests/support/dns_test_server.h"
#include "tests/support/peer_services.h"
#include "tests/support/shaped_link.h"
#include "tests/support/threaded_udp_responder.h"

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
        // The figures are held to the link's own delays: on a machine whose cores are all busy the
        // link's thread, waiting for a turn, would add delays of its own that no probe can know.
        // Where the system refuses, the link runs as it is.
        std::string ordinary;
        link_->make_realtime(&ordinary);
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

    void setDelays(std::chrono::microseconds oneWay) {
        link_->set_delay(LinkDirection::to_peer, oneWay);
        link_->set_delay(LinkDirection::to_stack, oneWay);
    }

    // One echo to the peer, uncounted: the first packet's address resolution crosses the link too, and
    // doubles that round trip for every tool.
    void warmUp() {
        IcmpPinger pinger;
        QSignalSpy done(&pinger, &Pinger::success);
        pinger.ping(QHostAddress(Peer), 2s);
        ASSERT_TRUE(done.wait(5000));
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
    setDelays(OneWay);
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

// Keeps the calling thread busy for `hold`, as an interface thread drawing a heavy frame does.
void busyFor(std::chrono::milliseconds hold) {
    const auto until = std::chrono::steady_clock::now() + hold;
    while (std::chrono::steady_clock::now() < until) {
    }
}

// The link's own round trips while it runs: a UDP echo every 20 ms from a thread of its own, never
// held, timed around its blocking calls. A busy machine stretches the link itself (its frames wait
// for a user-space thread); the probes are held to what the link did at the same time.
class ReferenceProber {
public:
    ReferenceProber(const QHostAddress& peer, std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(peer.toIPv4Address());
        const timeval wait{0, 500000};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        ::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
        thread_ = std::thread([this] {
            while (!stop_) {
                char data[16] = "reference";
                const auto sent = std::chrono::steady_clock::now();
                if (::send(fd_, data, sizeof(data), 0) > 0 && ::recv(fd_, data, sizeof(data), 0) > 0) {
                    const std::chrono::duration<double, std::milli> span =
                        std::chrono::steady_clock::now() - sent;
                    const std::lock_guard lock(mutex_);
                    rtts_.push_back(span.count());
                }
                std::this_thread::sleep_for(20ms);
            }
        });
    }
    ~ReferenceProber() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    // The round trips so far, sorted; at least one, waited for.
    std::vector<double> rtts() {
        QTest::qWaitFor(
            [this] {
                const std::lock_guard lock(mutex_);
                return !rtts_.empty();
            },
            5000);
        const std::lock_guard lock(mutex_);
        std::vector<double> sorted = rtts_;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

private:
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<double> rtts_;
    std::thread thread_;
};

// Each probe's figure is the link's round trip, not the moment its event loop got round to the
// reply: every reply arrives while the loop is held for 30 ms (from one one-way delay after the send
// on), and still reads 40 ms, the held loop's 30 ms nowhere.
TEST_F(OverALink, EveryProbeTimesTheLinkNotItsLateEventLoop) {
    setDelays(OneWay);
    std::unique_ptr<testing_support::ThreadedUdpResponder> echo;
    std::unique_ptr<testing_support::ThreadedUdpResponder> resolver;
    {
        // Peers on threads of their own: the held loop must not delay the answers themselves.
        testing_support::EnteredNetns peer(sandbox_->peer_path());
        ASSERT_TRUE(peer.entered());
        echo = std::make_unique<testing_support::ThreadedUdpResponder>(
            QHostAddress(Peer), testing_support::ThreadedUdpResponder::echo());
        resolver = std::make_unique<testing_support::ThreadedUdpResponder>(
            QHostAddress(Peer),
            testing_support::ThreadedUdpResponder::resolver(QByteArray("\x0a\x4d\x00\x01", 4)));
    }
    const struct {
        const char* name;
        std::function<Pinger*(QObject*)> make;
    } probes[] = {
        {"ICMP", [](QObject* owner) { return new IcmpPinger(owner); }},
        {"TCP", [this](QObject* owner) { return new TcpPinger(tcp_.serverPort(), owner); }},
        {"UDP", [&](QObject* owner) { return new UdpPinger(echo->port(), owner); }},
        {"DNS", [&](QObject* owner) { return new DnsPinger(resolver->port(), owner); }},
    };
    constexpr int Rounds = 15;
    const int roundTrip = static_cast<int>(2 * OneWay.count());
    warmUp();
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.name);
        QObject owner;
        Pinger* pinger = probe.make(&owner);
        ReferenceProber reference(QHostAddress(Peer), echo->port());
        std::vector<int> rtts;
        int failures = 0;
        QObject::connect(pinger, &Pinger::success, [&](int rtt) { rtts.push_back(rtt); });
        QObject::connect(pinger, &Pinger::failed, [&] { ++failures; });
        for (int round = 0; round < Rounds; ++round) {
            const std::size_t before = rtts.size() + static_cast<std::size_t>(failures);
            pinger->ping(QHostAddress(Peer), 2s);
            QTimer::singleShot(OneWay, &owner, [] { busyFor(30ms); });
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return rtts.size() + static_cast<std::size_t>(failures) > before; }, 5000));
        }
        EXPECT_EQ(failures, 0);
        ASSERT_FALSE(rtts.empty());
        std::sort(rtts.begin(), rtts.end());
        const std::vector<double> link = reference.rtts();
        // Whole milliseconds, cut: the median is the link's, not the held loop's 10 ms more; no figure
        // shows the hold, whatever the link did beside it.
        EXPECT_GE(rtts[rtts.size() / 2], roundTrip);
        EXPECT_LE(rtts[rtts.size() / 2], link[link.size() / 2] + 1);
        EXPECT_LE(rtts.back(), link.back() + 8);
    }
}

// The route trace and the latency monitor, their loop held 30 ms of every 50: the peer's hop and the
// monitor's average are the link's round trip, and the held loop is never taken for a spike.
TEST_F(OverALink, TheTraceAndTheMonitorTimeTheLinkNotTheirLateEventLoop) {
    setDelays(OneWay);
    const int roundTrip = static_cast<int>(2 * OneWay.count());
    warmUp();
    std::unique_ptr<testing_support::ThreadedUdpResponder> echo;
    {
        testing_support::EnteredNetns peer(sandbox_->peer_path());
        ASSERT_TRUE(peer.entered());
        echo = std::make_unique<testing_support::ThreadedUdpResponder>(
            QHostAddress(Peer), testing_support::ThreadedUdpResponder::echo());
    }
    QTimer hold;
    hold.setInterval(50);
    QObject::connect(&hold, &QTimer::timeout, [] { busyFor(30ms); });
    hold.start();
    const auto mean = [](const std::vector<double>& values) {
        double sum = 0;
        for (const double value : values) {
            sum += value;
        }
        return sum / static_cast<double>(values.size());
    };

    config_.resolveHopNames = false;
    auto reference = std::make_unique<ReferenceProber>(QHostAddress(Peer), echo->port());
    const QJsonArray hops = run<Mtr>(3000).value(QStringLiteral("hops")).toArray();
    std::vector<double> link = reference->rtts();
    ASSERT_EQ(hops.size(), 1);
    const QJsonObject hop = hops.at(0).toObject();
    EXPECT_EQ(hop.value(QStringLiteral("ip")).toString(), Peer);
    // Averages beside the link's own: the held loop's share would add some 10 ms, its worst 30.
    EXPECT_GE(hop.value(QStringLiteral("rtt")).toInt(), roundTrip);
    EXPECT_LE(hop.value(QStringLiteral("rtt")).toInt(), mean(link) + 3);
    EXPECT_LE(hop.value(QStringLiteral("maxRtt")).toInt(), link.back() + 8);

    DiagnosticServerConfig config;
    config.pingInterval = 100ms;
    config.pingTimeout = 1000ms;
    DiagnosticServer monitor(Peer, QStringLiteral("ICMP"), false, 0, nullptr, config);
    reference = std::make_unique<ReferenceProber>(QHostAddress(Peer), echo->port());
    monitor.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.stats() && monitor.stats()->received >= 20; }, 15000));
    link = reference->rtts();
    EXPECT_GE(monitor.avgPing(), roundTrip);
    EXPECT_LE(monitor.avgPing(), mean(link) + 3);
    // A spike counts 3 ms above three deviations of the last round trips, so one the link itself
    // made (its frames' thread waiting for a core) may count; the held loop's never does.
    if (link.back() <= link[link.size() / 2] + 3) {
        EXPECT_EQ(monitor.spikes(), 0);
    }
    monitor.stop();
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
                // Whole milliseconds, cut: a hop's 15 ms may read 14 when its timer fires a little early.
                const int rtt = hop.value(QStringLiteral("rtt")).toInt();
                EXPECT_GE(rtt, test.minimum_rtts[i] - 1);
                EXPECT_LE(rtt, test.minimum_rtts[i] + 10);
            }
        }
    }
}

// The default gateway, found through the routing table, probed by ICMP: its average is the
// link's round trip, and a step of the delay counts as a spike.
TEST_F(OverALink, TheMonitorFollowsTheGatewaysLatency) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("ip"), {"route", "replace", "default", "via", Peer}), 0);
    setDelays(OneWay);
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
    setDelays(60ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gateway.spikes() > before; }, 5000));
    gateway.stop();
}

// Resolvers behind the link, each answering after a delay of its own, and the system's server (named
// by the test's resolv.conf) slower than two of them: ranked by their answer times, the system's third
// of five.
TEST_F(OverALink, TheDnsTestRanksTheResolversByTheirDelays) {
    setDelays(OneWay);
    const auto resolvers = testing_support::rankedResolvers();
    QString why_not;
    const auto servers = testing_support::startDelayedResolvers(*sandbox_, resolvers, 0, &why_not);
    ASSERT_FALSE(servers.empty()) << why_not.toStdString();
    config_.dnsPort = servers[0]->port();
    // The last one is the system's, found through resolv.conf.
    config_.dnsServices = testing_support::resolverServices({resolvers.begin(), resolvers.end() - 1});
    QTemporaryDir dir;
    config_.resolvConf = dir.filePath(QStringLiteral("resolv.conf"));
    QFile conf(config_.resolvConf);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("nameserver 10.77.0.45\n");
    conf.close();

    const QJsonObject result = run<DnsTest>(3000);
    QStringList order;
    for (const QJsonValue& row : result.value(QStringLiteral("servers")).toArray()) {
        order << row.toObject().value(QStringLiteral("description")).toString();
        const double rtt = row.toObject().value(QStringLiteral("rtt")).toDouble();
        const auto& resolver = *std::find_if(resolvers.begin(), resolvers.end(),
                                             [&](const auto& r) { return order.back() == r.name; });
        SCOPED_TRACE(resolver.name.toStdString());
        EXPECT_GE(rtt, 2 * OneWay.count() + resolver.delay.count());
        EXPECT_LE(rtt, 2 * OneWay.count() + resolver.delay.count() + 10);
    }
    EXPECT_EQ(order, (QStringList{"Ten", "Twenty", "Local DNS server", "Forty", "Eighty"}));
    EXPECT_EQ(result.value(QStringLiteral("systemDnsSpeedPerc")).toInt(), 75);
}

// The local service behind the link with its speed-test servers on addresses of the peer, its
// certificate naming them: at a rate R each way the run measures R, counts what the service served
// and took, and a queue that holds 300 ms of the rate grades the latency under load worse than "A".
// The client shares two CPUs with four threads that never rest, as on a busy machine; the link and
// the service, which stand for the network and another machine, run at a real-time priority where
// the system allows.
TEST_F(OverALink, TheSpeedTestMeasuresTheLinksRate) {
    testing_support::BusyCores busy(2, 4);
    constexpr std::uint64_t Rate = 40'000'000;
    constexpr double RateMbps = Rate / 1e6;
    constexpr std::size_t Queue = Rate / 8 * 300 / 1000;
    setDelays(OneWay);
    link_->set_rate(LinkDirection::to_peer, Rate, Queue);
    link_->set_rate(LinkDirection::to_stack, Rate, Queue);

    QString why_not;
    auto behind = testing_support::SpeedtestBehindLink::start(*sandbox_, Peer, &why_not);
    ASSERT_TRUE(behind) << why_not.toStdString();
    devservice::DevService* service = &behind->service();
    ASSERT_TRUE(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
    setSpeedtestSettings(speedtestSettingsAt(behind->origin(), 2000, 10));

    Speedtest test(true, true, true);
    QSignalSpy finished(&test, &DiagnosticTest::finished);
    QStringList errors;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& error) { errors << error; });
    test.start();
    EXPECT_TRUE(finished.wait(90000));
    QTest::qWait(300);  // late reports of the streams change nothing
    setSpeedtestSettings({});
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_EQ(finished.count(), 1);
    auto* result = finished.at(0).at(0).value<DiagnosticTest::Result*>();
    ASSERT_NE(result, nullptr);
    const QJsonObject json = result->toJson();
    const std::string shown = QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
    for (const char* speed : {"downloadSpeed", "uploadSpeed"}) {
        EXPECT_GE(json.value(QLatin1String(speed)).toDouble(), 0.8 * RateMbps) << speed << ' ' << shown;
        EXPECT_LE(json.value(QLatin1String(speed)).toDouble(), 1.05 * RateMbps) << speed << ' ' << shown;
    }
    // What the sockets of the closed streams still held reaches the service after the end: its
    // counts once they settle.
    auto counts = service->speedtest().counts();
    for (int still = 0, polls = 0; still < 5 && polls < 100; ++polls) {
        QTest::qWait(200);
        const auto now = service->speedtest().counts();
        still = now == counts ? still + 1 : 0;
        counts = now;
    }
    const double served = static_cast<double>(counts.at("downloaded").as_uint64());
    const double taken = static_cast<double>(counts.at("uploaded").as_uint64());
    EXPECT_NEAR(json.value(QStringLiteral("downloadVolume")).toDouble() * 1048576, served, served * 0.1)
        << shown;
    EXPECT_NEAR(json.value(QStringLiteral("uploadVolume")).toDouble() * 1048576, taken, taken * 0.1) << shown;
    const QString grade =
        json.value(QStringLiteral("bufferbloat")).toObject().value(QStringLiteral("grade")).toString();
    EXPECT_FALSE(QStringList({"", "A+", "A"}).contains(grade)) << shown;
    testing_support::expectNoUnexpectedRequests(service->recorder());
}

}  // namespace

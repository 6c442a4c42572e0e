#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

#include "latency/connectivity_probe.h"
#include "platform/libmorvane/config.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/held_port.h"
#include "tests/support/log_lines.h"

using namespace std::chrono_literals;
using Endpoint = ConnectivityProbe::Endpoint;

namespace {

const QHostAddress kLoopback(QHostAddress::LocalHost);

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return done();
}

// A loopback listener that counts the handshakes made with it and keeps each connection open, as
// a service waiting for the client's first bytes does. It can go away and come back on its port,
// which it holds meanwhile, as a restarted service does; or close the first connection it took.
class CountingListener {
public:
    CountingListener() {
        server.listen(kLoopback);
        port_ = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (auto* socket = server.nextPendingConnection()) {
                if (++accepted == 1 && closesFirst) {
                    socket->close();
                    socket->deleteLater();
                    continue;
                }
                open.push_back(socket);
                QObject::connect(socket, &QTcpSocket::disconnected,
                                 [this, socket] { closedByPeer.push_back(socket); });
            }
        });
    }
    ~CountingListener() {
        // The connections go with the server, after the lists their signals write to.
        for (QTcpSocket* socket : server.findChildren<QTcpSocket*>()) {
            QObject::disconnect(socket, nullptr, nullptr, nullptr);
        }
    }
    Endpoint endpoint() const { return {kLoopback, port_}; }
    // Closes every connection and the listener; the port refuses until comeBack.
    void goAway() {
        for (QTcpSocket* socket : open) {
            QObject::disconnect(socket, nullptr, nullptr, nullptr);
            socket->abort();
            socket->deleteLater();
        }
        open.clear();
        server.close();
        hold_.emplace(port_);
    }
    void comeBack() {
        hold_.reset();
        ASSERT_TRUE(server.listen(kLoopback, port_));
    }

    QTcpServer server;
    int accepted = 0;
    bool closesFirst = false;
    std::vector<QTcpSocket*> open;
    std::vector<QTcpSocket*> closedByPeer;  // the open ones the prober closed

private:
    std::uint16_t port_ = 0;
    std::optional<testing_support::HeldPort> hold_;
};

class ConnectivityProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        probe.setTiming(100ms, 50ms);
        QObject::connect(&probe, &ConnectivityProbe::onlineChanged,
                         [this](bool online) { reports.push_back(online); });
        QObject::connect(&probe, &ConnectivityProbe::serviceReturned, [this] { ++returns; });
    }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    void TearDown() override { Log::resetForTesting(); }

    std::vector<std::string> lines;
    std::vector<bool> reports;
    int returns = 0;  // serviceReturned
    ConnectivityProbe probe{0};
    CountingListener listener;
    testing_support::RefusingTcpPort refusing;
    const Endpoint refused{kLoopback, refusing.port()};
};

TEST_F(ConnectivityProbeTest, FirstSuccessReportsOnlineAtOnce) {
    ASSERT_TRUE(probe.setEndpoints({listener.endpoint()}));
    probe.start();
    ASSERT_TRUE(waitUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[ConnectivityProbe] IPv4 online"), lines.end());
}

struct FailureCase {
    const char* name;
    bool silent;  // no answer at all rather than a refusal
};

class ConnectivityFailures : public ConnectivityProbeTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConnectivityFailures, ThirdFailureInARowReportsOffline) {
    std::optional<testing_support::DelayedTcpAcceptor> silent;
    if (GetParam().silent) {
        silent.emplace(std::nullopt);
        ASSERT_TRUE(probe.setEndpoints({{kLoopback, silent->port()}}));
    } else {
        ASSERT_TRUE(probe.setEndpoints({refused}));
    }
    probe.start();
    ASSERT_TRUE(waitUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "[ConnectivityProbe] IPv4 offline (consecutive failures: 3)"),
        lines.end());
    // Further failures repeat nothing.
    waitUntil([] { return false; }, 500ms);
    probe.stop();
    EXPECT_EQ(reports, std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(Peers, ConnectivityFailures,
                         ::testing::Values(FailureCase{"Refused", false}, FailureCase{"Silent", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectivityProbeTest, SuccessBetweenFailuresResetsTheCount) {
    // Round robin: online, two failures, a success, two failures, and online again after stop and start.
    ASSERT_TRUE(
        probe.setEndpoints({listener.endpoint(), refused, refused, listener.endpoint(), refused, refused}));
    probe.start();
    ASSERT_TRUE(waitUntil([&] { return listener.accepted >= 2; }));
    waitUntil([] { return false; }, 300ms);
    probe.stop();
    EXPECT_EQ(reports, std::vector<bool>{true});

    ASSERT_TRUE(probe.setEndpoints({listener.endpoint()}));
    probe.start();
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 2; }));
    probe.stop();
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

TEST_F(ConnectivityProbeTest, AttemptsAlternateAcrossStopAndStart) {
    CountingListener other;
    ASSERT_TRUE(probe.setEndpoints({listener.endpoint(), other.endpoint()}));
    probe.setTiming(10s, 1s);  // one attempt per start
    probe.start();
    ASSERT_TRUE(waitUntil([&] { return listener.accepted == 1; }));
    probe.stop();
    probe.start();
    ASSERT_TRUE(waitUntil([&] { return other.accepted == 1; }));
    probe.stop();
    EXPECT_EQ(listener.accepted, 1);
}

TEST_F(ConnectivityProbeTest, UnbindableLocalAddressFailsEveryAttempt) {
    // A documentation address the machine does not have: the bind fails, nothing is sent.
    probe.setLocalAddress(QHostAddress(QStringLiteral("192.0.2.1")));
    EXPECT_EQ(probe.label(), QStringLiteral("IPv4 (192.0.2.1)"));
    ASSERT_TRUE(probe.setEndpoints({listener.endpoint()}));
    probe.start();
    ASSERT_TRUE(waitUntil([&] { return !reports.empty(); }));
    probe.stop();
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(listener.accepted, 0);
}

TEST_F(ConnectivityProbeTest, StopDuringAnAttemptCountsNothing) {
    testing_support::DelayedTcpAcceptor silent(std::nullopt);
    ASSERT_TRUE(probe.setEndpoints({{kLoopback, silent.port()}}));
    probe.setTiming(10s, 100ms);
    for (int i = 0; i < 4; ++i) {
        probe.start();
        probe.stop();
    }
    waitUntil([] { return false; }, 300ms);
    EXPECT_TRUE(reports.empty());
}

// An attempt asked for between the scheduled ones counts like them: with a period longer than
// the test, the start and two asked-for failures make the three in a row.
TEST_F(ConnectivityProbeTest, AttemptAskedForCountsLikeAScheduledOne) {
    ASSERT_TRUE(probe.setEndpoints({refused}));
    probe.setTiming(1h, 1s);
    probe.probeNow();  // stopped: nothing
    probe.start();
    for (int asked = 0; asked < 2; ++asked) {
        waitUntil([] { return false; }, 200ms);
        EXPECT_TRUE(reports.empty());
        probe.probeNow();
    }
    ASSERT_TRUE(waitUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{false});

    ASSERT_TRUE(probe.setEndpoints({listener.endpoint()}));
    probe.probeNow();
    ASSERT_TRUE(waitUntil([&] { return reports.size() == 2; }));
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    // Coming back online is reported once, as that, not also as a return.
    EXPECT_EQ(returns, 0);
}

// A service restarted within a period: the connection held since the last attempt closes when it
// goes, the attempt that follows at once is refused, and the next attempt finds it back. Too short
// for the offline state, it is a return: the restarted service has forgotten this client. With a
// period longer than the test, only the closed connection can have made the refused attempt.
TEST_F(ConnectivityProbeTest, ServiceRestartedWithinAPeriodIsAReturn) {
    ASSERT_TRUE(probe.setEndpoints({listener.endpoint()}));
    probe.setTiming(1h, 1s);
    probe.start();
    ASSERT_TRUE(waitUntil([&] { return !reports.empty() && listener.open.size() == 1; }));

    listener.goAway();
    ASSERT_TRUE(
        waitUntil([&] { return logged("[ConnectivityProbe] IPv4 refused: nothing listens at the target"); }));
    listener.comeBack();
    probe.probeNow();  // the next scheduled attempt
    ASSERT_TRUE(waitUntil([&] { return returns == 1; }));
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(listener.accepted, 2);

    // A return is told once: the next success finds nothing refused since the last.
    probe.probeNow();
    ASSERT_TRUE(waitUntil([&] { return listener.accepted == 3; }));
    ASSERT_TRUE(waitUntil([&] { return !listener.closedByPeer.empty(); }));  // the held one, let go
    EXPECT_EQ(returns, 1);
    probe.stop();
}

// A target that closes a connection it took but stays: the attempt that follows is taken, is not
// held (else a target that closes idle connections would be asked at its pace, not the period's)
// and is no return.
TEST_F(ConnectivityProbeTest, ConnectionClosedByATargetThatStaysIsTriedOnceAndLetGo) {
    listener.closesFirst = true;
    ASSERT_TRUE(probe.setEndpoints({listener.endpoint()}));
    probe.setTiming(1h, 1s);
    probe.start();
    ASSERT_TRUE(waitUntil([&] { return listener.accepted == 2; }));
    ASSERT_TRUE(waitUntil([&] { return listener.closedByPeer.size() == 1; }));
    probe.stop();
    EXPECT_EQ(listener.accepted, 2);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(returns, 0);
}

struct DefaultCase {
    const char* name;
    std::vector<libmorvane::WebServiceEndpoint> service;
    std::vector<std::string> ipv4;  // "address port"
    std::vector<std::string> ipv6;
};

class ConnectivityDefaults : public ::testing::TestWithParam<DefaultCase> {
protected:
    void TearDown() override { libmorvane::configure(libmorvane::ServiceConfig()); }
    static std::vector<std::string> texts(const std::vector<Endpoint>& endpoints) {
        std::vector<std::string> out;
        for (const auto& endpoint : endpoints) {
            out.push_back(endpoint.address.toString().toStdString() + ' ' + std::to_string(endpoint.port));
        }
        return out;
    }
};

// The targets are the service the client talks to, never an address of someone else's.
TEST_P(ConnectivityDefaults, FollowTheServiceTheClientTalksTo) {
    libmorvane::ServiceConfig config;
    config.default_endpoints = GetParam().service;
    libmorvane::configure(config);
    EXPECT_EQ(texts(ConnectivityProbe::defaultEndpoints(0)), GetParam().ipv4);
    EXPECT_EQ(texts(ConnectivityProbe::defaultEndpoints(1)), GetParam().ipv6);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConnectivityDefaults,
    ::testing::Values(DefaultCase{"LocalService", {{"127.0.0.1", 18443}}, {"127.0.0.1 18443"}, {"::1 18443"}},
                      DefaultCase{"Ipv6Service", {{"::1", 9000}}, {"127.0.0.1 9000"}, {"::1 9000"}},
                      DefaultCase{"NamedFirst",
                                  {{"localhost", 7000}, {"10.0.0.2", 7001}, {"fd00::2", 7002}},
                                  {"10.0.0.2 7001"},
                                  {"fd00::2 7002"}},
                      DefaultCase{"OnlyNames", {{"localhost", 7000}}, {"127.0.0.1 7000"}, {"::1 7000"}},
                      DefaultCase{"NoService", {}, {"127.0.0.1 443"}, {"::1 443"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectivityProbeSetup, KeepsTheTargetsWhenGivenNone) {
    ConnectivityProbe probe(1);
    EXPECT_EQ(probe.label(), QStringLiteral("IPv6"));
    EXPECT_FALSE(probe.setEndpoints({}));
}

}  // namespace

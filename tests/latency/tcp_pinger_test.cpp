#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>

#include "latency/tcp_pinger.h"
#include "tests/latency/ping_recorder.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/log_lines.h"

using namespace std::chrono_literals;
using testing_support::DelayedTcpAcceptor;
using testing_support::RefusingTcpPort;

namespace {

const QHostAddress loopback = QHostAddress::LocalHost;

TEST(TcpPinger, OpenPortAnswersWithTheConnectTime) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(loopback));
    TcpPinger pinger(server.serverPort());
    PingRecorder recorder(&pinger);
    pinger.ping(loopback, 5s);
    ASSERT_TRUE(recorder.waitFor(1));
    ASSERT_TRUE(recorder.results.front().rtt.has_value());
    EXPECT_GE(*recorder.results.front().rtt, 0);
    EXPECT_LT(*recorder.results.front().rtt, 5000);
}

TEST(TcpPinger, DelayedHandshakeIsMeasured) {
    DelayedTcpAcceptor acceptor(300ms);
    TcpPinger pinger(acceptor.port());
    PingRecorder recorder(&pinger);
    pinger.ping(loopback, 15s);
    ASSERT_TRUE(recorder.waitFor(1));
    ASSERT_TRUE(recorder.results.front().rtt.has_value()) << "error " << recorder.results.front().error;
    EXPECT_GE(*recorder.results.front().rtt, 300);
    EXPECT_LT(*recorder.results.front().rtt, 15000);
}

struct FailureCase {
    const char* name;
    bool silent;  // else refused
    QAbstractSocket::SocketError error;
};

class TcpPingerFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TcpPingerFailure, EndsInExactlyOneFailure) {
    RefusingTcpPort refusing;
    DelayedTcpAcceptor silent(std::nullopt);
    TcpPinger pinger(GetParam().silent ? silent.port() : refusing.port());
    PingRecorder recorder(&pinger);
    pinger.ping(loopback, 300ms);
    ASSERT_TRUE(recorder.waitForOnly(1, 500ms));
    EXPECT_FALSE(recorder.results.front().rtt.has_value());
    EXPECT_EQ(recorder.results.front().error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Peers, TcpPingerFailure,
                         ::testing::Values(FailureCase{"Refused", false,
                                                       QAbstractSocket::ConnectionRefusedError},
                                           FailureCase{"Silent", true, QAbstractSocket::SocketTimeoutError}),
                         [](const auto& info) { return std::string(info.param.name); });

class TcpPingerWithoutPort : public ::testing::Test {
protected:
    TcpPingerWithoutPort() { captureLogLines(lines); }
    ~TcpPingerWithoutPort() override { Log::resetForTesting(); }

    std::vector<std::string> lines;
    RefusingTcpPort refused;
    RefusingTcpPort refusedToo;
    TcpPinger pinger{0};
    PingRecorder recorder{&pinger};
    QSignalSpy found{&pinger, &TcpPinger::openPortFound};
};

TEST_F(TcpPingerWithoutPort, RefusedCandidateDoesNotEndTheCallWhileAnotherMayAccept) {
    DelayedTcpAcceptor acceptor(100ms);
    pinger.setCandidatePorts({refused.port(), acceptor.port()});
    pinger.ping(loopback, 15s);
    ASSERT_TRUE(recorder.waitFor(1));
    ASSERT_TRUE(recorder.results.front().rtt.has_value()) << "error " << recorder.results.front().error;
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.front().front().value<std::uint16_t>(), acceptor.port());
    EXPECT_EQ(pinger.port(), acceptor.port());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "[TcpPing] host 127.0.0.1, port found: " + std::to_string(acceptor.port())),
              lines.end());

    // From now on only the found port is tried, whatever the candidates are.
    QTcpServer candidate;
    ASSERT_TRUE(candidate.listen(loopback));
    pinger.setCandidatePorts({candidate.serverPort()});
    pinger.ping(loopback, 15s);
    ASSERT_TRUE(recorder.waitFor(2));
    EXPECT_TRUE(recorder.results.back().rtt.has_value());
    PingRecorder::settle(100ms);
    EXPECT_EQ(acceptor.accepted(), 2);
    EXPECT_FALSE(candidate.hasPendingConnections());
    EXPECT_EQ(found.count(), 1);
}

TEST_F(TcpPingerWithoutPort, FailsOnceWhenEveryCandidateRefuses) {
    pinger.setCandidatePorts({refused.port(), refusedToo.port()});
    pinger.ping(loopback, 2s);
    ASSERT_TRUE(recorder.waitForOnly(1, 300ms));
    EXPECT_EQ(recorder.results.front().error, QAbstractSocket::ConnectionRefusedError);
    EXPECT_EQ(found.count(), 0);
    EXPECT_EQ(pinger.port(), 0);
}

TEST_F(TcpPingerWithoutPort, SilentCandidateLeavesTheCallToTheTimeout) {
    DelayedTcpAcceptor silent(std::nullopt);
    pinger.setCandidatePorts({refused.port(), silent.port()});
    pinger.ping(loopback, 300ms);
    ASSERT_TRUE(recorder.waitForOnly(1, 300ms));
    EXPECT_EQ(recorder.results.front().error, QAbstractSocket::SocketTimeoutError);
}

}  // namespace

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <memory>

#include "latency/udp_pinger.h"
#include "tests/latency/ping_recorder.h"
#include "tests/support/udp_test_servers.h"

using namespace std::chrono_literals;
using testing_support::ScriptedUdpServer;
using testing_support::UdpEchoServer;

namespace {

class UdpPingerDelay : public ::testing::TestWithParam<const char*> {};

TEST_P(UdpPingerDelay, RoundTripIncludesTheServersDelay) {
    const QHostAddress address(QString::fromLatin1(GetParam()));
    std::unique_ptr<UdpEchoServer> server;
    try {
        server = std::make_unique<UdpEchoServer>(address);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    server->setDelay(150ms);
    UdpPinger pinger(server->port());
    pinger.payload = QByteArray("\xFF\xFF\xFF\xFFTSource Engine Query", 24);
    PingRecorder recorder(&pinger);
    pinger.ping(address, 5s);
    ASSERT_TRUE(recorder.waitFor(1));
    ASSERT_TRUE(recorder.results.front().rtt.has_value());
    EXPECT_GE(*recorder.results.front().rtt, 150);
    EXPECT_LT(*recorder.results.front().rtt, 5000);
    ASSERT_EQ(server->received().size(), 1u);
    EXPECT_EQ(server->received().front(), pinger.payload);
}

INSTANTIATE_TEST_SUITE_P(Loopback, UdpPingerDelay, ::testing::Values("127.0.0.1", "::1"),
                         [](const auto& info) { return std::string(info.index == 0 ? "IPv4" : "IPv6"); });

class UdpPingerTest : public ::testing::Test {
protected:
    UdpEchoServer server;
    UdpPinger pinger{server.port()};
    PingRecorder recorder{&pinger};
    const QHostAddress target = server.address();
};

TEST_F(UdpPingerTest, EmptyPayloadSendsAnEmptyDatagram) {
    pinger.ping(target, 5s);
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_TRUE(recorder.results.front().rtt.has_value());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_TRUE(server.received().front().isEmpty());
}

TEST_F(UdpPingerTest, LateReplyDoesNotCompleteALaterRequest) {
    // The first reply comes after its request gave up, while the second request waits for its own.
    server.script({1000ms, 1500ms});
    pinger.ping(target, 300ms);
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_EQ(recorder.results.front().error, QAbstractSocket::SocketTimeoutError);
    pinger.ping(target, 5s);
    ASSERT_TRUE(recorder.waitFor(2));
    ASSERT_TRUE(recorder.results.back().rtt.has_value());
    EXPECT_GE(*recorder.results.back().rtt, 1500);
}

TEST_F(UdpPingerTest, ReorderedRepliesCompleteTheirOwnRequests) {
    server.setReorder(true);
    pinger.ping(target, 5s);
    pinger.ping(target, 5s);
    ASSERT_TRUE(recorder.waitForOnly(2, 100ms));
    EXPECT_TRUE(recorder.results[0].rtt.has_value());
    EXPECT_TRUE(recorder.results[1].rtt.has_value());
}

TEST_F(UdpPingerTest, SecondCopyOfAReplyCompletesNothing) {
    // The first request's reply arrives twice while the second request, whose reply is lost, waits.
    server.setDuplicate(true);
    server.script({100ms, ScriptedUdpServer::Drop});
    pinger.ping(target, 1s);
    pinger.ping(target, 400ms);
    ASSERT_TRUE(recorder.waitForOnly(2, 200ms));
    EXPECT_TRUE(recorder.results[0].rtt.has_value());
    EXPECT_EQ(recorder.results[1].error, QAbstractSocket::SocketTimeoutError);
}

struct RejectedCase {
    const char* name;
    std::function<void(ScriptedUdpServer&)> setUp;
};

class UdpPingerRejects : public UdpPingerTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(UdpPingerRejects, RequestTimesOutOnce) {
    GetParam().setUp(server);
    pinger.ping(target, 300ms);
    ASSERT_TRUE(recorder.waitForOnly(1, 400ms));
    EXPECT_EQ(recorder.results.front().error, QAbstractSocket::SocketTimeoutError);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, UdpPingerRejects,
    ::testing::Values(RejectedCase{"Lost", [](ScriptedUdpServer& s) { s.script({ScriptedUdpServer::Drop}); }},
                      RejectedCase{"FromAnotherPort",
                                   [](ScriptedUdpServer& s) {
                                       s.setReplySource(ScriptedUdpServer::ReplySource::OtherPort);
                                   }},
                      RejectedCase{"FromAnotherAddress",
                                   [](ScriptedUdpServer& s) {
                                       s.setReplySource(ScriptedUdpServer::ReplySource::OtherAddress);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UdpPingerTest, DestroyedPingerSaysNothing) {
    server.setDelay(100ms);
    auto owned = std::make_unique<UdpPinger>(server.port());
    PingRecorder ownRecorder(owned.get());
    owned->ping(target, 200ms);
    owned.reset();
    PingRecorder::settle(300ms);
    EXPECT_TRUE(ownRecorder.results.empty());
}

// A subclass frames its requests and judges replies by their sequence number.
class SequencedPinger : public UdpPinger {
public:
    using UdpPinger::UdpPinger;
    std::vector<std::uint32_t> sent;

protected:
    QByteArray requestData(std::uint32_t sequence) override {
        sent.push_back(sequence);
        return QByteArray::number(sequence);
    }
    bool isReply(const QNetworkDatagram& datagram, std::uint32_t sequence) override {
        // Request 2 is refused to show that the judgement is the subclass's.
        return datagram.data() == QByteArray::number(sequence) && sequence != 2;
    }
};

TEST(UdpPingerSubclass, FramesRequestsAndJudgesReplies) {
    UdpEchoServer server;
    SequencedPinger pinger(server.port());
    PingRecorder recorder(&pinger);
    pinger.ping(server.address(), 300ms);
    pinger.ping(server.address(), 300ms);
    ASSERT_TRUE(recorder.waitFor(2));
    EXPECT_EQ(pinger.sent, (std::vector<std::uint32_t>{1, 2}));
    ASSERT_EQ(server.received().size(), 2u);
    EXPECT_EQ(server.received()[1], QByteArray("2"));
    EXPECT_TRUE(recorder.results[0].rtt.has_value());
    EXPECT_EQ(recorder.results[1].error, QAbstractSocket::SocketTimeoutError);
}

}  // namespace

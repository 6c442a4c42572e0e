#include <gtest/gtest.h>

#include <memory>

#include "latency/icmp/datagram_icmp_backend.h"
#include "latency/icmp/icmp_error_status.h"
#include "latency/icmp/scripted_icmp_backend.h"
#include "latency/icmp_pinger.h"
#include "tests/latency/ping_recorder.h"

using namespace std::chrono_literals;

namespace {

const QHostAddress target(QStringLiteral("192.0.2.7"));
const QHostAddress router(QStringLiteral("198.51.100.1"));

struct Completed {
    std::uint8_t ttl;
    IcmpEchoReply reply;
};

class IcmpPingerTest : public ::testing::Test {
protected:
    IcmpPingerTest() {
        QObject::connect(&pinger, &IcmpPinger::echoSendCompleted, &pinger,
                         [this](std::uint8_t ttl, const IcmpEchoReply& reply) {
                             completed.push_back({ttl, reply});
                         });
    }

    std::shared_ptr<ScriptedIcmpBackend> backend = std::make_shared<ScriptedIcmpBackend>();
    IcmpPinger pinger{backend, nullptr};
    PingRecorder recorder{&pinger};
    std::vector<Completed> completed;
};

struct AnswerCase {
    const char* name;
    ScriptedIcmpAnswer answer;
    QAbstractSocket::SocketError error;  // UnknownSocketError: success expected
    bool beforeReturn;                   // the result is emitted inside ping
};

class IcmpAnswerTest : public IcmpPingerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(IcmpAnswerTest, EachRequestEndsInOneResult) {
    const AnswerCase& c = GetParam();
    backend->setResponder([&](const IcmpEchoRequest&) { return c.answer; });

    pinger.ping(target, 300ms);
    if (c.beforeReturn) {
        ASSERT_EQ(recorder.results.size(), 1u);
        EXPECT_TRUE(completed.empty());
    }
    ASSERT_TRUE(recorder.waitForOnly(1, 400ms));
    const auto& result = recorder.results.front();
    if (c.error == QAbstractSocket::UnknownSocketError) {
        ASSERT_TRUE(result.rtt.has_value());
        EXPECT_GE(*result.rtt, c.answer.delay.count());
        EXPECT_LT(*result.rtt, 300);
    } else {
        EXPECT_FALSE(result.rtt.has_value());
        EXPECT_EQ(result.error, c.error);
    }
    if (c.beforeReturn) {
        EXPECT_FALSE(pinger.errorText().isEmpty());
        return;
    }
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed.front().reply.status,
              c.error == QAbstractSocket::SocketTimeoutError ? IcmpStatus::TimedOut : c.answer.status);
}

using Kind = ScriptedIcmpAnswer::Kind;
INSTANTIATE_TEST_SUITE_P(
    Answers, IcmpAnswerTest,
    ::testing::Values(AnswerCase{"Reply", {.delay = 50ms}, QAbstractSocket::UnknownSocketError, false},
                      AnswerCase{
                          "Silent", {.kind = Kind::Silent}, QAbstractSocket::SocketTimeoutError, false},
                      AnswerCase{"LateReply", {.delay = 500ms}, QAbstractSocket::SocketTimeoutError, false},
                      AnswerCase{"TtlExpired",
                                 {.status = IcmpStatus::TtlExpiredInTransit, .source = router, .delay = 10ms},
                                 QAbstractSocket::NetworkError,
                                 false},
                      AnswerCase{"HostUnreachable",
                                 {.status = IcmpStatus::DestinationHostUnreachable, .source = router},
                                 QAbstractSocket::NetworkError,
                                 false},
                      AnswerCase{"NetworkUnreachable",
                                 {.kind = Kind::SendFails, .sendError = IcmpSendError::NetworkUnreachable},
                                 QAbstractSocket::HostNotFoundError,
                                 true},
                      AnswerCase{"SendFails",
                                 {.kind = Kind::SendFails, .sendError = IcmpSendError::Other},
                                 QAbstractSocket::OperationError,
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IcmpPingerTest, AddressOfNoFamilyFailsInsidePing) {
    pinger.ping(QHostAddress(), 100ms);
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(recorder.results.front().error, QAbstractSocket::OperationError);
    EXPECT_TRUE(backend->requests().empty());
}

TEST_F(IcmpPingerTest, EachRequestCarriesItsOwnTtlAndTheFixedPayload) {
    backend->setResponder([](const IcmpEchoRequest& request) {
        // Like a route: the first router answers for TTL 1, the target itself further on.
        ScriptedIcmpAnswer answer;
        if (request.ttl == 1) {
            answer.status = IcmpStatus::TtlExpiredInTransit;
            answer.source = router;
        }
        return answer;
    });
    EXPECT_EQ(pinger.ttl(), 128);
    pinger.setTtl(1);
    pinger.ping(target, 1s);
    pinger.setTtl(5);
    pinger.ping(target, 1s);
    ASSERT_TRUE(recorder.waitFor(2));

    ASSERT_EQ(backend->requests().size(), 2u);
    EXPECT_EQ(backend->requests()[0].ttl, 1);
    EXPECT_EQ(backend->requests()[1].ttl, 5);
    EXPECT_EQ(backend->requests()[0].payload, QByteArray("abcdefghijklmnopqrstuvwabcdefghi"));
    ASSERT_EQ(completed.size(), 2u);
    for (const Completed& c : completed) {
        if (c.ttl == 1) {
            EXPECT_EQ(c.reply.source, router);
            EXPECT_EQ(c.reply.status, IcmpStatus::TtlExpiredInTransit);
        } else {
            EXPECT_EQ(c.ttl, 5);
            EXPECT_EQ(c.reply.source, target);
        }
    }
}

TEST_F(IcmpPingerTest, RequestsInFlightCompleteIndependently) {
    int call = 0;
    backend->setResponder([&](const IcmpEchoRequest&) {
        ScriptedIcmpAnswer answer;
        answer.delay = std::chrono::milliseconds(10 * (10 - call++));  // later calls answer sooner
        return answer;
    });
    for (int i = 0; i < 10; ++i) {
        pinger.ping(target, 2s);
    }
    EXPECT_TRUE(recorder.waitForOnly(10, 100ms));
    EXPECT_EQ(completed.size(), 10u);
}

TEST_F(IcmpPingerTest, DestroyedPingerAbandonsItsRequests) {
    auto owned = std::make_unique<IcmpPinger>(backend, nullptr);
    PingRecorder ownRecorder(owned.get());
    backend->setResponder([](const IcmpEchoRequest&) { return ScriptedIcmpAnswer{.delay = 50ms}; });
    owned->ping(target, 200ms);
    owned.reset();
    PingRecorder::settle(300ms);
    EXPECT_TRUE(ownRecorder.results.empty());
}

TEST(IcmpBackendFactory, PingersWithoutBackendUseTheInstalledOne) {
    auto backend = std::make_shared<ScriptedIcmpBackend>();
    ScopedIcmpEchoBackend installed(backend);
    IcmpPinger pinger;
    PingRecorder recorder(&pinger);
    pinger.ping(target, 1s);
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_EQ(backend->requests().size(), 1u);
    EXPECT_TRUE(recorder.results.front().rtt.has_value());
}

TEST(DatagramIcmpBackend, ForbiddenSocketsFailWithTheReason) {
    const QString unavailable = DatagramIcmpBackend::unavailableReason(QAbstractSocket::IPv4Protocol);
    if (unavailable.isEmpty()) {
        GTEST_SKIP() << "ICMP datagram sockets are permitted here";
    }
    IcmpPinger pinger(std::make_shared<DatagramIcmpBackend>(), nullptr);
    PingRecorder recorder(&pinger);
    pinger.ping(QHostAddress::LocalHost, 1s);
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(recorder.results.front().error, QAbstractSocket::OperationError);
    EXPECT_EQ(pinger.errorText(), unavailable);
}

struct ErrorCase {
    bool ipv6;
    std::uint8_t type;
    std::uint8_t code;
    IcmpStatus status;
};

class IcmpErrorStatusTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(IcmpErrorStatusTest, MapsTypeAndCode) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(icmpErrorStatus(c.ipv6, c.type, c.code), c.status);
}

INSTANTIATE_TEST_SUITE_P(Table, IcmpErrorStatusTest,
                         ::testing::Values(ErrorCase{false, 3, 0, IcmpStatus::DestinationNetUnreachable},
                                           ErrorCase{false, 3, 1, IcmpStatus::DestinationHostUnreachable},
                                           ErrorCase{false, 3, 2, IcmpStatus::DestinationProtocolUnreachable},
                                           ErrorCase{false, 3, 3, IcmpStatus::DestinationPortUnreachable},
                                           ErrorCase{false, 3, 4, IcmpStatus::PacketTooBig},
                                           ErrorCase{false, 3, 13, IcmpStatus::DestinationUnreachable},
                                           ErrorCase{false, 11, 0, IcmpStatus::TtlExpiredInTransit},
                                           ErrorCase{false, 11, 1, IcmpStatus::TtlExpiredDuringReassembly},
                                           ErrorCase{false, 12, 0, IcmpStatus::ParameterProblem},
                                           ErrorCase{true, 1, 0, IcmpStatus::DestinationNetUnreachable},
                                           ErrorCase{true, 1, 3, IcmpStatus::DestinationHostUnreachable},
                                           ErrorCase{true, 1, 4, IcmpStatus::DestinationPortUnreachable},
                                           ErrorCase{true, 1, 6, IcmpStatus::DestinationUnreachable},
                                           ErrorCase{true, 2, 0, IcmpStatus::PacketTooBig},
                                           ErrorCase{true, 3, 0, IcmpStatus::TtlExpiredInTransit},
                                           ErrorCase{true, 4, 1, IcmpStatus::ParameterProblem},
                                           ErrorCase{true, 200, 0, IcmpStatus::GeneralFailure}));

}  // namespace

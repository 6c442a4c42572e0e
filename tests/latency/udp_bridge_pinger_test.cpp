#include <gtest/gtest.h>

#include <memory>

#include "latency/udp_bridge_pinger.h"
#include "tests/devservice/service_fixture.h"
#include "tests/latency/ping_recorder.h"
#include "tests/support/log_lines.h"
#include "tests/support/udp_test_servers.h"

using namespace std::chrono_literals;

namespace {

// The local service's first bridge (its data places it at 127.20.1.1).
constexpr std::uint32_t kBridge = 201;

class BridgePing : public ::testing::Test {
protected:
    void SetUp() override {
        auto options = testing_support::localServiceOptions();
        service = std::make_unique<devservice::DevService>(options);
        ASSERT_NE(service->bridges(), nullptr);
        port = service->bridges()->ports().at(kBridge).udp;
        pinger = std::make_unique<UdpBridgePinger>(port);
        recorder = std::make_unique<PingRecorder>(pinger.get());
    }

    std::unique_ptr<devservice::DevService> service;
    const QHostAddress bridgeAddress{QStringLiteral("127.20.1.1")};
    std::uint16_t port = 0;
    std::unique_ptr<UdpBridgePinger> pinger;
    std::unique_ptr<PingRecorder> recorder;
};

TEST_F(BridgePing, RoundTripIncludesTheBridgesAddedLatency) {
    ASSERT_TRUE(service->bridges()->shape(kBridge, 150ms, 0));
    pinger->ping(bridgeAddress, 5s);
    ASSERT_TRUE(recorder->waitFor(1));
    ASSERT_TRUE(recorder->results.front().rtt.has_value());
    EXPECT_GE(*recorder->results.front().rtt, 150);
    EXPECT_LT(*recorder->results.front().rtt, 5000);
}

TEST_F(BridgePing, LostPingTimesOut) {
    ASSERT_TRUE(service->bridges()->shape(kBridge, 0ms, 100));
    pinger->ping(bridgeAddress, 200ms);
    ASSERT_TRUE(recorder->waitFor(1));
    EXPECT_FALSE(recorder->results.front().rtt.has_value());
    EXPECT_EQ(recorder->results.front().error, QAbstractSocket::SocketTimeoutError);
}

TEST_F(BridgePing, LatePongCompletesOnlyItsOwnPing) {
    // The first pong comes after its ping gave up and while the second ping waits for its own.
    ASSERT_TRUE(service->bridges()->shape(kBridge, 400ms, 0));
    pinger->ping(bridgeAddress, 100ms);
    ASSERT_TRUE(recorder->waitFor(1));
    pinger->ping(bridgeAddress, 5s);
    ASSERT_TRUE(recorder->waitForOnly(2, 300ms));
    EXPECT_FALSE(recorder->results[0].rtt.has_value());
    ASSERT_TRUE(recorder->results[1].rtt.has_value());
    EXPECT_GE(*recorder->results[1].rtt, 400);
}

TEST(BridgePingAnswers, EchoOfThePingIsNotAPong) {
    std::vector<std::string> lines;
    captureLogLines(lines);
    testing_support::UdpEchoServer echo;
    UdpBridgePinger pinger(echo.port());
    PingRecorder recorder(&pinger);
    pinger.ping(echo.address(), 300ms);
    ASSERT_TRUE(recorder.waitFor(1));
    Log::resetForTesting();
    EXPECT_FALSE(recorder.results.front().rtt.has_value());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[UdpPing] Not a valid pong message"), lines.end());
}

}  // namespace

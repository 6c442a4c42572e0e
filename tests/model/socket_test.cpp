#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "model/socket.h"

namespace {

libmorvane::BridgePoolSocketStartupInfo startupInfo(std::uint32_t first, std::uint32_t second) {
    libmorvane::BridgePoolSocketStartupInfo info;
    info.protocol = 4;
    info.ip_version = 6;
    info.created_at_ms = 1234;
    std::memcpy(info.route.data(), &first, 4);
    std::memcpy(info.route.data() + 4, &second, 4);
    return info;
}

TEST(SocketTest, CopiesStartupValuesAndStartsEmpty) {
    const auto socket = Socket::fromStartupInfo(startupInfo(101, 202));
    EXPECT_EQ(socket->protocol, 4u);
    EXPECT_EQ(socket->ipVersion, 6);
    EXPECT_EQ(socket->createdAt, 1234u);
    EXPECT_EQ(socket->firstBridge(), 101u);
    EXPECT_EQ(socket->secondBridge(), 202u);
    EXPECT_EQ(socket->connectionId(), 0u);
    EXPECT_FALSE(socket->closed);
    EXPECT_EQ(socket->rttMin, INT_MAX);
    EXPECT_EQ(socket->rttMax, INT_MIN);
    EXPECT_EQ(socket->rttCount, 0);
    EXPECT_FALSE(socket->lastRtt);
    EXPECT_FALSE(socket->meanRtt());
    EXPECT_EQ(socket->jitter(), 0);
}

TEST(SocketTest, StatisticsFollowTheSamples) {
    Socket socket;
    for (libmorvane::Ping rtt : {30, 10, 20})
        socket.addRtt(rtt);
    EXPECT_EQ(socket.rttMin, 10);
    EXPECT_EQ(socket.rttMax, 30);
    EXPECT_EQ(socket.rttCount, 3);
    EXPECT_EQ(socket.rttSum, 60);
    EXPECT_EQ(socket.lastRtt, 20);
    EXPECT_EQ(socket.jitter(), 0);
    socket.addRtt(40);  // mean 25, last 40
    EXPECT_EQ(socket.jitter(), 15);
}

// A route that lives for days collects more than 32 bits of milliseconds.
TEST(SocketTest, SumDoesNotWrapAtThirtyTwoBits) {
    Socket socket;
    const std::int64_t samples = 70000;
    for (std::int64_t i = 0; i < samples; ++i)
        socket.addRtt(65535);
    EXPECT_EQ(socket.rttSum, samples * 65535);
    EXPECT_GT(socket.rttSum, std::int64_t{INT_MAX});
    EXPECT_DOUBLE_EQ(*socket.meanRtt(), 65535.0);
    EXPECT_EQ(socket.jitter(), 0);
}

}  // namespace

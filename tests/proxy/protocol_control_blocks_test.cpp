#include <gtest/gtest.h>
#include <netinet/in.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "proxy/protocol_control_blocks.h"

namespace {

QueuedDatagram* datagramFrom(std::uint16_t port, const char* text) {
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(27015);
    remote.sin_addr.s_addr = htonl(0x0a000001);
    return QueuedDatagram::make(AF_INET, port, reinterpret_cast<const sockaddr*>(&remote), text,
                                std::strlen(text));
}

TEST(ProtocolControlBlocks, SamePortOfTwoIpVersionsIsTwoTcpRecords) {
    ProtocolControlBlocks tables;
    tables.tcp_blocks[{true, 5000}].state = 1;
    tables.tcp_blocks[{false, 5000}].state = 2;
    EXPECT_EQ(tables.tcp_blocks.size(), 2u);
    EXPECT_EQ(tables.tcp_blocks[(TcpBlockKey{true, 5000})].state, 1);
}

TEST(ProtocolControlBlocks, OneUdpSocketToTwoHostsIsTwoRecordsEachWithItsOwnMutex) {
    ProtocolControlBlocks tables;
    auto& first = tables.udp_blocks[{6000, boost::asio::ip::make_address("10.0.0.1")}];
    auto& second = tables.udp_blocks[{6000, boost::asio::ip::make_address("10.0.0.2")}];
    EXPECT_EQ(tables.udp_blocks.size(), 2u);
    EXPECT_NE(first.is_connection_being_created, second.is_connection_being_created);
    // The remote port is no part of the key.
    EXPECT_EQ(tables.udp_blocks.count({6000, boost::asio::ip::make_address("10.0.0.1")}), 1u);
}

TEST(ProtocolControlBlocks, UpstreamQueueHoldsAtMost1024AndCallsTheReaderWhenItStopsBeingEmpty) {
    ProtocolControlBlocks tables;
    std::atomic<int> calls{0};
    tables.on_upstream_datagrams = [&] { ++calls; };
    for (int i = 0; i < 1024; ++i) {
        ASSERT_TRUE(tables.queue_upstream(datagramFrom(static_cast<std::uint16_t>(i), "payload")));
    }
    auto* refused = datagramFrom(1, "one too many");
    EXPECT_FALSE(tables.queue_upstream(refused));
    std::free(refused);
    EXPECT_EQ(tables.upstream_queue.size(), 1024u);
    EXPECT_EQ(calls, 1);

    const auto* oldest = tables.upstream_queue.front();
    EXPECT_EQ(oldest->local_port, 0);
    EXPECT_EQ(std::string(oldest->payload, oldest->length), "payload");
    // Whatever is still queued is freed with the tables.
}

}  // namespace

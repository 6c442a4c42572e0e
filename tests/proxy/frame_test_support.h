#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/app.h"
#include "platform/ndisapi/memory_adapter.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/packet_batch.h"
#include "proxy/protocol_control_blocks.h"
#include "proxy/winpkfilter_thread.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/owner_fake_tables.h"

namespace frame_testing {

using Frame = std::vector<std::uint8_t>;

constexpr std::uint8_t Fin = 0x01, Syn = 0x02, Rst = 0x04, Psh = 0x08, Ack = 0x10;

struct Endpoint {
    std::string address;
    std::uint16_t port = 0;
};

// Frames with correct checksums, computed here independently of the code under test.
Frame tcp_frame(const Endpoint& source, const Endpoint& destination, std::uint8_t flags, std::uint32_t seq,
                std::uint32_t ack, const std::string& payload = {});
Frame udp_frame(const Endpoint& source, const Endpoint& destination, const std::string& payload);
// One IPv4 UDP datagram with `payload_size` bytes split into fragments of at most 1480 IP payload bytes.
std::vector<Frame> udp4_fragments(const Endpoint& source, const Endpoint& destination,
                                  std::size_t payload_size, std::uint16_t identification);

// What a test reads back from a frame.
struct FrameView {
    std::string source, destination;
    std::uint16_t source_port = 0, destination_port = 0;  // of a first fragment or whole packet
    std::uint8_t flags = 0;
    std::uint32_t seq = 0, ack = 0;
    std::string source_mac, destination_mac;
    std::string payload;  // the transport payload the frame holds
};
FrameView view(const Frame& frame);
// The IPv4 header checksum and, for an unfragmented packet, the TCP or UDP checksum over the pseudo-header.
bool checksums_valid(const Frame& frame);
// The UDP checksum of the datagram that the IPv4 fragments make together.
bool reassembled_udp_checksum_valid(const std::vector<Frame>& fragments);

// A frame-filter worker over an in-memory adapter, with one enabled game
// ("game.exe", process 4242) whose rule proxifies everything.
class FrameFixture : public ::testing::Test {
protected:
    static constexpr std::uint16_t LsTcp4 = 40000;
    static constexpr std::uint16_t LsTcp6 = 40010;
    static constexpr std::uint16_t LsUdp = 45000;
    static constexpr std::uint32_t GamePid = 4242;

    FrameFixture();
    ~FrameFixture() override;

    // The process owns that local endpoint (TCP or UDP) towards the remote one.
    void own(bool tcp, const Endpoint& local, const Endpoint& remote, std::uint32_t pid = GamePid);
    // Shown the intercepted UDP datagrams as the domain-name server is.
    void add_udp_packet_filter(std::shared_ptr<UdpPacketFilter> filter);
    // The worker's outbound handler on a copy of the frame, held in a buffer of the fixture.
    bool outbound(const Frame& frame);
    // The worker's inbound handler on a copy of the frame, held in a buffer of the fixture.
    bool inbound(const Frame& frame);
    // Sends the stack batch and returns everything the stack got since the last call.
    std::vector<Frame> stack_frames();
    std::vector<Frame> wire_frames();

    WinpkFilterThread& thread() { return *worker; }
    INTERMEDIATE_BUFFER& buffer() { return *buffers.back(); }

    testing_support::LogCapture log;
    std::shared_ptr<ndisapi::Driver> driver;
    std::shared_ptr<ndisapi::MemoryAdapter> adapter;
    std::unique_ptr<CNdisApi> api;
    std::shared_ptr<ProtocolControlBlocks> pcb = std::make_shared<ProtocolControlBlocks>();
    std::shared_ptr<WinpkFilterThread> worker;
    std::unique_ptr<App> app;
    std::shared_ptr<ProxyRule> rule;
    std::shared_ptr<testing_support::FakeSocketTables> tables =
        std::make_shared<testing_support::FakeSocketTables>();
    PacketBatch stack_batch{PacketBatch::Stack};
    std::vector<std::unique_ptr<INTERMEDIATE_BUFFER>> buffers;

private:
    std::uint64_t next_inode_ = 100;
    std::vector<socket_tables::SocketRow> rows_[2][2];  // [tcp][ipv6]
};

// Headers over the buffer's frame as the worker lays them.
IpPacketHeaders headers_of(INTERMEDIATE_BUFFER& buffer);

}  // namespace frame_testing

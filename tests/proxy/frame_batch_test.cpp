/*
 * Checks how packet batches move frames through an in-memory driver, and how single packets are
 * written to the log. The batch tests copy captured frames into driver buffers, push and flush
 * them towards the adapter or the stack, and take them back from the memory adapter to compare;
 * one test goes the other way and reads frames the stack sent. The log tests place a captured
 * frame in a buffer, find its transport header and compare the one resulting line word for word.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "platform/ndisapi/memory_adapter.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/packet_batch.h"
#include "proxy/packet_headers.h"
#include "proxy/packet_log.h"
#include "tests/proxy/captured_frames.h"
#include "tests/proxy/frame_test_support.h"
#include "tests/proxy/log_capture.h"

using namespace frame_testing;

namespace {

class Batches : public ::testing::Test {
protected:
    // The driver name must be installed and the adapter attached before the client opens that
    // name.
    Batches() {
        driver = ndisapi::Driver::install("BATCHTEST");
        adapter = ndisapi::MemoryAdapter::attach(driver, ndisapi::AdapterInfo{"batch0", {2, 0, 0, 0, 0, 1}});
        api = std::make_unique<CNdisApi>("BATCHTEST");
    }
    ~Batches() override {
        adapter->detach();
        ndisapi::Driver::uninstall("BATCHTEST");
    }
    // The fixture owns each buffer through its own pointer, so the returned reference stays valid
    // when the vector grows; batches are given the bare address and need that until they are
    // flushed. The frame must fit the buffer, as its size is not checked here.
    INTERMEDIATE_BUFFER& buffer_with(const Frame& frame) {
        buffers.push_back(std::make_unique<INTERMEDIATE_BUFFER>());
        buffers.back()->length = static_cast<std::uint32_t>(frame.size());
        std::memcpy(buffers.back()->frame, frame.data(), frame.size());
        return *buffers.back();
    }

    std::shared_ptr<ndisapi::Driver> driver;
    std::shared_ptr<ndisapi::MemoryAdapter> adapter;
    std::unique_ptr<CNdisApi> api;
    std::vector<std::unique_ptr<INTERMEDIATE_BUFFER>> buffers;
};

// The same buffer is pushed each time, so the limit counts entries and not distinct buffers. The
// refused push must leave the batch at its capacity.
TEST_F(Batches, PushRefusesTheEleventhFrame) {
    PacketBatch batch(PacketBatch::Adapter);
    INTERMEDIATE_BUFFER& frame = buffer_with(testing_support::captured_frame("udp4"));
    for (std::uint32_t i = 0; i < PacketBatch::Capacity; ++i) {
        batch.push(&frame);
    }
    try {
        batch.push(&frame);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No free space in the buffer to enqueue packet");
    }
    EXPECT_EQ(batch.size(), PacketBatch::Capacity);
}

TEST_F(Batches, FlushSendsToItsDestinationInOrderAndEmpties) {
    const Frame& first = testing_support::captured_frame("udp4");
    const Frame& second = testing_support::captured_frame("tcp4_syn");
    for (const auto destination : {PacketBatch::Adapter, PacketBatch::Stack}) {
        PacketBatch batch(destination);
        EXPECT_TRUE(batch.flush(*api, adapter->handle()));  // empty: nothing to send
        batch.push(&buffer_with(first));
        batch.push(&buffer_with(second));
        EXPECT_TRUE(batch.flush(*api, adapter->handle()));
        EXPECT_EQ(batch.size(), 0u);
        // Takes from the side the batch was meant for; the last check of the loop looks at the
        // opposite side, which must have received nothing.
        auto take = [&] {
            return destination == PacketBatch::Stack ? adapter->take_indicated()
                                                     : adapter->take_transmitted();
        };
        EXPECT_EQ(take(), first);
        EXPECT_EQ(take(), second);
        EXPECT_FALSE(take());
        EXPECT_FALSE(destination == PacketBatch::Stack ? adapter->take_transmitted()
                                                       : adapter->take_indicated());
    }
}

// The batch is emptied after a failed send too, so those frames are not sent again by the next
// flush.
TEST_F(Batches, FlushReportsAFailedSend) {
    PacketBatch batch(PacketBatch::Stack);
    batch.push(&buffer_with(testing_support::captured_frame("udp4")));
    driver->fail_next(ndisapi::DriverCall::SendToStack);
    EXPECT_FALSE(batch.flush(*api, adapter->handle()));
    EXPECT_EQ(batch.size(), 0u);
}

TEST_F(Batches, ReadBatchGivesOnlyTheFramesRead) {
    FrameReadBatch batch;
    adapter->send_from_stack(testing_support::captured_frame("udp4"));
    adapter->send_from_stack(testing_support::captured_frame("udp6"));
    // The two UDP frames were sent before the tunnel mode was set and are not held for reading;
    // only the two SYNs sent after it are, hence the count of 2.
    ASSERT_TRUE(driver->set_adapter_mode(adapter->handle(), ndisapi::ModeTunnelOutbound));
    adapter->send_from_stack(testing_support::captured_frame("tcp4_syn"));
    adapter->send_from_stack(testing_support::captured_frame("tcp6_syn"));
    ASSERT_TRUE(api->ReadPackets(batch.request(adapter->handle())));
    ASSERT_EQ(batch.packets_done(), 2u);
    const Frame& syn = testing_support::captured_frame("tcp4_syn");
    EXPECT_EQ(Frame(batch.packet(0)->frame, batch.packet(0)->frame + batch.packet(0)->length), syn);
    // The buffers are packed back to back: read the field by value, not by reference.
    EXPECT_EQ(std::uint32_t{batch.packet(1)->device_flags}, ndisapi::DeviceFlagOutbound);
    try {
        // Index 2 is the first one past the frames read; it must be refused and not give an
        // unfilled buffer.
        batch.packet(2);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "No such packet (out of range)");
    }
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The line is the whole expected log text.
struct LogCase {
    const char* name;
    const char* frame;
    bool tcp;
    std::string line;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be shown
// as raw bytes.
void PrintTo(const LogCase& c, std::ostream* out) {
    *out << c.name;
}

class PacketLine : public ::testing::TestWithParam<LogCase> {};

TEST_P(PacketLine, ShowsTheHeaders) {
    testing_support::LogCapture log;
    Frame frame = testing_support::captured_frame(GetParam().frame);
    INTERMEDIATE_BUFFER buffer{};
    buffer.length = static_cast<std::uint32_t>(frame.size());
    std::memcpy(buffer.frame, frame.data(), frame.size());
    IpPacketHeaders headers = headers_of(buffer);
    // IPv4 tells its own header length, options included. For IPv6 the fixed 40 bytes are used and
    // extension headers are not walked, so the IPv6 frames here must carry the transport header
    // directly.
    const std::size_t ip_header = headers.ipv4 ? headers.ipv4->header_length() : 40;
    std::uint8_t* transport = buffer.frame + 14 + ip_header;
    if (GetParam().tcp) {
        log_tcp_packet("Title", headers, reinterpret_cast<TcpHeader*>(transport));
    } else {
        log_udp_packet("Title", headers, reinterpret_cast<UdpHeader*>(transport));
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Log::Debug);
    EXPECT_EQ(log.lines()[0].text, GetParam().line);
}

// A later fragment has no UDP header, so its expected ports are simply payload bytes: 57569 is
// 0xE0E1 and 58083 is 0xE2E3. The SYN shows 20 option bytes, starting with a maximum segment size
// of 0x04D8 = 1240; zero bytes are printed without the 0x prefix.
INSTANTIATE_TEST_SUITE_P(
    Frames, PacketLine,
    ::testing::Values(LogCase{"udp4", "udp4", false,
                              "[Proxy] Title: SRC=10.9.0.1:40001  DST=10.9.0.2:5353  PS=13  CHK=15952"},
                      LogCase{"udp6", "udp6", false,
                              "[Proxy] Title: SRC=[fd00::1]:40005  DST=[fd00::2]:5353  PS=9  CHK=15653"},
                      LogCase{"udp4_later_fragment", "udp4_frag_1", false,
                              "[Proxy] Title: SRC=10.9.0.1:57569  DST=10.9.0.2:58083  ID=3842  FRAG=1256  "
                              "MF=0  PS=58589  CHK=59366"},
                      LogCase{"tcp4_syn_with_options", "tcp4_syn", true,
                              "[Proxy] Title: [SYN] SRC=10.9.0.1:40004  DST=10.9.0.2:443  SEQ=2821297535  "
                              "ACK=0  WS=64480  PS=0  "
                              "CHK=44537  OPTIONS={ 0x2 0x4 0x4 0xd8 0x4 0x2 0x8 0xa 0x22 0xce 0x40 0xbf 0 0 "
                              "0 0 0x1 0x3 0x3 0xa }"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

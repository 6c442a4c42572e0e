#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/memory_adapter.h"
#include "platform/ndisapi/ndisapi.h"
#include "platform/ndisapi/record_buffers.h"

using namespace std::chrono_literals;
using ndisapi::AdapterHandle;
using ndisapi::Driver;
using ndisapi::DriverCall;
using ndisapi::MemoryAdapter;
using Frame = std::vector<std::uint8_t>;

namespace {

const char* const DriverName = "NDTEST";

// A minimal Ethernet frame with an IPv4 (or IPv6) header and a UDP or TCP header.
Frame ip_frame(int version, std::uint8_t protocol, const std::string& source, const std::string& destination,
               std::uint16_t source_port, std::uint16_t destination_port) {
    const std::size_t ip_size = version == 4 ? 20 : 40;
    const std::size_t transport_size = protocol == 6 ? 20 : 8;
    Frame frame(14 + ip_size + transport_size, 0);
    frame[12] = version == 4 ? 0x08 : 0x86;
    frame[13] = version == 4 ? 0x00 : 0xDD;
    std::uint8_t* ip = frame.data() + 14;
    const auto from = boost::asio::ip::make_address(source);
    const auto to = boost::asio::ip::make_address(destination);
    if (version == 4) {
        ip[0] = 0x45;
        ip[3] = static_cast<std::uint8_t>(ip_size + transport_size);
        ip[9] = protocol;
        std::memcpy(ip + 12, from.to_v4().to_bytes().data(), 4);
        std::memcpy(ip + 16, to.to_v4().to_bytes().data(), 4);
    } else {
        ip[0] = 0x60;
        ip[5] = static_cast<std::uint8_t>(transport_size);
        ip[6] = protocol;
        std::memcpy(ip + 8, from.to_v6().to_bytes().data(), 16);
        std::memcpy(ip + 24, to.to_v6().to_bytes().data(), 16);
    }
    std::uint8_t* transport = ip + ip_size;
    transport[0] = static_cast<std::uint8_t>(source_port >> 8);
    transport[1] = static_cast<std::uint8_t>(source_port);
    transport[2] = static_cast<std::uint8_t>(destination_port >> 8);
    transport[3] = static_cast<std::uint8_t>(destination_port);
    if (protocol == 6) {
        transport[12] = 0x50;
    } else {
        transport[5] = static_cast<std::uint8_t>(transport_size);
    }
    return frame;
}

ndisapi::AdapterInfo adapter_info(const std::string& name, std::uint8_t last) {
    ndisapi::AdapterInfo info;
    info.name = name;
    info.hardware_address = {2, 0, 0, 0, 0, last};
    return info;
}

class NdisApiTest : public ::testing::Test {
protected:
    void SetUp() override { adapter = MemoryAdapter::attach(driver, adapter_info("eth0", 1)); }
    void TearDown() override { Driver::uninstall(DriverName); }

    std::vector<Frame> read_all(std::uint32_t batch = 10) {
        std::vector<INTERMEDIATE_BUFFER> buffers(batch);
        ndisapi::EthMRequestBuffer request(batch);
        request->adapter_handle = adapter->handle();
        request->packet_count = batch;
        for (std::uint32_t i = 0; i < batch; ++i) {
            request->packets[i] = &buffers[i];
        }
        EXPECT_TRUE(api.ReadPackets(request.get()));
        std::vector<Frame> frames;
        for (std::uint32_t i = 0; i < request->packets_done; ++i) {
            frames.emplace_back(buffers[i].frame, buffers[i].frame + buffers[i].length);
            const std::uint32_t device_flags =
                buffers[i].device_flags;  // a packed field: copied, never bound
            flags.push_back(device_flags);
        }
        return frames;
    }

    std::shared_ptr<Driver> driver = Driver::install(DriverName);  // before the client, which opens it
    std::shared_ptr<MemoryAdapter> adapter;
    CNdisApi api{DriverName};
    std::vector<std::uint32_t> flags;
};

TEST_F(NdisApiTest, ListsBoundAdaptersAndSignalsChanges) {
    const auto list_changed = ndisapi::create_event();
    ASSERT_TRUE(api.SetAdapterListChangeEvent(list_changed));
    const auto second = MemoryAdapter::attach(driver, adapter_info("eth1", 2));
    EXPECT_TRUE(list_changed->is_set());

    auto list = std::make_unique<TCP_AdapterList>();
    ASSERT_TRUE(api.GetTcpipBoundAdaptersInfo(list.get()));
    ASSERT_EQ(list->adapter_count, 2u);
    EXPECT_STREQ(list->names[0], "eth0");
    EXPECT_EQ(list->handles[1], second->handle());
    EXPECT_EQ(list->hardware_addresses[1][5], 2);
    EXPECT_EQ(list->mtus[0], 1500);

    list_changed->reset();
    second->detach();
    EXPECT_TRUE(list_changed->is_set());
    ASSERT_TRUE(api.GetTcpipBoundAdaptersInfo(list.get()));
    EXPECT_EQ(list->adapter_count, 1u);
    EXPECT_TRUE(api.IsDriverLoaded());
    EXPECT_EQ(api.GetVersion(), Driver::DefaultVersion);
    EXPECT_FALSE(CNdisApi("NDNONE").IsDriverLoaded());
    EXPECT_TRUE(ndisapi::device_exists("\\\\.\\NDTEST"));
    EXPECT_FALSE(ndisapi::device_exists("\\\\.\\NDNONE"));
}

TEST_F(NdisApiTest, NormalModeLetsFramesThrough) {
    const Frame out = ip_frame(4, 17, "10.0.0.2", "8.8.8.8", 4000, 53);
    const Frame in = ip_frame(4, 17, "8.8.8.8", "10.0.0.2", 53, 4000);
    adapter->send_from_stack(out);
    adapter->deliver_from_wire(in);
    EXPECT_EQ(adapter->take_transmitted(), out);
    EXPECT_EQ(adapter->take_indicated(), in);
    EXPECT_EQ(driver->queued(adapter->handle()), 0u);
}

TEST_F(NdisApiTest, TunnelModeWithoutTableQueuesEveryFrameForTheProgram) {
    const auto event = ndisapi::create_event();
    ASSERT_TRUE(api.SetPacketEvent(adapter->handle(), event));
    ASSERT_TRUE(
        api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound | ndisapi::ModeTunnelInbound));
    for (std::uint16_t port = 1; port <= 12; ++port) {
        adapter->send_from_stack(ip_frame(4, 17, "10.0.0.2", "8.8.8.8", port, 53));
    }
    adapter->deliver_from_wire(ip_frame(4, 6, "8.8.8.8", "10.0.0.2", 443, 5000));
    EXPECT_TRUE(event->is_set());
    EXPECT_FALSE(adapter->take_transmitted());

    const auto first = read_all();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[9], ip_frame(4, 17, "10.0.0.2", "8.8.8.8", 10, 53));
    const auto rest = read_all();
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(flags, (std::vector<std::uint32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
    EXPECT_TRUE(read_all().empty());
}

struct FilterCase {
    const char* name;
    Frame frame;
    bool outbound;
    bool diverted;
};

void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << c.name;
}

STATIC_FILTER subnet_row(const char* address, const char* mask, std::uint32_t action) {
    STATIC_FILTER row{};
    row.direction_flags = ndisapi::FilterDirectionOutbound;
    row.action = action;
    row.valid_fields = ndisapi::FilterNetworkLayerValid;
    const auto parsed = boost::asio::ip::make_address(address);
    const auto parsed_mask = boost::asio::ip::make_address(mask);
    row.network.valid_fields = ndisapi::NetworkDestinationValid;
    row.network.destination.type = ndisapi::AddressTypeSubnet;
    if (parsed.is_v4()) {
        row.network.selector = ndisapi::NetworkSelectorIpv4;
        std::memcpy(row.network.destination.address, parsed.to_v4().to_bytes().data(), 4);
        std::memcpy(row.network.destination.mask, parsed_mask.to_v4().to_bytes().data(), 4);
    } else {
        row.network.selector = ndisapi::NetworkSelectorIpv6;
        std::memcpy(row.network.destination.address, parsed.to_v6().to_bytes().data(), 16);
        std::memcpy(row.network.destination.mask, parsed_mask.to_v6().to_bytes().data(), 16);
    }
    return row;
}

STATIC_FILTER protocol_row(std::uint32_t selector, std::uint8_t protocol) {
    STATIC_FILTER row{};
    row.direction_flags = ndisapi::FilterDirectionOutbound | ndisapi::FilterDirectionInbound;
    row.action = ndisapi::FilterActionDivert;
    row.valid_fields = ndisapi::FilterNetworkLayerValid;
    row.network.selector = selector;
    row.network.valid_fields = ndisapi::NetworkProtocolValid;
    row.network.protocol = protocol;
    return row;
}

// The shape of the worker's table: DNS answers to the program, special destinations pass, TCP and UDP to the
// program.
std::vector<STATIC_FILTER> worker_like_table() {
    STATIC_FILTER dns{};
    dns.direction_flags = ndisapi::FilterDirectionInbound;
    dns.action = ndisapi::FilterActionDivert;
    dns.valid_fields = ndisapi::FilterNetworkLayerValid | ndisapi::FilterTransportLayerValid;
    dns.network.selector = ndisapi::NetworkSelectorIpv4;
    dns.network.valid_fields = ndisapi::NetworkProtocolValid;
    dns.network.protocol = 17;
    dns.transport.selector = ndisapi::TransportSelectorTcpUdp;
    dns.transport.valid_fields = ndisapi::TransportSourcePortValid;
    dns.transport.source_port = {53, 53};
    STATIC_FILTER inbound_local = subnet_row("10.0.0.0", "255.0.0.0", ndisapi::FilterActionPass);
    inbound_local.direction_flags = ndisapi::FilterDirectionInbound;
    inbound_local.network.valid_fields = ndisapi::NetworkSourceValid;
    std::memcpy(inbound_local.network.source.address, inbound_local.network.destination.address, 16);
    std::memcpy(inbound_local.network.source.mask, inbound_local.network.destination.mask, 16);
    inbound_local.network.source.type = ndisapi::AddressTypeSubnet;
    STATIC_FILTER fallback{};
    fallback.direction_flags = ndisapi::FilterDirectionOutbound | ndisapi::FilterDirectionInbound;
    fallback.action = ndisapi::FilterActionPass;
    return {dns,
            subnet_row("10.0.0.0", "255.0.0.0", ndisapi::FilterActionPass),
            subnet_row("fe80::", "ffc0::", ndisapi::FilterActionPass),
            inbound_local,
            protocol_row(ndisapi::NetworkSelectorIpv4, 6),
            protocol_row(ndisapi::NetworkSelectorIpv6, 6),
            protocol_row(ndisapi::NetworkSelectorIpv4, 17),
            protocol_row(ndisapi::NetworkSelectorIpv6, 17),
            fallback};
}

Frame arp_frame() {
    Frame frame(42, 0);
    frame[12] = 0x08;
    frame[13] = 0x06;
    return frame;
}

class NdisFilterTable : public NdisApiTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(NdisFilterTable, DecidesWhereAFrameGoes) {
    const FilterCase& c = GetParam();
    const auto rows = worker_like_table();
    ndisapi::FilterTableBuffer table(static_cast<std::uint32_t>(rows.size()));
    table->row_count = static_cast<std::uint32_t>(rows.size());
    std::copy(rows.begin(), rows.end(), table->rows);
    ASSERT_TRUE(api.SetPacketFilterTable(table.get()));
    ASSERT_TRUE(
        api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound | ndisapi::ModeTunnelInbound));

    c.outbound ? adapter->send_from_stack(c.frame) : adapter->deliver_from_wire(c.frame);
    EXPECT_EQ(driver->queued(adapter->handle()), c.diverted ? 1u : 0u);
    const auto passed = c.outbound ? adapter->take_transmitted() : adapter->take_indicated();
    EXPECT_EQ(passed.has_value(), !c.diverted);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, NdisFilterTable,
    ::testing::Values(
        FilterCase{"udp_to_public", ip_frame(4, 17, "10.0.0.2", "8.8.8.8", 4000, 53), true, true},
        FilterCase{"tcp_to_public", ip_frame(4, 6, "10.0.0.2", "203.0.113.7", 4000, 443), true, true},
        FilterCase{"udp_to_private", ip_frame(4, 17, "10.0.0.2", "10.0.0.9", 4000, 53), true, false},
        FilterCase{"ipv6_udp_to_public", ip_frame(6, 17, "fd00::2", "2606:4700::1111", 4000, 53), true, true},
        FilterCase{"ipv6_link_local", ip_frame(6, 17, "fe80::2", "fe80::1", 4000, 53), true, false},
        FilterCase{"dns_answer_from_private", ip_frame(4, 17, "10.0.0.1", "10.0.0.2", 53, 4000), false, true},
        FilterCase{"tcp_from_private", ip_frame(4, 6, "10.0.0.1", "10.0.0.2", 80, 4000), false, false},
        FilterCase{"icmp_to_public", ip_frame(4, 1, "10.0.0.2", "8.8.8.8", 0, 0), true, false},
        FilterCase{"arp", arp_frame(), true, false},
        FilterCase{"cut_ip_header", Frame(20, 0x45), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NdisApiTest, TableWithRowTheDriverCannotApplyIsRefused) {
    ndisapi::FilterTableBuffer table(2);
    table->row_count = 2;
    table->rows[0] = protocol_row(ndisapi::NetworkSelectorIpv4, 17);
    table->rows[1] = protocol_row(ndisapi::NetworkSelectorIpv4, 6);
    table->rows[1].action = 3;
    EXPECT_FALSE(api.SetPacketFilterTable(table.get()));
    EXPECT_FALSE(driver->has_filter_table());
    table->rows[1].action = ndisapi::FilterActionPass;
    table->rows[1].network.selector = 5;
    EXPECT_FALSE(api.SetPacketFilterTable(table.get()));
    table->rows[1].network.selector = ndisapi::NetworkSelectorIpv6;
    EXPECT_TRUE(api.SetPacketFilterTable(table.get()));
    EXPECT_EQ(driver->filter_table().size(), 2u);
    driver->fail_next(DriverCall::SetFilterTable);
    EXPECT_FALSE(api.SetPacketFilterTable(table.get()));
    EXPECT_FALSE(api.SetPacketFilterTable(nullptr));
}

TEST_F(NdisApiTest, BatchesAndSingleFramesAreSentOn) {
    std::vector<INTERMEDIATE_BUFFER> buffers(3);
    const Frame a = ip_frame(4, 17, "10.0.0.2", "8.8.8.8", 1, 53);
    const Frame b = ip_frame(4, 17, "10.0.0.2", "8.8.8.8", 2, 53);
    for (auto [buffer, frame] : {std::pair{&buffers[0], &a}, std::pair{&buffers[1], &b}}) {
        buffer->length = static_cast<std::uint32_t>(frame->size());
        std::memcpy(buffer->frame, frame->data(), frame->size());
    }
    buffers[2].length = ndisapi::MaxFrameSize + 1;  // lies about its size: refused
    ndisapi::EthMRequestBuffer batch(3);
    batch->adapter_handle = adapter->handle();
    batch->packet_count = 3;
    for (int i = 0; i < 3; ++i) {
        batch->packets[i] = &buffers[i];
    }
    EXPECT_FALSE(api.SendPacketsToAdapter(batch.get()));
    EXPECT_EQ(batch->packets_done, 2u);
    EXPECT_EQ(adapter->take_transmitted(), a);
    EXPECT_EQ(adapter->take_transmitted(), b);
    EXPECT_FALSE(adapter->take_transmitted());

    batch->packet_count = 2;
    EXPECT_TRUE(api.SendPacketsToMstcp(batch.get()));
    EXPECT_EQ(adapter->take_indicated(), a);
    EXPECT_EQ(adapter->take_indicated(), b);
    EXPECT_EQ(batch.size(), 16u + 3 * sizeof(void*));

    ETH_REQUEST single{adapter->handle(), &buffers[1]};
    EXPECT_TRUE(api.SendPacketToMstcp(&single));
    EXPECT_TRUE(api.SendPacketToAdapter(&single));
    EXPECT_EQ(adapter->take_indicated(), b);
    EXPECT_EQ(adapter->take_transmitted(), b);
    single.adapter_handle = 12345;
    EXPECT_FALSE(api.SendPacketToAdapter(&single));
}

TEST_F(NdisApiTest, QueueIsBoundedAndFlushable) {
    ASSERT_TRUE(api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound));
    const Frame frame = ip_frame(4, 17, "10.0.0.2", "8.8.8.8", 1, 53);
    for (std::size_t i = 0; i < Driver::QueueLimit + 5; ++i) {
        adapter->send_from_stack(frame);
    }
    adapter->send_from_stack(Frame(ndisapi::MaxFrameSize + 1, 0));
    EXPECT_EQ(driver->queued(adapter->handle()), Driver::QueueLimit);
    EXPECT_EQ(driver->dropped_frames(), 6u);
    EXPECT_TRUE(api.FlushAdapterPacketQueue(adapter->handle()));
    EXPECT_EQ(driver->queued(adapter->handle()), 0u);
    EXPECT_FALSE(api.SetAdapterMode(adapter->handle(), 8));
    driver->fail_next(DriverCall::ReadPackets);
    ndisapi::EthMRequestBuffer request(1);
    request->adapter_handle = adapter->handle();
    EXPECT_FALSE(api.ReadPackets(request.get()));
}

// Frames of one flow, told apart by their last byte, made only when asked for.
class NumberedFrames final : public ndisapi::FrameSource {
public:
    explicit NumberedFrames(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            frames_.push_back(ip_frame(4, 17, "10.0.0.2", "8.8.8.8", 40000, 53));
            frames_.back().back() = static_cast<std::uint8_t>(i);
        }
    }
    std::size_t frames() const override { return frames_.size(); }
    std::span<const std::uint8_t> sample() const override { return frames_.front(); }
    std::size_t write(std::size_t index, std::uint8_t* out) const override {
        ++written;
        std::memcpy(out, frames_[index].data(), frames_[index].size());
        return frames_[index].size();
    }
    const std::vector<Frame>& all() const { return frames_; }
    mutable std::size_t written = 0;

private:
    std::vector<Frame> frames_;
};

TEST_F(NdisApiTest, FramesMadeWhereTheyGoKeepTheirPlace) {
    // Outbound tunnelled: queued for the program, made as it reads them, in order among copied
    // frames, across reads; inbound not tunnelled: made at once and passed to the stack.
    ASSERT_TRUE(api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound));
    auto source = std::make_shared<NumberedFrames>(25);
    const std::weak_ptr<NumberedFrames> watch = source;
    const Frame after = ip_frame(6, 17, "fd00::2", "fd00::8", 1, 53);
    driver->from_stack(adapter->handle(), source);
    adapter->send_from_stack(after);
    EXPECT_EQ(driver->queued(adapter->handle()), 26u);
    EXPECT_EQ(source->written, 0u);
    std::vector<Frame> read = read_all(10);
    EXPECT_EQ(source->written, 10u);
    EXPECT_EQ(driver->queued(adapter->handle()), 16u);
    const auto rest = read_all(64);
    read.insert(read.end(), rest.begin(), rest.end());
    std::vector<Frame> expected = source->all();
    expected.push_back(after);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(flags, std::vector<std::uint32_t>(26, ndisapi::DeviceFlagOutbound));
    source.reset();
    EXPECT_TRUE(watch.expired()) << "the driver keeps a source whose frames were all read";

    auto inbound = std::make_shared<NumberedFrames>(2);
    driver->from_wire(adapter->handle(), inbound);
    EXPECT_EQ(adapter->take_indicated(), inbound->all()[0]);
    EXPECT_EQ(adapter->take_indicated(), inbound->all()[1]);
    EXPECT_EQ(driver->queued(adapter->handle()), 0u);
}

TEST_F(NdisApiTest, ReadingStopsAtAMissingBufferAmidASourcesFrames) {
    ASSERT_TRUE(api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound));
    auto source = std::make_shared<NumberedFrames>(5);
    driver->from_stack(adapter->handle(), source);
    std::vector<INTERMEDIATE_BUFFER> buffers(4);
    ndisapi::EthMRequestBuffer request(4);
    request->adapter_handle = adapter->handle();
    request->packet_count = 4;
    request->packets[0] = &buffers[0];
    request->packets[1] = &buffers[1];
    request->packets[3] = &buffers[3];
    ASSERT_TRUE(api.ReadPackets(request.get()));
    ASSERT_EQ(request->packets_done, 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Frame(buffers[i].frame, buffers[i].frame + buffers[i].length), source->all()[i]);
    }
    EXPECT_EQ(driver->queued(adapter->handle()), 3u);
    EXPECT_EQ(read_all(), std::vector<Frame>(source->all().begin() + 2, source->all().end()));
}

TEST_F(NdisApiTest, FramesMadeWhereTheyGoMeetTheQueueLimitFrameByFrame) {
    ASSERT_TRUE(api.SetAdapterMode(adapter->handle(), ndisapi::ModeTunnelOutbound));
    const Frame frame = ip_frame(4, 17, "10.0.0.2", "8.8.8.8", 1, 53);
    for (std::size_t i = 0; i + 3 < Driver::QueueLimit; ++i) {
        adapter->send_from_stack(frame);
    }
    auto source = std::make_shared<NumberedFrames>(5);
    const std::weak_ptr<NumberedFrames> watch = source;
    driver->from_stack(adapter->handle(), std::move(source));
    EXPECT_EQ(driver->queued(adapter->handle()), Driver::QueueLimit);
    EXPECT_EQ(driver->dropped_frames(), 2u);
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(api.FlushAdapterPacketQueue(adapter->handle()));
    EXPECT_EQ(driver->queued(adapter->handle()), 0u);
    EXPECT_TRUE(watch.expired()) << "a flushed source is let go";
    EXPECT_TRUE(read_all().empty());
}

TEST_F(NdisApiTest, InjectedFramesRecordTheirOwner) {
    adapter->send_from_stack(ip_frame(4, 17, "10.0.0.2", "8.8.8.8", 40001, 53),
                             ndisapi::FrameOwner{4242, L"game.exe"});
    const auto owner = ndisapi::find_frame_owner(17, boost::asio::ip::make_address("10.0.0.2"), 40001);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->pid, 4242u);
    EXPECT_EQ(owner->name, L"game.exe");
    EXPECT_FALSE(ndisapi::find_frame_owner(6, boost::asio::ip::make_address("10.0.0.2"), 40001));
    ndisapi::clear_frame_owners();
    EXPECT_FALSE(ndisapi::find_frame_owner(17, boost::asio::ip::make_address("10.0.0.2"), 40001));
}

TEST(NdisEvents, WaitGivesTheLowestSignalledEvent) {
    const auto a = ndisapi::create_event();
    const auto b = ndisapi::create_event();
    const auto c = ndisapi::create_event();
    EXPECT_EQ(ndisapi::wait_for_any({a, b, c}, 0), ndisapi::WaitTimeout);
    c->set();
    b->set();
    EXPECT_EQ(ndisapi::wait_for_any({a, b, c}, 0), 1u);
    b->reset();
    EXPECT_EQ(ndisapi::wait_for_any({a, b, c}, ndisapi::WaitInfinite), 2u);
    EXPECT_EQ(ndisapi::wait_for_any({}, 0), ndisapi::WaitFailed);
    EXPECT_EQ(ndisapi::wait_for_any({a, nullptr}, 0), ndisapi::WaitFailed);

    std::thread setter([a] {
        std::this_thread::sleep_for(20ms);
        a->set();
    });
    c->reset();
    EXPECT_EQ(ndisapi::wait_for_any({b, a}, ndisapi::WaitInfinite), 1u);
    setter.join();
}

}  // namespace

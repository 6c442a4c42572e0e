#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/ndisapi/ndisapi.h"
#include "proxy/ip_packet.h"
#include "proxy/packet_headers.h"
#include "tests/proxy/captured_frames.h"

using testing_support::captured_frame;
using testing_support::Frame;

namespace {

constexpr std::size_t Canary = 32;
constexpr std::uint8_t CanaryByte = 0xA5;

struct FrameCase {
    const char* name;
    int ip_version;
    std::uint8_t protocol;
    bool tcp;
    bool udp;
    std::uint16_t source_port;
    std::uint16_t destination_port;
    std::size_t payload_length;
    bool fragment;
};

void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

const FrameCase captured_cases[] = {
    {"udp4", 4, 17, false, true, 40001, 5353, 13, false},
    {"udp4_options", 4, 17, false, true, 40002, 9999, 3, false},
    {"udp4_frag_0", 4, 17, false, true, 40003, 7777, 1248, true},
    {"udp4_frag_1", 4, 17, false, false, 0, 0, 0, true},
    {"tcp4_syn", 4, 6, true, false, 40004, 443, 0, false},
    {"tcp4_data", 4, 6, true, false, 40004, 443, 18, false},
    {"udp4_zero_checksum", 4, 17, false, true, 40001, 5353, 2, false},
    {"udp6", 6, 17, false, true, 40005, 5353, 9, false},
    {"udp6_frag_0", 6, 17, false, true, 40006, 7777, 1224, true},
    {"udp6_frag_1", 6, 17, false, false, 0, 0, 0, true},
    {"tcp6_syn", 6, 6, true, false, 40007, 443, 0, false},
    {"tcp6_chain_data", 6, 6, true, false, 40007, 443, 4, false},
    {"udp6_hopopts", 6, 17, false, true, 40008, 6000, 3, false},
};

class CapturedFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CapturedFrame, ParsesToItsHeaders) {
    const FrameCase& c = GetParam();
    Frame frame = captured_frame(c.name);
    const auto packet = parse_ethernet_frame(frame.data(), frame.size());
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->ip.ipv4 != nullptr, c.ip_version == 4);
    EXPECT_EQ(packet->ip.ipv6 != nullptr, c.ip_version == 6);
    EXPECT_EQ(packet->protocol, c.protocol);
    EXPECT_EQ(packet->fragment, c.fragment);
    EXPECT_FALSE(packet->malformed);
    ASSERT_EQ(packet->tcp != nullptr, c.tcp);
    ASSERT_EQ(packet->udp != nullptr, c.udp);
    if (c.tcp) {
        EXPECT_EQ(packet->tcp->source_port(), c.source_port);
        EXPECT_EQ(packet->tcp->destination_port(), c.destination_port);
        EXPECT_EQ(packet->ip.tcp_payload_length(packet->tcp), c.payload_length);
    }
    if (c.udp) {
        EXPECT_EQ(packet->udp->source_port(), c.source_port);
        EXPECT_EQ(packet->udp->destination_port(), c.destination_port);
    }
    EXPECT_EQ(packet->payload_length, c.payload_length);
}

// The kernel's checksums come back byte for byte when they are recomputed over scrambled fields.
TEST_P(CapturedFrame, RecomputedChecksumsMatchTheKernels) {
    const FrameCase& c = GetParam();
    if (c.fragment) {
        GTEST_SKIP() << "a fragment's transport checksum covers the whole datagram";
    }
    const Frame original = captured_frame(c.name);
    Frame frame = original;
    auto packet = parse_ethernet_frame(frame.data(), frame.size());
    ASSERT_TRUE(packet);
    std::uint8_t* checksum = packet->tcp ? packet->tcp->bytes + 16 : packet->udp->bytes + 6;
    checksum[0] = 0xAB;
    checksum[1] = 0xCD;
    if (auto* ip = packet->ip.ipv4) {
        ip->bytes[10] = 0x12;
        ip->bytes[11] = 0x34;
        EXPECT_TRUE(packet->tcp ? ip->update_tcp_checksums(packet->tcp, packet->ip.length)
                                : ip->update_udp_checksum(packet->udp, packet->ip.length) &&
                                      ip->update_header_checksum(packet->ip.length));
    } else {
        auto* ip6 = packet->ip.ipv6;
        EXPECT_TRUE(packet->tcp ? ip6->update_tcp_checksum(packet->tcp, packet->ip.length)
                                : ip6->update_udp_checksum(packet->udp, packet->ip.length));
    }
    EXPECT_EQ(frame, original);
}

// The kit's own checksum helpers give the same bytes as the views.
TEST_P(CapturedFrame, KitChecksumHelpersAgree) {
    const FrameCase& c = GetParam();
    const Frame& original = captured_frame(c.name);
    INTERMEDIATE_BUFFER buffer{};
    buffer.length = static_cast<std::uint32_t>(original.size());
    std::memcpy(buffer.frame, original.data(), original.size());
    std::memset(buffer.frame + 14 + (c.ip_version == 4 ? 10 : 0), 0, c.ip_version == 4 ? 2 : 0);
    const bool transport =
        c.tcp ? CNdisApi::RecalculateTCPChecksum(&buffer) : CNdisApi::RecalculateUDPChecksum(&buffer);
    EXPECT_EQ(transport, !c.fragment && (c.tcp || c.udp));
    EXPECT_EQ(CNdisApi::RecalculateIPChecksum(&buffer), c.ip_version == 4);
    EXPECT_EQ(Frame(buffer.frame, buffer.frame + original.size()), original);
}

INSTANTIATE_TEST_SUITE_P(Frames, CapturedFrame, ::testing::ValuesIn(captured_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame with lying or cut lengths, placed in a buffer followed by canary bytes.
struct DamagedCase {
    const char* name;
    const char* base;
    std::function<void(Frame&)> damage;
    std::size_t keep;  // bytes of the frame the buffer holds; 0: all
    bool parses;
    bool malformed;
    bool transport;
    std::size_t payload_length;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

void set16(Frame& frame, std::size_t at, std::uint16_t value) {
    frame[at] = static_cast<std::uint8_t>(value >> 8);
    frame[at + 1] = static_cast<std::uint8_t>(value);
}

constexpr std::size_t Ip = 14;         // IP header in a frame
constexpr std::size_t Udp4 = 14 + 20;  // UDP header after a 20-byte IPv4 header
constexpr std::size_t Tcp4 = 14 + 20;
constexpr std::size_t Udp6 = 14 + 40;

const DamagedCase damaged_cases[] = {
    {"ipv4_total_length_beyond_buffer", "udp4", [](Frame& f) { set16(f, Ip + 2, 1500); }, 0, true, true, true,
     13},
    {"frame_cut_inside_udp_payload", "udp4", nullptr, Udp4 + 8 + 5, true, true, true, 5},
    {"ipv4_total_length_below_header", "udp4", [](Frame& f) { set16(f, Ip + 2, 10); }, 0, true, true, false,
     0},
    {"ipv4_header_length_beyond_buffer", "udp4", [](Frame& f) { f[Ip] = 0x4F; }, 0, false, false, false, 0},
    {"ipv4_header_length_below_minimum", "udp4", [](Frame& f) { f[Ip] = 0x44; }, 0, false, false, false, 0},
    {"ipv4_header_cut", "udp4", nullptr, Ip + 19, false, false, false, 0},
    {"udp_length_below_header", "udp4", [](Frame& f) { set16(f, Udp4 + 4, 4); }, 0, true, true, true, 0},
    {"udp_length_beyond_packet", "udp4", [](Frame& f) { set16(f, Udp4 + 4, 2000); }, 0, true, true, true, 13},
    {"tcp_data_offset_beyond_packet", "tcp4_syn", [](Frame& f) { f[Tcp4 + 12] = 0xF0; }, 0, true, true, false,
     0},
    {"tcp_data_offset_below_minimum", "tcp4_syn", [](Frame& f) { f[Tcp4 + 12] = 0x40; }, 0, true, true, false,
     0},
    {"tcp_cut_inside_header", "tcp4_syn", nullptr, Tcp4 + 10, true, true, false, 0},
    {"tcp_cut_inside_options", "tcp4_syn", nullptr, Tcp4 + 30, true, true, false, 0},
    {"ipv6_payload_length_beyond_buffer", "udp6", [](Frame& f) { set16(f, Ip + 4, 2000); }, 0, true, true,
     true, 9},
    {"ipv6_cut_inside_fixed_header", "udp6", nullptr, Ip + 39, false, false, false, 0},
    {"ipv6_payload_cut", "udp6", nullptr, Udp6 + 8 + 2, true, true, true, 2},
    {"ipv6_extension_length_beyond_packet", "udp6_hopopts", [](Frame& f) { f[Udp6 + 1] = 200; }, 0, true,
     false, false, 0},
    {"ipv6_fragment_header_cut", "udp6_frag_0", nullptr, Udp6 + 6, true, true, false, 0},
    {"ethernet_header_only", "udp4", nullptr, 14, false, false, false, 0},
    {"ethernet_header_cut", "udp4", nullptr, 10, false, false, false, 0},
    {"other_ethertype", "udp4", [](Frame& f) { set16(f, 12, 0x0806); }, 0, false, false, false, 0},
    {"version_disagrees_with_ethertype", "udp6", [](Frame& f) { set16(f, 12, 0x0800); }, 0, false, false,
     false, 0},
};

class DamagedFrame : public ::testing::TestWithParam<DamagedCase> {};

// Runs every operation that follows a length field over the packet.
void exercise(ParsedIpPacket& packet) {
    const std::size_t present = packet.ip.length;
    if (auto* ip = packet.ip.ipv4) {
        ip->update_header_checksum(present);
        ip->update_tcp_checksums(packet.tcp, present);
        ip->update_udp_checksum(packet.udp, present);
        // Views laid where the header says the transport starts, whatever the parser decided.
        ip->update_udp_checksum(reinterpret_cast<UdpHeader*>(ip->bytes + 20), present);
        ip->update_tcp_checksum(reinterpret_cast<TcpHeader*>(ip->bytes + 20), present);
        EXPECT_LE(ip->payload_length(present), present);
    }
    if (auto* ip = packet.ip.ipv6) {
        ip->update_tcp_checksum(packet.tcp, present);
        ip->update_udp_checksum(packet.udp, present);
        const auto [next, position] = ip->find_upper_layer(ip->packet_length(present));
        if (position) {
            EXPECT_LE(position, ip->bytes + present);
        }
    }
    EXPECT_LE(packet.ip.tcp_payload_length(packet.tcp), present);
    packet.ip.swap_addresses();
    packet.ip.swap_addresses();
}

TEST_P(DamagedFrame, StaysInsideTheBuffer) {
    const DamagedCase& c = GetParam();
    Frame frame = captured_frame(c.base);
    if (c.damage) {
        c.damage(frame);
    }
    const std::size_t keep = c.keep ? c.keep : frame.size();
    Frame buffer(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(keep));
    buffer.resize(keep + Canary, CanaryByte);

    auto packet = parse_ethernet_frame(buffer.data(), keep);
    ASSERT_EQ(packet.has_value(), c.parses);
    if (packet) {
        EXPECT_EQ(packet->malformed, c.malformed);
        EXPECT_EQ(packet->tcp || packet->udp, c.transport);
        EXPECT_EQ(packet->payload_length, c.payload_length);
        if (packet->payload) {
            EXPECT_LE(packet->payload + packet->payload_length, buffer.data() + keep);
        }
        exercise(*packet);
    } else if (keep >= Ip + Ipv4Header::MinSize) {
        // A view laid by a careless caller still never writes past the bytes present.
        auto* ip = reinterpret_cast<Ipv4Header*>(buffer.data() + Ip);
        ip->update_header_checksum(keep - Ip);
        ip->update_tcp_checksums(reinterpret_cast<TcpHeader*>(ip->bytes + 20), keep - Ip);
        ip->update_udp_checksum(reinterpret_cast<UdpHeader*>(ip->bytes + 20), keep - Ip);
    }
    for (std::size_t i = keep; i < buffer.size(); ++i) {
        ASSERT_EQ(buffer[i], CanaryByte) << "written past the frame at " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, DamagedFrame, ::testing::ValuesIn(damaged_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A bare IPv6 packet: the fixed header, then the given bytes.
Frame ipv6_packet(std::uint8_t next_header, const Frame& rest) {
    Frame packet(40, 0);
    packet[0] = 0x60;
    set16(packet, 4, static_cast<std::uint16_t>(rest.size()));
    packet[6] = next_header;
    packet.insert(packet.end(), rest.begin(), rest.end());
    return packet;
}

Frame fragment_header(std::uint8_t next, std::uint16_t offset_units) {
    Frame header{next, 0, 0, 0, 0, 0, 0, 1};
    set16(header, 2, static_cast<std::uint16_t>(offset_units << 3));
    return header;
}

Frame joined(std::initializer_list<Frame> parts) {
    Frame all;
    for (const Frame& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct WalkCase {
    const char* name;
    Frame packet;
    std::size_t length;  // 0: the whole packet
    std::uint8_t next;
    int position;  // -1: none
};

void PrintTo(const WalkCase& c, std::ostream* out) {
    *out << c.name;
}

const Frame Tcp20(20, 0);
const Frame Options8{6, 0, 1, 4, 0, 0, 0, 0};

const WalkCase walk_cases[] = {
    {"tcp_directly", ipv6_packet(6, Frame(4, 0)), 0, 6, 40},
    {"fixed_header_only", ipv6_packet(6, {}), 0, 6, -1},
    {"hop_by_hop_then_destination_options_then_tcp",
     ipv6_packet(0, joined({{60, 0, 1, 4, 0, 0, 0, 0}, Options8, Tcp20})), 0, 6, 56},
    {"routing_then_udp", ipv6_packet(43, joined({{17, 0, 0, 0, 0, 0, 0, 0}, Frame(8, 0)})), 0, 17, 48},
    {"first_fragment", ipv6_packet(44, joined({fragment_header(17, 0), Frame(8, 0)})), 0, 17, 48},
    {"later_fragment_below_128_units", ipv6_packet(44, joined({fragment_header(17, 100), Frame(8, 0)})), 0,
     17, 48},
    {"fragment_at_128_units", ipv6_packet(44, joined({fragment_header(17, 128), Frame(8, 0)})), 0, 17, -1},
    {"fragment_header_ends_the_packet", ipv6_packet(44, fragment_header(17, 0)), 0, 17, 48},
    {"fragment_header_cut", ipv6_packet(44, fragment_header(17, 0)), 44, 17, -1},
    {"extension_runs_out", ipv6_packet(0, {6, 9, 0, 0, 0, 0, 0, 0}), 0, 6, -1},
};

class Ipv6Walk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Ipv6Walk, FindsTheUpperLayer) {
    const WalkCase& c = GetParam();
    Frame packet = c.packet;
    auto* ip = reinterpret_cast<Ipv6Header*>(packet.data());
    const auto [next, position] = ip->find_upper_layer(c.length ? c.length : packet.size());
    EXPECT_EQ(next, c.next);
    if (c.position < 0) {
        EXPECT_EQ(position, nullptr);
    } else {
        EXPECT_EQ(position, packet.data() + c.position);
    }
}

INSTANTIATE_TEST_SUITE_P(Packets, Ipv6Walk, ::testing::ValuesIn(walk_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ipv4Header, FragmentFieldsOfCapturedFragments) {
    Frame first = captured_frame("udp4_frag_0");
    Frame second = captured_frame("udp4_frag_1");
    const auto* a = reinterpret_cast<const Ipv4Header*>(first.data() + Ip);
    const auto* b = reinterpret_cast<const Ipv4Header*>(second.data() + Ip);
    EXPECT_EQ(a->identification(), b->identification());
    EXPECT_TRUE(a->is_first_fragment());
    EXPECT_TRUE(a->is_fragment());
    EXPECT_TRUE(a->more_fragments());
    EXPECT_EQ(a->fragment_offset_bytes(), 0u);
    EXPECT_FALSE(b->is_first_fragment());
    EXPECT_TRUE(b->is_fragment());
    EXPECT_FALSE(b->more_fragments());
    EXPECT_EQ(b->fragment_offset_bytes(), a->payload_length(first.size() - Ip));
}

TEST(Ipv4Header, OptionsCountInTheHeaderLength) {
    Frame frame = captured_frame("udp4_options");
    const auto* ip = reinterpret_cast<const Ipv4Header*>(frame.data() + Ip);
    EXPECT_EQ(ip->header_length(), 32u);
    EXPECT_EQ(ip->payload_length(frame.size() - Ip), 11u);
}

TEST(Ipv4Header, RewrittenTcpSegmentGetsValidChecksums) {
    Frame frame = captured_frame("tcp4_data");
    auto packet = parse_ethernet_frame(frame.data(), frame.size());
    ASSERT_TRUE(packet && packet->tcp);
    packet->tcp->set_destination_port(8443);
    packet->ip.ipv4->destination()[3] = 77;
    ASSERT_TRUE(packet->ip.ipv4->update_tcp_checksums(packet->tcp, packet->ip.length));

    INTERMEDIATE_BUFFER reference{};
    reference.length = static_cast<std::uint32_t>(frame.size());
    std::memcpy(reference.frame, frame.data(), frame.size());
    ASSERT_TRUE(CNdisApi::RecalculateTCPChecksum(&reference));
    ASSERT_TRUE(CNdisApi::RecalculateIPChecksum(&reference));
    EXPECT_EQ(Frame(reference.frame, reference.frame + frame.size()), frame);
    EXPECT_EQ(internet_checksum(packet->ip.ipv4->bytes, 20, 0), 0);
}

TEST(IpPacketHeaders, SwappingTwiceRestoresThePacket) {
    for (const char* name : {"udp4", "tcp6_syn"}) {
        const Frame original = captured_frame(name);
        Frame frame = original;
        auto packet = parse_ethernet_frame(frame.data(), frame.size());
        ASSERT_TRUE(packet);
        const auto source = packet_ip_address(packet->ip, true);
        const auto destination = packet_ip_address(packet->ip, false);
        packet->ip.swap_addresses();
        EXPECT_EQ(packet_ip_address(packet->ip, true), destination);
        EXPECT_EQ(packet_ip_address(packet->ip, false), source);
        packet->ip.swap_addresses();
        EXPECT_EQ(frame, original);
    }
}

TEST(IpPacketHeaders, AddressesAndPayloadWithoutIpHeader) {
    const IpPacketHeaders none;
    TcpHeader tcp{};
    EXPECT_EQ(packet_ip_address(none, true), boost::asio::ip::address());
    EXPECT_EQ(none.tcp_payload_length(&tcp), 0u);
    Frame frame = captured_frame("udp4");
    const auto packet = parse_ethernet_frame(frame.data(), frame.size());
    EXPECT_EQ(packet_ip_address(packet->ip, true).to_string(), "10.9.0.1");
    EXPECT_EQ(packet_ip_address(packet->ip, false).to_string(), "10.9.0.2");
}

TEST(UdpHeader, PayloadLengthBelowTheHeaderIsNegative) {
    UdpHeader udp{};
    udp.bytes[5] = 3;
    EXPECT_EQ(udp.payload_length(), -5);
}

TEST(InternetChecksum, WorkedExampleWithOddTail) {
    const std::uint8_t data[] = {0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7};
    std::uint16_t checksum = internet_checksum(data, sizeof(data), 0);
    std::uint8_t stored[2];
    std::memcpy(stored, &checksum, 2);
    EXPECT_EQ(stored[0], 0x22);
    EXPECT_EQ(stored[1], 0x0D);
    const std::uint8_t odd[] = {0x00, 0x01, 0xF2};  // 0x0001 + 0xF200
    checksum = internet_checksum(odd, sizeof(odd), 0);
    std::memcpy(stored, &checksum, 2);
    EXPECT_EQ(stored[0], 0x0D);
    EXPECT_EQ(stored[1], 0xFE);
}

}  // namespace

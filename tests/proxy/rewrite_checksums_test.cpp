#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "proxy/ip_packet.h"
#include "proxy/packet_headers.h"
#include "tests/proxy/captured_frames.h"

using testing_support::captured_frame;
using testing_support::Frame;

namespace {

// The address and port changes of the worker's rewrites: turned round towards
// the local server, given other addresses, or only other ports.
enum class Rewrite { TurnRound, NewAddresses, NewPorts, Everything };

struct RewriteCase {
    const char* frame;
    Rewrite rewrite;
};

void PrintTo(const RewriteCase& c, std::ostream* out) {
    *out << c.frame << "/" << static_cast<int>(c.rewrite);
}

std::uint8_t* transport_of(ParsedIpPacket& packet) {
    return packet.tcp ? packet.tcp->bytes : packet.udp ? packet.udp->bytes : nullptr;
}

// Applies the rewrite to the addresses and ports; `seed` varies the new values.
void rewrite(ParsedIpPacket& packet, Rewrite kind, std::uint32_t seed) {
    std::uint8_t* transport = transport_of(packet);
    std::uint8_t* source = packet.ip.ipv4 ? packet.ip.ipv4->source() : packet.ip.ipv6->source();
    std::uint8_t* destination =
        packet.ip.ipv4 ? packet.ip.ipv4->destination() : packet.ip.ipv6->destination();
    const std::size_t size = packet.ip.ipv4 ? 4 : 16;
    std::mt19937 random(seed);
    if (kind == Rewrite::TurnRound) {
        packet.ip.swap_addresses();
        std::swap_ranges(transport, transport + 2, transport + 2);
        wire::store16(transport + 2, static_cast<std::uint16_t>(random()));
        return;
    }
    if (kind == Rewrite::NewAddresses || kind == Rewrite::Everything) {
        for (std::size_t i = 0; i < size; ++i) {
            source[i] = static_cast<std::uint8_t>(random());
            destination[i] = static_cast<std::uint8_t>(random());
        }
    }
    if (kind == Rewrite::NewPorts || kind == Rewrite::Everything) {
        for (std::size_t i = 0; i < 4; ++i) {
            transport[i] = static_cast<std::uint8_t>(random());
        }
    }
}

bool update_incrementally(ParsedIpPacket& packet, const RewriteChecksums& checksums) {
    return packet.tcp ? checksums.update_tcp(packet.ip, packet.tcp)
                      : checksums.update_udp(packet.ip, packet.udp);
}

// What the worker computed before: every checksum afresh over the whole packet.
bool recompute(ParsedIpPacket& packet) {
    if (auto* ip = packet.ip.ipv4) {
        return packet.tcp ? ip->update_tcp_checksums(packet.tcp, packet.ip.length)
                          : ip->update_udp_checksum(packet.udp, packet.ip.length) &&
                                ip->update_header_checksum(packet.ip.length);
    }
    auto* ip = packet.ip.ipv6;
    return packet.tcp ? ip->update_tcp_checksum(packet.tcp, packet.ip.length)
                      : ip->update_udp_checksum(packet.udp, packet.ip.length);
}

// Rewrites a copy of the frame and brings its checksums up to date
// incrementally, rewrites another copy the same way and recomputes them, and
// expects the same bytes.
void expect_same_as_recomputed(const Frame& original, Rewrite kind, std::uint32_t seed) {
    Frame incremental = original;
    Frame recomputed = original;
    auto a = parse_ethernet_frame(incremental.data(), incremental.size());
    auto b = parse_ethernet_frame(recomputed.data(), recomputed.size());
    ASSERT_TRUE(a && b && transport_of(*a));
    const RewriteChecksums checksums(a->ip, transport_of(*a));
    rewrite(*a, kind, seed);
    rewrite(*b, kind, seed);
    EXPECT_TRUE(update_incrementally(*a, checksums));
    EXPECT_TRUE(recompute(*b));
    EXPECT_EQ(incremental, recomputed) << "seed " << seed;
}

class CapturedRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(CapturedRewrite, GivesTheRecomputedChecksums) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        expect_same_as_recomputed(captured_frame(GetParam().frame), GetParam().rewrite, seed);
    }
}

std::vector<RewriteCase> captured_cases() {
    std::vector<RewriteCase> cases;
    for (const char* frame : {"udp4", "udp4_options", "udp4_zero_checksum", "tcp4_syn", "tcp4_data", "udp6",
                              "tcp6_syn", "tcp6_chain_data", "udp6_hopopts"}) {
        for (Rewrite kind :
             {Rewrite::TurnRound, Rewrite::NewAddresses, Rewrite::NewPorts, Rewrite::Everything}) {
            cases.push_back({frame, kind});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Frames, CapturedRewrite, ::testing::ValuesIn(captured_cases()));

// Ethernet frames of either IP version and transport with random addresses,
// ports and payloads of every length up to a full frame, odd ones included.
Frame random_frame(std::mt19937& random, bool ipv6, bool tcp) {
    const std::size_t ip_header = ipv6 ? 40 : 20;
    const std::size_t transport = tcp ? 20 : 8;
    const std::size_t payload = random() % (1500 - ip_header - transport + 1);
    Frame frame(14 + ip_header + transport + payload);
    std::generate(frame.begin(), frame.end(), [&] { return static_cast<std::uint8_t>(random()); });
    wire::store16(frame.data() + 12, ipv6 ? 0x86DD : 0x0800);
    std::uint8_t* ip = frame.data() + 14;
    const auto ip_length = static_cast<std::uint16_t>(ip_header + transport + payload);
    if (ipv6) {
        ip[0] = 0x60;
        wire::store16(ip + 4, static_cast<std::uint16_t>(transport + payload));
        ip[6] = tcp ? 6 : 17;
    } else {
        ip[0] = 0x45;
        wire::store16(ip + 2, ip_length);
        wire::store16(ip + 6, 0x4000);  // don't fragment
        ip[9] = tcp ? 6 : 17;
    }
    std::uint8_t* header = ip + ip_header;
    if (tcp) {
        header[12] = 0x50;
    } else {
        wire::store16(header + 4, static_cast<std::uint16_t>(transport + payload));
    }
    auto packet = parse_ethernet_frame(frame.data(), frame.size());
    if (!packet || !recompute(*packet)) {
        throw std::logic_error("a random frame did not parse");
    }
    return frame;
}

TEST(RandomRewrite, GivesTheRecomputedChecksums) {
    std::mt19937 random(20261217);
    for (int i = 0; i < 4000; ++i) {
        const bool ipv6 = i % 2 == 1;
        const bool tcp = (i / 2) % 2 == 1;
        const Frame frame = random_frame(random, ipv6, tcp);
        const auto kind = static_cast<Rewrite>((i / 4) % 4);
        expect_same_as_recomputed(frame, kind, static_cast<std::uint32_t>(random()));
        if (HasFailure()) {
            FAIL() << "frame " << i << (ipv6 ? " IPv6" : " IPv4") << (tcp ? " TCP" : " UDP");
        }
    }
}

// One's-complement sum of the segment with its pseudo-header, checksum included: 0xFFFF when it checks.
std::uint16_t verify_sum(ParsedIpPacket& packet) {
    std::uint8_t* transport = transport_of(packet);
    const std::size_t length = packet.ip.ipv4
                                   ? packet.ip.ipv4->payload_length(packet.ip.length)
                                   : packet.ip.ipv6->upper_layer_length(transport, packet.ip.length);
    const std::uint64_t pseudo =
        packet.ip.ipv4
            ? packet.ip.ipv4->pseudo_header_sum(static_cast<std::uint16_t>(length))
            : Ipv6Header::pseudo_header_sum(packet.ip.ipv6->source(), packet.ip.ipv6->destination(),
                                            packet.protocol, length);
    return static_cast<std::uint16_t>(~internet_checksum(transport, length, pseudo));
}

// A damaged segment stays detectably damaged: the rewrite carries the error
// over instead of covering it with a fresh checksum.
TEST(DamagedRewrite, KeepsTheChecksumError) {
    for (const char* name : {"tcp4_data", "udp4", "tcp6_chain_data", "udp6"}) {
        Frame frame = captured_frame(name);
        auto packet = parse_ethernet_frame(frame.data(), frame.size());
        ASSERT_TRUE(packet && packet->payload_length > 0) << name;
        packet->payload[0] ^= 0x40;  // a bit flipped in transit
        const std::uint16_t damaged = verify_sum(*packet);
        ASSERT_NE(damaged, 0xFFFF) << name;
        const RewriteChecksums checksums(packet->ip, transport_of(*packet));
        rewrite(*packet, Rewrite::Everything, 7);
        ASSERT_TRUE(update_incrementally(*packet, checksums)) << name;
        EXPECT_EQ(verify_sum(*packet), damaged) << name;
    }
}

// A sender over IPv4 may leave the UDP checksum out (zero); the rewrite must not invent one.
TEST(UdpRewrite, ZeroChecksumOverIpv4StaysZero) {
    Frame frame = captured_frame("udp4");
    auto packet = parse_ethernet_frame(frame.data(), frame.size());
    ASSERT_TRUE(packet && packet->udp);
    std::memset(packet->udp->bytes + 6, 0, 2);
    const std::uint16_t header_checksum = wire::load16(packet->ip.ipv4->bytes + 10);
    const RewriteChecksums checksums(packet->ip, packet->udp->bytes);
    rewrite(*packet, Rewrite::Everything, 3);
    EXPECT_TRUE(checksums.update_udp(packet->ip, packet->udp));
    EXPECT_EQ(packet->udp->checksum(), 0);
    EXPECT_NE(wire::load16(packet->ip.ipv4->bytes + 10), header_checksum);
    Frame header_recomputed = frame;
    auto copy = parse_ethernet_frame(header_recomputed.data(), header_recomputed.size());
    ASSERT_TRUE(copy->ip.ipv4->update_header_checksum(copy->ip.length));
    EXPECT_EQ(frame, header_recomputed);
}

// Over IPv6 a zero UDP checksum is not allowed, so the rewrite computes one.
TEST(UdpRewrite, ZeroChecksumOverIpv6IsComputed) {
    Frame frame = captured_frame("udp6");
    auto packet = parse_ethernet_frame(frame.data(), frame.size());
    ASSERT_TRUE(packet && packet->udp);
    std::memset(packet->udp->bytes + 6, 0, 2);
    const RewriteChecksums checksums(packet->ip, packet->udp->bytes);
    rewrite(*packet, Rewrite::TurnRound, 5);
    EXPECT_TRUE(checksums.update_udp(packet->ip, packet->udp));
    EXPECT_NE(packet->udp->checksum(), 0);
    EXPECT_EQ(verify_sum(*packet), 0xFFFF);
}

// Where the sum comes to zero a UDP checksum is sent as all ones (zero would mean none).
TEST(UdpRewrite, ComputedZeroIsSentAsAllOnes) {
    for (const char* name : {"udp4", "udp6"}) {
        bool met = false;
        for (std::uint32_t port = 0; port <= 0xFFFF && !met; ++port) {
            Frame recomputed = captured_frame(name);
            auto b = parse_ethernet_frame(recomputed.data(), recomputed.size());
            wire::store16(b->udp->bytes + 2, static_cast<std::uint16_t>(port));
            ASSERT_TRUE(recompute(*b));
            if (b->udp->checksum() != 0xFFFF) {
                continue;
            }
            met = true;
            Frame incremental = captured_frame(name);
            auto a = parse_ethernet_frame(incremental.data(), incremental.size());
            const RewriteChecksums checksums(a->ip, a->udp->bytes);
            wire::store16(a->udp->bytes + 2, static_cast<std::uint16_t>(port));
            EXPECT_TRUE(checksums.update_udp(a->ip, a->udp));
            EXPECT_EQ(incremental, recomputed) << name << " port " << port;
        }
        EXPECT_TRUE(met) << name;
    }
}

// A segment whose checksum field lies beyond the packet's stated length is left as it is.
TEST(TcpRewrite, CutSegmentIsLeftAlone) {
    Frame frame = captured_frame("tcp4_syn");
    auto packet = parse_ethernet_frame(frame.data(), frame.size());
    ASSERT_TRUE(packet && packet->tcp);
    wire::store16(packet->ip.ipv4->bytes + 2, 20 + 16);  // total length ends before the checksum
    const Frame before = frame;
    const RewriteChecksums checksums(packet->ip, packet->tcp->bytes);
    EXPECT_FALSE(checksums.update_tcp(packet->ip, packet->tcp));
    EXPECT_EQ(Frame(frame.begin() + 14 + 20, frame.end()), Frame(before.begin() + 14 + 20, before.end()));
}

TEST(UpdatedChecksum, FollowsRfc1624) {
    // RFC 1624's own example: HC 0xDD2F, a word 0x5555 becoming 0x3285 gives 0x0000.
    EXPECT_EQ(updated_checksum(0xDD2F, 0x5555, 0x3285), 0x0000);
    // Nothing changed: the checksum stays.
    EXPECT_EQ(updated_checksum(0x1234, 0xABCD, 0xABCD), 0x1234);
}

}  // namespace

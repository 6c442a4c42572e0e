#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace testing_support {

// The two directions of a ShapedLink.
enum class LinkDirection { to_peer, to_stack };

// Kinds of frames a drop rule picks.
enum class LinkProtocol { icmp_echo, udp, tcp };  // icmp_echo: echo requests and replies, v4 and v6
constexpr std::size_t LinkProtocolCount = 3;

// One scripted router between the stack and the peer: how it answers a probe whose TTL (or hop
// limit) runs out there.
struct LinkHop {
    enum class Answer { time_exceeded, unreachable, silent };
    Answer answer = Answer::time_exceeded;  // the ICMP error sent back, or none
    std::string address;                    // IPv4 source of the answer ("10.77.0.11")
    std::string address6;                   // IPv6 source; empty: IPv6 probes here go unanswered
    std::chrono::microseconds delay{0};     // from the probe's arrival at the link to the answer's
    std::uint8_t code = 0;  // the ICMP (ICMPv6) code: 0 in transit; unreachable: 1 host (v4), 3 address (v6)
};

// The drop-rule kind of an Ethernet frame; empty for frames no rule picks.
std::optional<LinkProtocol> frame_protocol(std::span<const std::uint8_t> frame);

// For a frame from the stack: the 1-based hop whose scripted router its TTL runs out at, when below
// hop_count + 1 (unicast IP that is no ICMP error); 0 for frames that go on to the peer.
std::size_t expiring_hop(std::span<const std::uint8_t> frame, std::size_t hop_count);

// The frame the hop sends back to the stack for the probe: addresses and MACs swapped, the ICMP
// error quoting the probe's IP header and 8 bytes (IPv4) or as much as fits 1280 bytes (IPv6).
// Empty when the hop is silent or has no address of the probe's family.
std::vector<std::uint8_t> hop_answer(std::span<const std::uint8_t> probe, const LinkHop& hop);

// Takes `hops` off the TTL (hop limit) of an IP frame whose TTL exceeds it, as the routers between
// would; the IPv4 header checksum follows.
void pass_hops(std::span<std::uint8_t> frame, std::size_t hops);

}  // namespace testing_support

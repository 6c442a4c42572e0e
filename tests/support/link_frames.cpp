/*
 * Reads and rewrites raw Ethernet frames so that a test link can play the routers between the
 * stack and the peer. A frame's TTL decides whether it runs out at a scripted hop; if so, an ICMP
 * error that quotes the probe is built for the way back, otherwise the TTL is lowered by the hops
 * passed. Each public function parses the frame anew and keeps no state, and a frame that does not
 * parse gives an empty or zero result or stays unchanged.
 */
#include "tests/support/link_frames.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

#include "platform/ndisapi/frame_checksums.h"
#include "platform/ndisapi/frame_fields.h"

namespace testing_support {

namespace {

constexpr std::uint8_t ProtocolIcmp = 1;
constexpr std::uint8_t ProtocolTcp = 6;
constexpr std::uint8_t ProtocolUdp = 17;
constexpr std::uint8_t ProtocolIcmp6 = 58;
constexpr std::size_t Ipv6MinimumMtu = 1280;

using ndisapi::store_be16;

// The ICMP (ICMPv6) type of the packet, when it carries one whose first byte is in the frame.
std::optional<std::uint8_t> icmp_type(std::span<const std::uint8_t> frame,
                                      const ndisapi::FrameFields& fields) {
    // The ICMP number counts only with its own IP version, so protocol 58 inside IPv4 is not taken
    // for ICMPv6.
    const bool icmp =
        fields.ip_version == 4 ? fields.protocol == ProtocolIcmp : fields.protocol == ProtocolIcmp6;
    const std::size_t at = fields.ip_offset + fields.ip_header_length;
    // A later fragment holds payload where the type would be, and a frame may be cut short before
    // the packet's end, so both bounds are checked before the byte is read.
    if (!icmp || !fields.first_fragment || at >= fields.ip_end || at >= frame.size()) {
        return std::nullopt;
    }
    return frame[at];
}

std::uint16_t checksum(std::uint32_t sum) {
    return static_cast<std::uint16_t>(~ndisapi::fold_sum(sum));
}

std::optional<ndisapi::FrameFields> fields_of(std::span<const std::uint8_t> frame) {
    return ndisapi::read_frame_fields(frame.data(), frame.size());
}

// The Ethernet header of a frame going back where `probe` came from.
void answer_ethernet(std::span<const std::uint8_t> probe, std::uint16_t ether_type,
                     std::vector<std::uint8_t>& out) {
    // Bytes 6 to 11 of the probe are its source MAC and become the destination here; its
    // destination, bytes 0 to 5, becomes the source.
    out.insert(out.end(), probe.begin() + 6, probe.begin() + 12);
    out.insert(out.end(), probe.begin(), probe.begin() + 6);
    out.push_back(static_cast<std::uint8_t>(ether_type >> 8));
    out.push_back(static_cast<std::uint8_t>(ether_type));
}

std::vector<std::uint8_t> ipv4_answer(std::span<const std::uint8_t> probe, const ndisapi::FrameFields& fields,
                                      const LinkHop& hop) {
    in_addr source{};
    if (inet_pton(AF_INET, hop.address.c_str(), &source) != 1) {
        return {};
    }
    // With a 20-byte header and a 60-byte packet this quotes 28 bytes; a packet of only 24 bytes
    // is quoted whole.
    const std::size_t quoted = std::min(fields.ip_header_length + 8, fields.ip_end - fields.ip_offset);
    std::vector<std::uint8_t> out;
    answer_ethernet(probe, ndisapi::EtherTypeIpv4, out);
    const std::size_t ip = out.size();
    // The added bytes are zero, which both checksum fields must be while their sums are taken;
    // fields not set below stay zero.
    out.resize(ip + 20 + 8);
    std::uint8_t* header = out.data() + ip;
    header[0] = 0x45;
    store_be16(header + 2, static_cast<std::uint16_t>(20 + 8 + quoted));
    header[8] = 64;
    header[9] = ProtocolIcmp;
    std::memcpy(header + 12, &source, 4);
    std::memcpy(header + 16, fields.source, 4);
    // The sum covers the whole header, so the length, protocol and addresses have to be in place
    // first.
    store_be16(header + 10, checksum(ndisapi::ones_complement_add(0, header, 20)));
    std::uint8_t* icmp = header + 20;
    // Time exceeded is type 11 in ICMP and 3 in ICMPv6; destination unreachable is 3 and 1.
    icmp[0] = hop.answer == LinkHop::Answer::time_exceeded ? 11 : 3;
    icmp[1] = hop.code;
    out.insert(out.end(), probe.begin() + static_cast<std::ptrdiff_t>(fields.ip_offset),
               probe.begin() + static_cast<std::ptrdiff_t>(fields.ip_offset + quoted));
    // The insert may have moved the buffer, so the pointer is taken again before the checksum is
    // written through it.
    icmp = out.data() + ip + 20;
    // The ICMP checksum covers the quoted bytes too, so it can only be taken after they are
    // appended.
    store_be16(icmp + 2, checksum(ndisapi::ones_complement_add(0, icmp, 8 + quoted)));
    return out;
}

std::vector<std::uint8_t> ipv6_answer(std::span<const std::uint8_t> probe, const ndisapi::FrameFields& fields,
                                      const LinkHop& hop) {
    in6_addr source{};
    if (hop.address6.empty() || inet_pton(AF_INET6, hop.address6.c_str(), &source) != 1) {
        return {};
    }
    // The whole answer stays within 1280 bytes: 1280 - 40 - 8 leaves at most 1232 quoted bytes.
    const std::size_t quoted = std::min(Ipv6MinimumMtu - 40 - 8, fields.ip_end - fields.ip_offset);
    const std::size_t length = 8 + quoted;
    std::vector<std::uint8_t> out;
    answer_ethernet(probe, ndisapi::EtherTypeIpv6, out);
    const std::size_t ip = out.size();
    out.resize(ip + 40 + 8);
    std::uint8_t* header = out.data() + ip;
    header[0] = 0x60;
    store_be16(header + 4, static_cast<std::uint16_t>(length));
    header[6] = ProtocolIcmp6;
    header[7] = 64;
    std::memcpy(header + 8, &source, 16);
    std::memcpy(header + 24, fields.source, 16);
    std::uint8_t* icmp = header + 40;
    icmp[0] = hop.answer == LinkHop::Answer::time_exceeded ? 3 : 1;
    icmp[1] = hop.code;
    out.insert(out.end(), probe.begin() + static_cast<std::ptrdiff_t>(fields.ip_offset),
               probe.begin() + static_cast<std::ptrdiff_t>(fields.ip_offset + quoted));
    header = out.data() + ip;
    // The pseudo-header: both addresses, the upper-layer length and the next header.
    std::uint32_t sum = ndisapi::ones_complement_add(0, header + 8, 32);
    sum += static_cast<std::uint32_t>(length >> 16) + static_cast<std::uint32_t>(length & 0xFFFF) +
           ProtocolIcmp6;
    // ICMPv6 adds the pseudo-header to its checksum, unlike ICMP over IPv4, so the sum built above
    // is carried on over the message.
    store_be16(header + 42, checksum(ndisapi::ones_complement_add(sum, header + 40, length)));
    return out;
}

}  // namespace

std::optional<LinkProtocol> frame_protocol(std::span<const std::uint8_t> frame) {
    const auto fields = fields_of(frame);
    if (!fields) {
        return std::nullopt;
    }
    if (fields->protocol == ProtocolTcp) {
        return LinkProtocol::tcp;
    }
    if (fields->protocol == ProtocolUdp) {
        return LinkProtocol::udp;
    }
    const auto type = icmp_type(frame, *fields);
    // An empty type equals none of these numbers, so a packet that is not ICMP ends up with no
    // protocol.
    const bool echo = fields->ip_version == 4 ? type == 0 || type == 8 : type == 128 || type == 129;
    return type && echo ? std::optional(LinkProtocol::icmp_echo) : std::nullopt;
}

std::size_t expiring_hop(std::span<const std::uint8_t> frame, std::size_t hop_count) {
    const auto fields = fields_of(frame);
    if (!fields) {
        return 0;
    }
    const std::uint8_t* ip = frame.data() + fields->ip_offset;
    // The TTL is byte 8 of an IPv4 header, the hop limit byte 7 of an IPv6 one.
    const std::size_t ttl = fields->ip_version == 4 ? ip[8] : ip[7];
    // Routers stay silent for link-local multicast (whose TTL 1 is no probe) and never answer an error.
    const bool group =
        fields->ip_version == 4 ? fields->destination[0] >= 224 : fields->destination[0] == 0xFF;
    const auto type = icmp_type(frame, *fields);
    // ICMPv6 keeps types below 128 for errors. For IPv4 any type but echo request and reply counts
    // as an error here, so such packets go on to the peer.
    const bool error = type && (fields->ip_version == 4 ? *type != 0 && *type != 8 : *type < 128);
    // With three hops, TTL 2 runs out at hop 2, while TTL 4 gives 0 and the frame goes on.
    if (group || error || ttl == 0 || ttl > hop_count) {
        return 0;
    }
    return ttl;
}

std::vector<std::uint8_t> hop_answer(std::span<const std::uint8_t> probe, const LinkHop& hop) {
    const auto fields = fields_of(probe);
    if (!fields || hop.answer == LinkHop::Answer::silent) {
        return {};
    }
    return fields->ip_version == 4 ? ipv4_answer(probe, *fields, hop) : ipv6_answer(probe, *fields, hop);
}

void pass_hops(std::span<std::uint8_t> frame, std::size_t hops) {
    const auto fields = fields_of(frame);
    if (!fields || hops == 0) {
        return;
    }
    std::uint8_t* ip = frame.data() + fields->ip_offset;
    std::uint8_t& ttl = fields->ip_version == 4 ? ip[8] : ip[7];
    // A TTL that would reach zero or wrap below it is left as it was: with 3 hops, 64 becomes 61
    // but 3 stays 3.
    if (ttl <= hops) {
        return;
    }
    ttl = static_cast<std::uint8_t>(ttl - hops);
    if (fields->ip_version == 4) {
        // The old checksum is cleared first because the sum runs over its field as well. IPv6 has
        // no header checksum to renew.
        store_be16(ip + 10, 0);
        store_be16(ip + 10, checksum(ndisapi::ones_complement_add(0, ip, fields->ip_header_length)));
    }
}

}  // namespace testing_support

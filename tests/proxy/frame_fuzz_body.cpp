/*
 * Runs the packet code over arbitrary bytes and reports whether it wrote outside them or got a
 * checksum wrong. The input is copied in front of a strip of known bytes, then goes through three
 * passes: as an Ethernet frame, again as one to compare incremental with full checksums, and as a
 * bare IP packet. The passes change the buffer, so the input is copied back before each new one,
 * and the strip is checked after each. The driver kit's helpers come last, on a buffer of their
 * own.
 */
#include "tests/proxy/frame_fuzz_body.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ndisapi/filter_table.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/connection_info.h"
#include "proxy/ip_packet.h"

namespace testing_support {

namespace {

// A stray write shows only if it lands within these 64 bytes and changes their value.
constexpr std::size_t Canary = 64;
constexpr std::uint8_t CanaryByte = 0x5A;

// Results are ignored, as only the memory touched matters here. The checksum helpers are called
// whichever transport was found, so they also meet a null TCP or UDP pointer and must cope with
// it.
void exercise(ParsedIpPacket& packet) {
    const std::size_t present = packet.ip.length;
    if (auto* ip = packet.ip.ipv4) {
        ip->update_tcp_checksums(packet.tcp, present);
        ip->update_udp_checksum(packet.udp, present);
        ip->update_header_checksum(present);
        // Assumes a 20-byte IP header whatever the real length, so this pointer may lie among the
        // options or beyond the data; the helper has only the present length to tell.
        ip->update_udp_checksum(reinterpret_cast<UdpHeader*>(ip->bytes + 20), present);
    }
    if (auto* ip = packet.ip.ipv6) {
        ip->update_tcp_checksum(packet.tcp, present);
        ip->update_udp_checksum(packet.udp, present);
        ip->find_upper_layer(present);
        // The same search again, limited by the length the packet claims for itself.
        ip->find_upper_layer(ip->packet_length(present));
    }
    if (packet.tcp) {
        (void)ConnectionInfo::from_tcp_packet(ConnectionInfo::Outbound, packet.ip, packet.tcp);
    }
    if (packet.udp) {
        (void)ConnectionInfo::from_udp_packet(ConnectionInfo::Inbound, packet.ip, packet.udp);
        (void)packet.udp->payload_length();
    }
    (void)packet.ip.tcp_payload_length(packet.tcp);
    packet.ip.swap_addresses();
}

// Where the full computation gives checksums, a rewrite of the addresses and
// ports brought up to date incrementally gives the same bytes as computing them
// again; in any case it writes nothing outside the packet.
bool incremental_checksums_agree(ParsedIpPacket& packet) {
    std::uint8_t* transport = packet.tcp ? packet.tcp->bytes : packet.udp ? packet.udp->bytes : nullptr;
    if (!transport) {
        return true;
    }
    // For IPv4 the header checksum update after the && belongs to the UDP branch only; TCP is done
    // with one call.
    auto full = [&](ParsedIpPacket& p) {
        if (auto* ip = p.ip.ipv4) {
            return p.tcp ? ip->update_tcp_checksums(p.tcp, p.ip.length)
                         : ip->update_udp_checksum(p.udp, p.ip.length) &&
                               ip->update_header_checksum(p.ip.length);
        }
        return p.tcp ? p.ip.ipv6->update_tcp_checksum(p.tcp, p.ip.length)
                     : p.ip.ipv6->update_udp_checksum(p.udp, p.ip.length);
    };
    // False means that the full computation gave no checksums. The incremental update still runs
    // then, for the caller's check of the strip, but the bytes are not compared.
    const bool checked = full(packet);
    // Has to be built before the rewrite, while the packet still holds the old addresses and
    // ports.
    const RewriteChecksums checksums(packet.ip, transport);
    packet.ip.swap_addresses();
    // Swapping the addresses leaves a ones' complement sum as it was, so the ports are changed
    // too: the low byte of the source port and the high byte of the destination port.
    transport[1] ^= 0x5A;
    transport[2] ^= 0xC3;
    packet.tcp ? checksums.update_tcp(packet.ip, packet.tcp) : checksums.update_udp(packet.ip, packet.udp);
    if (!checked) {
        return true;
    }
    const std::size_t length = packet.ip.length;
    const std::uint8_t* start = packet.ip.ipv4 ? packet.ip.ipv4->bytes : packet.ip.ipv6->bytes;
    // The copy is computed afresh while the original keeps its incremental result, so any
    // difference between the two methods shows up as a differing byte.
    std::vector<std::uint8_t> copy(start, start + length);
    auto recomputed = parse_ip_packet(copy.data(), copy.size());
    return recomputed && full(*recomputed) && std::equal(copy.begin(), copy.end(), start);
}

bool canaries_intact(const std::vector<std::uint8_t>& buffer, std::size_t size) {
    return std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(size), buffer.end(),
                       [](std::uint8_t byte) { return byte == CanaryByte; });
}

// Returns true for any input; a bad access in these helpers is left to the sanitizers.
bool kit_helpers(const std::uint8_t* data, std::size_t size) {
    // The buffer's length word is taken from the input too, so it may lie.
    INTERMEDIATE_BUFFER buffer{};
    const std::size_t copied = std::min(size, ndisapi::MaxFrameSize);
    std::memcpy(buffer.frame, data, copied);
    // Two bytes of 0xFF give a length of 65535, whatever number of bytes was copied.
    buffer.length = size >= 2 ? static_cast<std::uint32_t>(data[0] << 8 | data[1]) : 0;
    CNdisApi::RecalculateTCPChecksum(&buffer);
    CNdisApi::RecalculateUDPChecksum(&buffer);
    CNdisApi::RecalculateIPChecksum(&buffer);

    // A row for outgoing UDP (protocol 17) over IPv6, so that matching has to deal with both the
    // network and the transport part of the input.
    STATIC_FILTER row{};
    row.direction_flags = ndisapi::FilterDirectionOutbound;
    row.action = ndisapi::FilterActionDivert;
    row.valid_fields = ndisapi::FilterNetworkLayerValid | ndisapi::FilterTransportLayerValid;
    row.network.selector = ndisapi::NetworkSelectorIpv6;
    row.network.valid_fields = ndisapi::NetworkProtocolValid;
    row.network.protocol = 17;
    row.transport.selector = ndisapi::TransportSelectorTcpUdp;
    const std::vector<STATIC_FILTER> rows{row};
    (void)ndisapi::match_filter(rows, 1, ndisapi::FilterDirectionOutbound, data, size);
    return true;
}

}  // namespace

bool run_frame_parsers(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> buffer(data, data + size);
    buffer.resize(size + Canary, CanaryByte);
    if (auto packet = parse_ethernet_frame(buffer.data(), size)) {
        exercise(*packet);
    }
    if (!canaries_intact(buffer, size)) {
        return false;
    }
    // Only the input's bytes are restored; the strip behind them stays as it was.
    std::copy(data, data + size, buffer.begin());
    if (auto packet = parse_ethernet_frame(buffer.data(), size)) {
        if (!incremental_checksums_agree(*packet) || !canaries_intact(buffer, size)) {
            return false;
        }
    }
    std::copy(data, data + size, buffer.begin());
    if (auto packet = parse_ip_packet(buffer.data(), size)) {
        exercise(*packet);
    }
    return canaries_intact(buffer, size) && kit_helpers(data, size);
}

}  // namespace testing_support

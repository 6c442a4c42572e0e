#include "proxy/ip_packet.h"

#include "proxy/ip_protocols.h"
#include "proxy/ipv6_walk.h"

namespace {

// Lays the transport header found at `offset` of a packet of `end` bytes.
void read_transport(ParsedIpPacket& packet, std::uint8_t* start, std::size_t offset, std::size_t end) {
    if (offset > end) {
        return;
    }
    const std::size_t remaining = end - offset;
    std::uint8_t* transport = start + offset;
    if (packet.protocol == ProtocolTcp && remaining >= TcpHeader::MinSize) {
        auto* tcp = reinterpret_cast<TcpHeader*>(transport);
        const std::size_t header = tcp->data_offset();
        if (header < TcpHeader::MinSize || header > remaining) {
            packet.malformed = true;
            return;
        }
        packet.tcp = tcp;
        packet.payload = transport + header;
        packet.payload_length = remaining - header;
    } else if (packet.protocol == ProtocolUdp && remaining >= UdpHeader::Size) {
        auto* udp = reinterpret_cast<UdpHeader*>(transport);
        packet.udp = udp;
        packet.payload = transport + UdpHeader::Size;
        const std::int64_t stated = udp->payload_length();
        const std::size_t present = remaining - UdpHeader::Size;
        if (stated < 0) {
            packet.malformed = true;
            packet.payload_length = 0;
        } else if (static_cast<std::size_t>(stated) > present) {
            // A first fragment holds only part of the datagram; anything else is cut short.
            packet.malformed = packet.malformed || !packet.fragment;
            packet.payload_length = present;
        } else {
            packet.payload_length = static_cast<std::size_t>(stated);
        }
    }
}

std::optional<ParsedIpPacket> parse_ipv4(std::uint8_t* start, std::size_t length) {
    if (length < Ipv4Header::MinSize) {
        return std::nullopt;
    }
    auto* ip = reinterpret_cast<Ipv4Header*>(start);
    const std::size_t header = ip->header_length();
    if (ip->version() != 4 || header < Ipv4Header::MinSize || header > length) {
        return std::nullopt;
    }
    ParsedIpPacket packet;
    packet.ip = {ip, nullptr, length};
    packet.protocol = ip->protocol();
    packet.fragment = ip->is_fragment();
    packet.ip_length = ip->packet_length(length);
    if (ip->total_length() > length || ip->total_length() < header) {
        packet.malformed = true;
    }
    if (ip->total_length() >= header && ip->fragment_offset_bytes() == 0) {
        read_transport(packet, start, header, packet.ip_length);
    }
    return packet;
}

std::optional<ParsedIpPacket> parse_ipv6(std::uint8_t* start, std::size_t length) {
    auto* ip = reinterpret_cast<Ipv6Header*>(start);
    if (length < Ipv6Header::Size || ip->version() != 6) {
        return std::nullopt;
    }
    ParsedIpPacket packet;
    packet.ip = {nullptr, ip, length};
    packet.ip_length = ip->packet_length(length);
    packet.malformed = Ipv6Header::Size + ip->payload_length() > length;
    const Ipv6Walk walk = walk_ipv6_headers(start, packet.ip_length);
    packet.protocol = walk.next_header;
    packet.fragment = walk.fragment;
    if (walk.offset != 0 && (!walk.fragment || walk.fragment_offset_units == 0)) {
        read_transport(packet, start, walk.offset, packet.ip_length);
    }
    return packet;
}

}  // namespace

std::optional<ParsedIpPacket> parse_ip_packet(std::uint8_t* packet, std::size_t length) {
    if (!packet || length == 0) {
        return std::nullopt;
    }
    return (packet[0] >> 4) == 4 ? parse_ipv4(packet, length) : parse_ipv6(packet, length);
}

std::optional<ParsedIpPacket> parse_ethernet_frame(std::uint8_t* frame, std::size_t length) {
    if (!frame || length < EthernetHeaderSize) {
        return std::nullopt;
    }
    std::uint8_t* packet = frame + EthernetHeaderSize;
    const std::size_t packet_length = length - EthernetHeaderSize;
    switch (wire::load16(frame + 12)) {
        case 0x0800:
            return parse_ipv4(packet, packet_length);
        case 0x86DD:
            return parse_ipv6(packet, packet_length);
        default:
            return std::nullopt;
    }
}

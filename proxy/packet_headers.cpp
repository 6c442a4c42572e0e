#include "proxy/packet_headers.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "proxy/ip_protocols.h"
#include "proxy/ipv6_walk.h"

namespace {

constexpr std::size_t TcpChecksumAt = 16;
constexpr std::size_t UdpChecksumAt = 6;

// The distance of `position` behind `start`; larger than any packet when it lies before it.
std::size_t distance(const void* start, const void* position) {
    return reinterpret_cast<std::uintptr_t>(position) - reinterpret_cast<std::uintptr_t>(start);
}

std::uint16_t raw_word(std::uint8_t high, std::uint8_t low) {
    const std::uint8_t bytes[2] = {high, low};
    return wire::load_raw16(bytes);
}

std::uint32_t ipv4_pseudo_sum(const Ipv4Header& ip, std::uint8_t protocol, std::uint16_t length) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < 4; i += 2) {
        sum += wire::load_raw16(ip.source() + i);
        sum += wire::load_raw16(ip.destination() + i);
    }
    return sum + raw_word(0, protocol) +
           raw_word(static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length));
}

// Zeroes the checksum field, sums `length` bytes from `segment` and stores the result as it stands.
void store_checksum(std::uint8_t* segment, std::size_t length, std::size_t checksum_at, std::uint64_t sum,
                    bool udp) {
    std::memset(segment + checksum_at, 0, 2);
    std::uint16_t checksum = internet_checksum(segment, length, sum);
    if (udp && checksum == 0) {
        checksum = 0xFFFF;  // a zero field would mean that no checksum was computed
    }
    std::memcpy(segment + checksum_at, &checksum, sizeof(checksum));
}

bool ipv4_transport_checksum(Ipv4Header& ip, std::uint8_t* segment, std::size_t present,
                             std::uint8_t protocol, std::size_t checksum_at) {
    const std::size_t end = ip.packet_length(present);
    const std::size_t header = ip.header_length();
    const std::size_t offset = distance(ip.bytes, segment);
    if (header < Ipv4Header::MinSize || header > end || offset > end) {
        return false;
    }
    const std::size_t length = std::min(end - header, end - offset);
    if (length < checksum_at + 2 || length > 0xFFFF) {
        return false;
    }
    store_checksum(segment, length, checksum_at,
                   ipv4_pseudo_sum(ip, protocol, static_cast<std::uint16_t>(length)),
                   protocol == ProtocolUdp);
    return true;
}

bool ipv6_transport_checksum(Ipv6Header& ip, std::uint8_t* segment, std::size_t present,
                             std::uint8_t protocol, std::size_t checksum_at) {
    const std::uint32_t length = ip.upper_layer_length(segment, present);
    if (length < checksum_at + 2) {
        return false;
    }
    store_checksum(segment, length, checksum_at,
                   Ipv6Header::pseudo_header_sum(ip.source(), ip.destination(), protocol, length),
                   protocol == ProtocolUdp);
    return true;
}

}  // namespace

std::uint16_t internet_checksum(const void* data, std::size_t length, std::uint64_t initial_sum) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::uint64_t sum = initial_sum;
    std::size_t i = 0;
    for (; i + 1 < length; i += 2) {
        sum += wire::load_raw16(bytes + i);
    }
    if (i < length) {
        sum += raw_word(bytes[i], 0);
    }
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

namespace {

std::uint32_t fold16(std::uint32_t sum) {
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return sum;
}

std::uint32_t word_sum(const std::uint8_t* bytes, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        sum += wire::load16(bytes + i);
    }
    return sum;
}

// Both addresses: the words the IPv4 header and every pseudo-header cover.
std::uint32_t address_sum(const IpPacketHeaders& headers) {
    if (headers.ipv4) {
        return word_sum(headers.ipv4->source(), 8);
    }
    return headers.ipv6 ? word_sum(headers.ipv6->source(), 32) : 0;
}

}  // namespace

std::uint16_t updated_checksum(std::uint16_t checksum, std::uint32_t before, std::uint32_t after) {
    const std::uint32_t sum =
        static_cast<std::uint16_t>(~checksum) + static_cast<std::uint16_t>(~fold16(before)) + fold16(after);
    return static_cast<std::uint16_t>(~fold16(sum));
}

RewriteChecksums::RewriteChecksums(const IpPacketHeaders& headers, const std::uint8_t* transport)
    : addresses_(address_sum(headers)), ports_(transport ? word_sum(transport, 4) : 0) {}

bool RewriteChecksums::update_tcp(IpPacketHeaders& headers, TcpHeader* tcp) const {
    const std::uint32_t addresses = address_sum(headers);
    const bool transport = tcp && update_transport(headers, addresses, tcp->bytes, TcpChecksumAt, false);
    return update_ipv4_header(headers, addresses) && transport;
}

bool RewriteChecksums::update_udp(IpPacketHeaders& headers, UdpHeader* udp) const {
    const std::uint32_t addresses = address_sum(headers);
    bool transport = false;
    if (udp && headers.ipv6 && udp->checksum() == 0) {
        transport = headers.ipv6->update_udp_checksum(udp, headers.length);
    } else if (udp) {
        transport = update_transport(headers, addresses, udp->bytes, UdpChecksumAt, true);
    }
    return update_ipv4_header(headers, addresses) && transport;
}

bool RewriteChecksums::update_ipv4_header(IpPacketHeaders& headers, std::uint32_t addresses) const {
    if (!headers.ipv4) {
        return true;
    }
    Ipv4Header& ip = *headers.ipv4;
    const std::size_t header = ip.header_length();
    if (header < Ipv4Header::MinSize || header > headers.length) {
        return false;
    }
    wire::store16(ip.bytes + 10, updated_checksum(wire::load16(ip.bytes + 10), addresses_, addresses));
    return true;
}

bool RewriteChecksums::update_transport(IpPacketHeaders& headers, std::uint32_t addresses,
                                        std::uint8_t* transport, std::size_t checksum_at, bool udp) const {
    // Stored only where the full computation would store it: inside the packet as its header states it.
    std::size_t room;
    if (headers.ipv4) {
        const Ipv4Header& ip = *headers.ipv4;
        const std::size_t end = ip.packet_length(headers.length);
        const std::size_t header = ip.header_length();
        const std::size_t offset = distance(ip.bytes, transport);
        if (header < Ipv4Header::MinSize || header > end || offset > end) {
            return false;
        }
        room = std::min(end - header, end - offset);
    } else if (headers.ipv6) {
        room = headers.ipv6->upper_layer_length(transport, headers.length);
    } else {
        return false;
    }
    if (room < checksum_at + 2) {
        return false;
    }
    std::uint8_t* field = transport + checksum_at;
    const std::uint16_t stored = wire::load16(field);
    if (udp && stored == 0) {
        return true;  // over IPv4: the sender computed none, and none is owed
    }
    std::uint16_t checksum =
        updated_checksum(stored, addresses_ + ports_, addresses + word_sum(transport, 4));
    if (udp && checksum == 0) {
        checksum = 0xFFFF;
    }
    wire::store16(field, checksum);
    return true;
}

std::size_t Ipv4Header::packet_length(std::size_t present) const {
    return std::min<std::size_t>(total_length(), present);
}

std::uint16_t Ipv4Header::payload_length(std::size_t present) const {
    const std::size_t length = packet_length(present);
    return static_cast<std::uint16_t>(length > header_length() ? length - header_length() : 0);
}

std::uint32_t Ipv4Header::pseudo_header_sum(std::uint16_t length) const {
    return ipv4_pseudo_sum(*this, protocol(), length);
}

bool Ipv4Header::update_header_checksum(std::size_t present) {
    const std::size_t header = header_length();
    if (header < MinSize || header > present) {
        return false;
    }
    std::memset(bytes + 10, 0, 2);
    const std::uint16_t checksum = internet_checksum(bytes, header, 0);
    std::memcpy(bytes + 10, &checksum, sizeof(checksum));
    return true;
}

bool Ipv4Header::update_tcp_checksum(TcpHeader* tcp, std::size_t present) {
    return tcp && ipv4_transport_checksum(*this, tcp->bytes, present, ProtocolTcp, TcpChecksumAt);
}

bool Ipv4Header::update_tcp_checksums(TcpHeader* tcp, std::size_t present) {
    const bool transport = update_tcp_checksum(tcp, present);
    return update_header_checksum(present) && transport;
}

bool Ipv4Header::update_udp_checksum(UdpHeader* udp, std::size_t present) {
    return udp && ipv4_transport_checksum(*this, udp->bytes, present, ProtocolUdp, UdpChecksumAt);
}

std::size_t Ipv6Header::packet_length(std::size_t present) const {
    return std::min<std::size_t>(Size + payload_length(), present);
}

std::uint32_t Ipv6Header::upper_layer_length(const void* position, std::size_t present) const {
    const std::size_t end = packet_length(present);
    const std::size_t offset = distance(bytes, position);
    return offset <= end ? static_cast<std::uint32_t>(end - offset) : 0;
}

std::pair<std::uint8_t, std::uint8_t*> Ipv6Header::find_upper_layer(std::size_t packet_length) {
    const Ipv6Walk walk = walk_ipv6_headers(bytes, packet_length);
    const bool usable =
        walk.offset != 0 &&
        (!walk.fragment || (walk.fragment_offset_units < 128 && walk.offset <= packet_length));
    // The extension headers lie beyond the fixed 40 bytes of this view, so the
    // position is taken from the start of the buffer, not from the array member.
    std::uint8_t* const start = reinterpret_cast<std::uint8_t*>(this);
    return {walk.next_header, usable ? start + walk.offset : nullptr};
}

std::uint64_t Ipv6Header::pseudo_header_sum(const std::uint8_t* source, const std::uint8_t* destination,
                                            std::uint8_t next_header, std::uint32_t length) {
    std::array<std::uint8_t, 40> block{};
    std::memcpy(block.data(), source, 16);
    std::memcpy(block.data() + 16, destination, 16);
    wire::store16(block.data() + 32, static_cast<std::uint16_t>(length >> 16));
    wire::store16(block.data() + 34, static_cast<std::uint16_t>(length));
    block[39] = next_header;
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < block.size(); i += 4) {
        std::uint32_t word;
        std::memcpy(&word, block.data() + i, sizeof(word));
        sum += word;
    }
    return sum;
}

bool Ipv6Header::update_tcp_checksum(TcpHeader* tcp, std::size_t present) {
    return tcp && ipv6_transport_checksum(*this, tcp->bytes, present, ProtocolTcp, TcpChecksumAt);
}

bool Ipv6Header::update_udp_checksum(UdpHeader* udp, std::size_t present) {
    return udp && ipv6_transport_checksum(*this, udp->bytes, present, ProtocolUdp, UdpChecksumAt);
}

void UdpHeader::update_checksum(std::uint64_t initial_sum, UdpHeader* udp, std::size_t length) {
    store_checksum(udp->bytes, length, UdpChecksumAt, initial_sum, true);
}

std::uint64_t IpPacketHeaders::tcp_payload_length(const TcpHeader* tcp) const {
    if (!tcp) {
        return 0;
    }
    std::size_t end;
    std::size_t offset;
    if (ipv4) {
        end = ipv4->packet_length(length);
        offset = distance(ipv4->bytes, tcp->bytes);
    } else if (ipv6) {
        end = ipv6->packet_length(length);
        offset = distance(ipv6->bytes, tcp->bytes);
    } else {
        return 0;
    }
    return offset <= end && end - offset > tcp->data_offset() ? end - offset - tcp->data_offset() : 0;
}

void IpPacketHeaders::swap_addresses() {
    if (ipv4) {
        std::swap_ranges(ipv4->source(), ipv4->source() + 4, ipv4->destination());
    } else if (ipv6) {
        std::swap_ranges(ipv6->source(), ipv6->source() + 16, ipv6->destination());
    }
}

boost::asio::ip::address packet_ip_address(const IpPacketHeaders& headers, bool source) {
    if (headers.ipv4) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), source ? headers.ipv4->source() : headers.ipv4->destination(), 4);
        return boost::asio::ip::address_v4(bytes);
    }
    if (headers.ipv6) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), source ? headers.ipv6->source() : headers.ipv6->destination(), 16);
        return boost::asio::ip::address_v6(bytes);
    }
    return {};
}

Ipv6Walk walk_ipv6_headers(const std::uint8_t* packet, std::size_t packet_length) {
    Ipv6Walk walk;
    std::uint8_t next = packet[6];
    std::size_t position = Ipv6Header::Size;
    while (packet_length >= 4 && position <= packet_length - 4) {
        const std::uint8_t* header = packet + position;
        if (next == 0 || next == 43 || next == 60) {
            next = header[0];
            position += (static_cast<std::size_t>(header[1]) + 1) * 8;
            continue;
        }
        if (next == 44) {
            walk.fragment = true;
            walk.fragment_offset_units = static_cast<std::uint16_t>(wire::load16(header + 2) >> 3);
            walk.next_header = header[0];
            walk.offset = position + 8;
            return walk;
        }
        walk.next_header = next;
        walk.offset = position;
        return walk;
    }
    walk.next_header = next;
    return walk;
}

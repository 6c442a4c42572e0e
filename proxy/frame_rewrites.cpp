#include "proxy/frame_rewrites.h"

#include <algorithm>
#include <cstring>

#include "platform/ndisapi/ndisapi.h"
#include "proxy/connection_info.h"
#include "proxy/packet_headers.h"

namespace frame_rewrite {

namespace {

constexpr std::size_t EthernetHeader = 14;
constexpr std::uint8_t TcpFin = 0x01, TcpSyn = 0x02, TcpRst = 0x04, TcpPsh = 0x08, TcpAck = 0x10,
                       TcpUrg = 0x20;

void write_address(IpPacketHeaders& headers, bool source, const boost::asio::ip::address& address) {
    if (headers.ipv4) {
        const auto bytes = address.to_v4().to_bytes();
        std::copy(bytes.begin(), bytes.end(), source ? headers.ipv4->source() : headers.ipv4->destination());
    } else if (headers.ipv6) {
        const auto bytes = address.to_v6().to_bytes();
        std::copy(bytes.begin(), bytes.end(), source ? headers.ipv6->source() : headers.ipv6->destination());
    }
}

// Throws before anything is written when the address does not fit the frame's IP version.
void require_family(const IpPacketHeaders& headers, const boost::asio::ip::address& address) {
    if (headers.ipv4) {
        (void)address.to_v4();
    } else if (headers.ipv6) {
        (void)address.to_v6();
    }
}

void store32(std::uint8_t* bytes, std::uint32_t value) {
    wire::store16(bytes, static_cast<std::uint16_t>(value >> 16));
    wire::store16(bytes + 2, static_cast<std::uint16_t>(value));
}

void store_raw16(std::uint8_t* bytes, std::uint16_t value) {
    std::memcpy(bytes, &value, sizeof(value));
}

}  // namespace

std::size_t ip_bytes(const INTERMEDIATE_BUFFER& buffer) {
    const std::size_t length = std::min<std::size_t>(buffer.length, ndisapi::MaxFrameSize);
    return length > EthernetHeader ? length - EthernetHeader : 0;
}

void swap_mac_addresses(INTERMEDIATE_BUFFER& buffer) {
    std::swap_ranges(buffer.frame, buffer.frame + 6, buffer.frame + 6);
}

void set_source_address(IpPacketHeaders& headers, const boost::asio::ip::address& address) {
    write_address(headers, true, address);
}

void set_destination_address(IpPacketHeaders& headers, const boost::asio::ip::address& address) {
    write_address(headers, false, address);
}

void update_tcp_checksums(INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, TcpHeader* tcp) {
    if (headers.ipv4) {
        CNdisApi::RecalculateTCPChecksum(&buffer);
        CNdisApi::RecalculateIPChecksum(&buffer);
    } else if (headers.ipv6) {
        headers.ipv6->update_tcp_checksum(tcp, headers.length);
    }
}

void redirect_tcp_to_local_server(INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, TcpHeader* tcp,
                                  const ConnectionInfo& connection, std::uint16_t local_server_port) {
    require_family(headers, connection.local_address);
    const RewriteChecksums checksums(headers, tcp->bytes);
    swap_mac_addresses(buffer);
    // The server's address becomes the source as it stands, without a round trip through an address object.
    if (headers.ipv4) {
        std::memcpy(headers.ipv4->source(), headers.ipv4->destination(), 4);
    } else if (headers.ipv6) {
        std::memcpy(headers.ipv6->source(), headers.ipv6->destination(), 16);
    }
    write_address(headers, false, connection.local_address);
    store_raw16(tcp->bytes + 2, local_server_port);
    checksums.update_tcp(headers, tcp);
}

void reflect_tcp_to_application(INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, TcpHeader* tcp,
                                const ConnectionInfo& connection) {
    require_family(headers, connection.remote_address);
    require_family(headers, connection.local_address);
    const RewriteChecksums checksums(headers, tcp->bytes);
    swap_mac_addresses(buffer);
    write_address(headers, true, connection.remote_address);
    write_address(headers, false, connection.local_address);
    tcp->set_source_port(connection.remote_port);
    tcp->set_destination_port(connection.local_port);
    checksums.update_tcp(headers, tcp);
}

void reset_tcp_to_application(INTERMEDIATE_BUFFER& buffer, IpPacketHeaders& headers, TcpHeader* tcp) {
    swap_mac_addresses(buffer);
    headers.swap_addresses();
    const std::uint16_t source = tcp->source_port();
    tcp->set_source_port(tcp->destination_port());
    tcp->set_destination_port(source);
    const std::uint32_t sequence = tcp->sequence();
    store32(tcp->bytes + 4, tcp->acknowledgment());
    store32(tcp->bytes + 8, sequence);
    tcp->bytes[13] =
        static_cast<std::uint8_t>((tcp->bytes[13] & ~(TcpFin | TcpSyn | TcpPsh | TcpUrg)) | TcpRst | TcpAck);
    update_tcp_checksums(buffer, headers, tcp);
}

}  // namespace frame_rewrite

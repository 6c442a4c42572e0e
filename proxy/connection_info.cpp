#include "proxy/connection_info.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <ostream>

#include "platform/nfapi/nfapi_types.h"
#include "proxy/ip_protocols.h"
#include "proxy/packet_headers.h"

namespace {

ConnectionInfo from_packet(std::uint32_t protocol, int direction, const IpPacketHeaders& headers,
                           std::uint16_t source_port_network, std::uint16_t destination_port_network) {
    const bool outbound = direction == ConnectionInfo::Outbound;
    ConnectionInfo info;
    info.protocol = protocol;
    info.local_address = packet_ip_address(headers, outbound);
    info.remote_address = packet_ip_address(headers, !outbound);
    info.local_port_network = outbound ? source_port_network : destination_port_network;
    info.remote_port_network = outbound ? destination_port_network : source_port_network;
    info.local_port = ntohs(info.local_port_network);
    info.remote_port = ntohs(info.remote_port_network);
    info.unmap_remote_address();
    return info;
}

// The address and port (network order) of a sockaddr_in or sockaddr_in6, read without alignment needs.
boost::asio::ip::address read_sockaddr(bool v4, const sockaddr* address, std::uint16_t& port_network) {
    if (v4) {
        sockaddr_in in;
        std::memcpy(&in, address, sizeof(in));
        port_network = in.sin_port;
        return boost::asio::ip::address_v4(ntohl(in.sin_addr.s_addr));
    }
    sockaddr_in6 in6;
    std::memcpy(&in6, address, sizeof(in6));
    port_network = in6.sin6_port;
    boost::asio::ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), in6.sin6_addr.s6_addr, bytes.size());
    return boost::asio::ip::address_v6(bytes);
}

const char* protocol_name(std::uint32_t protocol) {
    switch (protocol) {
        case 1:
            return "ICMP";
        case ProtocolTcp:
            return "TCP";
        case ProtocolUdp:
            return "UDP";
        default:
            return "?";
    }
}

}  // namespace

ConnectionInfo ConnectionInfo::from_tcp_packet(int direction, const IpPacketHeaders& headers,
                                               const TcpHeader* tcp) {
    return from_packet(ProtocolTcp, direction, headers, tcp->source_port_network(),
                       tcp->destination_port_network());
}

ConnectionInfo ConnectionInfo::from_udp_packet(int direction, const IpPacketHeaders& headers,
                                               const UdpHeader* udp) {
    return from_packet(ProtocolUdp, direction, headers, udp->source_port_network(),
                       udp->destination_port_network());
}

ConnectionInfo ConnectionInfo::from_endpoints(std::uint32_t protocol, std::uint16_t local_port,
                                              std::uint16_t remote_port,
                                              const boost::asio::ip::address& local_address,
                                              const boost::asio::ip::address& remote_address) {
    ConnectionInfo info;
    info.protocol = protocol;
    info.local_address = local_address;
    info.remote_address = remote_address;
    info.local_port = local_port;
    info.remote_port = remote_port;
    info.local_port_network = htons(local_port);
    info.remote_port_network = htons(remote_port);
    info.unmap_remote_address();
    return info;
}

ConnectionInfo ConnectionInfo::from_sockaddrs(int family, std::uint32_t protocol, const sockaddr* local,
                                              const sockaddr* remote) {
    ConnectionInfo info;
    info.protocol = protocol;
    const bool v4 = family == AF_INET;
    info.local_address = read_sockaddr(v4, local, info.local_port_network);
    info.remote_address = read_sockaddr(v4, remote, info.remote_port_network);
    info.local_port = ntohs(info.local_port_network);
    info.remote_port = ntohs(info.remote_port_network);
    info.unmap_remote_address();
    return info;
}

ConnectionInfo ConnectionInfo::from_tcp_conn_info(const nfapi::NF_TCP_CONN_INFO& info) {
    return from_sockaddrs(info.ip_family, ProtocolTcp, reinterpret_cast<const sockaddr*>(info.localAddress),
                          reinterpret_cast<const sockaddr*>(info.remoteAddress));
}

void ConnectionInfo::unmap_remote_address() {
    unmapped_remote_address = boost::asio::ip::address_v4();
    if (remote_address.is_v6() && remote_address.to_v6().is_v4_mapped()) {
        unmapped_remote_address =
            boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, remote_address.to_v6());
    }
}

bool ConnectionInfo::operator==(const ConnectionInfo& other) const {
    return protocol == other.protocol && local_address == other.local_address &&
           local_port == other.local_port && remote_address == other.remote_address &&
           remote_port == other.remote_port;
}

std::ostream& operator<<(std::ostream& out, const ConnectionInfo& connection) {
    return out << '[' << protocol_name(connection.protocol) << "] " << connection.local_address.to_string()
               << ':' << connection.local_port << " -> " << connection.remote_address.to_string() << ':'
               << connection.remote_port;
}

namespace {

// A 64-bit finaliser (MurmurHash3's): every input bit reaches every output bit.
std::uint64_t mix64(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

// The address's bits folded to 64; equal addresses fold alike (a scope id is left out, which
// only makes addresses that differ in it alone share a value).
std::uint64_t address_bits(const boost::asio::ip::address& address) {
    if (address.is_v4()) {
        return address.to_v4().to_uint();
    }
    const auto bytes = address.to_v6().to_bytes();
    std::uint64_t high;
    std::uint64_t low;
    std::memcpy(&high, bytes.data(), sizeof(high));
    std::memcpy(&low, bytes.data() + sizeof(high), sizeof(low));
    return high ^ mix64(low) ^ 0x9e3779b97f4a7c15ULL;
}

}  // namespace

// Hashed for every captured frame by the owner cache: a few multiplications, no per-field combine.
std::size_t std::hash<ConnectionInfo>::operator()(const ConnectionInfo& connection) const noexcept {
    const std::uint64_t ports = (std::uint64_t{connection.protocol == ProtocolTcp} << 32) |
                                (std::uint64_t{connection.local_port} << 16) | connection.remote_port;
    const std::uint64_t local = mix64(address_bits(connection.local_address) ^ ports);
    return static_cast<std::size_t>(mix64(local + address_bits(connection.remote_address)));
}

#pragma once

#include <sys/socket.h>

#include <boost/asio/ip/address.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>

struct IpPacketHeaders;
struct TcpHeader;
struct UdpHeader;
namespace nfapi {
struct NF_TCP_CONN_INFO;
}

// The key by which the packet path names a connection: protocol, both
// endpoints, the ports in both byte orders, and the IPv4 form of an
// IPv4-mapped remote address. Every builder starts from all zeros and ends by
// recomputing the unmapped address, so it always agrees with the remote one.
// The builders are the packet path's (proxy/connection_info.cpp).
struct ConnectionInfo {
    static constexpr int Inbound = 0;
    static constexpr int Outbound = 1;  // sent by the local stack: the source is the local endpoint

    std::uint32_t protocol = 0;  // 1 ICMP, 6 TCP, 17 UDP
    boost::asio::ip::address local_address;
    boost::asio::ip::address remote_address;
    std::uint16_t local_port = 0;  // host order
    std::uint16_t remote_port = 0;
    std::uint16_t local_port_network = 0;  // as packets hold them
    std::uint16_t remote_port_network = 0;
    boost::asio::ip::address_v4 unmapped_remote_address;  // 0.0.0.0 unless the remote address is IPv4-mapped

    static ConnectionInfo from_tcp_packet(int direction, const IpPacketHeaders& headers,
                                          const TcpHeader* tcp);
    static ConnectionInfo from_udp_packet(int direction, const IpPacketHeaders& headers,
                                          const UdpHeader* udp);
    static ConnectionInfo from_endpoints(std::uint32_t protocol, std::uint16_t local_port,
                                         std::uint16_t remote_port,
                                         const boost::asio::ip::address& local_address,
                                         const boost::asio::ip::address& remote_address);
    // Family 2 reads both as sockaddr_in, any other as sockaddr_in6 (scope id not taken).
    static ConnectionInfo from_sockaddrs(int family, std::uint32_t protocol, const sockaddr* local,
                                         const sockaddr* remote);
    static ConnectionInfo from_tcp_conn_info(const nfapi::NF_TCP_CONN_INFO& info);

    void unmap_remote_address();
    // Protocol, both addresses (family and scope included) and both host-order ports.
    bool operator==(const ConnectionInfo& other) const;
};

// "[TCP] 10.0.0.5:51234 -> 203.0.113.7:443"; IPv6 addresses without brackets.
std::ostream& operator<<(std::ostream& out, const ConnectionInfo& connection);

// TCP or not, then the local address and port, then the remote ones; UDP and ICMP hash alike.
template <>
struct std::hash<ConnectionInfo> {
    std::size_t operator()(const ConnectionInfo& connection) const noexcept;
};

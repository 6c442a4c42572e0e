#pragma once

#include <QHostAddress>
#include <array>
#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <string>

// The platform's socket-address union for an IPv4 or IPv6 endpoint, as the
// network-stack layer takes it. The family values are the platform's own, not
// this system's AF_* numbers.
struct SockaddrInet {
    static constexpr std::uint16_t FamilyIpv4 = 2;
    static constexpr std::uint16_t FamilyIpv6 = 23;

    std::uint16_t family = 0;
    std::uint16_t port = 0;      // network byte order
    std::uint32_t flowinfo = 0;  // IPv6 only
    // IPv4: the first 4 bytes; IPv6: all 16. Network byte order.
    std::array<std::uint8_t, 16> address{};
    std::uint32_t scope_id = 0;  // IPv6 only
};

// Writes the family and address (IPv6: scope id 0) of an IPv4 or IPv6 address;
// port and flow information stay as they were. False, with out unchanged, for
// any other kind of address.
[[nodiscard]] bool to_sockaddr(const QHostAddress& address, SockaddrInet& out);

// A null address becomes 0.0.0.0. False for the dual-stack any-address and
// other kinds, with the reason in *error when error is not null.
[[nodiscard]] bool to_asio_address(const QHostAddress& address, boost::asio::ip::address& out,
                                   std::string* error);

// The scope id of an IPv6 address is not carried over.
QHostAddress to_qhostaddress(const boost::asio::ip::address& address);

// host_order: the first octet in the most significant byte.
std::string ipv4_to_string(std::uint32_t host_order);
// network_order: the 4 bytes as they lie in a packet or an in_addr.
std::string network_ipv4_to_string(std::uint32_t network_order);

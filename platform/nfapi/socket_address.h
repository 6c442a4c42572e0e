#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace nfapi::detail {

// A socket address as the system takes it, built from and written to the
// kit's 28-byte address fields.
struct SocketAddress {
    sockaddr_storage storage{};

    // Reads the field as sockaddr_in (ip_family 2) or sockaddr_in6 (any other).
    static SocketAddress from_record(const unsigned char* record, std::uint16_t ip_family);
    static SocketAddress from_system(const sockaddr* address, socklen_t length);
    void to_record(unsigned char* record) const;

    bool is_v4() const { return storage.ss_family == AF_INET; }
    std::uint16_t ip_family() const;  // IpFamilyV4 or IpFamilyV6
    socklen_t length() const;
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
    // The address bytes (4 or 16) and the port, both in network order.
    std::vector<unsigned char> address_bytes() const;
    std::uint16_t port() const;
};

bool operator==(const SocketAddress& a, const SocketAddress& b);

// From and to a boost.asio endpoint (TCP or UDP).
template <class Endpoint>
SocketAddress from_endpoint(const Endpoint& endpoint) {
    return SocketAddress::from_system(endpoint.data(), static_cast<socklen_t>(endpoint.size()));
}

template <class Endpoint>
Endpoint to_endpoint(const SocketAddress& address) {
    Endpoint endpoint;
    endpoint.resize(address.length());
    std::memcpy(endpoint.data(), &address.storage, address.length());
    return endpoint;
}

}  // namespace nfapi::detail

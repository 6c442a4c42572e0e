#include "platform/nfapi/socket_address.h"

#include <algorithm>
#include <cstring>

#include "platform/nfapi/nfapi_types.h"

namespace nfapi::detail {

SocketAddress SocketAddress::from_record(const unsigned char* record, std::uint16_t ip_family) {
    SocketAddress address;
    if (ip_family == IpFamilyV4) {
        sockaddr_in v4;
        std::memcpy(&v4, record, sizeof(v4));
        v4.sin_family = AF_INET;
        std::memcpy(&address.storage, &v4, sizeof(v4));
    } else {
        sockaddr_in6 v6;
        std::memcpy(&v6, record, sizeof(v6));
        v6.sin6_family = AF_INET6;
        std::memcpy(&address.storage, &v6, sizeof(v6));
    }
    return address;
}

SocketAddress SocketAddress::from_system(const sockaddr* system, socklen_t length) {
    SocketAddress address;
    std::memcpy(&address.storage, system, std::min<std::size_t>(length, sizeof(address.storage)));
    return address;
}

void SocketAddress::to_record(unsigned char* record) const {
    std::memset(record, 0, NF_MAX_ADDRESS_LENGTH);
    std::memcpy(record, &storage, length());
}

std::uint16_t SocketAddress::ip_family() const {
    return is_v4() ? IpFamilyV4 : IpFamilyV6;
}

socklen_t SocketAddress::length() const {
    return is_v4() ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

std::vector<unsigned char> SocketAddress::address_bytes() const {
    if (is_v4()) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&storage);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v4->sin_addr);
        return {bytes, bytes + 4};
    }
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&storage);
    return {v6->sin6_addr.s6_addr, v6->sin6_addr.s6_addr + 16};
}

std::uint16_t SocketAddress::port() const {
    return is_v4() ? reinterpret_cast<const sockaddr_in*>(&storage)->sin_port
                   : reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_port;
}

bool operator==(const SocketAddress& a, const SocketAddress& b) {
    return a.is_v4() == b.is_v4() && a.port() == b.port() && a.address_bytes() == b.address_bytes();
}

}  // namespace nfapi::detail

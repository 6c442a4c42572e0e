#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace testing_support {

// The IPv4 socket address of a dotted address and a port in host order.
inline sockaddr_in ipv4(const char* address, std::uint16_t port) {
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    inet_pton(AF_INET, address, &result.sin_addr);
    return result;
}

// A UDP port free on that address at this moment (0 when none could be had).
inline std::uint16_t freeUdpPort(const char* address) {
    const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in bound = ipv4(address, 0);
    socklen_t length = sizeof bound;
    const bool ok = ::bind(probe, reinterpret_cast<sockaddr*>(&bound), sizeof bound) == 0 &&
                    ::getsockname(probe, reinterpret_cast<sockaddr*>(&bound), &length) == 0;
    ::close(probe);
    return ok ? ntohs(bound.sin_port) : 0;
}

}  // namespace testing_support

#include "tests/support/held_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Address reuse lets the bind through while connections the server closed are in TIME_WAIT,
// and lets the server bind beside the hold; the kernel still skips a bound port when it picks
// a free one.
int bindWithoutListening(int family, std::uint16_t port) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    int result = -1;
    if (family == AF_INET) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        result = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } else {
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(port);
        address.sin6_addr = in6addr_loopback;
        result = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    if (result != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::uint16_t boundPort(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

}  // namespace

HeldPort::HeldPort(std::uint16_t port)
    : v4_(bindWithoutListening(AF_INET, port)), v6_(bindWithoutListening(AF_INET6, port)), port_(port) {}

HeldPort::HeldPort() {
    // The kernel picks the IPv4 port; where the host has IPv6 and that number is taken there, the
    // next pick is tried, so that a listener on either family is kept off it.
    const int v6Family = bindWithoutListening(AF_INET6, 0);
    const bool hasIpv6 = v6Family >= 0;
    if (hasIpv6)
        ::close(v6Family);
    for (int attempt = 0; attempt < 32; ++attempt) {
        const int v4 = bindWithoutListening(AF_INET, 0);
        const std::uint16_t port = boundPort(v4);
        if (port == 0) {
            if (v4 >= 0)
                ::close(v4);
            return;
        }
        const int v6 = hasIpv6 ? bindWithoutListening(AF_INET6, port) : -1;
        if (v6 >= 0 || !hasIpv6) {
            v4_ = v4;
            v6_ = v6;
            port_ = port;
            return;
        }
        ::close(v4);
    }
}

HeldPort::~HeldPort() {
    if (v4_ >= 0)
        ::close(v4_);
    if (v6_ >= 0)
        ::close(v6_);
}

}  // namespace testing_support

#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace testing_support {

// A connected pair of loopback TCP sockets of this process.
struct LoopbackPair {
    int listener = -1, client = -1, server = -1;
    std::uint16_t listen_port = 0, client_port = 0;

    explicit LoopbackPair(bool ipv6) {
        const int family = ipv6 ? AF_INET6 : AF_INET;
        listener = ::socket(family, SOCK_STREAM, 0);
        client = ::socket(family, SOCK_STREAM, 0);
        sockaddr_storage address{};
        socklen_t length = 0;
        if (ipv6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&address);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
            length = sizeof(*a);
        } else {
            auto* a = reinterpret_cast<sockaddr_in*>(&address);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof(*a);
        }
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 4) != 0) {
            return;
        }
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        if (::connect(client, reinterpret_cast<sockaddr*>(&address), length) != 0) {
            return;
        }
        server = ::accept(listener, nullptr, nullptr);
        listen_port = port_of(listener);
        client_port = port_of(client);
    }
    ~LoopbackPair() {
        for (const int fd : {listener, client, server}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    static std::uint16_t port_of(int fd) {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                                   : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    }
};

}  // namespace testing_support

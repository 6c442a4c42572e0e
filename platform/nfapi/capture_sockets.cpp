#include "platform/nfapi/capture_sockets.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/probe_clock/probe_clock.h"

namespace nfapi::capture {

namespace {

std::string failure(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

int fail(int fd, const char* what, std::string* error) {
    if (error) {
        *error = failure(what);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return -1;
}

bool set_transparent(int fd, bool v4) {
    const int on = 1;
    return v4 ? ::setsockopt(fd, SOL_IP, IP_TRANSPARENT, &on, sizeof(on)) == 0
              : ::setsockopt(fd, SOL_IPV6, IPV6_TRANSPARENT, &on, sizeof(on)) == 0;
}

}  // namespace

detail::SocketAddress loopback(bool v4, std::uint16_t port) {
    detail::SocketAddress address;
    if (v4) {
        auto* in = reinterpret_cast<sockaddr_in*>(&address.storage);
        in->sin_family = AF_INET;
        in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        in->sin_port = htons(port);
    } else {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&address.storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_addr = in6addr_loopback;
        in6->sin6_port = htons(port);
    }
    return address;
}

bool is_loopback(const detail::SocketAddress& address) {
    const auto bytes = address.address_bytes();
    if (address.is_v4()) {
        return bytes[0] == 127;
    }
    static const unsigned char v6_loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    static const unsigned char mapped_prefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(bytes.data(), v6_loopback, 16) == 0 ||
           (std::memcmp(bytes.data(), mapped_prefix, 12) == 0 && bytes[12] == 127);
}

detail::SocketAddress with_port(detail::SocketAddress address, std::uint16_t network_port) {
    if (address.is_v4()) {
        reinterpret_cast<sockaddr_in*>(&address.storage)->sin_port = network_port;
    } else {
        reinterpret_cast<sockaddr_in6*>(&address.storage)->sin6_port = network_port;
    }
    return address;
}

bool set_mark(int fd, std::uint32_t mark) {
    return ::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof(mark)) == 0;
}

bool bind_to_process_port(int fd, const detail::SocketAddress& process) {
    // From the kernel's uapi (linux/in.h), which the C library's headers do not carry.
    constexpr int LocalPortRange = 51;
    const int on = 1;
    const std::uint32_t port = ntohs(process.port());
    const std::uint32_t range = port | (port << 16);
    const auto address = with_port(process, 0);
    return ::setsockopt(fd, SOL_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof(on)) == 0 &&
           ::setsockopt(fd, SOL_IP, LocalPortRange, &range, sizeof(range)) == 0 &&
           ::bind(fd, address.get(), address.length()) == 0;
}

int open_listener(bool tcp, bool v4, std::uint16_t port, std::uint32_t mark, std::string* error) {
    const int fd =
        ::socket(v4 ? AF_INET : AF_INET6, (tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return fail(fd, "cannot make a listener", error);
    }
    const int on = 1;
    if (!set_transparent(fd, v4) || !set_mark(fd, mark)) {
        return fail(fd, "cannot make a listener transparent", error);
    }
    if (!v4 && ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof(on)) != 0) {
        return fail(fd, "cannot make an IPv6 listener", error);
    }
    if (!tcp && (v4 ? ::setsockopt(fd, SOL_IP, IP_RECVORIGDSTADDR, &on, sizeof(on))
                    : ::setsockopt(fd, SOL_IPV6, IPV6_RECVORIGDSTADDR, &on, sizeof(on))) != 0) {
        return fail(fd, "cannot read original destinations", error);
    }
    const auto address = loopback(v4, port);
    if (::bind(fd, address.get(), address.length()) != 0) {
        return fail(fd, "cannot bind a listener", error);
    }
    if (tcp && ::listen(fd, SOMAXCONN) != 0) {
        return fail(fd, "cannot listen", error);
    }
    return fd;
}

std::uint16_t bound_port(int fd) {
    sockaddr_storage bound{};
    socklen_t length = sizeof(bound);
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        return 0;
    }
    return ntohs(detail::SocketAddress::from_system(reinterpret_cast<sockaddr*>(&bound), length).port());
}

int open_udp(const detail::SocketAddress& address, bool transparent, std::uint32_t mark, std::string* error) {
    const int fd = ::socket(address.storage.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return fail(fd, "cannot make a UDP socket", error);
    }
    const int on = 1;
    if (!set_mark(fd, mark) ||
        (transparent && (!set_transparent(fd, address.is_v4()) ||
                         ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0))) {
        return fail(fd, "cannot set up a UDP socket", error);
    }
    if (!address.is_v4() && ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof(on)) != 0) {
        return fail(fd, "cannot set up an IPv6 UDP socket", error);
    }
    if (::bind(fd, address.get(), address.length()) != 0) {
        return fail(fd, "cannot bind a UDP socket", error);
    }
    return fd;
}

std::optional<ReceivedDatagram> receive_datagram(int fd, char* buffer, std::size_t size) {
    sockaddr_storage from{};
    probe_clock::ReceivedMessage message(buffer, size, from);
    const ssize_t length = message.receive(fd, MSG_DONTWAIT);
    if (length < 0) {
        return std::nullopt;
    }
    ReceivedDatagram datagram;
    datagram.source =
        detail::SocketAddress::from_system(reinterpret_cast<sockaddr*>(&from), message.fromLength());
    datagram.length = static_cast<std::size_t>(length);
    message.forEachControl([&](const cmsghdr& header) {
        const bool v4 = header.cmsg_level == SOL_IP && header.cmsg_type == IP_ORIGDSTADDR;
        const bool v6 = header.cmsg_level == SOL_IPV6 && header.cmsg_type == IPV6_ORIGDSTADDR;
        const std::size_t needed = v4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        if ((v4 || v6) && header.cmsg_len >= CMSG_LEN(needed)) {
            datagram.original_destination = detail::SocketAddress::from_system(
                reinterpret_cast<const sockaddr*>(CMSG_DATA(&header)), static_cast<socklen_t>(needed));
        }
    });
    return datagram;
}

}  // namespace nfapi::capture

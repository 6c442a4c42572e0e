#include "tests/support/delayed_tcp_acceptor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "tests/support/delayed_call.h"

namespace testing_support {
namespace {

// With a backlog of 1 the system keeps two connections waiting to be
// accepted and drops further connection requests.
constexpr int Backlog = 1;
constexpr int Fillers = Backlog + 1;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("Test TCP peer: " + what + ": " + std::strerror(errno));
}

// The loopback address of the family (::1 or 127.0.0.1) with the port.
struct Loopback {
    sockaddr_storage storage{};
    socklen_t length = 0;
    sockaddr* get() { return reinterpret_cast<sockaddr*>(&storage); }
};

Loopback loopback(std::uint16_t port, bool ipv6) {
    Loopback address;
    if (ipv6) {
        auto& in6 = reinterpret_cast<sockaddr_in6&>(address.storage);
        in6.sin6_family = AF_INET6;
        in6.sin6_addr = in6addr_loopback;
        in6.sin6_port = htons(port);
        address.length = sizeof(sockaddr_in6);
    } else {
        auto& in4 = reinterpret_cast<sockaddr_in&>(address.storage);
        in4.sin_family = AF_INET;
        in4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        in4.sin_port = htons(port);
        address.length = sizeof(sockaddr_in);
    }
    return address;
}

// A loopback TCP socket bound to a port of the system's choosing.
int boundSocket(std::uint16_t& port, bool ipv6) {
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        fail("socket");
    }
    auto address = loopback(0, ipv6);
    socklen_t length = address.length;
    if (::bind(fd, address.get(), address.length) != 0 || ::getsockname(fd, address.get(), &length) != 0) {
        ::close(fd);
        fail("bind");
    }
    port = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6&>(address.storage).sin6_port
                      : reinterpret_cast<sockaddr_in&>(address.storage).sin_port);
    return fd;
}

// For a listening socket the system reports the length of its accept queue in tcpi_unacked.
void waitUntilQueued(int listener, unsigned count) {
    for (int attempt = 0; attempt < 5000; ++attempt) {
        tcp_info info{};
        socklen_t length = sizeof(info);
        if (::getsockopt(listener, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) {
            fail("reading the accept queue");
        }
        if (info.tcpi_unacked >= count) {
            return;
        }
        ::usleep(1000);
    }
    throw std::runtime_error("Test TCP peer: the accept queue did not fill");
}

}  // namespace

DelayedTcpAcceptor::DelayedTcpAcceptor(std::optional<std::chrono::milliseconds> delay, bool ipv6) {
    listener_ = boundSocket(port_, ipv6);
    if (::listen(listener_, Backlog) != 0) {
        fail("listen");
    }
    auto address = loopback(port_, ipv6);
    for (int i = 0; i < Fillers; ++i) {
        const int filler = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (filler < 0 || ::connect(filler, address.get(), address.length) != 0) {
            fail("filling the accept queue");
        }
        fillers_.push_back(filler);
        waitUntilQueued(listener_, static_cast<unsigned>(i + 1));
    }
    if (delay) {
        callAfterAtLeast(this, *delay, [this] { drain(); });
    }
}

DelayedTcpAcceptor::~DelayedTcpAcceptor() {
    notifier_.reset();
    for (const int fd : fillers_) {
        ::close(fd);
    }
    ::close(listener_);
}

void DelayedTcpAcceptor::drain() {
    for (int i = 0; i < Fillers; ++i) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
        }
    }
    notifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &DelayedTcpAcceptor::acceptPending);
}

void DelayedTcpAcceptor::acceptPending() {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
        ++accepted_;
        ::close(fd);
    }
}

RefusingTcpPort::RefusingTcpPort(bool ipv6) {
    fd_ = boundSocket(port_, ipv6);
}

RefusingTcpPort::~RefusingTcpPort() {
    ::close(fd_);
}

}  // namespace testing_support

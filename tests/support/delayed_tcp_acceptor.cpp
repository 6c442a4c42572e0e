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

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// A loopback TCP socket bound to a port of the system's choosing.
int boundSocket(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        fail("socket");
    }
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        fail("bind");
    }
    port = ntohs(address.sin_port);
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

DelayedTcpAcceptor::DelayedTcpAcceptor(std::optional<std::chrono::milliseconds> delay) {
    listener_ = boundSocket(port_);
    if (::listen(listener_, Backlog) != 0) {
        fail("listen");
    }
    const sockaddr_in address = loopback(port_);
    for (int i = 0; i < Fillers; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (filler < 0 ||
            ::connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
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

RefusingTcpPort::RefusingTcpPort() {
    fd_ = boundSocket(port_);
}

RefusingTcpPort::~RefusingTcpPort() {
    ::close(fd_);
}

}  // namespace testing_support

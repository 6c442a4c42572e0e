/*
 * Serves test clients with endless downloads and counts what they upload, over TCP and UDP on one
 * port number. One thread accepts connections and starts another for each, and one more reads
 * datagrams. They share a stop flag that they look at between short waits, and the destructor
 * relies on this to end them in order.
 */
#include "tests/support/bulk_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

namespace {

sockaddr_in address_of(const std::string& address, std::uint16_t port) {
    sockaddr_in socket_address{};
    socket_address.sin_family = AF_INET;
    socket_address.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &socket_address.sin_addr) != 1) {
        throw std::runtime_error("not an IPv4 address: " + address);
    }
    return socket_address;
}

int bound_socket(int type, const sockaddr_in& where) {
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    // Lets a later peer bind a fixed port again while old connections to it are still in
    // TIME_WAIT.
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof(where)) != 0) {
        throw std::runtime_error("the bulk peer cannot bind");
    }
    return fd;
}

// Waits for the descriptor to be readable; false once the peer stops.
bool readable(int fd, const std::atomic<bool>& stopping) {
    pollfd wait{fd, POLLIN, 0};
    while (!stopping.load()) {
        // Wakes every 50 ms to look at the stop flag, so a quiet descriptor delays the shutdown by
        // about that much.
        if (::poll(&wait, 1, 50) > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

BulkPeer::BulkPeer(const std::string& address, std::uint16_t port) {
    listener_ = bound_socket(SOCK_STREAM, address_of(address, port));
    sockaddr_in bound{};
    socklen_t length = sizeof(bound);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &length);
    // With port 0 the system has picked one by now; the UDP socket is then bound to the same
    // number.
    port_ = ntohs(bound.sin_port);
    ::listen(listener_, 64);
    udp_ = bound_socket(SOCK_DGRAM, address_of(address, port_));
    acceptor_ = std::thread([this] { accept_loop(); });
    datagrams_ = std::thread([this] { receive_datagrams(); });
}

BulkPeer::~BulkPeer() {
    stopping_.store(true);
    // With the acceptor gone, no connection or server can be added. Shutting the sockets down then
    // frees servers blocked in a send. Descriptors are closed only after the joins, so no thread
    // uses a number that has been given out again.
    acceptor_.join();
    datagrams_.join();
    {
        std::lock_guard lock(mutex_);
        for (const int fd : connections_) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    for (std::thread& server : servers_) {
        server.join();
    }
    for (const int fd : connections_) {
        ::close(fd);
    }
    ::close(listener_);
    ::close(udp_);
}

void BulkPeer::accept_loop() {
    while (readable(listener_, stopping_)) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        std::lock_guard lock(mutex_);
        connections_.push_back(fd);
        servers_.emplace_back([this, fd] { serve(fd); });
    }
}

void BulkPeer::serve(int fd) {
    char mode = 0;
    // The mode byte is read on its own and not counted: a U followed by 1000 bytes adds 1000.
    if (!readable(fd, stopping_) || ::recv(fd, &mode, 1, 0) != 1) {
        return;
    }
    std::vector<char> buffer(64 * 1024, 'x');
    while (!stopping_.load()) {
        if (mode == Download) {
            // Blocks while the client does not read. If the client has gone, MSG_NOSIGNAL turns
            // the SIGPIPE, which would end the test program, into an error.
            if (::send(fd, buffer.data(), buffer.size(), MSG_NOSIGNAL) < 0) {
                return;
            }
        } else {
            if (!readable(fd, stopping_)) {
                return;
            }
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n <= 0) {
                return;
            }
            uploaded_ += static_cast<std::uint64_t>(n);
        }
    }
}

void BulkPeer::receive_datagrams() {
    // Larger than any UDP payload over IPv4, so no datagram is cut short in the count.
    std::vector<char> buffer(65536);
    while (readable(udp_, stopping_)) {
        const ssize_t n = ::recv(udp_, buffer.data(), buffer.size(), 0);
        if (n > 0) {
            datagram_bytes_ += static_cast<std::uint64_t>(n);
        }
    }
}

}  // namespace testing_support

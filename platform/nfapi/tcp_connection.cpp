/*
 * Carries one outgoing TCP connection of a simulated process over a real socket bound to the
 * loopback address. connect asks the kit's rules first, may then offer the connection to the event
 * handler, which can block it or change the remote address, and connects the socket after that.
 * send and receive ask the kit's flow controls for an allowance under the connection's id and show
 * the bytes that passed as IP packets. Closing, aborting and destruction all end in
 * closed_by_process, which acts once and tells the handler only about connections it was offered.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/nfapi/kit.h"
#include "platform/nfapi/simulation.h"

namespace nfapi::simulation {

namespace {

constexpr int Tcp = 6;
constexpr int ConnectTimeoutMs = 10000;

using TcpEndpoint = boost::asio::ip::tcp::endpoint;
using detail::from_endpoint;

// The family has to match the remote's for bind to accept it, and port 0 lets the system pick a
// free one.
detail::SocketAddress loopback_of(const detail::SocketAddress& remote) {
    const auto loopback = remote.is_v4() ? boost::asio::ip::address(boost::asio::ip::address_v4::loopback())
                                         : boost::asio::ip::address(boost::asio::ip::address_v6::loopback());
    return from_endpoint(TcpEndpoint{loopback, 0});
}

// A non-blocking connect awaited with a time-out, then back to blocking.
bool connect_with_timeout(int fd, const detail::SocketAddress& target) {
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    bool connected = ::connect(fd, target.get(), target.length()) == 0;
    // EINPROGRESS means the handshake is still under way; any other error is a final failure and
    // is not waited for.
    if (!connected && errno == EINPROGRESS) {
        pollfd wait{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof(error);
        // A refused connection wakes poll just as an established one does, so SO_ERROR has to tell
        // the two apart.
        connected = ::poll(&wait, 1, ConnectTimeoutMs) == 1 &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    ::fcntl(fd, F_SETFL, flags);
    return connected;
}

}  // namespace

std::shared_ptr<TcpConnection> TcpConnection::connect(const Process& process,
                                                      const boost::asio::ip::tcp::endpoint& remote_endpoint) {
    std::shared_ptr<TcpConnection> connection(new TcpConnection);
    detail::Kit& kit = detail::Kit::instance();
    const detail::SocketAddress remote = from_endpoint(remote_endpoint);
    const detail::SocketAddress bind_to = loopback_of(remote);
    connection->fd_ = ::socket(remote.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage bound{};
    socklen_t bound_length = sizeof(bound);
    // Binding before connecting fixes the local port early, so that the rules and the handler can
    // be given the local address while the connection is still undecided.
    if (connection->fd_ < 0 || ::bind(connection->fd_, bind_to.get(), bind_to.length()) != 0 ||
        ::getsockname(connection->fd_, reinterpret_cast<sockaddr*>(&bound), &bound_length) != 0) {
        return connection;  // Failed
    }
    const auto local = detail::SocketAddress::from_system(reinterpret_cast<sockaddr*>(&bound), bound_length);
    connection->local_ = local;
    connection->target_ = remote;
    connection->id_ = kit.next_endpoint_id();
    connection->path_ = process.path;
    kit.remember_process(process.pid, process.path);

    NF_TCP_CONN_INFO& info = connection->info_;
    info.processId = process.pid;
    info.direction = DirectionOut;
    info.ip_family = remote.ip_family();
    local.to_record(info.localAddress);
    remote.to_record(info.remoteAddress);
    // When no rule matches, the connection is allowed.
    const auto flags =
        kit.match({Tcp, DirectionOut, &local, &remote, &process.path}, false).value_or(NF_ALLOW);
    // A connection blocked by a rule was never offered, so the handler hears nothing of it; its
    // socket stays open until close or the destructor.
    if (flags & NF_BLOCK) {
        connection->state_ = State::Blocked;
        return connection;
    }
    if (flags & NF_INDICATE_CONNECT_REQUESTS) {
        kit.add_tcp(connection->id_);
        // The callback writes offered_ and info through references, and the code below reads both,
        // so it has to have run by the time dispatch returns.
        kit.dispatch(
            connection->id_,
            [&](NF_EventHandler* handler) {
                if (handler) {
                    connection->offered_ = true;
                    handler->tcpConnectRequest(connection->id_, &info);
                }
            },
            true);
        // Without a handler nobody was told of the id, so its registration is taken back and no
        // tcpClosed will follow.
        if (!connection->offered_) {
            kit.remove_tcp(connection->id_);
        }
    }
    // The handler may have rewritten the remote address in info, so the target is read back from
    // there; untouched, it is still the address the process asked for.
    const auto target = detail::SocketAddress::from_record(info.remoteAddress, info.ip_family);
    connection->target_ = target;
    if (info.filteringFlag & NF_BLOCK) {
        connection->state_ = State::Blocked;
    } else if (connect_with_timeout(connection->fd_, target)) {
        connection->state_ = State::Connected;
    }
    if (connection->offered_ && connection->state_ == State::Connected) {
        kit.dispatch(
            connection->id_,
            [&](NF_EventHandler* handler) {
                if (handler) {
                    handler->tcpConnected(connection->id_, &info);
                }
            },
            true);
    } else if (connection->state_ != State::Connected) {
        // Blocked by the handler or failed to connect: the socket is closed now, and an offered
        // connection gets tcpClosed without a tcpConnected before it.
        connection->closed_by_process(false);
    }
    return connection;
}

TcpConnection::~TcpConnection() {
    close();
}

boost::asio::ip::tcp::endpoint TcpConnection::local_endpoint() const {
    return detail::to_endpoint<TcpEndpoint>(local_);
}

// This is the address after any change by the handler, which can differ from the one passed to
// connect.
boost::asio::ip::tcp::endpoint TcpConnection::connected_to() const {
    return detail::to_endpoint<TcpEndpoint>(target_);
}

bool TcpConnection::send(std::span<const std::uint8_t> data) {
    if (state_ != State::Connected || fd_ < 0) {
        return false;
    }
    detail::Kit& kit = detail::Kit::instance();
    std::size_t sent = 0;
    while (sent < data.size()) {
        std::chrono::nanoseconds wait{0};
        // The grant may be smaller than what is left. With 5000 bytes to send and 2000 granted,
        // the first 2000 go out and the next round asks for 3000; a grant of 0 sets how long to
        // wait before asking again.
        const std::size_t allowed = kit.flow_controls().take(id_, true, false, data.size() - sent, wait);
        if (allowed == 0) {
            std::this_thread::sleep_for(wait);
            continue;
        }
        // The socket may take less than it is offered, so this repeats until the whole grant is
        // written; an interrupted call counts as 0 bytes. MSG_NOSIGNAL turns a broken connection
        // into an error instead of a SIGPIPE. A false result does not mean that nothing was sent,
        // as earlier pieces may have gone out.
        for (std::size_t written = 0; written < allowed;) {
            const ssize_t n = ::send(fd_, data.data() + sent + written, allowed - written, MSG_NOSIGNAL);
            if (n < 0 && errno != EINTR) {
                return false;
            }
            written += n < 0 ? 0 : static_cast<std::size_t>(n);
        }
        kit.show_ip_packet(id_, true, Tcp, local_, target_, data.data() + sent, allowed);
        sent += allowed;
    }
    return true;
}

TcpConnection::Read TcpConnection::receive(std::size_t max, Milliseconds timeout) {
    Read read;
    if (state_ != State::Connected || fd_ < 0) {
        read.status = ReadStatus::Closed;
        return read;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // held_ keeps bytes that were read but not yet allowed through, also between calls, and the
    // socket is not read again until they are used up.
    if (held_.empty()) {
        pollfd wait{fd_, POLLIN, 0};
        if (::poll(&wait, 1, static_cast<int>(timeout.count())) <= 0) {
            return read;  // Timeout
        }
        // What waits here is not read from the socket, so a sender over the rate feels it as a full window.
        held_.resize(max);
        const ssize_t n = ::recv(fd_, held_.data(), max, 0);
        held_.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
        if (n <= 0) {
            read.status = n == 0 ? ReadStatus::Closed : ReadStatus::Reset;
            return read;
        }
    }
    detail::Kit& kit = detail::Kit::instance();
    while (true) {
        std::chrono::nanoseconds wait{0};
        // held_ can be longer than max when an earlier call read with a larger one.
        const std::size_t allowed =
            kit.flow_controls().take(id_, true, true, std::min(max, held_.size()), wait);
        if (allowed != 0) {
            read.data.assign(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(allowed));
            held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(allowed));
            read.status = ReadStatus::Data;
            kit.show_ip_packet(id_, false, Tcp, local_, target_, read.data.data(), read.data.size());
            return read;
        }
        // The bytes stay in held_ for the next call. With a time-out of 100 ms, 30 ms gone and a
        // wait of 90 ms, the sum of 120 is too late, so it sleeps the remaining 70 and reports a
        // time-out.
        if (std::chrono::steady_clock::now() + wait > deadline) {
            std::this_thread::sleep_until(deadline);
            return read;  // Timeout
        }
        std::this_thread::sleep_for(wait);
    }
}

void TcpConnection::shutdown_send() {
    if (fd_ >= 0) {
        ::shutdown(fd_, SHUT_WR);
    }
}

void TcpConnection::close() {
    closed_by_process(false);
}

void TcpConnection::abort() {
    closed_by_process(true);
}

void TcpConnection::closed_by_process(bool reset) {
    if (fd_ < 0) {
        return;
    }
    if (reset) {
        // Lingering for zero seconds makes close drop unsent data and reset the connection instead
        // of finishing it in order.
        const linger hard{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
    }
    ::close(fd_);
    // Cleared before the handler is called, so that a further close, from the handler or the
    // destructor, returns at once and tcpClosed is not repeated.
    fd_ = -1;
    if (!offered_) {
        return;
    }
    detail::Kit& kit = detail::Kit::instance();
    kit.remove_tcp(id_);
    // The callback uses this, and the destructor also comes through here, so it must not run after
    // dispatch has returned.
    kit.dispatch(
        id_,
        [this](NF_EventHandler* handler) {
            if (handler) {
                handler->tcpClosed(id_, &info_);
            }
        },
        true);
}

}  // namespace nfapi::simulation

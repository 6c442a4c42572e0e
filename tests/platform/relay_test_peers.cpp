/*
 * Network peers for relay tests. EchoServers answers TCP and UDP on a thread of its own, through
 * handlers that start their own successors, so a test can send and receive with blocking calls
 * meanwhile. TcpPeer and read_for run on the caller's thread instead and poll the socket before
 * each call, so that a silent relay ends in a timeout and not in a hanging test.
 */
#include "tests/platform/relay_test_peers.h"

#include <poll.h>

#include <array>
#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <vector>

namespace testing_support {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;

namespace {

const auto kLoopback = asio::ip::make_address("127.0.0.1");

// Waits until the socket can be read; false when the deadline passed first.
bool readable(int descriptor, std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Must come before poll, which takes a negative timeout as endless. The cast drops fractions,
    // so less than one millisecond left already counts as passed.
    if (left.count() <= 0) {
        return false;
    }
    pollfd entry{descriptor, POLLIN, 0};
    // Zero means timeout and a negative result means that poll failed; both give false.
    return ::poll(&entry, 1, static_cast<int>(left.count())) > 0;
}

// Echoes one connection. Each pending handler holds a shared_ptr to the object, so it lives as
// long as an operation is outstanding and closes its socket when the last handler ends. It must be
// owned by a shared_ptr before read() is called.
class TcpEcho : public std::enable_shared_from_this<TcpEcho> {
public:
    explicit TcpEcho(tcp::socket socket) : socket_(std::move(socket)), buffer_(16384) {}

    void read() {
        socket_.async_read_some(asio::buffer(buffer_),
                                [self = shared_from_this()](boost::system::error_code ec, std::size_t size) {
                                    // The peer has finished sending. Reading resumes only after a
                                    // complete write, so everything received has been sent back by
                                    // now, and closing the sending side passes the end on.
                                    if (ec == asio::error::eof) {
                                        boost::system::error_code ignored;
                                        self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
                                        return;
                                    }
                                    if (ec) {
                                        return;
                                    }
                                    asio::async_write(self->socket_, asio::buffer(self->buffer_.data(), size),
                                                      [self](boost::system::error_code ec, std::size_t) {
                                                          if (!ec) {
                                                              // Started only now because the next read reuses the
                                                              // buffer that was being written.
                                                              self->read();
                                                          }
                                                      });
                                });
    }

private:
    tcp::socket socket_;
    std::vector<char> buffer_;
};

// Accepts one connection and then calls itself for the next, until an error ends the chain. The
// acceptor is held by reference and must outlive the pending handler.
void accept_echo(tcp::acceptor& acceptor) {
    acceptor.async_accept([&acceptor](boost::system::error_code ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        std::make_shared<TcpEcho>(std::move(socket))->read();
        accept_echo(acceptor);
    });
}

// Shared with the pending receive, which writes to both members after the starting function has
// returned. The buffer is larger than the largest UDP payload, so no datagram is cut.
struct UdpEchoState {
    std::array<char, 65536> buffer{};
    udp::endpoint sender;
};

void echo_datagrams(udp::socket& socket, std::shared_ptr<UdpEchoState> state) {
    socket.async_receive_from(asio::buffer(state->buffer), state->sender,
                              [&socket, state](boost::system::error_code ec, std::size_t size) {
                                  if (ec == asio::error::operation_aborted) {
                                      return;
                                  }
                                  if (!ec) {
                                      boost::system::error_code ignored;
                                      // Sent synchronously, so buffer and sender are free again
                                      // before the next receive overwrites them. A failed send is
                                      // ignored, as UDP may lose datagrams anyway.
                                      socket.send_to(asio::buffer(state->buffer.data(), size), state->sender,
                                                     0, ignored);
                                  }
                                  echo_datagrams(socket, state);
                              });
}

}  // namespace

EchoServers::EchoServers(const asio::ip::address& address) {
    // Port 0 lets the system choose a free port; the real number is read back for the tests to
    // connect to.
    acceptor_.emplace(context_, tcp::endpoint(address, 0));
    tcp_port_ = acceptor_->local_endpoint().port();
    udp_.emplace(context_, udp::endpoint(address, 0));
    udp_port_ = udp_->local_endpoint().port();
    // Both operations are queued before the thread starts, because run() returns at once when the
    // context has no work.
    accept_echo(*acceptor_);
    echo_datagrams(*udp_, std::make_shared<UdpEchoState>());
    thread_ = std::thread([this] { context_.run(); });
}

EchoServers::~EchoServers() {
    asio::post(context_, [this] { context_.stop(); });
    // Waits until no handler can run any more before the members they use are destroyed.
    thread_.join();
}

TcpPeer::TcpPeer() : acceptor_(context_, tcp::endpoint(kLoopback, 0)) {
    // A connection can vanish between poll and accept. A blocking accept would then wait past the
    // deadline, while this one returns an error and the loop polls again.
    acceptor_.non_blocking(true);
}

std::optional<tcp::socket> TcpPeer::accept(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (readable(acceptor_.native_handle(), deadline)) {
        boost::system::error_code ec;
        // Tied to the context of this peer, so the peer has to outlive the socket it returns.
        tcp::socket socket(context_);
        acceptor_.accept(socket, ec);
        if (!ec) {
            socket.non_blocking(false);
            return socket;
        }
    }
    return std::nullopt;
}

// Returns whatever arrived, with the error that ended the reading, if any. It may hold more than
// wanted, since one read takes all that fits the buffer; with wanted at 0 it returns at once.
ReadResult read_for(tcp::socket& socket, std::size_t wanted, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    ReadResult result;
    std::vector<char> buffer(65536);
    while (result.bytes.size() < wanted) {
        if (!readable(socket.native_handle(), deadline)) {
            result.error = asio::error::timed_out;
            break;
        }
        const auto size = socket.read_some(asio::buffer(buffer), result.error);
        // Bytes are added before the error is looked at, so an end of stream leaves the earlier
        // data in the result.
        result.bytes.append(buffer.data(), size);
        if (result.error) {
            break;
        }
    }
    return result;
}

}  // namespace testing_support

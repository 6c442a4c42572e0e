#include "platform/libmorvane/tcp_bridge_pool.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <fmt/format.h>
#include <algorithm>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "platform/libmorvane/bridge_pinger.h"
#include "platform/libmorvane/c_api.h"

namespace libmorvane::detail {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr std::size_t kReadBufferSize = 64 * 1024;
constexpr std::size_t kMaxGather = 64;

}  // namespace

TcpBridgePool::TcpBridgePool(std::shared_ptr<asio::io_context> io_context, CreateConnectionArgs args,
                             PoolRoute route, PoolTimings timings)
    : RoutedPool(std::move(io_context), std::move(args), std::move(route), timings),
      socket_(*io_context_),
      handshake_timer_(*io_context_),
      resume_timer_(*io_context_),
      read_buffer_(kReadBufferSize) {}

int TcpBridgePool::start(const char* data, std::size_t size) {
    if (is_closed()) {
        return MORVANE_ERROR_CLOSED;
    }
    if (!begin_start()) {
        return MORVANE_ERROR_ALREADY_STARTED;
    }
    if (size > 0) {
        queue_.emplace_back(data, data + size);
        queued_bytes_ = size;
        socket_record_->bytes_sent += size;
    }
    handshake_timer_.expires_after(timings_.handshake_timeout);
    handshake_timer_.async_wait([this, self = shared_from_this()](boost::system::error_code ec) {
        if (!ec && !is_open()) {
            reject("The bridge did not answer the greeting in time");
        }
    });
    if (route_.local_address) {
        // A multi-internet adapter: the connection leaves from its address, so through it.
        const tcp::endpoint local(*route_.local_address, 0);
        boost::system::error_code ec;
        socket_.open(local.protocol(), ec);
        if (!ec) {
            socket_.bind(local, ec);
        }
        if (ec) {
            asio::post(*io_context_, [this, self = shared_from_this(),
                                      reason = fmt::format("No socket for the bridge: {}", ec.message())] {
                reject(reason);
            });
            return MORVANE_OK;
        }
    }
    socket_.async_connect({route_.first_bridge, route_.tcp_port},
                          [this, self = shared_from_this()](boost::system::error_code ec) {
                              if (is_closed()) {
                                  return;
                              }
                              if (ec) {
                                  reject(fmt::format("The bridge cannot be reached: {}", ec.message()));
                                  return;
                              }
                              boost::system::error_code ignored;
                              socket_.set_option(tcp::no_delay(true), ignored);
                              greet();
                          });
    return MORVANE_OK;
}

void TcpBridgePool::greet() {
    asio::async_write(socket_, asio::buffer(route_.greeting),
                      [this, self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                          if (is_closed()) {
                              return;
                          }
                          if (ec) {
                              reject(fmt::format("The bridge cannot be greeted: {}", ec.message()));
                              return;
                          }
                          read_answer();
                      });
}

void TcpBridgePool::read_answer() {
    asio::async_read(
        socket_, asio::buffer(answer_),
        [this, self = shared_from_this()](boost::system::error_code ec, std::size_t) {
            if (is_closed()) {
                return;
            }
            const auto answer = ec ? std::nullopt : wire::decode_answer(answer_);
            if (!answer) {
                reject(ec ? fmt::format("The bridge did not answer the greeting: {}", ec.message())
                          : "The bridge's answer cannot be read");
                return;
            }
            if (answer->type != wire::ready) {
                reject(wire::refusal_text(answer->code));
                return;
            }
            handshake_timer_.cancel();
            boost::system::error_code ignored;
            socket_.non_blocking(true, ignored);
            opened();
            write_queue();
            upstream_drained();
            read_downstream();
        });
}

int TcpBridgePool::send_payload(const char* data, std::size_t size) {
    if (!is_started()) {
        return MORVANE_ERROR_NOT_STARTED;
    }
    if (is_closed() || fin_requested_) {
        return MORVANE_ERROR_CLOSED;
    }
    if (size == 0) {
        return MORVANE_OK;
    }
    if (queued_bytes_ + size > kQueueLimit) {
        return MORVANE_ERROR_BUFFER_FULL;
    }
    socket_record_->bytes_sent += size;
    std::size_t sent = 0;
    if (is_open() && !writing_ && queue_.empty()) {
        // The usual case: the socket takes everything at once and nothing is copied.
        boost::system::error_code ec;
        sent = socket_.write_some(asio::buffer(data, size), ec);
        if (ec && ec != asio::error::would_block && ec != asio::error::try_again) {
            finish(fmt::format("Cannot send to the bridge: {}", ec.message()));
            return MORVANE_ERROR_CLOSED;
        }
        if (sent == size) {
            return MORVANE_OK;
        }
    }
    queue_.emplace_back(data + sent, data + size);
    queued_bytes_ += size - sent;
    if (accepts_more_ && queued_bytes_ > kHighWatermark) {
        accepts_more_ = false;
        notify_buffer_state(false);
    }
    write_queue();
    return MORVANE_OK;
}

void TcpBridgePool::write_queue() {
    if (writing_ || queue_.empty() || !is_open()) {
        return;
    }
    writing_ = true;
    std::vector<asio::const_buffer> buffers;
    for (std::size_t i = 0; i < queue_.size() && i < kMaxGather; ++i) {
        buffers.emplace_back(asio::buffer(queue_[i]));
    }
    const auto count = buffers.size();
    asio::async_write(socket_, buffers,
                      [this, self = shared_from_this(), count](boost::system::error_code ec, std::size_t) {
                          writing_ = false;
                          if (is_closed()) {
                              return;
                          }
                          if (ec) {
                              finish(fmt::format("Cannot send to the bridge: {}", ec.message()));
                              return;
                          }
                          for (std::size_t i = 0; i < count; ++i) {
                              queued_bytes_ -= queue_.front().size();
                              queue_.pop_front();
                          }
                          upstream_drained();
                          write_queue();
                      });
}

void TcpBridgePool::upstream_drained() {
    if (!accepts_more_ && queued_bytes_ <= kLowWatermark) {
        accepts_more_ = true;
        notify_buffer_state(true);
    }
    if (!is_closed() && fin_requested_ && !fin_sent_ && queue_.empty() && !writing_) {
        shut_down_sending();
    }
}

void TcpBridgePool::send_tcp_fin() {
    if (is_closed() || fin_requested_) {
        return;
    }
    fin_requested_ = true;
    if (is_open()) {
        upstream_drained();
    }
}

void TcpBridgePool::shut_down_sending() {
    boost::system::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    fin_sent_ = true;
    check_finished();
}

void TcpBridgePool::send_tcp_rst() {
    if (is_closed()) {
        return;
    }
    boost::system::error_code ignored;
    socket_.set_option(asio::socket_base::linger(true, 0), ignored);
    finish("The application reset the connection");
}

void TcpBridgePool::read_downstream() {
    if (reading_ || fin_received_ || !is_open()) {
        return;
    }
    if (std::chrono::steady_clock::now() < suspended_until_) {
        resume_timer_.expires_at(suspended_until_);
        resume_timer_.async_wait([this, self = shared_from_this()](boost::system::error_code ec) {
            if (!ec) {
                read_downstream();
            }
        });
        return;
    }
    reading_ = true;
    socket_.async_read_some(asio::buffer(read_buffer_), [this, self = shared_from_this()](
                                                            boost::system::error_code ec, std::size_t size) {
        reading_ = false;
        if (is_closed()) {
            return;
        }
        if (ec == asio::error::eof) {
            fin_received_ = true;
            notify_fin();
            check_finished();
            return;
        }
        if (ec) {
            finish(ec == asio::error::connection_reset
                       ? std::string("The bridge reset the connection")
                       : fmt::format("Cannot receive from the bridge: {}", ec.message()));
            return;
        }
        socket_record_->bytes_received += size;
        notify_payload(read_buffer_.data(), size);
        read_downstream();
    });
}

void TcpBridgePool::suspend_downstream(int payloads_waiting) {
    if (payloads_waiting <= 0 || is_closed()) {
        return;
    }
    // The receiver does not say when it has caught up: pause about a millisecond per waiting payload.
    const auto pause = std::chrono::milliseconds(std::clamp(payloads_waiting, 1, 50));
    suspended_until_ = std::max(suspended_until_, std::chrono::steady_clock::now() + pause);
}

void TcpBridgePool::check_finished() {
    if (fin_sent_ && fin_received_) {
        finish("Both sides finished the connection");
    }
}

void TcpBridgePool::measure_round_trip() {
    // The bridge's own echo, as the UDP pools and the route pings measure it. The kernel's estimate
    // of the TCP leg ends at the bridge's socket and misses the time the bridge itself takes (where
    // the local service's bridges make their latency): a bridge adding 40 ms read 0 to 8 ms on TCP
    // and 40 on UDP, and a session's figures averaged the two.
    if (route_.udp_port != 0) {
        if (!pinger_) {
            pinger_ = std::make_shared<BridgePinger>(*io_context_);
        }
        pinger_->ping({route_.first_bridge, route_.udp_port}, timings_.ping_interval,
                      [this, self = shared_from_this()](std::optional<std::chrono::microseconds> round_trip) {
                          if (round_trip) {
                              report_round_trip(to_ping(*round_trip));
                          }
                      });
        return;
    }
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(socket_.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &length) == 0) {
        report_round_trip(to_ping(std::chrono::microseconds(info.tcpi_rtt)));
    }
}

void TcpBridgePool::close_transport() {
    handshake_timer_.cancel();
    resume_timer_.cancel();
    if (pinger_) {
        pinger_->close();
    }
    boost::system::error_code ignored;
    socket_.close(ignored);
}

}  // namespace libmorvane::detail

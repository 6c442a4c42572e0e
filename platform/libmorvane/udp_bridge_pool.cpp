#include "platform/libmorvane/udp_bridge_pool.h"

#include <fmt/format.h>

#include <array>
#include <boost/asio/post.hpp>
#include <cstring>

#include "platform/libmorvane/c_api.h"

namespace libmorvane::detail {

namespace asio = boost::asio;
using asio::ip::udp;

namespace {

constexpr auto kGreetingRepeat = std::chrono::milliseconds(250);
constexpr std::size_t kPingsRemembered = 16;

bool no_room(const boost::system::error_code& ec) {
    return ec == asio::error::would_block || ec == asio::error::try_again ||
           ec == asio::error::no_buffer_space;
}

}  // namespace

UdpBridgePool::UdpBridgePool(std::shared_ptr<asio::io_context> io_context, CreateConnectionArgs args,
                             PoolRoute route, PoolTimings timings)
    : RoutedPool(std::move(io_context), std::move(args), std::move(route), timings),
      socket_(*io_context_),
      greeting_timer_(*io_context_),
      idle_timer_(*io_context_),
      receive_buffer_(65536) {}

int UdpBridgePool::start(const char* data, std::size_t size) {
    if (size > wire::kMaxDatagram) {
        return MORVANE_ERROR_INVALID_ARGUMENT;
    }
    if (is_closed()) {
        return MORVANE_ERROR_CLOSED;
    }
    if (!begin_start()) {
        return MORVANE_ERROR_ALREADY_STARTED;
    }
    boost::system::error_code ec;
    const udp::endpoint bridge(route_.first_bridge, route_.udp_port);
    socket_.open(bridge.protocol(), ec);
    if (!ec && route_.local_address) {
        socket_.bind(udp::endpoint(*route_.local_address, 0), ec);
    }
    if (!ec) {
        socket_.connect(bridge, ec);
    }
    if (!ec) {
        socket_.non_blocking(true, ec);
    }
    if (!ec) {
        // From now on the socket keeps each datagram's kernel stamp: a pong's round trip ends
        // there, not when this thread gets round to it.
        probe_clock::lastReceiveStamp(socket_.native_handle());
    }
    if (ec) {
        asio::post(*io_context_,
                   [this, self = shared_from_this(),
                    reason = fmt::format("No socket for the bridge: {}", ec.message())] { reject(reason); });
        return MORVANE_OK;
    }
    if (size > 0) {
        queue_frame(wire::frame_data, data, size);
        socket_record_->bytes_sent += size;
    }
    receive();
    greet(std::chrono::steady_clock::now() + timings_.handshake_timeout);
    return MORVANE_OK;
}

void UdpBridgePool::greet(std::chrono::steady_clock::time_point deadline) {
    if (std::chrono::steady_clock::now() >= deadline) {
        reject("The bridge did not answer the greeting in time");
        return;
    }
    boost::system::error_code ignored;
    socket_.send(asio::buffer(route_.greeting), 0, ignored);
    greeting_timer_.expires_after(kGreetingRepeat);
    greeting_timer_.async_wait([this, self = shared_from_this(), deadline](boost::system::error_code ec) {
        if (!ec && !is_open() && !is_closed()) {
            greet(deadline);
        }
    });
}

void UdpBridgePool::receive() {
    socket_.async_receive(asio::buffer(receive_buffer_),
                          [this, self = shared_from_this()](boost::system::error_code ec, std::size_t size) {
                              if (is_closed() || ec == asio::error::operation_aborted) {
                                  return;
                              }
                              if (ec == asio::error::connection_refused) {
                                  // The bridge's port is closed; the route cannot carry the flow.
                                  reject("The bridge cannot be reached");
                                  return;
                              }
                              if (ec) {
                                  finish(fmt::format("Cannot receive from the bridge: {}", ec.message()));
                                  return;
                              }
                              if (wire::is_message({receive_buffer_.data(), size})) {
                                  handle_message(size);
                              } else {
                                  handle_frame(size);
                              }
                              if (!is_closed()) {
                                  receive();
                              }
                          });
}

void UdpBridgePool::handle_message(std::size_t size) {
    const auto answer = wire::decode_answer({receive_buffer_.data(), size});
    if (!answer || is_open()) {
        return;
    }
    if (answer->type != wire::ready) {
        reject(wire::refusal_text(answer->code));
        return;
    }
    session_ = answer->session;
    greeting_timer_.cancel();
    for (auto& frame : queue_) {
        wire::write_session(frame.data(), session_);
    }
    opened();
    flush();
    watch_idle(activity_);
}

void UdpBridgePool::handle_frame(std::size_t size) {
    const auto frame = wire::decode_frame({receive_buffer_.data(), size});
    if (!is_open() || !frame || frame->session != session_) {
        return;
    }
    const auto payload = frame->payload;
    switch (frame->type) {
        case wire::frame_data:
            socket_record_->bytes_received += payload.size();
            ++activity_;
            notify_payload(reinterpret_cast<const char*>(payload.data()), payload.size());
            break;
        case wire::frame_pong:
            if (payload.size() == sizeof(std::uint64_t)) {
                std::uint64_t sequence = 0;
                std::memcpy(&sequence, payload.data(), sizeof sequence);
                if (const auto sent = pings_in_flight_.find(sequence); sent != pings_in_flight_.end()) {
                    const auto round_trip = probe_clock::roundTrip(
                        sent->second, probe_clock::lastReceiveStamp(socket_.native_handle()));
                    pings_in_flight_.erase(sent);
                    report_round_trip(
                        to_ping(std::chrono::duration_cast<std::chrono::microseconds>(round_trip)));
                }
            }
            break;
        case wire::frame_close:
            finish("The bridge ended the session");
            break;
        default:
            break;
    }
}

int UdpBridgePool::send_payload(const char* data, std::size_t size) {
    if (!is_started()) {
        return MORVANE_ERROR_NOT_STARTED;
    }
    if (is_closed()) {
        return MORVANE_ERROR_CLOSED;
    }
    if (size > wire::kMaxDatagram) {
        return MORVANE_ERROR_INVALID_ARGUMENT;
    }
    if (is_open() && queue_.empty()) {
        std::array<std::uint8_t, wire::kFrameHeaderSize> header{};
        wire::write_frame_header(header.data(), wire::frame_data, session_);
        const std::array<asio::const_buffer, 2> frame{asio::buffer(header), asio::buffer(data, size)};
        boost::system::error_code ec;
        socket_.send(frame, 0, ec);
        if (!ec || !no_room(ec)) {
            // A datagram the network refuses is lost like any other; the receive side reports a dead route.
            socket_record_->bytes_sent += size;
            ++activity_;
            return MORVANE_OK;
        }
    }
    if (queue_.size() >= kQueueLimit) {
        return MORVANE_ERROR_BUFFER_FULL;
    }
    queue_frame(wire::frame_data, data, size);
    socket_record_->bytes_sent += size;
    ++activity_;
    flush();
    return MORVANE_OK;
}

void UdpBridgePool::queue_frame(wire::FrameType type, const char* data, std::size_t size) {
    auto& frame = queue_.emplace_back(wire::kFrameHeaderSize + size);
    wire::write_frame_header(frame.data(), type, session_);
    std::memcpy(frame.data() + wire::kFrameHeaderSize, data, size);
}

void UdpBridgePool::flush() {
    while (is_open() && !queue_.empty() && !waiting_for_room_) {
        boost::system::error_code ec;
        socket_.send(asio::buffer(queue_.front()), 0, ec);
        if (no_room(ec)) {
            waiting_for_room_ = true;
            socket_.async_wait(udp::socket::wait_write,
                               [this, self = shared_from_this()](boost::system::error_code) {
                                   waiting_for_room_ = false;
                                   flush();
                               });
            return;
        }
        queue_.pop_front();
    }
}

void UdpBridgePool::measure_round_trip() {
    const auto sequence = next_ping_++;
    std::array<std::uint8_t, wire::kFrameHeaderSize + sizeof sequence> frame{};
    wire::write_frame_header(frame.data(), wire::frame_ping, session_);
    std::memcpy(frame.data() + wire::kFrameHeaderSize, &sequence, sizeof sequence);
    pings_in_flight_[sequence] = probe_clock::now();
    while (pings_in_flight_.size() > kPingsRemembered) {
        pings_in_flight_.erase(pings_in_flight_.begin());
    }
    boost::system::error_code ignored;
    socket_.send(asio::buffer(frame), 0, ignored);
}

void UdpBridgePool::watch_idle(std::uint64_t seen) {
    idle_timer_.expires_after(timings_.udp_idle_timeout);
    idle_timer_.async_wait([this, self = shared_from_this(), seen](boost::system::error_code ec) {
        if (ec || is_closed()) {
            return;
        }
        if (activity_ == seen) {
            finish("The flow carried no payload for a while");
            return;
        }
        watch_idle(activity_);
    });
}

void UdpBridgePool::close_transport() {
    greeting_timer_.cancel();
    idle_timer_.cancel();
    if (session_ != 0) {
        std::array<std::uint8_t, wire::kFrameHeaderSize> frame{};
        wire::write_frame_header(frame.data(), wire::frame_close, session_);
        boost::system::error_code ignored;
        socket_.send(asio::buffer(frame), 0, ignored);
    }
    boost::system::error_code ignored;
    socket_.close(ignored);
}

}  // namespace libmorvane::detail

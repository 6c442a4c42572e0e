#include "tools/devservice/udp_session.h"

#include "tools/devservice/udp_bridge.h"

namespace devservice {

namespace asio = boost::asio;
namespace wire = libmorvane::wire;
using asio::ip::udp;

namespace {

constexpr auto kGreetingRepeat = std::chrono::milliseconds(250);
constexpr std::size_t kLargestDatagram = 65536;

}  // namespace

UdpSession::UdpSession(const std::shared_ptr<UdpBridge>& bridge, const udp::endpoint& upstream,
                       const wire::Nonce& nonce)
    : bridge_(bridge),
      upstream_(upstream),
      nonce_(nonce),
      id_(wire::random_id()),
      downstream_(bridge->context().io_context),
      greeting_timer_(bridge->context().io_context),
      buffer_(wire::kFrameHeaderSize + kLargestDatagram),
      quiet_since_(std::chrono::steady_clock::now()) {}

bool UdpSession::idle_for(std::chrono::steady_clock::time_point now, std::chrono::milliseconds timeout) {
    if (active_) {
        active_ = false;
        quiet_since_ = now;
        return false;
    }
    return now - quiet_since_ >= timeout;
}

bool UdpSession::open_socket(const udp::endpoint& peer) {
    boost::system::error_code ec;
    downstream_.open(peer.protocol(), ec);
    if (!ec) {
        downstream_.connect(peer, ec);
    }
    if (!ec) {
        downstream_.non_blocking(true, ec);
    }
    if (ec) {
        return false;
    }
    receive();
    return true;
}

bool UdpSession::open_destination(const udp::endpoint& destination) {
    last_hop_ = true;
    if (!open_socket(destination)) {
        return false;
    }
    open_ = true;
    answer_upstream({wire::ready, {}, id_});
    return true;
}

bool UdpSession::open_next_bridge(const udp::endpoint& next, std::vector<std::uint8_t> greeting) {
    greeting_ = std::move(greeting);
    if (!open_socket(next)) {
        return false;
    }
    greet_next(std::chrono::steady_clock::now() + bridge_.lock()->context().limits.greeting_timeout);
    return true;
}

void UdpSession::greet_next(std::chrono::steady_clock::time_point deadline) {
    if (std::chrono::steady_clock::now() >= deadline) {
        answer_upstream({wire::refused, wire::next_hop_unreachable, 0});
        if (auto bridge = bridge_.lock()) {
            bridge->forget(upstream_);
        }
        return;
    }
    boost::system::error_code ignored;
    downstream_.send(asio::buffer(greeting_), 0, ignored);
    greeting_timer_.expires_after(kGreetingRepeat);
    greeting_timer_.async_wait([self = shared_from_this(), deadline](boost::system::error_code ec) {
        if (!ec && !self->open_ && self->downstream_.is_open()) {
            self->greet_next(deadline);
        }
    });
}

void UdpSession::answer_again() {
    if (open_) {
        answer_upstream({wire::ready, {}, id_});
    }
}

void UdpSession::answer_upstream(const wire::Answer& answer) {
    if (auto bridge = bridge_.lock()) {
        const auto bytes = wire::encode(answer);
        bridge->send_upstream(upstream_, bytes.data(), bytes.size());
    }
}

void UdpSession::from_upstream(std::uint8_t* frame, std::size_t size) {
    active_ = true;
    boost::system::error_code ignored;
    if (frame[0] == wire::frame_close) {
        if (!last_hop_ && open_) {
            wire::write_session(frame, downstream_id_);
            downstream_.send(asio::buffer(frame, size), 0, ignored);
        }
        if (auto bridge = bridge_.lock()) {
            bridge->forget(upstream_);
        }
        return;
    }
    if (!open_) {
        return;
    }
    if (!last_hop_) {
        wire::write_session(frame, downstream_id_);
        downstream_.send(asio::buffer(frame, size), 0, ignored);
    } else if (frame[0] == wire::frame_data) {
        downstream_.send(asio::buffer(frame + wire::kFrameHeaderSize, size - wire::kFrameHeaderSize), 0,
                         ignored);
    } else if (frame[0] == wire::frame_ping) {
        // The route ends here: the last bridge answers the client's round-trip measurement.
        frame[0] = wire::frame_pong;
        if (auto bridge = bridge_.lock()) {
            bridge->send_upstream(upstream_, frame, size);
        }
    }
}

void UdpSession::receive() {
    // At the last bridge a reply is received behind room for the frame header, so it need not be copied.
    const std::size_t offset = last_hop_ ? wire::kFrameHeaderSize : 0;
    downstream_.async_receive(asio::buffer(buffer_.data() + offset, kLargestDatagram),
                              [self = shared_from_this()](boost::system::error_code ec, std::size_t size) {
                                  if (ec == asio::error::operation_aborted || !self->downstream_.is_open()) {
                                      return;
                                  }
                                  if (!ec) {
                                      self->from_downstream(size);
                                  } else if (ec != asio::error::connection_refused) {
                                      return;  // the session ends when it has been idle long enough
                                  }
                                  self->receive();
                              });
}

void UdpSession::from_downstream(std::size_t size) {
    auto bridge = bridge_.lock();
    if (!bridge || bridge->context().lose()) {
        return;
    }
    active_ = true;
    auto* frame = buffer_.data();
    if (last_hop_) {
        wire::write_frame_header(frame, wire::frame_data, id_);
        bridge->send_upstream(upstream_, frame, size + wire::kFrameHeaderSize);
        return;
    }
    if (wire::is_message({frame, size})) {
        const auto answer = wire::decode_answer({frame, size});
        if (!answer || open_) {
            return;
        }
        greeting_timer_.cancel();
        if (answer->type == wire::ready) {
            downstream_id_ = answer->session;
            open_ = true;
            answer_upstream({wire::ready, {}, id_});
        } else {
            answer_upstream(*answer);
            bridge->forget(upstream_);
        }
        return;
    }
    if (!open_ || size < wire::kFrameHeaderSize || wire::read_session(frame) != downstream_id_) {
        return;
    }
    wire::write_session(frame, id_);
    bridge->send_upstream(upstream_, frame, size);
    if (frame[0] == wire::frame_close) {
        bridge->forget(upstream_);
    }
}

void UdpSession::close() {
    boost::system::error_code ignored;
    greeting_timer_.cancel();
    downstream_.close(ignored);
}

}  // namespace devservice

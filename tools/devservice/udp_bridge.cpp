#include "tools/devservice/udp_bridge.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/functional/hash.hpp>

#include "tools/devservice/udp_session.h"

namespace devservice {

namespace asio = boost::asio;
namespace wire = libmorvane::wire;
using asio::ip::udp;

namespace {

constexpr auto kSweepInterval = std::chrono::seconds(5);

}  // namespace

std::size_t UdpBridge::EndpointHash::operator()(const udp::endpoint& endpoint) const {
    std::size_t seed = endpoint.port();
    if (endpoint.address().is_v4()) {
        boost::hash_combine(seed, endpoint.address().to_v4().to_uint());
    } else {
        const auto bytes = endpoint.address().to_v6().to_bytes();
        boost::hash_range(seed, bytes.begin(), bytes.end());
    }
    return seed;
}

UdpBridge::UdpBridge(BridgeContext& context, const udp::endpoint& endpoint)
    : context_(context),
      socket_(context.io_context),
      buffer_(65536),
      delay_timer_(context.io_context),
      sweep_timer_(context.io_context) {
    socket_.open(endpoint.protocol());
    if (endpoint.address().is_v6()) {
        socket_.set_option(asio::ip::v6_only(true));
    }
    socket_.bind(endpoint);
    socket_.non_blocking(true);
}

UdpBridge::~UdpBridge() = default;

void UdpBridge::start() {
    receive();
    sweep();
}

void UdpBridge::close() {
    boost::system::error_code ignored;
    socket_.close(ignored);
    delay_timer_.cancel();
    sweep_timer_.cancel();
    for (auto& [endpoint, session] : sessions_) {
        session->close();
    }
    sessions_.clear();
}

void UdpBridge::receive() {
    socket_.async_receive_from(asio::buffer(buffer_), sender_,
                               [self = shared_from_this()](boost::system::error_code ec, std::size_t size) {
                                   if (ec == asio::error::operation_aborted || !self->socket_.is_open()) {
                                       return;
                                   }
                                   if (!ec && !self->context_.lose()) {
                                       self->handle(size);
                                   }
                                   self->receive();
                               });
}

UdpDatagram read_udp_datagram(std::span<const std::uint8_t> bytes) {
    if (!wire::is_message(bytes)) {
        return bytes.size() < wire::kFrameHeaderSize
                   ? UdpDatagram{}
                   : UdpDatagram{UdpDatagram::frame, wire::read_session(bytes.data()), std::nullopt};
    }
    if (const auto id = wire::decode_map_ping(bytes, wire::map_ping)) {
        return {UdpDatagram::map_ping, *id, std::nullopt};
    }
    if (bytes.size() < wire::kGreetingHeaderSize || bytes[4] != wire::greeting) {
        return {};
    }
    auto content = wire::decode_greeting(bytes);
    if (content && content->protocol != wire::transport_udp) {
        content.reset();
    }
    return {UdpDatagram::greeting, 0, content};
}

void UdpBridge::handle(std::size_t size) {
    auto datagram = read_udp_datagram({buffer_.data(), size});
    switch (datagram.kind) {
        case UdpDatagram::map_ping: {
            const auto pong = wire::encode_map_ping(wire::map_pong, datagram.id);
            send_upstream(sender_, pong.data(), pong.size());
            break;
        }
        case UdpDatagram::greeting:
            if (datagram.content) {
                handle_greeting(*datagram.content);
            } else {
                refuse(wire::malformed);
            }
            break;
        case UdpDatagram::frame:
            handle_frame(datagram.id, size);
            break;
        case UdpDatagram::ignored:
            break;
    }
}

void UdpBridge::handle_greeting(wire::Greeting& greeting) {
    if (const auto existing = sessions_.find(sender_); existing != sessions_.end()) {
        if (existing->second->nonce() == greeting.nonce) {
            existing->second->answer_again();  // the client repeats its greeting until it hears back
            return;
        }
        existing->second->close();
        sessions_.erase(existing);
    }
    if (const auto refusal = context_.check.admit(greeting)) {
        refuse(*refusal);
        return;
    }
    auto slot = sessions_.size() < context_.limits.max_sessions ? context_.sessions.open(greeting.key_id, 1)
                                                                : std::nullopt;
    if (!slot) {
        refuse(wire::too_many_sessions);
        return;
    }
    auto session = std::make_shared<UdpSession>(shared_from_this(), sender_, greeting.nonce);
    session->hold(std::move(*slot));
    sessions_[sender_] = session;
    if (greeting.hop_index + 1 == greeting.hop_count) {
        const auto destination = allowed_destination(greeting, context_.limits.allowed_destinations);
        if (!destination) {
            sessions_.erase(sender_);
            refuse(wire::destination_not_allowed);
        } else if (!session->open_destination({*destination, greeting.destination_port})) {
            sessions_.erase(sender_);
            refuse(wire::destination_unreachable);
        }
        return;
    }
    const auto next = context_.directory.find(greeting.route[greeting.hop_index + 1]);
    ++greeting.hop_index;
    if (next == context_.directory.end() || next->second.udp.empty() ||
        !session->open_next_bridge(next->second.udp.front(), wire::encode(greeting))) {
        sessions_.erase(sender_);
        refuse(wire::next_hop_unreachable);
    }
}

void UdpBridge::handle_frame(std::uint64_t session_id, std::size_t size) {
    const auto found = sessions_.find(sender_);
    if (found == sessions_.end() || found->second->id() != session_id) {
        return;  // only the endpoint that opened a session may use it
    }
    auto session = found->second;
    session->from_upstream(buffer_.data(), size);
}

void UdpBridge::refuse(wire::Refusal code) {
    const auto answer = wire::encode(wire::Answer{wire::refused, code, 0});
    send_upstream(sender_, answer.data(), answer.size());
}

void UdpBridge::send_upstream(const udp::endpoint& to, const std::uint8_t* data, std::size_t size) {
    const auto latency = context_.latency();
    if (latency.count() <= 0 && delayed_.empty()) {
        boost::system::error_code ignored;  // a full socket buffer loses the datagram, as a network would
        socket_.send_to(asio::buffer(data, size), to, 0, ignored);
        return;
    }
    delayed_.push_back({std::chrono::steady_clock::now() + latency, to, {data, data + size}});
    if (delayed_.size() == 1) {
        send_delayed();
    }
}

void UdpBridge::send_delayed() {
    while (!delayed_.empty() && delayed_.front().due <= std::chrono::steady_clock::now()) {
        boost::system::error_code ignored;
        socket_.send_to(asio::buffer(delayed_.front().datagram), delayed_.front().to, 0, ignored);
        delayed_.pop_front();
    }
    if (delayed_.empty()) {
        return;
    }
    delay_timer_.expires_at(delayed_.front().due);
    delay_timer_.async_wait([self = shared_from_this()](boost::system::error_code ec) {
        if (!ec) {
            self->send_delayed();
        }
    });
}

void UdpBridge::forget(const udp::endpoint& upstream) {
    if (const auto found = sessions_.find(upstream); found != sessions_.end()) {
        found->second->close();
        sessions_.erase(found);
    }
}

void UdpBridge::sweep() {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(sessions_, [&](const auto& entry) {
        if (!entry.second->idle_for(now, context_.limits.udp_idle_timeout)) {
            return false;
        }
        entry.second->close();
        return true;
    });
    sweep_timer_.expires_after(kSweepInterval);
    sweep_timer_.async_wait([self = shared_from_this()](boost::system::error_code ec) {
        if (!ec) {
            self->sweep();
        }
    });
}

}  // namespace devservice

#include "platform/libmorvane/bridge_pinger.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>

#include "platform/libmorvane/relay_wire.h"

namespace libmorvane::detail {

namespace asio = boost::asio;
using boost::asio::ip::udp;

namespace {

// Where pings through the interface leave from; none when it has no address of that version.
std::optional<udp::endpoint> source_address(const NetworkInterface& source, bool ipv6) {
    if (ipv6) {
        if (source.ipv6 == decltype(source.ipv6){}) {
            return std::nullopt;
        }
        return udp::endpoint(asio::ip::address_v6(source.ipv6, source.ipv6_scope_id), 0);
    }
    if (source.ipv4 == decltype(source.ipv4){}) {
        return std::nullopt;
    }
    return udp::endpoint(asio::ip::address_v4(source.ipv4), 0);
}

}  // namespace

BridgePinger::Receiver* BridgePinger::receiver_for(const udp& protocol) {
    auto& receiver = protocol == udp::v4() ? ipv4_ : ipv6_;
    if (!receiver.socket) {
        std::optional<udp::endpoint> bind_to;
        if (source_) {
            bind_to = source_address(*source_, protocol == udp::v6());
            if (!bind_to) {
                return nullptr;
            }
        }
        boost::system::error_code ec;
        receiver.socket.emplace(io_context_);
        receiver.socket->open(protocol, ec);
        if (!ec && bind_to) {
            receiver.socket->bind(*bind_to, ec);
        }
        if (ec) {
            receiver.socket.reset();
            return nullptr;
        }
        receive(receiver);
    }
    return &receiver;
}

void BridgePinger::receive(Receiver& receiver) {
    receiver.socket->async_receive_from(
        asio::buffer(receiver.buffer), receiver.sender,
        [this, self = shared_from_this(), &receiver](boost::system::error_code ec, std::size_t size) {
            if (closed_ || ec == asio::error::operation_aborted || !receiver.socket) {
                return;
            }
            if (!ec) {
                const auto id = wire::decode_map_ping({receiver.buffer.data(), size}, wire::map_pong);
                const auto found = id ? pending_.find(*id) : pending_.end();
                if (found != pending_.end() && found->second.bridge == receiver.sender) {
                    finish(*id, std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - found->second.sent));
                }
            }
            receive(receiver);
        });
}

void BridgePinger::ping(const udp::endpoint& bridge, std::chrono::milliseconds timeout, Handler handler) {
    auto* receiver = closed_ ? nullptr : receiver_for(bridge.protocol());
    if (receiver == nullptr) {
        asio::post(io_context_, [handler = std::move(handler)] { handler(std::nullopt); });
        return;
    }
    const auto id = wire::random_id();
    auto timer = std::make_shared<asio::steady_timer>(io_context_, timeout);
    pending_[id] = {bridge, std::chrono::steady_clock::now(), std::move(handler), timer};
    timer->async_wait([this, self = shared_from_this(), id](boost::system::error_code ec) {
        if (!ec) {
            finish(id, std::nullopt);
        }
    });
    const auto message = wire::encode_map_ping(wire::map_ping, id);
    // A send that fails counts as a lost ping: the handler hears of it at the timeout.
    boost::system::error_code ignored;
    receiver->socket->send_to(asio::buffer(message), bridge, 0, ignored);
}

void BridgePinger::finish(std::uint64_t id, std::optional<std::chrono::microseconds> round_trip) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) {
        return;
    }
    auto pending = std::move(found->second);
    pending_.erase(found);
    pending.timer->cancel();
    pending.handler(round_trip);
}

void BridgePinger::close() {
    closed_ = true;
    for (auto* receiver : {&ipv4_, &ipv6_}) {
        if (receiver->socket) {
            boost::system::error_code ignored;
            receiver->socket->close(ignored);
        }
    }
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [id, entry] : pending) {
        entry.timer->cancel();
        entry.handler(std::nullopt);
    }
}

}  // namespace libmorvane::detail

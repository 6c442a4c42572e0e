#include "platform/libmorvane/bridge_pinger.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <cerrno>
#include <cstring>

#include "platform/libmorvane/relay_wire.h"
#include "platform/probe_clock/own_probe_mark.h"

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
        if (!ec) {
            // Without stamps the figures fall back to the instant of the read: worse on a busy
            // thread, still a figure.
            probe_clock::enableReceiveStamps(receiver.socket->native_handle());
            probe_clock::markOwnProbe(receiver.socket->native_handle());
            receiver.socket->non_blocking(true, ec);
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
    receiver.socket->async_wait(udp::socket::wait_read,
                                [this, self = shared_from_this(), &receiver](boost::system::error_code ec) {
                                    if (closed_ || ec == asio::error::operation_aborted || !receiver.socket) {
                                        return;
                                    }
                                    read_pending(receiver);
                                    if (!closed_ && receiver.socket->is_open()) {
                                        receive(receiver);
                                    }
                                });
}

void BridgePinger::read_pending(Receiver& receiver) {
    // Errors the socket reports for earlier sends (an unreachable port) are skipped, a bounded
    // number of them, so that a socket in error cannot keep the thread here.
    for (int errors = 0; !closed_ && receiver.socket->is_open() && errors < 8;) {
        sockaddr_storage from{};
        socklen_t from_length = 0;
        std::optional<probe_clock::Instant> received_at;
        const auto size = probe_clock::receiveStamped(receiver.socket->native_handle(),
                                                      receiver.buffer.data(), receiver.buffer.size(),
                                                      MSG_DONTWAIT, from, received_at, &from_length);
        if (size < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return;
            }
            if (errno != EINTR) {
                ++errors;
            }
            continue;
        }
        udp::endpoint sender;
        if (from_length > sender.capacity()) {
            continue;
        }
        std::memcpy(sender.data(), &from, from_length);
        sender.resize(from_length);
        const auto id =
            wire::decode_map_ping({receiver.buffer.data(), static_cast<std::size_t>(size)}, wire::map_pong);
        const auto found = id ? pending_.find(*id) : pending_.end();
        if (found != pending_.end() && found->second.bridge == sender) {
            finish(*id, std::chrono::duration_cast<std::chrono::microseconds>(
                            probe_clock::roundTrip(found->second.sent, received_at)));
        }
    }
}

void BridgePinger::ping(const udp::endpoint& bridge, std::chrono::milliseconds timeout, Handler handler) {
    auto* receiver = closed_ ? nullptr : receiver_for(bridge.protocol());
    if (receiver == nullptr) {
        asio::post(io_context_, [handler = std::move(handler)] { handler(std::nullopt); });
        return;
    }
    const auto id = wire::random_id();
    auto timer = std::make_shared<asio::steady_timer>(io_context_, timeout);
    auto& pending = pending_[id] = {bridge, {}, std::move(handler), timer};
    timer->async_wait([this, self = shared_from_this(), id, receiver](boost::system::error_code ec) {
        if (!ec) {
            // An echo the kernel already holds is an answer, not a loss, however late the thread.
            read_pending(*receiver);
            finish(id, std::nullopt);
        }
    });
    const auto message = wire::encode_map_ping(wire::map_ping, id);
    // A send that fails counts as a lost ping: the handler hears of it at the timeout.
    boost::system::error_code ignored;
    pending.sent = probe_clock::now();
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

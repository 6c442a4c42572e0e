#include "tests/platform/pool_events.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>

#include "platform/libmorvane/socket_callbacks.h"

namespace testing_support {

libmorvane::CreateConnectionArgs argsFor(std::uint8_t protocol, const char* address, std::uint16_t port,
                                         libmorvane::FinalServerSelection selection) {
    libmorvane::CreateConnectionArgs args;
    args.app_id = {1, false};
    args.protocol = protocol;
    args.tcp_routes = protocol == libmorvane::protocol_tcp ? 1 : 0;
    args.udp_routes = protocol == libmorvane::protocol_udp ? 2 : 0;
    args.final_server = selection;
    const auto destination = boost::asio::ip::make_address(address);
    args.destination = destination.is_v4()
                           ? libmorvane::AddressSlot::from_ipv4(destination.to_v4().to_uint())
                           : libmorvane::AddressSlot::from_ipv6(destination.to_v6().to_bytes());
    args.destination_port = port;
    args.process =
        std::make_shared<libmorvane::ProcessInformation>(libmorvane::ProcessInformation{"game.exe", 42});
    return args;
}

PoolEvents* PoolEvents::instance_ = nullptr;

PoolEvents::PoolEvents() {
    instance_ = this;
    morvane_callback_connection_rejected = [](libmorvane::BridgePool& pool, const char* reason) {
        instance_->add(pool.id(), [&](Pool& record) {
            record.events.push_back("rejected");
            record.rejection = reason;
        });
    };
    morvane_callback_connection_payload_received = [](libmorvane::BridgePool& pool, const char* data,
                                                      std::size_t size) {
        instance_->add(pool.id(), [&](Pool& record) { record.received.append(data, size); });
        if (instance_->on_payload) {
            instance_->on_payload(pool, data, size);
        }
    };
    morvane_callback_connection_upstream_buffer_state_changed = [](libmorvane::BridgePool& pool, bool more) {
        instance_->add(pool.id(),
                       [&](Pool& record) { record.events.push_back(more ? "buffer:1" : "buffer:0"); });
    };
    morvane_callback_connection_ping_measured = [](libmorvane::BridgePool& pool, libmorvane::Ping ping) {
        instance_->add(pool.id(), [ping](Pool& record) {
            ++record.pings;
            if (record.lowest_ping < 0 || ping < record.lowest_ping) {
                record.lowest_ping = ping;
            }
            record.highest_ping = std::max<int>(record.highest_ping, ping);
        });
    };
    morvane_callback_connection_tcp_fin_received = [](libmorvane::BridgePool& pool) {
        instance_->add(pool.id(), [](Pool& record) { record.events.push_back("fin"); });
    };
    morvane_callback_connection_close_initiated = [](libmorvane::BridgePool& pool) {
        instance_->add(pool.id(), [](Pool& record) { record.events.push_back("close_initiated"); });
    };
    morvane_callback_connection_closed = [](libmorvane::BridgePool& pool) {
        instance_->add(pool.id(), [](Pool& record) { record.events.push_back("closed"); });
    };
    morvane_callback_connection_socket_created = [](const libmorvane::BridgePoolSocketStartupInfo* info) {
        std::lock_guard lock(instance_->mutex_);
        instance_->sockets_.push_back({info->pool->id(), info->protocol, info->first_bridge(),
                                       info->second_bridge(), info->socket.get(), info->socket});
        instance_->changed_.notify_all();
    };
    morvane_callback_connection_socket_rtt_measured =
        [](const std::shared_ptr<libmorvane::BridgePoolSocket>& socket, libmorvane::Ping) {
            instance_->change_socket(socket.get(), [](Socket& record) { ++record.round_trips; });
        };
    morvane_callback_connection_socket_closed =
        [](const std::shared_ptr<libmorvane::BridgePoolSocket>& socket) {
            instance_->change_socket(socket.get(), [](Socket& record) { record.closed = true; });
        };
    morvane_callback_connection_socket_deleted = [](libmorvane::BridgePoolSocket* socket) {
        instance_->change_socket(socket, [](Socket& record) { record.deleted = true; });
    };
}

PoolEvents::~PoolEvents() {
    morvane_callback_connection_rejected = nullptr;
    morvane_callback_connection_payload_received = nullptr;
    morvane_callback_connection_upstream_buffer_state_changed = nullptr;
    morvane_callback_connection_ping_measured = nullptr;
    morvane_callback_connection_tcp_fin_received = nullptr;
    morvane_callback_connection_close_initiated = nullptr;
    morvane_callback_connection_closed = nullptr;
    morvane_callback_connection_socket_created = nullptr;
    morvane_callback_connection_socket_rtt_measured = nullptr;
    morvane_callback_connection_socket_closed = nullptr;
    morvane_callback_connection_socket_deleted = nullptr;
    instance_ = nullptr;
}

void PoolEvents::add(std::uint32_t id, const std::function<void(Pool&)>& change) {
    std::lock_guard lock(mutex_);
    change(pools_[id]);
    changed_.notify_all();
}

void PoolEvents::change_socket(const libmorvane::BridgePoolSocket* socket,
                               const std::function<void(Socket&)>& change) {
    std::lock_guard lock(mutex_);
    // An address may come back for a later socket once the first is deleted.
    for (auto& record : sockets_) {
        if (record.address == socket && !record.deleted) {
            change(record);
        }
    }
    changed_.notify_all();
}

PoolEvents::Pool PoolEvents::pool(std::uint32_t id) const {
    std::lock_guard lock(mutex_);
    const auto found = pools_.find(id);
    return found != pools_.end() ? found->second : Pool{};
}

std::vector<PoolEvents::Socket> PoolEvents::sockets_of(std::uint32_t pool_id) const {
    std::lock_guard lock(mutex_);
    std::vector<Socket> result;
    for (const auto& record : sockets_) {
        if (record.pool_id == pool_id) {
            result.push_back(record);
        }
    }
    return result;
}

bool PoolEvents::wait(std::uint32_t id, const std::function<bool(const Pool&)>& predicate,
                      std::chrono::seconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] {
        const auto found = pools_.find(id);
        return predicate(found != pools_.end() ? found->second : Pool{});
    });
}

bool PoolEvents::wait_for_event(std::uint32_t id, const std::string& event) const {
    return wait(id, [&](const Pool& record) {
        return std::find(record.events.begin(), record.events.end(), event) != record.events.end();
    });
}

}  // namespace testing_support

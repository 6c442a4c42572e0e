#include "proxy/zombie_conn_closer.h"

#include <QTimer>
#include <boost/asio/post.hpp>
#include <vector>

#include "core/log.h"
#include "model/connection.h"
#include "platform/libmorvane/bridge_pool.h"
#include "platform/win/processes.h"
#include "platform/win/socket_tables.h"
#include "proxy/proxy_conn_owner.h"
#include "proxy/proxy_host.h"
#include "relay/client_base.h"

using socket_tables::SocketRow;

namespace {

constexpr std::int32_t relayedTcp = 2;

std::shared_ptr<ClientBase> hostClient() {
    ProxyHost* host = proxyHost();
    return host != nullptr ? host->relay_client() : nullptr;
}

}  // namespace

ZombieConnCloser::ZombieConnCloser(QObject* parent)
    : ZombieConnCloser(parent, nullptr, socket_tables::systemSocketTables()) {
    client_ = hostClient();
    if (client_) {
        io_context_ = client_->get_io_context();
    }
}

ZombieConnCloser::ZombieConnCloser(QObject* parent, std::shared_ptr<boost::asio::io_context> io_context,
                                   std::shared_ptr<socket_tables::SocketTables> tables,
                                   std::chrono::milliseconds sweep_interval)
    : QObject(parent),
      io_context_(std::move(io_context)),
      tables_(std::move(tables)),
      sweep_interval_(sweep_interval) {}

void ZombieConnCloser::start() {
    own_process_id_ = currentProcessId();
    for (const bool ipv6 : {false, true}) {
        auto* timer = new QTimer(this);
        timer->setInterval(sweep_interval_);
        connect(timer, &QTimer::timeout, this, [this, ipv6] { sweep(ipv6); });
        timer->start();
    }
}

void ZombieConnCloser::add_connection(const std::shared_ptr<Connection>& connection) {
    if (connection && connection->protocol == relayedTcp) {
        const std::uint32_t process_id = connection->owner ? connection->owner->process_id : 0;
        connections_.emplace(process_id, connection);
    }
}

// Local ports of the registered processes' sockets in the family's table. A
// dual-stack socket shows its IPv4 connection in the IPv6 table, so the IPv4
// sweep reads those rows too.
bool ZombieConnCloser::collect_live_ports(bool ipv6, std::unordered_map<std::uint16_t, bool>& live) {
    std::vector<SocketRow> rows;
    if (const int error = tables_->read(socket_tables::Protocol::Tcp, ipv6, rows); error != 0) {
        if (hasLog()) {
            logError("Cannot get TCP-table: returned " + std::to_string(error));
        }
        return false;
    }
    if (!ipv6) {
        std::vector<SocketRow> mapped;
        if (tables_->read(socket_tables::Protocol::Tcp, true, mapped) == 0) {
            for (const SocketRow& row : mapped) {
                if (row.local_address.is_v6() && row.local_address.to_v6().is_v4_mapped()) {
                    rows.push_back(row);
                }
            }
        }
    }
    live.reserve(rows.size());
    for (const SocketRow& row : rows) {
        const std::uint32_t process_id = tables_->owner_of(row.inode);
        if (process_id != own_process_id_ && connections_.count(process_id) != 0) {
            live.emplace(row.local_port, true);
        }
    }
    return true;
}

void ZombieConnCloser::sweep(bool ipv6) {
    if (connections_.empty()) {
        return;
    }
    const bool timed = hasLog();
    const auto started = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    std::unordered_map<std::uint16_t, bool> live;
    if (!collect_live_ports(ipv6, live)) {
        return;
    }
    bool closed_any = false;
    for (auto& [process_id, weak] : connections_) {
        const std::shared_ptr<Connection> connection = weak.lock();
        if (!connection || connection->closed.load() || connection->is_ipv6 != ipv6) {
            continue;
        }
        const auto [local_address, local_port] = connection->local_endpoint();
        // The table of this sweep holds only its own family's addresses.
        if (local_address.is_v6() == ipv6 && live.count(local_port) != 0) {
            continue;
        }
        if (hasLog()) {
            logDebug("Closing zombie connection: {}:{} -> {}:{}", local_address.to_string(), local_port,
                     connection->remote_address().to_string(), connection->remote_port());
        }
        if (io_context_ && connection->bridge_pool) {
            boost::asio::post(*io_context_, [pool = connection->bridge_pool] {
                pool->close("Original connection does not exist");
            });
        }
        weak.reset();
        closed_any = true;
    }
    if (closed_any) {
        std::erase_if(connections_, [](const auto& entry) { return entry.second.expired(); });
    }
    if (timed) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started)
                .count() /
            1000000;
        if (elapsed > 0) {
            logDebug("[Proxy] Time to detect {} zombie connections: {} ms.", (ipv6 ? "IPv6" : "IPv4"),
                     elapsed);
        }
    }
}

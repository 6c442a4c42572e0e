// What the packet-filter worker does with existing connections when an application is
// enabled or disabled, and with the relayed UDP flows of a socket its application closed.

#include <set>
#include <sstream>
#include <unordered_set>

#include "core/log.h"
#include "model/app.h"
#include "model/connection.h"
#include "platform/libmorvane/bridge_pool.h"
#include "proxy/netfilter_names.h"
#include "proxy/nf_udp_socket.h"
#include "proxy/os_tcp_table.h"
#include "proxy/proxy_host.h"
#include "proxy/winpkfilter_thread.h"
#include "shaper/traffic_shaper.h"

namespace {

bool same_app(const App* a, const App* b) {
    return a && b && a->id() == b->id();
}

}  // namespace

void WinpkFilterThread::close_tcp_connections(
    const std::function<int(const ConnectionInfo&, std::uint32_t)>& predicate) {
    const TcpTablePredicate walk = [&](const TcpTableEntry& entry) {
        return predicate(entry.connection, entry.process_id);
    };
    if (os_tcp_tables) {
        (void)close_os_tcp_connections(walk, *os_tcp_tables);
    } else {
        (void)close_os_tcp_connections(walk);
    }
}

void WinpkFilterThread::reset_udp_filtering() {
    std::lock_guard lock(udp_sockets_mutex);
    for (auto& [id, socket] : udp_sockets) {
        socket->destinations.clear();
        (void)nfapi::nf_udpEnableFiltering(id);
        if (traffic_shaper) {
            socket->reset_pending = true;
            traffic_shaper->disable_shaping_on_connection(id, false);
        }
        logDebug("Reset UDP socket #{}", id);
    }
}

void WinpkFilterThread::close_active_tcp_connections_to_proxify(const App* app) {
    close_tcp_connections([&](const ConnectionInfo& connection, std::uint32_t process_id) {
        if (process_id == own_process_id) {
            return 0;
        }
        const auto now = std::chrono::steady_clock::now();
        const ProxyConnOwner owner{process_id, process_name_from_pid(process_id, nullptr), now};
        ConnectionDecision decision;
        bool special = false;
        const std::uint8_t verdict = decide_connection(
            connection, ConnectionOwnerRecord{owner.process_id, owner.process_file_name, now}, decision,
            special);
        if (verdict == static_cast<std::uint8_t>(ProxyRule::Kind::Pass) ||
            (app && !same_app(decision.app, app))) {
            return 0;
        }
        if (hasLog()) {
            logDebug("Closing active connection: {} - {} (verdict: {})", connection_text(connection),
                     describe_owner(owner), verdict_name(verdict));
        }
        return TcpEntryAction::close;
    });
}

void WinpkFilterThread::close_app_tcp_connections(const App* app) {
    // Held through the walk, so that no new relayed connection of the App is entered meanwhile.
    std::lock_guard lock(pcb->tcp_lock);
    std::unordered_set<std::uint16_t> local_ports;
    for (const auto& [key, record] : pcb->tcp_blocks) {
        // The frame path keeps a connection it declined (one the game accepted, say) in state none;
        // that one goes directly and stays.
        const bool declined = mode == DivertDriver::WinpkFilter && record.state == none;
        if (!same_app(record.app, app) || declined) {
            continue;
        }
        if (hasLog()) {
            logDebug("[proxy] Connection to close found #{}: {}", record.endpoint_id,
                     connection_text(record.info));
        }
        local_ports.insert(record.info.local_port);
    }
    if (local_ports.empty()) {
        return;
    }
    close_tcp_connections([&](const ConnectionInfo& connection, std::uint32_t) {
        return local_ports.count(connection.local_port) ? TcpEntryAction::close : 0;
    });
}

void WinpkFilterThread::close_app_udp_connections(const App* app) {
    std::set<nfapi::ENDPOINT_ID> ids;
    std::vector<std::shared_ptr<Connection>> connections;
    {
        std::lock_guard lock(pcb->udp_mutex);
        for (const auto& [key, record] : pcb->udp_blocks) {
            if (!same_app(record.app, app)) {
                continue;
            }
            ids.insert(record.endpoint_id);
            if (hasLog()) {
                logDebug("[proxy] Connection to close found #{}: {}", record.endpoint_id,
                         connection_text(record.info));
            }
            if (auto connection = record.connection.lock()) {
                connections.push_back(std::move(connection));
            }
        }
    }
    if (!ids.empty()) {
        std::lock_guard lock(udp_sockets_mutex);
        for (const auto id : ids) {
            const auto found = udp_sockets.find(id);
            if (found == udp_sockets.end()) {
                continue;
            }
            if (!found->second->destinations.empty()) {
                logDebug("Reset UDP socket #{} info", id);
            }
            found->second->destinations.clear();
        }
    }
    if (connections.empty()) {
        return;
    }
    BridgePools pools;
    {
        std::lock_guard lock(detached_mutex);
        for (const auto& connection : connections) {
            detached_connections.erase(
                RemoteEndpoint{connection->remote_address(), connection->remote_port()});
            pools.push_back(connection->bridge_pool);
        }
    }
    post_close_bridge_pools(std::move(pools), "app was disabled");
}

void WinpkFilterThread::handle_udp_socket_closed(nfapi::ENDPOINT_ID id) {
    ProxyHost* host = proxyHost();
    BridgePools pools;
    {
        std::lock_guard lock(pcb->udp_mutex);
        for (const auto& [key, record] : pcb->udp_blocks) {
            if (record.endpoint_id != id) {
                continue;
            }
            auto connection = record.connection.lock();
            const auto timeout =
                host && record.app ? host->reuse_udp_bridge_timeout(record.app->id(), record.info.remote_port)
                                   : std::nullopt;
            if (timeout) {
                {
                    std::lock_guard detached(detached_mutex);
                    detached_connections[RemoteEndpoint{record.info.remote_address,
                                                        record.info.remote_port}] = {
                        record.connection, std::chrono::steady_clock::now() + std::chrono::seconds(*timeout),
                        key};
                }
                if (connection) {
                    connection->detached.store(true);
                }
                if (hasLog()) {
                    logDebug("[Proxy] Connection detached (socket closed): {}", connection_text(record.info));
                }
                continue;
            }
            if (hasLog()) {
                logDebug("[proxy] Connection to close found #{}: {}", id, connection_text(record.info));
            }
            if (connection) {
                pools.push_back(connection->bridge_pool);
            }
        }
    }
    post_close_bridge_pools(std::move(pools), "app socket closed");
}

#include <boost/asio/write.hpp>
#include <cstring>
#include <exception>

#include "core/log.h"
#include "model/connection.h"
#include "platform/nfapi/nfapi.h"
#include "proxy/local_server.h"
#include "proxy/protocol_control_blocks.h"
#include "proxy/proxy_host.h"
#include "shaper/traffic_shaper.h"

namespace asio = boost::asio;

namespace {

constexpr std::size_t kLargeReadBuffer = 32768;

bool is_cancelled(const boost::system::error_code& error) {
    return error == asio::error::operation_aborted;
}

bool is_reset(const boost::system::error_code& error) {
    return error == asio::error::connection_reset;
}

}  // namespace

LocalServer::Live LocalServer::live_connection(libmorvane::BridgePool& pool, bool tcp_only) {
    Live live{instance(), nullptr};
    if (live.server) {
        auto relayed = live.server->find_connection(pool.id());
        if (relayed && !relayed->connection->closed && (!tcp_only || relayed->is_tcp())) {
            live.relayed = std::move(relayed);
        }
    }
    return live;
}

void LocalServer::async_receive_data_from_tcp_socket(const std::shared_ptr<RelayedConnection>& relayed) {
    if (stopped_) {
        return;
    }
    auto& tcp = relayed->tcp();
    const unsigned index = (tcp.busy & 1) == 0 ? 0 : (tcp.busy & 2) == 0 ? 1 : 2;
    if (index == 2) {
        return;
    }
    auto buffer = tcp.read_buffers[index];
    tcp.busy |= 1u << index;
    tcp.socket->async_read_some(asio::buffer(*buffer),
                                [self = shared_from_this(), relayed, buffer, index](
                                    const boost::system::error_code& error, std::size_t bytes) {
                                    self->on_tcp_read(relayed, index, error, bytes);
                                });
}

void LocalServer::on_tcp_read(const std::shared_ptr<RelayedConnection>& relayed, unsigned index,
                              const boost::system::error_code& error, std::size_t bytes) {
    auto& connection = *relayed->connection;
    if (stopped_ || connection.closed) {
        return;
    }
    auto& tcp = relayed->tcp();
    auto& pool = *connection.bridge_pool;
    if (error) {
        if (error == asio::error::eof) {
            logDebug("[Proxy] Proxified app sent TCP FIN");
            tcp.fin_from_app = true;
            pool.send_tcp_fin();
        } else if (is_cancelled(error)) {
            pool.close("Reading payload from app socket was cancelled");
        } else if (is_reset(error)) {
            pool.send_tcp_rst();
        } else {
            logError("[BridgePool #{}] Cannot receive payload from app socket: {}", connection.id,
                     error.message());
            pool.close("Cannot receive payload from app socket");
        }
        return;
    }
    if (tcp.reading_enabled) {
        async_receive_data_from_tcp_socket(relayed);
    }
    auto& buffer = *tcp.read_buffers[index];
    if (bytes != 0) {
        if (const int result = pool.send_payload(buffer.data(), bytes); result == 0) {
            connection.count_sent(static_cast<std::uint32_t>(bytes));
        } else {
            logError("[Connection #{}] Cannot send upstream data: {}", connection.id,
                     morvane_get_error_string(result));
        }
    }
    if (bytes == buffer.size() && buffer.size() < kLargeReadBuffer) {
        buffer.resize(kLargeReadBuffer);
    }
    tcp.busy &= ~(1u << index);
}

void LocalServer::send_next_tcp_downstream_packet(const std::shared_ptr<RelayedConnection>& relayed) {
    auto& tcp = relayed->tcp();
    if (tcp.downstream.empty()) {
        return;
    }
    auto front = tcp.downstream.front();
    asio::async_write(*tcp.socket, asio::buffer(*front),
                      [self = shared_from_this(), relayed, front, socket = tcp.socket](
                          const boost::system::error_code& error, std::size_t) {
                          auto& connection = *relayed->connection;
                          // Replies still flow after the application's FIN: it may be waiting for them.
                          if (connection.closed) {
                              return;
                          }
                          auto& tcp = relayed->tcp();
                          if (error) {
                              logError("[BridgePool #{}] Cannot write payload to app socket: {}",
                                       connection.id, error.message());
                              boost::system::error_code ignored;
                              tcp.socket->close(ignored);
                              return;
                          }
                          tcp.downstream.pop_front();
                          self->send_next_tcp_downstream_packet(relayed);
                      });
}

void LocalServer::on_payload_received(libmorvane::BridgePool& pool, const char* data, std::size_t size) {
    if (auto live = live_connection(pool)) {
        live.relayed->connection->count_received(static_cast<std::uint32_t>(size));
        live.server->deliver_downstream(live.relayed, data, size);
    }
}

void LocalServer::deliver_downstream(const std::shared_ptr<RelayedConnection>& relayed, const char* data,
                                     std::size_t size) {
    auto& connection = *relayed->connection;
    if (relayed->is_tcp()) {
        auto buffer = acquire_buffer(size);
        buffer->assign(data, data + size);
        auto& queue = relayed->tcp().downstream;
        queue.push_back(buffer);
        if (queue.size() == 1) {
            send_next_tcp_downstream_packet(relayed);
        } else {
            if (hasLog()) {
                logDebug(
                    "[Connection #{}] Downstream queue is not empty ({} packets), suspend "
                    "downstream...",
                    connection.id, queue.size());
            }
            connection.bridge_pool->suspend_downstream(static_cast<int>(queue.size()));
        }
        return;
    }
    auto& udp = relayed->udp();
    if (mode_ != DivertDriver::WinpkFilter) {
        if (connection.detached) {
            logDebug("[Connection #{}] Ignore downstream for detatched connection", connection.id);
            return;
        }
        nfapi::nf_udpPostReceive(udp.endpoint_id, reinterpret_cast<const unsigned char*>(&udp.remote), data,
                                 static_cast<int>(size),
                                 reinterpret_cast<const nfapi::NF_UDP_OPTIONS*>(udp.udp_options.get()));
        return;
    }
    if (!udp_socket_) {
        return;
    }
    auto buffer = acquire_buffer(size);
    buffer->assign(data, data + size);
    udp_socket_->async_send_to(asio::buffer(*buffer), udp.reply_to,
                               [buffer](const boost::system::error_code&, std::size_t) {});
}

void LocalServer::on_upstream_buffer_state_changed(libmorvane::BridgePool& pool, bool accepts_more) {
    auto live = live_connection(pool, true);
    if (!live) {
        return;
    }
    live.relayed->tcp().reading_enabled = accepts_more;
    if (accepts_more) {
        live.server->async_receive_data_from_tcp_socket(live.relayed);
    }
}

void LocalServer::on_tcp_fin_received(libmorvane::BridgePool& pool) {
    auto live = live_connection(pool, true);
    if (!live) {
        return;
    }
    auto& tcp = live.relayed->tcp();
    boost::system::error_code ignored;
    if (tcp.socket->is_open()) {
        tcp.socket->shutdown(asio::socket_base::shutdown_send, ignored);
    }
    tcp.fin_from_relay = true;
}

void LocalServer::on_ping_measured(libmorvane::BridgePool& pool, libmorvane::Ping ping) {
    try {
        if (auto live = live_connection(pool)) {
            live.relayed->connection->add_ping_sample(ping);
            // Spikes show on the shaper page whenever it is on; they move limits only in its only-on-slow
            // mode.
            ProxyHost* host = proxyHost();
            const auto shaper = host ? host->traffic_shaper() : nullptr;
            if (shaper && shaper->is_enabled()) {
                auto& detector = live.relayed->spike_detector;
                if (!detector) {
                    detector.emplace();
                }
                if (detector->isPingSpike(ping)) {
                    logWarning("[BridgePool #{}] Detected high RTT: {} ms.", pool.id(), ping);
                    if (live.server->high_rtt_detected) {
                        live.server->high_rtt_detected();
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        logError(std::string("[Proxy] Cannot process ping: ") + e.what());
    }
}

void LocalServer::on_rejected(libmorvane::BridgePool& pool, const char* reason) {
    if (auto live = live_connection(pool)) {
        live.server->connection_rejected(live.relayed->connection, reason);
    }
}

void LocalServer::on_close_initiated(libmorvane::BridgePool& pool) {
    auto server = instance();
    if (!server) {
        return;
    }
    auto relayed = server->find_connection(pool.id());
    if (relayed && !relayed->close_initiated_reported) {
        relayed->close_initiated_reported = true;
        server->connection_close_initiated(relayed->connection);
    }
}

void LocalServer::on_closed(libmorvane::BridgePool& pool) {
    auto server = instance();
    if (!server) {
        return;
    }
    const auto it = server->connections_.find(pool.id());
    if (it == server->connections_.end()) {
        return;
    }
    const auto relayed = it->second;
    server->connections_.erase(it);
    auto& connection = *relayed->connection;
    if (connection.closed.exchange(true)) {
        return;
    }
    if (relayed->announced) {
        server->connection_closed(relayed->connection);
    }
    server->forget_flow(*relayed);
}

void LocalServer::forget_flow(const RelayedConnection& relayed) {
    const auto& connection = *relayed.connection;
    const auto [local_address, local_port] = connection.local_endpoint();
    if (relayed.is_tcp()) {
        auto& socket = std::get<TcpTransport>(relayed.transport).socket;
        boost::system::error_code ignored;
        if (socket && socket->is_open()) {
            if (std::get<TcpTransport>(relayed.transport).fin_from_relay) {
                socket->shutdown(asio::socket_base::shutdown_both, ignored);
            }
            socket->close(ignored);
        }
        std::lock_guard lock(pcb_->tcp_lock);
        pcb_->tcp_blocks.erase(TcpBlockKey{local_address.is_v4(), local_port});
        return;
    }
    std::lock_guard lock(pcb_->udp_mutex);
    pcb_->udp_blocks.erase(UdpBlockKey{local_port, connection.remote_address()});
}

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/log.h"
#include "model/app.h"
#include "model/connection.h"
#include "proxy/bridge_pool_args.h"
#include "proxy/local_server.h"
#include "proxy/protocol_control_blocks.h"
#include "proxy/proxy_conn_owner.h"

namespace asio = boost::asio;
using asio::ip::udp;

namespace {

constexpr std::size_t kDatagramBuffer = 16384;

udp::endpoint unmapped(const udp::endpoint& endpoint) {
    const auto address = endpoint.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return {asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()), endpoint.port()};
    }
    return endpoint;
}

// Holds the flow's construction mutex once taken, and lets it go on every way out.
class HeldMutex {
public:
    ~HeldMutex() { release(); }
    void release() {
        if (mutex_) {
            mutex_->unlock();
            mutex_.reset();
        }
    }
    bool try_take(std::shared_ptr<std::mutex> mutex) {
        release();
        if (!mutex->try_lock()) {
            return false;
        }
        mutex_ = std::move(mutex);
        return true;
    }

private:
    std::shared_ptr<std::mutex> mutex_;
};

}  // namespace

std::uint16_t LocalServer::start_udp_server() {
    udp_socket_.emplace(*client_.io_context);
    udp_socket_->open(udp::v6());
    udp_socket_->set_option(asio::ip::v6_only(false));
    udp_socket_->bind({asio::ip::address_v6::any(), 0});
    async_read_udp_socket(0);
    const auto port = udp_socket_->local_endpoint().port();
    if (hasLog()) {
        logDebug("[Proxy] UDP LS started at port {}", port);
    }
    return port;
}

void LocalServer::async_read_udp_socket(std::size_t index) {
    auto& slot = udp_slots_[index];
    slot.buffer.resize(kDatagramBuffer);
    udp_socket_->async_receive_from(
        asio::buffer(slot.buffer), slot.sender,
        [self = shared_from_this(), index](const boost::system::error_code& received, std::size_t bytes) {
            if (const auto error = self->outcome(FaultSite::udp_receive, received)) {
                if (error == asio::error::operation_aborted || self->stopped_) {
                    return;
                }
                logError("[Proxy] Cannot receive UDP-packet via LS: " + error.message());
                // One bad datagram or a passing network error must not end UDP relaying for the run.
                self->retry_later([self, index] { self->async_read_udp_socket(index); });
                return;
            }
            self->async_read_udp_socket(1 - index);
            const auto& slot = self->udp_slots_[index];
            self->relay_udp_datagram(unmapped(slot.sender), slot.sender.data(), slot.buffer.data(), bytes);
        });
}

void LocalServer::drain_upstream_queue() {
    QueuedDatagram* datagram = nullptr;
    {
        std::lock_guard lock(pcb_->upstream_mutex);
        if (pcb_->upstream_queue.empty()) {
            return;
        }
        datagram = pcb_->upstream_queue.front();
        pcb_->upstream_queue.pop_front();
        if (!pcb_->upstream_queue.empty()) {
            asio::post(*client_.io_context, [self = shared_from_this()] { self->drain_upstream_queue(); });
        }
    }
    asio::ip::address address;
    if (datagram->family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&datagram->remote);
        address = asio::ip::address_v4(ntohl(v4->sin_addr.s_addr));
    } else {
        asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), &datagram->remote.sin6_addr, bytes.size());
        address = asio::ip::address_v6(bytes);
    }
    relay_udp_datagram({address, datagram->local_port}, reinterpret_cast<const sockaddr*>(&datagram->remote),
                       datagram->payload, datagram->length);
    std::free(datagram);
}

void LocalServer::relay_udp_datagram(const udp::endpoint& key, const sockaddr* peer, const char* data,
                                     std::size_t size) {
    if (stopped_) {
        return;
    }
    try {
        serve_udp_datagram(key, peer, data, size);
    } catch (const std::exception& e) {
        if (hasLog()) {
            logError(std::string("[Proxy] Cannot serve LS's UDP-connection: ") + e.what());
        }
    }
}

void LocalServer::serve_udp_datagram(const udp::endpoint& key, const sockaddr* peer, const char* data,
                                     std::size_t size) {
    const UdpBlockKey block_key{key.port(), key.address()};
    HeldMutex held;
    UdpProtocolControlBlock record;
    for (;;) {
        std::shared_ptr<Connection> live;
        std::unique_lock lock(pcb_->udp_mutex);
        const auto it = pcb_->udp_blocks.find(block_key);
        if (it != pcb_->udp_blocks.end()) {
            live = it->second.connection.lock();
        }
        if (live) {
            std::shared_ptr<RelayedConnection> relayed = find_connection(live->id);
            if (live->reattach_pending.exchange(false)) {
                live->detached = false;
                logDebug("[Connection #{}] Reattach to endpoint: {}", live->id, it->second.endpoint_id);
                if (relayed && !relayed->is_tcp()) {
                    relayed->udp().endpoint_id = it->second.endpoint_id;
                    relayed->udp().udp_options = it->second.udp_options;
                }
            }
            lock.unlock();
            held.release();
            if (const int result = live->bridge_pool->send_payload(data, size); result == 0) {
                live->count_sent(static_cast<std::uint32_t>(size));
            } else {
                logError("[Connection #{}] Cannot send upstream data: {}", live->id,
                         morvane_get_error_string(result));
            }
            return;
        }
        if (it != pcb_->udp_blocks.end()) {
            record = it->second;
        } else {
            record = UdpProtocolControlBlock{};
            record.is_connection_being_created = std::make_shared<std::mutex>();
        }
        lock.unlock();
        if (!record.is_connection_being_created) {
            throw std::logic_error("Null pointer to is_connection_being_created");
        }
        if (held.try_take(record.is_connection_being_created)) {
            break;
        }
        std::this_thread::yield();
    }

    std::optional<std::int64_t> waited_ms;
    if (hasLog() && record.intercepted_at) {
        waited_ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                          *record.intercepted_at)
                        .count();
    }
    if (!record.app || !record.rule || !record.owner) {
        logError("[Proxy] No app or/and rule found to proxify an UDP connection");
        return;
    }
    if (!record.app->is_enabled()) {
        logDebug("[Proxy] ignoring disabled app datagram");
        return;
    }
    std::optional<BridgePoolCloseGuard> guard;
    auto relayed = open_relay(record.app, *record.rule, record.owner, record.info, false, guard);
    if (!relayed) {
        return;
    }
    auto& pool = relayed->connection->bridge_pool;
    auto& transport = relayed->transport.emplace<UdpTransport>();
    const std::size_t peer_size = peer->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (mode_ == DivertDriver::WinpkFilter) {
        std::memcpy(transport.reply_to.data(), peer, peer_size);
        transport.reply_to.resize(peer_size);
    } else {
        transport.endpoint_id = record.endpoint_id;
        transport.udp_options = record.udp_options;
        std::memcpy(&transport.remote, peer, peer_size);
    }
    {
        std::lock_guard lock(pcb_->udp_mutex);
        if (const auto it = pcb_->udp_blocks.find(block_key); it != pcb_->udp_blocks.end()) {
            it->second.connection = relayed->connection;
        }
    }
    held.release();
    if (waited_ms) {
        std::ostringstream thread;
        thread << std::this_thread::get_id();
        logDebug("[Connection #{}] Time to initiate construction: {} ms. (thread {})", pool->id(), *waited_ms,
                 thread.str());
    }
    if (const int result = pool->start(data, size); result != 0) {
        logError(std::string("[Proxy] Cannot start UDP-connection: ") + morvane_error_to_string(result));
        return;
    }
    connection_created(relayed->connection);
    relayed->announced = true;
    guard->disarm();
}

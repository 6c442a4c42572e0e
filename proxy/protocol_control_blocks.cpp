#include "proxy/protocol_control_blocks.h"

#include "model/app.h"
#include "model/connection.h"

#include <boost/container_hash/hash.hpp>
#include <cstdlib>
#include <cstring>

// Every key is its own hash: the family beside the 16-bit port, looked up for every frame.
std::size_t std::hash<TcpBlockKey>::operator()(const TcpBlockKey& key) const noexcept {
    return (std::size_t{key.is_ipv4} << 16) | key.local_port;
}

std::size_t std::hash<UdpBlockKey>::operator()(const UdpBlockKey& key) const noexcept {
    std::size_t seed = 0;
    boost::hash_combine(seed, key.local_port);
    boost::hash_combine(seed, std::hash<boost::asio::ip::address>()(key.remote_address));
    return seed;
}

QueuedDatagram* QueuedDatagram::make(int family, std::uint16_t local_port, const sockaddr* remote,
                                     const char* data, std::size_t length) {
    auto* block = static_cast<char*>(std::malloc(sizeof(QueuedDatagram) + length));
    if (!block) {
        return nullptr;
    }
    auto* datagram = new (block) QueuedDatagram;
    datagram->family = family;
    datagram->local_port = local_port;
    std::memcpy(&datagram->remote, remote, family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
    char* payload = block + sizeof(QueuedDatagram);
    if (length) {
        std::memcpy(payload, data, length);
    }
    datagram->payload = payload;
    datagram->length = length;
    return datagram;
}

ProtocolControlBlocks::ProtocolControlBlocks() {
    tcp_blocks.max_load_factor(1);
    udp_blocks.max_load_factor(1);
}

ProtocolControlBlocks::~ProtocolControlBlocks() {
    on_upstream_datagrams = nullptr;
    for (auto* datagram : upstream_queue) {
        std::free(datagram);
    }
    upstream_queue.clear();
}

bool ProtocolControlBlocks::queue_upstream(QueuedDatagram* datagram) {
    bool was_empty = false;
    {
        std::lock_guard lock(upstream_mutex);
        if (upstream_queue.size() >= max_upstream_queue) {
            return false;
        }
        was_empty = upstream_queue.empty();
        upstream_queue.push_back(datagram);
    }
    if (was_empty && on_upstream_datagrams) {
        on_upstream_datagrams();
    }
    return true;
}

bool ProtocolControlBlocks::relays_udp_flow(const UdpBlockKey& key) {
    std::lock_guard lock(udp_mutex);
    const auto found = udp_blocks.find(key);
    if (found == udp_blocks.end()) {
        return false;
    }
    // A turned-off App's flows go directly, both ways, from that moment on, though their relayed
    // connections close a little later on the relay thread.
    const App* app = found->second.app;
    const auto relayed = found->second.connection.lock();
    return relayed && !relayed->closed.load() && (!app || app->is_enabled());
}

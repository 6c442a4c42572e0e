// The socket-filter UDP slots of the worker: the table of UDP sockets, the verdict
// per destination, and what becomes of each datagram in either direction.

#include <netinet/in.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "core/log.h"
#include "model/app.h"
#include "model/udp_packet_filter.h"
#include "proxy/dns/dns_redirector.h"
#include "proxy/dns_message_tests.h"
#include "proxy/ip_protocols.h"
#include "proxy/netfilter_names.h"
#include "proxy/nf_udp_socket.h"
#include "proxy/proxy_conn_owner_cache.h"
#include "proxy/winpkfilter_thread.h"
#include "shaper/traffic_shaper.h"

namespace {

constexpr int MaxQueuedDatagram = 16384;

// A copy of the remote record with another IPv4 address, the port unchanged.
std::array<unsigned char, nfapi::NF_MAX_ADDRESS_LENGTH> with_ipv4(const unsigned char* record,
                                                                  std::uint32_t address) {
    std::array<unsigned char, nfapi::NF_MAX_ADDRESS_LENGTH> copy;
    std::memcpy(copy.data(), record, copy.size());
    sockaddr_in v4;
    std::memcpy(&v4, copy.data(), sizeof(v4));
    v4.sin_addr.s_addr = address;
    std::memcpy(copy.data(), &v4, sizeof(v4));
    return copy;
}

ConnectionInfo datagram_connection(const UdpSocket& socket, const unsigned char* remote_address) {
    const auto* local = reinterpret_cast<const sockaddr*>(socket.local_address);
    const auto* remote = reinterpret_cast<const sockaddr*>(remote_address);
    if (socket.ip_family == nfapi::IpFamilyV4) {
        return ConnectionInfo::from_sockaddrs(AF_INET, 17, local, remote);
    }
    ConnectionInfo connection = ConnectionInfo::from_sockaddrs(AF_INET6, 17, local, remote);
    if (connection.local_address.is_unspecified() && connection.remote_address.is_unspecified()) {
        // A dual-stack socket's IPv4 traffic comes with IPv4 socket addresses.
        ConnectionInfo v4 = ConnectionInfo::from_sockaddrs(AF_INET, 17, local, remote);
        if (!v4.remote_address.is_unspecified()) {
            return v4;
        }
    }
    return connection;
}

}  // namespace

UdpDestinationKey udp_destination_key(const unsigned char* remote_address, std::uint16_t ip_family) {
    UdpDestinationKey key{};
    if (ip_family == nfapi::IpFamilyV4) {
        sockaddr_in v4;
        std::memcpy(&v4, remote_address, sizeof(v4));
        key[0] = 4;
        std::memcpy(&key[1], &v4.sin_port, 2);
        std::memcpy(&key[3], &v4.sin_addr, 4);
    } else {
        sockaddr_in6 v6;
        std::memcpy(&v6, remote_address, sizeof(v6));
        key[0] = 6;
        std::memcpy(&key[1], &v6.sin6_port, 2);
        std::memcpy(&key[3], &v6.sin6_addr, 16);
        std::memcpy(&key[19], &v6.sin6_scope_id, 4);
    }
    return key;
}

void WinpkFilterThread::udpCreated(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) {
    std::lock_guard lock(udp_sockets_mutex);
    auto& socket = udp_sockets[id];
    if (!socket) {
        socket = std::make_shared<UdpSocket>();
        std::memcpy(socket->local_address, info->localAddress, sizeof(socket->local_address));
        socket->ip_family = info->ip_family;
        socket->owner = ProxyConnOwner{info->processId, {}, std::chrono::steady_clock::now()};
    }
    expire_detached_connections();
}

std::shared_ptr<ProxyConnOwner> WinpkFilterThread::kit_owner_of(const ConnectionInfo& connection) {
    if (connection.protocol == ProtocolTcp) {
        std::lock_guard lock(pcb->tcp_lock);
        const auto found =
            pcb->tcp_blocks.find(TcpBlockKey{connection.remote_address.is_v4(), connection.local_port});
        return found != pcb->tcp_blocks.end() && found->second.info == connection ? found->second.owner
                                                                                  : nullptr;
    }
    if (connection.protocol != ProtocolUdp) {
        return nullptr;
    }
    // The socket bound to the connection's local end: on its address or on the wildcard.
    std::shared_ptr<UdpSocket> bound;
    {
        std::lock_guard lock(udp_sockets_mutex);
        for (const auto& [id, socket] : udp_sockets) {
            const auto* address = reinterpret_cast<const sockaddr*>(socket->local_address);
            const ConnectionInfo local = ConnectionInfo::from_sockaddrs(
                socket->ip_family == nfapi::IpFamilyV4 ? AF_INET : AF_INET6, ProtocolUdp, address, address);
            if (local.local_port == connection.local_port &&
                (local.local_address == connection.local_address || local.local_address.is_unspecified())) {
                bound = socket;
                break;
            }
        }
    }
    if (!bound) {
        return nullptr;
    }
    ProxyConnOwner owner;
    {
        std::lock_guard state(bound->state_mutex);
        owner = bound->owner;
    }
    if (owner.process_id == 0) {
        return nullptr;
    }
    if (owner.process_file_name.empty()) {
        owner.process_file_name = process_name_from_pid(owner.process_id, nullptr);
    }
    return std::make_shared<ProxyConnOwner>(owner);
}

void WinpkFilterThread::udpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_REQUEST* request) {
    std::shared_ptr<UdpSocket> socket;
    {
        std::lock_guard lock(udp_sockets_mutex);
        const auto found = udp_sockets.find(id);
        if (found == udp_sockets.end()) {
            return;
        }
        socket = found->second;
    }
    {
        std::lock_guard state(socket->state_mutex);
        socket->connect_requested = true;
    }
    const std::uint32_t override_address = dns_override_address.load();
    auto* remote = reinterpret_cast<sockaddr_in*>(request->remoteAddress);
    if (override_address != 0 && request->ip_family == nfapi::IpFamilyV4 && ntohs(remote->sin_port) == 53 &&
        remote->sin_addr.s_addr != override_address) {
        if (hasLog()) {
            logDebug("[Proxy] DnsOverride: redirect socket from {} to {}",
                     dotted_ipv4(remote->sin_addr.s_addr), dotted_ipv4(override_address));
        }
        remote->sin_addr.s_addr = override_address;
    }
}

void WinpkFilterThread::udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remote_address, const char* buf,
                                int len, nfapi::NF_UDP_OPTIONS* options) {
    if (stop_requested.load()) {
        (void)nfapi::nf_udpPostSend(id, remote_address, buf, len, options);
        return;
    }
    std::shared_ptr<UdpSocket> socket;
    std::shared_ptr<UdpRuleInfo> destination;
    bool was_reset = false;
    ConnectionInfo connection;
    {
        std::lock_guard lock(udp_sockets_mutex);
        const auto found = udp_sockets.find(id);
        if (found == udp_sockets.end()) {
            logWarning("Untracked UDP connection #{} ignored", id);
            (void)nfapi::nf_udpPostSend(id, remote_address, buf, len, options);
            (void)nfapi::nf_udpDisableFiltering(id);
            return;
        }
        socket = found->second;
        connection = datagram_connection(*socket, remote_address);
        auto& slot = socket->destinations[udp_destination_key(remote_address, socket->ip_family)];
        if (!slot) {
            slot = std::make_shared<UdpRuleInfo>();
        }
        destination = slot;
        was_reset = std::exchange(socket->reset_pending, false);
    }
    // The socket and its destination stay alive through these references even when the
    // socket is closed or reset meanwhile; one socket's datagrams are judged one at a time.
    std::lock_guard state(socket->state_mutex);
    if (was_reset) {
        socket->shaping_applied = false;
    }
    send_udp_datagram(id, *socket, *destination, connection, remote_address, buf, len, options);
}

void WinpkFilterThread::send_udp_datagram(nfapi::ENDPOINT_ID id, UdpSocket& socket, UdpRuleInfo& destination,
                                          const ConnectionInfo& connection,
                                          const unsigned char* remote_address, const char* buf, int len,
                                          nfapi::NF_UDP_OPTIONS* options) {
    ProxyConnOwner& owner = socket.owner;
    if (!socket.owner_resolved) {
        if (owner.process_id != 0) {
            owner.process_file_name = process_name_from_pid(owner.process_id, nullptr);
        } else if (auto found = conn_owner_cache ? conn_owner_cache->lookup(connection) : nullptr) {
            owner = *found;
        }
        if (owner.process_id != 0) {
            socket.shaping_class = traffic_shaper->bind_endpoint(id, false, owner.process_id);
        }
        socket.owner_resolved = true;
    }
    if (destination.verdict == 0) {
        ConnectionDecision decision;
        bool no_shaping = false;
        destination.verdict = decide_connection(
            connection, ConnectionOwnerRecord{owner.process_id, owner.process_file_name, owner.created_at},
            decision, no_shaping);
        destination.app = decision.app;
        destination.rule = decision.rule;
        if (hasLog()) {
            logInfo("{} [{} / {}] -> {}", connection_text(connection), describe_owner(owner),
                    (decision.app ? decision.app->name().toStdString() : std::string("<no-app>")),
                    verdict_name(destination.verdict));
        }
        if (destination.verdict == static_cast<std::uint8_t>(ProxyRule::Kind::Pass) && no_shaping &&
            connection.local_port == connection.remote_port &&
            connection.local_address == connection.remote_address) {
            if (hasLog()) {
                logDebug("Reinjecting local datagram: {} [{}]", connection_text(connection),
                         describe_owner(owner));
            }
            (void)nfapi::nf_udpPostSend(id, remote_address, buf, len, options);
            return;
        }
        socket.no_shaping = socket.no_shaping || no_shaping;
    }
    const auto verdict = static_cast<ProxyRule::Kind>(destination.verdict);
    if (verdict == ProxyRule::Kind::Drop) {
        return;
    }
    if (socket.shaping_class && socket.shaping_class->policy() == ShapingPolicy::Block &&
        traffic_shaper->is_enabled()) {
        return;
    }
    const bool proxify = verdict == ProxyRule::Kind::Proxify;
    const bool shape = !(proxify || socket.has_proxified_flows || socket.no_shaping);
    if (socket.shaping_applied && !shape) {
        if (traffic_shaper->is_shaping_active()) {
            logInfo("[TrafficShaper] disable shaping on connection: {}", connection_text(connection));
        }
        traffic_shaper->disable_shaping_on_connection(id, false);
        socket.shaping_applied = false;
    }
    if (socket.shaping_class &&
        ((proxify && !socket.has_proxified_flows) || (shape && !socket.shaping_applied)) &&
        traffic_shaper->shape_connection(id, false, socket.shaping_class, shape, proxify, destination.app)) {
        if (shape && traffic_shaper->is_shaping_active() && hasLog()) {
            logDebug("[TrafficShaper] shape connection: {} ({})", connection_text(connection),
                     socket.shaping_class->id.toStdString());
        }
        socket.shaping_applied = shape;
    }
    if (!proxify) {
        pass_udp_datagram(id, socket, socket.connect_requested, connection, remote_address, buf, len,
                          options);
        return;
    }
    socket.has_proxified_flows = true;
    const ConnectionOwnerRecord record{owner.process_id, owner.process_file_name, owner.created_at};
    if (register_udp_flow(connection, record, ConnectionDecision{destination.app, destination.rule}, id,
                          options)) {
        queue_upstream_datagram(connection, remote_address, buf, len);
    }
}

void WinpkFilterThread::pass_udp_datagram(nfapi::ENDPOINT_ID id, const UdpSocket&, bool connected,
                                          const ConnectionInfo& connection,
                                          const unsigned char* remote_address, const char* buf, int len,
                                          nfapi::NF_UDP_OPTIONS* options) {
    const auto* payload = reinterpret_cast<const std::uint8_t*>(buf);
    const std::size_t length = len > 0 ? static_cast<std::size_t>(len) : 0;
    const bool dns = is_dns_query(payload, length, connection.remote_port);
    const std::uint32_t override_address = dns_override_address.load();
    if (dns_override_changed.exchange(false)) {
        dns_override_table.reset(override_address != 0);
    }
    const bool remote_v4 = connection.remote_address.is_v4();
    const std::uint32_t requested = remote_v4 ? htonl(connection.remote_address.to_v4().to_uint()) : 0;
    const auto table = dns_override_table.get();
    ConnectionInfo sent_to = connection;
    std::array<unsigned char, nfapi::NF_MAX_ADDRESS_LENGTH> redirected{};
    const bool redirect = dns && table && override_address != 0 && !connected && remote_v4 &&
                          requested != 0 && requested != override_address;
    if (redirect) {
        if (hasLog()) {
            logDebug("[Proxy] DnsOverride: redirect DNS query from {} to {}", dotted_ipv4(requested),
                     dotted_ipv4(override_address));
        }
        table->add(requested, connection.local_port_network, override_address);
        redirected = with_ipv4(remote_address, override_address);
        sent_to.remote_address = boost::asio::ip::address_v4(ntohl(override_address));
    }
    if (dns) {
        // The sniffer believes only answers to queries it saw leave, from where they went.
        for (const auto& filter : udp_packet_filters) {
            filter->filter_outbound_packet(sent_to, std::span(const_cast<std::uint8_t*>(payload), length));
        }
    }
    if (redirect) {
        (void)nfapi::nf_udpPostSend(id, redirected.data(), buf, len, options);
        return;
    }
    (void)nfapi::nf_udpPostSend(id, remote_address, buf, len, options);
    if (dns) {
        return;
    }
    nfapi::NF_UDP_REMOTE_ADDR_RULE rule{};
    if (remote_v4) {
        const std::uint32_t host_order = connection.remote_address.to_v4().to_uint();
        std::memcpy(rule.address, &host_order, sizeof(host_order));
    } else {
        const auto bytes = connection.remote_address.to_v6().to_bytes();
        std::memcpy(rule.address, bytes.data(), bytes.size());
    }
    rule.port = connection.remote_port_network;
    rule.flag = 1;
    (void)nfapi::nf_udpAddRemoteAddrRule(id, &rule);
    if (hasLog()) {
        logDebug("Offload: {}", connection_text(connection));
    }
}

void WinpkFilterThread::udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remote_address,
                                   const char* buf, int len, nfapi::NF_UDP_OPTIONS* options) {
    if (len > 0) {
        std::shared_ptr<UdpSocket> socket;
        ConnectionInfo connection;
        {
            std::lock_guard lock(udp_sockets_mutex);
            if (const auto found = udp_sockets.find(id); found != udp_sockets.end()) {
                socket = found->second;
                connection = datagram_connection(*socket, remote_address);
            }
        }
        try {
            if (socket && deliver_udp_datagram(id, *socket, connection, remote_address, buf, len, options)) {
                return;
            }
        } catch (const std::exception& e) {
            logError(std::string("[Proxy] Cannot process inbound datagram: ") + e.what());
        }
    }
    (void)nfapi::nf_udpPostReceive(id, remote_address, buf, len, options);
}

bool WinpkFilterThread::deliver_udp_datagram(nfapi::ENDPOINT_ID id, const UdpSocket&,
                                             const ConnectionInfo& connection,
                                             const unsigned char* remote_address, const char* buf, int len,
                                             nfapi::NF_UDP_OPTIONS* options) {
    const auto* payload = reinterpret_cast<const std::uint8_t*>(buf);
    const auto length = static_cast<std::size_t>(len);
    const bool dns = is_dns_response(payload, length, connection.remote_port);
    if (dns) {
        // The filters only look: their answers are not used on this path, and they get a copy.
        std::vector<std::uint8_t> copy(payload, payload + length);
        for (const auto& filter : udp_packet_filters) {
            filter->filter_inbound_packet(connection, copy);
        }
        if (dns_redirector) {
            std::optional<UdpPacketFilter::Verdict> result;
            std::vector<std::uint8_t> new_answer;
            DnsRedirector::MessageCopy changed;
            dns_redirector->rewrite_answer(result, payload, length, new_answer, changed);
            if (result == UdpPacketFilter::modified && changed.data()) {
                (void)nfapi::nf_udpPostReceive(id, remote_address,
                                               reinterpret_cast<const char*>(changed.data()), len, options);
                return true;
            }
            if (result == UdpPacketFilter::replaced && !new_answer.empty()) {
                (void)nfapi::nf_udpPostReceive(id, remote_address,
                                               reinterpret_cast<const char*>(new_answer.data()),
                                               static_cast<int>(new_answer.size()), options);
                return true;
            }
        }
    }
    if (pcb->relays_udp_flow(UdpBlockKey{connection.local_port, connection.remote_address})) {
        if (hasLog()) {
            logDebug("Drop inbound UDP datagram because belongs to direct connection: {}",
                     connection_text(connection));
        }
        return true;
    }
    const auto table = dns_override_table.get();
    if (!dns || !table || !connection.remote_address.is_v4()) {
        return false;
    }
    const std::uint32_t from = htonl(connection.remote_address.to_v4().to_uint());
    const auto requested = table->find(from, connection.local_port_network);
    if (!requested) {
        return false;
    }
    if (hasLog()) {
        logDebug("[Proxy] DnsOverride: fixed DNS response from {} to {}", dotted_ipv4(from),
                 dotted_ipv4(*requested));
    }
    const auto restored = with_ipv4(remote_address, *requested);
    (void)nfapi::nf_udpPostReceive(id, restored.data(), buf, len, options);
    return true;
}

void WinpkFilterThread::udpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO*) {
    bool had_proxified_flows = false;
    {
        std::lock_guard lock(udp_sockets_mutex);
        const auto found = udp_sockets.find(id);
        if (found == udp_sockets.end()) {
            return;
        }
        {
            std::lock_guard state(found->second->state_mutex);
            had_proxified_flows = found->second->has_proxified_flows;
        }
        udp_sockets.erase(found);
    }
    traffic_shaper->unbind_endpoint(id, false);
    if (had_proxified_flows) {
        handle_udp_socket_closed(id);
    }
}

void WinpkFilterThread::queue_upstream_datagram(const ConnectionInfo& connection,
                                                const unsigned char* remote_address, const char* data,
                                                int length) {
    if (length > MaxQueuedDatagram) {
        logWarning("{} - discarding datagram with size {}", connection_text(connection), length);
        return;
    }
    const bool v4 = connection.remote_address.is_v4();
    sockaddr_in6 remote{};
    std::memcpy(&remote, remote_address, v4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
    // The local relay reads the family from the record, whatever the kit's record held.
    remote.sin6_family = v4 ? AF_INET : AF_INET6;
    QueuedDatagram* datagram = QueuedDatagram::make(v4 ? AF_INET : AF_INET6, connection.local_port,
                                                    reinterpret_cast<sockaddr*>(&remote), data,
                                                    static_cast<std::size_t>(std::max(length, 0)));
    if (!datagram) {
        logError("[Proxy] No memory to allocate datagram");
        return;
    }
    if (pcb->queue_upstream(datagram)) {
        return;
    }
    if (dropped_upstream_datagrams.fetch_add(1) == 0) {
        logWarning("[Proxy] Upstream queue full, dropping datagrams");
    }
    std::free(datagram);
}

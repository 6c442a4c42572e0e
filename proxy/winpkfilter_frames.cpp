// The frame handlers of the frame-filter worker: which process a captured
// frame belongs to, what its App's rules say, and whom it is handed to.

#include <cstring>
#include <span>

#include "core/log.h"
#include "model/app.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/dns/dns_redirector.h"
#include "proxy/dns/game_redirector.h"
#include "proxy/firewall_detector.h"
#include "proxy/frame_rewrites.h"
#include "proxy/ip_packet.h"
#include "proxy/packet_batch.h"
#include "proxy/packet_log.h"
#include "proxy/proxy_conn_owner_cache.h"
#include "proxy/winpkfilter_thread.h"

namespace {

constexpr std::uint8_t ProtocolIcmp = 1;
constexpr std::uint8_t ProtocolTcp = 6;
constexpr std::uint8_t ProtocolUdp = 17;
constexpr std::uint16_t DnsPort = 53;

// Frames are numbered across every worker of the process, for the packet log.
std::atomic<std::uint64_t> outbound_frame_number{0};

struct Transport {
    std::uint8_t protocol = 0;
    TcpHeader* tcp = nullptr;
    UdpHeader* udp = nullptr;  // a whole UDP header; never in a later fragment
    // A later IPv4 fragment of a UDP datagram: the start of its IP payload, shown as a UDP header.
    UdpHeader* fragment_view = nullptr;
    std::span<std::uint8_t> payload;
};

Transport find_transport(IpPacketHeaders& headers) {
    Transport transport;
    auto* ip = headers.ipv4 ? headers.ipv4->bytes : headers.ipv6->bytes;
    const auto packet = parse_ip_packet(ip, headers.length);
    if (!packet) {
        return transport;
    }
    transport.protocol = packet->protocol;
    transport.tcp = packet->tcp;
    transport.udp = packet->udp;
    if (packet->payload) {
        transport.payload = {packet->payload, packet->payload_length};
    }
    if (headers.ipv4 && headers.ipv4->fragment_offset_bytes() != 0 && packet->protocol == ProtocolUdp) {
        const std::size_t header = headers.ipv4->header_length();
        if (packet->ip_length >= header + UdpHeader::Size) {
            transport.fragment_view = reinterpret_cast<UdpHeader*>(ip + header);
        }
    }
    return transport;
}

std::uint32_t raw_ipv4(const std::uint8_t* bytes) {
    std::uint32_t address;
    std::memcpy(&address, bytes, sizeof(address));
    return address;
}

std::string protocol_name(std::uint8_t protocol) {
    return protocol == ProtocolIcmp ? std::string("ICMP") : std::to_string(protocol);
}

}  // namespace

std::uint16_t WinpkFilterThread::tcp_local_server_port(bool is_ipv4) const {
    return is_ipv4 ? local_tcp_port_v4 : local_tcp_port_v6;
}

bool WinpkFilterThread::process_outbound_frame(const CNdisApi& api, ETH_REQUEST& request,
                                               IpPacketHeaders& headers, BatchTime batch_time,
                                               PacketBatch& stack_batch) {
    if (!headers.ipv4 && !headers.ipv6) {
        return false;
    }
    Transport transport = find_transport(headers);
    const std::uint64_t number = ++outbound_frame_number;
    UdpHeader* udp_view = transport.udp ? transport.udp : transport.fragment_view;
    if (hasLog() && (transport.tcp || udp_view)) {
        const std::string title = "Intercepted outbound frame " + std::to_string(number);
        transport.tcp ? log_tcp_packet(title, headers, transport.tcp)
                      : log_udp_packet(title, headers, udp_view);
    }

    std::optional<ConnectionInfo> connection;
    if (TcpHeader* tcp = transport.tcp) {
        const std::uint16_t local_server = tcp_local_server_port(headers.ipv4 != nullptr);
        if (local_server != 0 && tcp->source_port_network() == local_server) {
            if (firewall_detector) {
                firewall_detector->on_local_server_replied();
            }
            return reflect_ls_tcp_reply(request, headers, tcp, stack_batch);
        }
        if (headers.ipv4) {
            const std::uint32_t destination = raw_ipv4(headers.ipv4->destination());
            for (const auto& redirector : game_redirectors) {
                std::uint32_t target = 0;
                if (!redirector || !redirector->is_started() ||
                    !redirector->redirect_address(destination, target)) {
                    continue;
                }
                std::memcpy(headers.ipv4->destination(), &target, sizeof(target));
                recalc_tcp_checksums(request.buffer);
                if (!api.SendPacketToAdapter(&request)) {
                    logError("[Proxy] Cannot send outbound redirected packet to adapter");
                    return false;
                }
                if (hasLog()) {
                    log_tcp_packet("Redirected outbound packet of " + redirector->owner_name(), headers, tcp);
                }
                redirector->translations().add(destination, tcp->source_port_network(), target);
                return true;
            }
        }
        connection = ConnectionInfo::from_tcp_packet(ConnectionInfo::Outbound, headers, tcp);
    } else if (transport.protocol != ProtocolUdp) {
        if (transport.protocol != ProtocolTcp && hasLog()) {
            logDebug("[Proxy] Not redirecting non TCP/UDP packet: " + protocol_name(transport.protocol));
        }
        return false;
    } else {
        UdpHeader* udp = transport.udp;
        std::uint16_t source_port = 0;
        if (headers.ipv6 || !headers.ipv4->is_fragment()) {
            if (!udp) {
                return false;
            }
            source_port = udp->source_port_network();
        } else if (headers.ipv4->is_first_fragment()) {
            if (!udp) {
                return false;
            }
            connection = ConnectionInfo::from_udp_packet(ConnectionInfo::Outbound, headers, udp);
            fragment_owners->add(FragmentKey::of(*headers.ipv4), *connection);
            logDebug("[Proxy] Created fragment group {}", headers.ipv4->identification());
            source_port = udp->source_port_network();
        } else {
            const FragmentKey key = FragmentKey::of(*headers.ipv4);
            const ConnectionInfo* owner = fragment_owners->find(key);
            if (!owner) {
                if (hasLog()) {
                    log_udp_packet("Source port is undefined", headers, udp_view);
                }
                return false;
            }
            connection = *owner;
            source_port = connection->local_port_network;
            logDebug("[Proxy] Found port {} in fragment group {}", connection->local_port,
                     key.identification);
            if (!headers.ipv4->more_fragments()) {
                logDebug("[Proxy] Erase fragment group {}", key.identification);
                fragment_owners->erase(key);
            }
        }
        if (source_port == 0) {
            if (hasLog()) {
                log_udp_packet("Source port is undefined", headers, udp_view);
            }
            return false;
        }
        if (source_port == local_udp_port) {
            reflect_ls_udp_reply(api, request, headers, udp);
            return true;
        }
        if (!connection) {
            connection = ConnectionInfo::from_udp_packet(ConnectionInfo::Outbound, headers, udp);
        }
    }
    if (transport.udp && connection->remote_port == 53 && offer_dns_query(*connection, transport.payload)) {
        return false;
    }

    const auto owner = conn_owner_cache ? conn_owner_cache->lookup(*connection) : nullptr;
    if (!owner || owner->process_id == own_process_id) {
        return false;
    }
    if (packet_notifications.load()) {
        const auto size = transport.tcp ? static_cast<int>(headers.tcp_payload_length(transport.tcp))
                                        : static_cast<int>(udp_view ? udp_view->payload_length() : 0);
        emit outbound_packet_intercepted(*connection, owner, size);
    }

    if (!find_enabled_apps(owner->process_file_name, enabled_app_scratch)) {
        return override_outbound_dns(api, request, headers, transport.tcp, transport.udp);
    }
    for (App* app : enabled_app_scratch) {
        if (transport.udp) {
            const auto verdict = app->filter_outbound_packet(*connection, transport.payload);
            if (verdict == UdpPacketFilter::pass) {
                return false;
            }
            if (verdict == UdpPacketFilter::drop) {
                return true;
            }
        }
        if (app->must_drop_connection(connection->remote_address,
                                      static_cast<std::uint8_t>(connection->protocol))) {
            logDebug("[Proxy] Dropped outbound frame {} of \"{}\" (PID: {})", number,
                     narrow_string(owner->process_file_name), owner->process_id);
            return true;
        }
        const auto rule = find_matching_rule(app, *connection, owner->process_file_name);
        if (!rule) {
            continue;
        }
        switch (rule->kind) {
            case ProxyRule::Kind::Drop:
                return true;
            case ProxyRule::Kind::Pass:
                return override_outbound_dns(api, request, headers, transport.tcp, transport.udp);
            case ProxyRule::Kind::Proxify: {
                if (hasLog()) {
                    logDebug("[Proxy] Outbound frame {} belongs to \"{}\" (PID: {})", number,
                             narrow_string(owner->process_file_name), owner->process_id);
                }
                const bool consumed = transport.tcp
                                          ? redirect_outbound_tcp(app, *connection, owner, rule, request,
                                                                  headers, transport.tcp, stack_batch)
                                          : redirect_outbound_udp(app, *connection, owner, rule, api, request,
                                                                  headers, transport.udp, batch_time);
                return consumed || override_outbound_dns(api, request, headers, transport.tcp, transport.udp);
            }
            default:
                continue;
        }
    }
    return override_outbound_dns(api, request, headers, transport.tcp, transport.udp);
}

bool WinpkFilterThread::process_inbound_frame(const CNdisApi& api, ETH_REQUEST& request,
                                              IpPacketHeaders& headers) {
    if (!headers.ipv4 && !headers.ipv6) {
        return false;
    }
    Transport transport = find_transport(headers);
    if (TcpHeader* tcp = transport.tcp) {
        if (packet_notifications.load() &&
            tcp->destination_port_network() != tcp_local_server_port(headers.ipv4 != nullptr)) {
            const auto connection = ConnectionInfo::from_tcp_packet(ConnectionInfo::Inbound, headers, tcp);
            const auto owner = conn_owner_cache ? conn_owner_cache->lookup(connection) : nullptr;
            if (owner && owner->process_id != own_process_id) {
                emit inbound_packet_intercepted(connection, owner,
                                                static_cast<int>(headers.tcp_payload_length(tcp)));
            }
        }
        if (!headers.ipv4) {
            return false;
        }
        const std::uint32_t source = raw_ipv4(headers.ipv4->source());
        for (const auto& redirector : game_redirectors) {
            if (!redirector || !redirector->is_started()) {
                continue;
            }
            const auto replaced = redirector->translations().find(source, tcp->destination_port_network());
            if (!replaced) {
                continue;
            }
            const RewriteChecksums checksums(headers, tcp->bytes);
            std::memcpy(headers.ipv4->source(), &*replaced, sizeof(*replaced));
            checksums.update_tcp(headers, tcp);
            if (!api.SendPacketToMstcp(&request)) {
                logError("[Proxy] Cannot send redirected inbound packet to MSTCP");
                return false;
            }
            if (hasLog()) {
                log_tcp_packet("Redirected inbound packet of " + redirector->owner_name(), headers, tcp);
            }
            return true;
        }
        if (tcp->source_port() == DnsPort && dns_override_tcp_table.get()) {
            return restore_inbound_dns(api, request, headers, tcp, nullptr);
        }
        return false;
    }
    if (transport.protocol != ProtocolUdp) {
        return false;
    }
    UdpHeader* udp = transport.udp;
    if (!udp) {
        if (transport.fragment_view && hasLog()) {
            log_udp_packet("Intercepted inbound UDP-packet", headers, transport.fragment_view);
        }
        return false;
    }
    const auto verdict = filter_inbound_udp(headers, udp);
    if (verdict == UdpPacketFilter::modified) {
        if (headers.ipv4) {
            headers.ipv4->update_udp_checksum(udp, headers.length);
        } else {
            headers.ipv6->update_udp_checksum(udp, headers.length);
        }
        if (!api.SendPacketToMstcp(&request)) {
            logError("[Proxy] Cannot inject modified inbound packet to MSTCP");
            return false;
        }
        if (hasLog()) {
            log_udp_packet("Redirected fixed inbound packet", headers, udp);
        }
        return true;
    }
    if (verdict == UdpPacketFilter::drop) {
        return true;
    }
    if (verdict == UdpPacketFilter::replaced) {
        logError("Injecting new packets is not implementes for Windows Packet Filter (TODO)");
    }
    if (headers.ipv4 && dns_override_table.get()) {
        return restore_inbound_dns(api, request, headers, nullptr, udp);
    }
    return false;
}

std::optional<std::int32_t> WinpkFilterThread::filter_inbound_udp(IpPacketHeaders& headers, UdpHeader* udp) {
    if (hasLog()) {
        log_udp_packet("Intercepted inbound UDP-packet", headers, udp);
    }
    if (!udp || (headers.ipv4 && headers.ipv4->fragment_offset_bytes() != 0)) {
        return std::nullopt;
    }
    if (udp->destination_port_network() == local_udp_port) {
        // The local server's socket takes only the datagrams this filter turns round to it, which go
        // straight to the stack: one from the wire is somebody on the network reaching for the relay.
        if (hasLog()) {
            log_udp_packet("Drop inbound UDP-packet to the local server from the network", headers, udp);
        }
        return UdpPacketFilter::drop;
    }
    const auto connection = ConnectionInfo::from_udp_packet(ConnectionInfo::Inbound, headers, udp);
    const std::size_t present =
        headers.length -
        static_cast<std::size_t>(udp->bytes - (headers.ipv4 ? headers.ipv4->bytes : headers.ipv6->bytes));
    const std::int64_t stated = udp->payload_length();
    const std::size_t length =
        stated <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(stated), present - UdpHeader::Size);
    const std::span<std::uint8_t> payload(udp->bytes + UdpHeader::Size, length);

    for (const auto& filter : udp_packet_filters) {
        if (const auto verdict = filter ? filter->filter_inbound_packet(connection, payload) : std::nullopt) {
            return *verdict;
        }
    }
    // The server's own datagrams must not reach a game whose flow the relay carries.
    if (pcb->relays_udp_flow(UdpBlockKey{connection.local_port, connection.remote_address})) {
        if (hasLog()) {
            log_udp_packet("Drop inbound UDP-frame because belongs to direct connection", headers, udp);
        }
        return UdpPacketFilter::drop;
    }
    const auto owner = conn_owner_cache ? conn_owner_cache->lookup(connection) : nullptr;
    if (!owner) {
        return std::nullopt;
    }
    if (owner->process_id == own_process_id) {
        return UdpPacketFilter::pass;
    }
    find_enabled_apps(owner->process_file_name, enabled_app_scratch);
    for (App* app : enabled_app_scratch) {
        if (!app->is_enabled()) {
            continue;
        }
        if (const auto verdict = app->filter_inbound_packet(connection, payload)) {
            return *verdict;
        }
    }
    if (dns_redirector && udp->source_port() == DnsPort) {
        std::optional<UdpPacketFilter::Verdict> verdict;
        std::vector<std::uint8_t> replacement;
        dns_redirector->rewrite_answer(verdict, payload.data(), payload.size(), replacement, nullptr);
        if (verdict) {
            return *verdict;
        }
    }
    return std::nullopt;
}

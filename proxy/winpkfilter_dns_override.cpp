// The DNS override on the frame path: outbound plain DNS to another server is sent
// to the override server instead, and its answers are given the asked server's address.

#include <algorithm>
#include <cstring>

#include "core/log.h"
#include "platform/ndisapi/ndisapi.h"
#include "proxy/dns_message_tests.h"
#include "proxy/ip_protocols.h"
#include "proxy/netfilter_names.h"
#include "proxy/packet_headers.h"
#include "proxy/winpkfilter_thread.h"

namespace {

std::uint32_t read_address(const std::uint8_t* field) {
    std::uint32_t address;
    std::memcpy(&address, field, sizeof(address));
    return address;
}

// The datagram's payload as far as both its length field and the frame reach.
std::size_t udp_payload_present(const IpPacketHeaders& headers, const UdpHeader* udp) {
    const auto offset = static_cast<std::size_t>(udp->bytes - headers.ipv4->bytes);
    if (udp->payload_length() <= 0 || headers.length < offset + UdpHeader::Size) {
        return 0;
    }
    return std::min<std::size_t>(static_cast<std::size_t>(udp->payload_length()),
                                 headers.length - offset - UdpHeader::Size);
}

}  // namespace

bool WinpkFilterThread::override_outbound_dns(const CNdisApi& api, ETH_REQUEST& request,
                                              IpPacketHeaders& headers, TcpHeader* tcp, UdpHeader* udp) {
    const std::uint32_t override_address = dns_override_address.load();
    if (!headers.ipv4 || override_address == 0) {
        return false;
    }
    const std::uint32_t requested = read_address(headers.ipv4->destination());
    if (requested == override_address) {
        return false;
    }
    if (udp) {
        const auto table = dns_override_table.get();
        if (table && is_dns_query(udp->bytes + UdpHeader::Size, udp_payload_present(headers, udp),
                                  udp->destination_port())) {
            table->add(requested, udp->source_port_network(), override_address);
            std::memcpy(headers.ipv4->destination(), &override_address, sizeof(override_address));
            recalc_udp_checksums(request.buffer);
            if (!api.SendPacketToAdapter(&request)) {
                logError("[Proxy] DnsOverride: outbound UDP packet send failed");
                return false;
            }
            if (hasLog()) {
                logDebug("[Proxy] DnsOverride: redirect UDP DNS query from {} to {}", dotted_ipv4(requested),
                         dotted_ipv4(override_address));
            }
            return true;
        }
    }
    const auto tcp_table = dns_override_tcp_table.get();
    if (!tcp || !tcp_table || tcp->destination_port() != DnsPort) {
        return false;
    }
    tcp_table->add(requested, tcp->source_port_network(), override_address);
    std::memcpy(headers.ipv4->destination(), &override_address, sizeof(override_address));
    recalc_tcp_checksums(request.buffer);
    if (!api.SendPacketToAdapter(&request)) {
        logError("[Proxy] DnsOverride: outbound TCP packet send failed");
        return false;
    }
    if (hasLog()) {
        logDebug("[Proxy] DnsOverride: redirect TCP DNS from {} to {}", dotted_ipv4(requested),
                 dotted_ipv4(override_address));
    }
    return true;
}

bool WinpkFilterThread::restore_inbound_dns(const CNdisApi& api, ETH_REQUEST& request,
                                            IpPacketHeaders& headers, TcpHeader* tcp, UdpHeader* udp) {
    if (!headers.ipv4) {
        return false;
    }
    const std::uint32_t from = read_address(headers.ipv4->source());
    std::optional<std::uint32_t> requested;
    if (tcp) {
        const auto table = dns_override_tcp_table.get();
        if (!table || tcp->source_port() != DnsPort) {
            return false;
        }
        requested = table->find(from, tcp->destination_port_network());
    } else if (udp) {
        const auto table = dns_override_table.get();
        if (!table || !is_dns_response(udp->bytes + UdpHeader::Size, udp_payload_present(headers, udp),
                                       udp->source_port())) {
            return false;
        }
        requested = table->find(from, udp->destination_port_network());
    }
    if (!requested) {
        return false;
    }
    std::memcpy(headers.ipv4->source(), &*requested, sizeof(*requested));
    tcp ? recalc_tcp_checksums(request.buffer) : recalc_udp_checksums(request.buffer);
    if (!api.SendPacketToMstcp(&request)) {
        logError(tcp ? "[Proxy] DnsOverride: inbound TCP packet injection failed"
                     : "[Proxy] DnsOverride: inbound packet injection failed");
        return false;
    }
    if (hasLog()) {
        logDebug("[Proxy] DnsOverride: fixed {}DNS response from {} to {}", tcp ? "TCP " : "",
                 dotted_ipv4(from), dotted_ipv4(*requested));
    }
    return true;
}

#include "proxy/packet_sniffer.h"

#include <unistd.h>

#include <algorithm>

#include "proxy/packet_headers.h"
#include "proxy/proxy_conn_owner_cache.h"
#include "proxy/winpkfilter_thread.h"

namespace {

constexpr std::uint8_t Tcp = 6;
constexpr std::uint8_t Udp = 17;

}  // namespace

PacketSniffer::PacketSniffer(WinpkFilterThread& thread, std::shared_ptr<ProxyConnOwnerCache> owner_cache)
    : thread(thread),
      owner_cache(owner_cache ? std::move(owner_cache) : std::make_shared<ProxyConnOwnerCache>()),
      own_process_id(static_cast<std::uint32_t>(::getpid())) {}

PacketSniffer::~PacketSniffer() = default;

void PacketSniffer::ipReceive(const char* buf, int len, nfapi::NF_IP_PACKET_OPTIONS* options) {
    notify(ConnectionInfo::Inbound, buf, len, options);
}

void PacketSniffer::ipSend(const char* buf, int len, nfapi::NF_IP_PACKET_OPTIONS* options) {
    notify(ConnectionInfo::Outbound, buf, len, options);
}

void PacketSniffer::notify(int direction, const char* buf, int len,
                           const nfapi::NF_IP_PACKET_OPTIONS* options) {
    if (!options) {
        return;
    }
    const auto parsed = parse_packet(options->ip_family, direction, buf, len);
    if (!parsed) {
        return;
    }
    // The kit named the owner of what it carries already; the system's tables only for the rest.
    auto owner = thread.kit_owner_of(parsed->connection);
    if (!owner) {
        owner = owner_cache->lookup(parsed->connection);
    }
    if (!owner || owner->process_id == own_process_id) {
        return;
    }
    if (direction == ConnectionInfo::Inbound) {
        emit thread.inbound_packet_intercepted(parsed->connection, std::move(owner), parsed->payload_size);
    } else {
        emit thread.outbound_packet_intercepted(parsed->connection, std::move(owner), parsed->payload_size);
    }
}

std::optional<PacketSniffer::Parsed> PacketSniffer::parse_packet(std::uint16_t ip_family, int direction,
                                                                 const char* buf, int len) {
    if (!buf || len <= 0) {
        return std::nullopt;
    }
    // The views only read here; the kit's copy is not changed.
    auto* packet = reinterpret_cast<std::uint8_t*>(const_cast<char*>(buf));
    const auto length = static_cast<std::size_t>(len);
    IpPacketHeaders headers;
    headers.length = length;
    std::uint8_t protocol = 0;
    std::uint8_t* transport = nullptr;
    if (ip_family == nfapi::IpFamilyV4) {
        if (length < Ipv4Header::MinSize) {
            return std::nullopt;
        }
        headers.ipv4 = reinterpret_cast<Ipv4Header*>(packet);
        protocol = headers.ipv4->protocol();
        transport = packet + headers.ipv4->header_length();
    } else if (ip_family == nfapi::IpFamilyV6) {
        if (length < Ipv6Header::Size) {
            return std::nullopt;
        }
        headers.ipv6 = reinterpret_cast<Ipv6Header*>(packet);
        std::tie(protocol, transport) = headers.ipv6->find_upper_layer(length);
    } else {
        return std::nullopt;
    }
    if (!transport || transport < packet || transport >= packet + length) {
        return std::nullopt;
    }
    const auto remaining = static_cast<std::size_t>(packet + length - transport);
    Parsed parsed;
    if (protocol == Tcp && remaining >= TcpHeader::MinSize) {
        const auto* tcp = reinterpret_cast<const TcpHeader*>(transport);
        parsed.payload_size = static_cast<int>(
            std::min<std::uint64_t>(remaining - TcpHeader::MinSize, headers.tcp_payload_length(tcp)));
        parsed.connection = ConnectionInfo::from_tcp_packet(direction, headers, tcp);
        return parsed;
    }
    if (protocol == Udp && remaining >= UdpHeader::Size) {
        const auto* udp = reinterpret_cast<const UdpHeader*>(transport);
        const std::int64_t stated = std::max<std::int64_t>(udp->payload_length(), 0);
        parsed.payload_size = static_cast<int>(std::min<std::int64_t>(remaining - UdpHeader::Size, stated));
        parsed.connection = ConnectionInfo::from_udp_packet(direction, headers, udp);
        return parsed;
    }
    return std::nullopt;
}

#include "proxy/packet_log.h"

#include <fmt/format.h>
#include <cstdint>

#include "core/log.h"
#include "proxy/packet_headers.h"

namespace {

std::string address(const IpPacketHeaders& headers, bool source) {
    return packet_ip_address(headers, source).to_string();
}

// The checksum field's two bytes read as a little-endian number, as the lines always showed it.
unsigned little_endian(const std::uint8_t* bytes) {
    return static_cast<unsigned>(bytes[0]) | (static_cast<unsigned>(bytes[1]) << 8);
}

std::string tcp_flags(std::uint8_t flags) {
    static constexpr const char* names[] = {"FIN", "SYN", "RST", "PSH", "ACK", "URG"};
    std::string text;
    for (int bit = 0; bit < 6; ++bit) {
        if (flags & (1u << bit)) {
            text += text.empty() ? "" : " ";
            text += names[bit];
        }
    }
    return text;
}

std::string tcp_options(const IpPacketHeaders& headers, const TcpHeader* tcp) {
    const std::size_t header = tcp->data_offset();
    if (header <= TcpHeader::MinSize) {
        return {};
    }
    const auto* ip = headers.ipv4 ? headers.ipv4->bytes : headers.ipv6->bytes;
    const std::size_t before = static_cast<std::size_t>(tcp->bytes - ip);
    const std::size_t present = headers.length > before ? headers.length - before : 0;
    const std::size_t end = header < present ? header : present;
    // The options follow the fixed header inside the same segment.
    const auto* segment = reinterpret_cast<const std::uint8_t*>(tcp);
    std::string text = "OPTIONS={ ";
    for (std::size_t i = TcpHeader::MinSize; i < end; ++i) {
        text += fmt::format("{}{:x} ", segment[i] ? "0x" : "", static_cast<unsigned>(segment[i]));
    }
    return text + "}";
}

void log_ip_only(const std::string& title, const IpPacketHeaders& headers) {
    if (headers.ipv4) {
        const Ipv4Header& ip = *headers.ipv4;
        logDebug("[Proxy] {}: SRC={}  DST={}  ID={}  FRAG={}  MF={}", title, address(headers, true),
                 address(headers, false), ip.identification(), ip.fragment_offset_bytes(),
                 (ip.more_fragments() ? 1 : 0));
    } else if (headers.ipv6) {
        logDebug("[Proxy] {}: SRC={}  DST={}", title, address(headers, true), address(headers, false));
    }
}

}  // namespace

void log_tcp_packet(const std::string& title, const IpPacketHeaders& headers, const TcpHeader* tcp) {
    if (!tcp || (!headers.ipv4 && !headers.ipv6)) {
        log_ip_only(title, headers);
        return;
    }
    const std::string flags = tcp_flags(tcp->flags());
    const std::string source = address(headers, true);
    const std::string destination = address(headers, false);
    const auto payload = headers.tcp_payload_length(tcp);
    const unsigned checksum = little_endian(tcp->bytes + 16);
    const std::string options = tcp_options(headers, tcp);
    if (headers.ipv6) {
        logDebug(
            "[Proxy] {}: [{}] SRC=[{}]:{}  DST=[{}]:{}  SEQ={}  ACK={}  WS={}  PS={}  "
            "CHK={}  {}",
            title, flags, source, tcp->source_port(), destination, tcp->destination_port(), tcp->sequence(),
            tcp->acknowledgment(), tcp->window(), payload, checksum, options);
    } else if (headers.ipv4->is_fragment()) {
        const Ipv4Header& ip = *headers.ipv4;
        logDebug(
            "[Proxy] {}: [{}] SRC={}:{}  DST={}:{}  ID={}  FRAG={}  MF={}  SEQ={}  ACK={}  "
            "WS={}  PS={}  CHK={}  {}",
            title, flags, source, tcp->source_port(), destination, tcp->destination_port(),
            ip.identification(), ip.fragment_offset_bytes(), (ip.more_fragments() ? 1 : 0), tcp->sequence(),
            tcp->acknowledgment(), tcp->window(), payload, checksum, options);
    } else {
        logDebug(
            "[Proxy] {}: [{}] SRC={}:{}  DST={}:{}  SEQ={}  ACK={}  WS={}  PS={}  "
            "CHK={}  {}",
            title, flags, source, tcp->source_port(), destination, tcp->destination_port(), tcp->sequence(),
            tcp->acknowledgment(), tcp->window(), payload, checksum, options);
    }
}

void log_udp_packet(const std::string& title, const IpPacketHeaders& headers, const UdpHeader* udp) {
    if (!udp || (!headers.ipv4 && !headers.ipv6)) {
        log_ip_only(title, headers);
        return;
    }
    const std::string source = address(headers, true);
    const std::string destination = address(headers, false);
    const std::int64_t payload = udp->length() == 0 ? 0 : udp->payload_length();
    const unsigned checksum = little_endian(udp->bytes + 6);
    if (headers.ipv6) {
        logDebug("[Proxy] {}: SRC=[{}]:{}  DST=[{}]:{}  PS={}  CHK={}", title, source, udp->source_port(),
                 destination, udp->destination_port(), payload, checksum);
    } else if (headers.ipv4->is_fragment()) {
        const Ipv4Header& ip = *headers.ipv4;
        logDebug("[Proxy] {}: SRC={}:{}  DST={}:{}  ID={}  FRAG={}  MF={}  PS={}  CHK={}", title, source,
                 udp->source_port(), destination, udp->destination_port(), ip.identification(),
                 ip.fragment_offset_bytes(), (ip.more_fragments() ? 1 : 0), payload, checksum);
    } else {
        logDebug("[Proxy] {}: SRC={}:{}  DST={}:{}  PS={}  CHK={}", title, source, udp->source_port(),
                 destination, udp->destination_port(), payload, checksum);
    }
}

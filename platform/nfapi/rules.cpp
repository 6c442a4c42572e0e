#include "platform/nfapi/rules.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

namespace nfapi::detail {

namespace {

bool same_name(const wchar_t* rule_name, const std::wstring& path) {
    const std::wstring name(rule_name, wcsnlen(rule_name, MaxProcessNameLength));
    const auto separator = path.find_last_of(L"\\/");
    const std::wstring file = separator == std::wstring::npos ? path : path.substr(separator + 1);
    const auto equal_folded = [](const std::wstring& a, const std::wstring& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
                   return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
               });
    };
    return equal_folded(name, file) || equal_folded(name, path);
}

bool address_matches(const unsigned char* rule_address, const SocketAddress& remote) {
    const auto zero = [](unsigned char byte) { return byte == 0; };
    if (std::all_of(rule_address, rule_address + NF_MAX_IP_ADDRESS_LENGTH, zero)) {
        return true;
    }
    const auto bytes = remote.address_bytes();
    return std::equal(bytes.begin(), bytes.end(), rule_address) &&
           std::all_of(rule_address + bytes.size(), rule_address + NF_MAX_IP_ADDRESS_LENGTH, zero);
}

void put16(std::vector<char>& packet, std::size_t at, std::uint16_t value) {
    packet[at] = static_cast<char>(value >> 8);
    packet[at + 1] = static_cast<char>(value & 0xFF);
}

void put_address(std::vector<char>& packet, std::size_t at, const SocketAddress& address) {
    const auto bytes = address.address_bytes();
    std::memcpy(packet.data() + at, bytes.data(), bytes.size());
}

}  // namespace

bool rule_matches(const NF_RULE_EX& rule, const RuleSubject& subject) {
    return rule_matches_any_process(rule, subject) &&
           (rule.processName[0] == 0 ||
            (subject.process_path && same_name(rule.processName, *subject.process_path)));
}

bool rule_matches_any_process(const NF_RULE_EX& rule, const RuleSubject& subject) {
    if (!subject.remote || (rule.protocol != 0 && rule.protocol != subject.protocol)) {
        return false;
    }
    if (rule.direction != DirectionAny && (rule.direction & subject.direction) == 0) {
        return false;
    }
    if (rule.ip_family != 0 && rule.ip_family != subject.remote->ip_family()) {
        return false;
    }
    if (rule.localPort != 0 && (!subject.local || rule.localPort != subject.local->port())) {
        return false;
    }
    if (rule.remotePort != 0 && rule.remotePort != subject.remote->port()) {
        return false;
    }
    return address_matches(rule.remoteAddress, *subject.remote);
}

std::vector<char> build_ip_packet(bool outbound, int protocol, const SocketAddress& local,
                                  const SocketAddress& remote, const void* payload, std::size_t length) {
    const std::size_t ip_size = local.is_v4() ? 20 : 40;
    const std::size_t transport_size = protocol == 6 ? 20 : 8;
    length = std::min(length, 0xFFFF - ip_size - transport_size);
    std::vector<char> packet(ip_size + transport_size + length, 0);
    const SocketAddress& source = outbound ? local : remote;
    const SocketAddress& destination = outbound ? remote : local;
    if (local.is_v4()) {
        packet[0] = 0x45;
        put16(packet, 2, static_cast<std::uint16_t>(packet.size()));
        packet[8] = 64;
        packet[9] = static_cast<char>(protocol);
        put_address(packet, 12, source);
        put_address(packet, 16, destination);
    } else {
        packet[0] = 0x60;
        put16(packet, 4, static_cast<std::uint16_t>(packet.size() - ip_size));
        packet[6] = static_cast<char>(protocol);
        packet[7] = 64;
        put_address(packet, 8, source);
        put_address(packet, 24, destination);
    }
    char* transport = packet.data() + ip_size;
    const std::uint16_t source_port = source.port();
    const std::uint16_t destination_port = destination.port();
    std::memcpy(transport, &source_port, 2);  // both already in network order
    std::memcpy(transport + 2, &destination_port, 2);
    if (protocol == 6) {
        packet[ip_size + 12] = 0x50;  // 20-byte header
        packet[ip_size + 13] = 0x18;  // PSH, ACK
        put16(packet, ip_size + 14, 0xFFFF);
    } else {
        put16(packet, ip_size + 4, static_cast<std::uint16_t>(transport_size + length));
    }
    if (length > 0) {
        std::memcpy(packet.data() + ip_size + transport_size, payload, length);
    }
    return packet;
}

}  // namespace nfapi::detail

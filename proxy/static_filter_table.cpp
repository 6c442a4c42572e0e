#include "proxy/static_filter_table.h"

#include <algorithm>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <cstring>
#include <string>

namespace {

using namespace ndisapi;

constexpr std::uint32_t BothDirections = FilterDirectionOutbound | FilterDirectionInbound;

const char* const SpecialIpv4[] = {
    "0.0.0.0/8",     "10.0.0.0/8",         "100.64.0.0/10",  "127.0.0.0/8",    "169.254.0.0/16",
    "172.16.0.0/12", "192.0.0.0/24",       "192.0.2.0/24",   "192.88.99.0/24", "192.168.0.0/16",
    "198.18.0.0/15", "198.51.100.0/24",    "203.0.113.0/24", "224.0.0.0/4",    "233.252.0.0/24",
    "240.0.0.0/4",   "255.255.255.255/32",
};

const char* const SpecialIpv6[] = {
    "::/128",         "::1/128",  "::ffff:0:0/96", "::ffff:0:0:0/96", "64:ff9b::/96",
    "64:ff9b:1::/48", "100::/64", "2001::/32",     "2001:20::/28",    "2001:db8::/32",
    "2002::/16",      "fc00::/7", "fe80::/10",     "ff00::/8",
};

STATIC_FILTER row(std::uint32_t direction, std::uint32_t action) {
    STATIC_FILTER filter{};
    filter.direction_flags = direction;
    filter.action = action;
    filter.valid_fields = FilterNetworkLayerValid;
    return filter;
}

// Writes the prefix's address and mask bytes (network order) into the condition.
void set_subnet(AddressCondition& condition, const std::string& prefix, bool ipv6) {
    const auto slash = prefix.find('/');
    const std::string address = prefix.substr(0, slash);
    const int length = std::stoi(prefix.substr(slash + 1));
    condition.type = AddressTypeSubnet;
    const std::size_t size = ipv6 ? 16 : 4;
    if (ipv6) {
        const auto bytes = boost::asio::ip::make_address_v6(address).to_bytes();
        std::memcpy(condition.address, bytes.data(), size);
    } else {
        const auto bytes = boost::asio::ip::make_address_v4(address).to_bytes();
        std::memcpy(condition.address, bytes.data(), size);
    }
    for (std::size_t i = 0; i < size; ++i) {
        const int bits = std::clamp(length - static_cast<int>(i) * 8, 0, 8);
        condition.mask[i] = static_cast<std::uint8_t>(0xFF00 >> bits);
    }
}

STATIC_FILTER special_destination(const char* prefix, bool ipv6) {
    STATIC_FILTER filter = row(FilterDirectionOutbound, FilterActionPass);
    filter.network.selector = ipv6 ? NetworkSelectorIpv6 : NetworkSelectorIpv4;
    filter.network.valid_fields = NetworkDestinationValid;
    set_subnet(filter.network.destination, prefix, ipv6);
    return filter;
}

STATIC_FILTER capture(std::uint32_t selector, std::uint8_t protocol) {
    STATIC_FILTER filter = row(BothDirections, FilterActionDivert);
    filter.network.selector = selector;
    filter.network.valid_fields = NetworkProtocolValid;
    filter.network.protocol = protocol;
    return filter;
}

STATIC_FILTER dns_row(std::uint32_t direction, std::uint8_t protocol,
                      std::uint32_t selector = NetworkSelectorIpv4) {
    STATIC_FILTER filter = capture(selector, protocol);
    filter.direction_flags = direction;
    filter.valid_fields |= FilterTransportLayerValid;
    filter.transport.selector = TransportSelectorTcpUdp;
    if (direction == FilterDirectionOutbound) {
        filter.transport.valid_fields = TransportDestinationPortValid;
        filter.transport.destination_port = {53, 53};
    } else {
        filter.transport.valid_fields = TransportSourcePortValid;
        filter.transport.source_port = {53, 53};
    }
    return filter;
}

}  // namespace

std::vector<STATIC_FILTER> build_static_filter_rows(const StaticFilterTableOptions& options) {
    std::vector<STATIC_FILTER> rows;
    rows.reserve(40);
    if (options.dns_override) {
        rows.push_back(dns_row(FilterDirectionOutbound, 17));
        rows.push_back(dns_row(FilterDirectionInbound, 17));
        rows.push_back(dns_row(FilterDirectionOutbound, 6));
        rows.push_back(dns_row(FilterDirectionInbound, 6));
    }
    if (options.sniff_dns_queries) {
        rows.push_back(dns_row(FilterDirectionOutbound, 17, NetworkSelectorIpv4));
        rows.push_back(dns_row(FilterDirectionOutbound, 17, NetworkSelectorIpv6));
    }
    for (const char* prefix : SpecialIpv4) {
        if (options.include_192_168 || std::strcmp(prefix, "192.168.0.0/16") != 0) {
            rows.push_back(special_destination(prefix, false));
        }
    }
    for (const char* prefix : SpecialIpv6) {
        rows.push_back(special_destination(prefix, true));
    }
    rows.push_back(capture(NetworkSelectorIpv4, 6));
    rows.push_back(capture(NetworkSelectorIpv6, 6));
    rows.push_back(capture(NetworkSelectorIpv4, 17));
    rows.push_back(capture(NetworkSelectorIpv6, 17));
    STATIC_FILTER pass_rest{};
    pass_rest.direction_flags = BothDirections;
    pass_rest.action = FilterActionPass;
    rows.push_back(pass_rest);
    return rows;
}

std::unique_ptr<ndisapi::FilterTableBuffer> make_static_filter_table(const std::vector<STATIC_FILTER>& rows) {
    auto table = std::make_unique<ndisapi::FilterTableBuffer>(static_cast<std::uint32_t>(rows.size()));
    (*table)->row_count = static_cast<std::uint32_t>(rows.size());
    std::memcpy((*table)->rows, rows.data(), rows.size() * sizeof(STATIC_FILTER));
    return table;
}

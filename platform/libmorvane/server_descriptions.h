#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/libmorvane/types.h"

// The service's infrastructure as the start-time callbacks hand it over. Texts
// and arrays point into the library's storage and are valid during the call only.
namespace libmorvane {

// One address of a server: family 4 keeps the IPv4 number (host order) in the
// first four bytes, family 6 the sixteen IPv6 bytes; family 0 means no address.
struct AddressSlot {
    std::uint32_t family = 0;
    std::array<std::uint8_t, 16> bytes{};

    static AddressSlot from_ipv4(std::uint32_t host_order);
    static AddressSlot from_ipv6(const std::array<std::uint8_t, 16>& bytes);
    std::uint32_t ipv4_host_order() const;
};

// An IPv4 subnet, both numbers in host order.
struct Subnet {
    std::uint32_t mask = 0;
    std::uint32_t network = 0;
    bool contains(std::uint32_t host_order) const { return (host_order & mask) == network; }
};

struct BridgeServerDescription {
    BridgeServerID id = 0;
    std::string_view name;
    AddressSlot ipv4;
    AddressSlot ipv6;
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    std::string_view hostname;
    MORVANE_CONTINENT continent = continent::none;
};

struct FinalServerDescription {
    FinalServerID id = 0;
    std::string_view name;
    std::string_view alias;
    std::string_view group;
    std::string_view country_code;
    MORVANE_CONTINENT continent = continent::none;
    std::uint8_t supports_ipv6 = 0;
};

struct CityDescription {
    std::uint32_t id = 0;
    std::string_view name;
    MORVANE_CONTINENT continent = continent::none;
    std::string_view country_code;  // ISO 3166-1 alpha-2, upper case; empty when the service names none
};

// How a datacenter's game servers are pinged.
enum DatacenterPingMethod : std::uint32_t { ping_none = 0, ping_icmp = 1, ping_tcp = 2, ping_udp = 3 };

struct DatacenterDescription {
    std::uint32_t id = 0;
    std::uint32_t city_id = 0;
    std::span<const Subnet> subnets;
    std::uint32_t ping_address = 0;  // host order, 0 for none
    std::uint32_t ping_method = ping_none;
    std::uint16_t ping_port = 0;
    std::span<const std::uint8_t> ping_payload;
    std::string_view name;
};

// The bridge servers that serve one datacenter.
struct DatacenterBridges {
    std::vector<BridgeServerID> bridge_ids;
};
using DatacenterBridgesMap = std::unordered_map<std::uint32_t, DatacenterBridges>;

// A named set of IPv4 subnets that proxy rules refer to by id.
struct IpGroup {
    IpGroupID id = 0;
    std::string name;
    std::vector<Subnet> subnets;

    bool owns_ipv4(std::uint32_t host_order) const;
};
using IpGroups = std::unordered_map<IpGroupID, std::shared_ptr<IpGroup>>;

}  // namespace libmorvane

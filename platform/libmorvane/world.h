#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/libmorvane/server_descriptions.h"
#include "platform/libmorvane/types.h"

namespace libmorvane {

// A final server as a bridge pool reports it in use.
struct FinalServer {
    FinalServerID id = 0;
    std::string name;
    std::string alias;
    std::string group;
    std::string country_code;
    MORVANE_CONTINENT continent = continent::none;
    bool supports_ipv6 = false;
    std::uint32_t datacenter_id = 0;
};

}  // namespace libmorvane

namespace libmorvane::detail {

struct BridgeEntry {
    BridgeServerID id = 0;
    std::string name;
    std::optional<boost::asio::ip::address> ipv4;
    std::optional<boost::asio::ip::address> ipv6;
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    MORVANE_CONTINENT continent = continent::none;
};

struct DatacenterEntry {
    std::uint32_t id = 0;
    std::uint32_t city_id = 0;
    std::vector<Subnet> subnets;
    std::unordered_map<BridgeServerID, Ping> remote_pings;  // bridge to this datacenter
};

struct AppRoutingEntry {
    std::vector<FinalServerID> final_servers;
    std::map<std::int32_t, std::vector<FinalServerID>> regions;
    std::vector<BridgeServerID> bridges;  // community servers only; empty means any
};

// The service's infrastructure as the start-time data described it; never changed afterwards.
struct World {
    std::map<BridgeServerID, BridgeEntry> bridges;
    std::map<FinalServerID, std::shared_ptr<const FinalServer>> final_servers;
    std::map<std::uint32_t, DatacenterEntry> datacenters;
    std::map<std::uint32_t, std::string> city_names;
    std::map<std::pair<BridgeServerID, BridgeServerID>, Ping> bridge_pings;  // smaller id first
    std::map<std::int32_t, AppRoutingEntry> apps;
    std::map<std::int32_t, AppRoutingEntry> community_servers;

    const BridgeEntry* bridge(BridgeServerID id) const;
    std::shared_ptr<const FinalServer> final_server(FinalServerID id) const;
    std::optional<Ping> bridge_to_bridge(BridgeServerID from, BridgeServerID to) const;
    std::optional<Ping> bridge_to_final(BridgeServerID bridge, FinalServerID final_server) const;
    // The datacenter whose subnets hold the address (host order), if any.
    const DatacenterEntry* datacenter_of(std::uint32_t ipv4_host_order) const;
    const AppRoutingEntry* routing_of(const AppID& app) const;
};

// Reads the start-time document; malformed entries are left out.
std::shared_ptr<const World> read_world(const boost::json::object& document);

}  // namespace libmorvane::detail

#include "platform/libmorvane/world.h"

#include <algorithm>
#include <boost/json.hpp>

#include "platform/libmorvane/json_fields.h"

namespace libmorvane::detail {

namespace {

namespace bj = boost::json;

template <class Function>
void for_each_entry(const bj::object& document, std::string_view key, Function&& function) {
    if (const auto* array = json::array_at(document, key)) {
        for (const auto& element : *array) {
            if (const auto* entry = element.if_object()) {
                function(*entry);
            }
        }
    }
}

std::uint32_t id_of(const bj::object& entry, std::string_view key = "id") {
    const auto id = json::integer_at(entry, key);
    return id && *id > 0 && *id <= UINT32_MAX ? static_cast<std::uint32_t>(*id) : 0;
}

std::optional<Ping> ping_of(const bj::object& entry, std::string_view key) {
    const auto value = json::integer_at(entry, key);
    if (!value || *value < 0) {
        return std::nullopt;
    }
    return static_cast<Ping>(std::min<std::int64_t>(*value, UINT16_MAX));
}

std::optional<boost::asio::ip::address> address_of(const bj::object& entry, std::string_view key) {
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(std::string(json::string_at(entry, key)), ec);
    return ec ? std::nullopt : std::optional(address);
}

void read_bridges(const bj::object& document, World& world) {
    for_each_entry(document, "bridges", [&](const bj::object& entry) {
        BridgeEntry bridge;
        bridge.id = id_of(entry);
        bridge.name = json::string_at(entry, "name");
        bridge.ipv4 = address_of(entry, "ipv4");
        bridge.ipv6 = address_of(entry, "ipv6");
        if (bridge.ipv4 && !bridge.ipv4->is_v4()) {
            bridge.ipv4.reset();
        }
        if (bridge.ipv6 && !bridge.ipv6->is_v6()) {
            bridge.ipv6.reset();
        }
        bridge.tcp_port = static_cast<std::uint16_t>(json::integer_at(entry, "tcp_port").value_or(0));
        bridge.udp_port = static_cast<std::uint16_t>(json::integer_at(entry, "udp_port").value_or(0));
        bridge.continent = continent::from_code(json::string_at(entry, "continent"));
        if (bridge.id != 0 && (bridge.ipv4 || bridge.ipv6)) {
            world.bridges[bridge.id] = std::move(bridge);
        }
    });
    for_each_entry(document, "bridge_pings", [&](const bj::object& entry) {
        const auto from = id_of(entry, "from");
        const auto to = id_of(entry, "to");
        const auto ms = ping_of(entry, "ms");
        if (from != 0 && to != 0 && ms) {
            world.bridge_pings[std::minmax(from, to)] = *ms;
        }
    });
}

void read_places(const bj::object& document, World& world) {
    for_each_entry(document, "cities", [&](const bj::object& entry) {
        world.city_names[id_of(entry)] = json::string_at(entry, "name");
    });
    for_each_entry(document, "datacenters", [&](const bj::object& entry) {
        DatacenterEntry datacenter;
        datacenter.id = id_of(entry);
        datacenter.city_id = id_of(entry, "city_id");
        for (const auto& text : json::strings_at(entry, "subnets")) {
            if (const auto subnet = json::parse_subnet(text)) {
                datacenter.subnets.push_back(*subnet);
            }
        }
        if (const auto* pings = json::array_at(entry, "remote_pings")) {
            for (const auto& element : *pings) {
                const auto* ping = element.if_object();
                const auto ms = ping != nullptr ? ping_of(*ping, "ms") : std::nullopt;
                if (ms && id_of(*ping, "bridge") != 0) {
                    datacenter.remote_pings[id_of(*ping, "bridge")] = *ms;
                }
            }
        }
        world.datacenters[datacenter.id] = std::move(datacenter);
    });
    for_each_entry(document, "final_servers", [&](const bj::object& entry) {
        auto server = std::make_shared<FinalServer>();
        server->id = id_of(entry);
        server->name = json::string_at(entry, "name");
        server->alias = json::string_at(entry, "alias");
        server->group = json::string_at(entry, "group");
        server->country_code = json::string_at(entry, "country_code");
        server->continent = continent::from_code(json::string_at(entry, "continent"));
        server->supports_ipv6 = json::bool_at(entry, "ipv6").value_or(false);
        server->datacenter_id = id_of(entry, "datacenter");
        if (server->id != 0) {
            world.final_servers[server->id] = std::move(server);
        }
    });
}

void read_routing(const bj::object& document, World& world) {
    for_each_entry(document, "apps", [&](const bj::object& entry) {
        auto& app = world.apps[static_cast<std::int32_t>(id_of(entry))];
        app.final_servers = json::ids_at(entry, "final_servers");
        for_each_entry(entry, "regions", [&](const bj::object& region) {
            app.regions[static_cast<std::int32_t>(id_of(region))] = json::ids_at(region, "final_servers");
        });
    });
    for_each_entry(document, "community_servers", [&](const bj::object& entry) {
        auto& server = world.community_servers[static_cast<std::int32_t>(id_of(entry))];
        server.final_servers = json::ids_at(entry, "final_servers");
        server.bridges = json::ids_at(entry, "bridges");
    });
}

}  // namespace

const BridgeEntry* World::bridge(BridgeServerID id) const {
    const auto found = bridges.find(id);
    return found != bridges.end() ? &found->second : nullptr;
}

std::shared_ptr<const FinalServer> World::final_server(FinalServerID id) const {
    const auto found = final_servers.find(id);
    return found != final_servers.end() ? found->second : nullptr;
}

std::optional<Ping> World::bridge_to_bridge(BridgeServerID from, BridgeServerID to) const {
    if (from == to && bridge(from) != nullptr) {
        return Ping{0};
    }
    const auto found = bridge_pings.find(std::minmax(from, to));
    return found != bridge_pings.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<Ping> World::bridge_to_final(BridgeServerID bridge, FinalServerID final_server) const {
    const auto server = this->final_server(final_server);
    const auto datacenter = server ? datacenters.find(server->datacenter_id) : datacenters.end();
    if (datacenter == datacenters.end()) {
        return std::nullopt;
    }
    const auto found = datacenter->second.remote_pings.find(bridge);
    return found != datacenter->second.remote_pings.end() ? std::optional(found->second) : std::nullopt;
}

const DatacenterEntry* World::datacenter_of(std::uint32_t ipv4_host_order) const {
    for (const auto& [id, datacenter] : datacenters) {
        for (const auto& subnet : datacenter.subnets) {
            if (subnet.contains(ipv4_host_order)) {
                return &datacenter;
            }
        }
    }
    return nullptr;
}

const AppRoutingEntry* World::routing_of(const AppID& app) const {
    const auto& table = app.is_community_server ? community_servers : apps;
    const auto found = table.find(app.id);
    return found != table.end() ? &found->second : nullptr;
}

std::shared_ptr<const World> read_world(const bj::object& document) {
    auto world = std::make_shared<World>();
    read_bridges(document, *world);
    read_places(document, *world);
    read_routing(document, *world);
    return world;
}

}  // namespace libmorvane::detail

#include "platform/libmorvane/pool_route.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "platform/libmorvane/network_map.h"

namespace libmorvane::detail {

namespace {

std::vector<FinalServerID> candidates_of(const World& world, const CreateConnectionArgs& args) {
    std::vector<FinalServerID> everything;
    const auto* routing = world.routing_of(args.app_id);
    if (routing != nullptr) {
        everything = routing->final_servers;
    } else {
        for (const auto& [id, server] : world.final_servers) {
            everything.push_back(id);
        }
    }
    const auto& selection = args.final_server;
    switch (selection.kind) {
        case fs_static:
            return {static_cast<FinalServerID>(selection.value)};
        case fs_region:
            if (routing != nullptr) {
                if (const auto region = routing->regions.find(selection.value);
                    region != routing->regions.end()) {
                    return region->second;
                }
            }
            return everything;
        case fs_continent:
            std::erase_if(everything, [&](FinalServerID id) {
                const auto server = world.final_server(id);
                return !server || (server->continent & selection.value) == 0;
            });
            return everything;
        default:
            return everything;
    }
}

std::optional<std::uint32_t> destination_ipv4(const AddressSlot& destination) {
    return destination.family == 4 ? std::optional(destination.ipv4_host_order()) : std::nullopt;
}

// The route's first bridge is reached over IPv6.
bool takes_ipv6(const World& world, const InitialRoute& route) {
    const auto* bridge = world.bridge(route.first_bridge);
    return (route.flags & kRouteFlagIpv6) != 0 || !bridge->ipv4;
}

// The adapter's address of the family, if it has one.
std::optional<boost::asio::ip::address> address_of(const NetworkInterface& adapter, bool ipv6) {
    constexpr std::array<std::uint8_t, 16> no_ipv6{};
    if (ipv6) {
        if (adapter.ipv6 == no_ipv6) {
            return std::nullopt;
        }
        return boost::asio::ip::address_v6(adapter.ipv6, adapter.ipv6_scope_id);
    }
    if (adapter.ipv4 == std::array<std::uint8_t, 4>{}) {
        return std::nullopt;
    }
    return boost::asio::ip::address_v4(adapter.ipv4);
}

struct AdapterRoute {
    NetworkInterface via;
    std::optional<boost::asio::ip::address> local_address;
    InitialRoute route;
};

// The best route to one final server over any adapter, if there is any.
std::optional<AdapterRoute> best_route(const NetworkMap& map, const CreateConnectionArgs& args,
                                       FinalServerID id) {
    RouteRequest request;
    request.final_server = id;
    request.routes = 1;
    request.prefer_local_bridges = (args.bridge_preferences & kPreferLocalBridges) != 0;
    request.prefer_ipv6 = (args.bridge_preferences & kPreferIpv6Routes) != 0;
    if (const auto* routing = map.world().routing_of(args.app_id)) {
        request.allowed_bridges = routing->bridges;
    }
    std::optional<AdapterRoute> best;
    // The default route comes first in the plan, so it keeps a tie.
    for (const auto& [adapter_id, planned] : map.plan(request)) {
        if (planned.count == 0 || (best && planned.routes[0].estimated_ping >= best->route.estimated_ping)) {
            continue;
        }
        AdapterRoute candidate{NetworkInterface{}, std::nullopt, planned.routes[0]};
        if (adapter_id != kDefaultInterface) {
            const auto& adapters = map.multi_internet_interfaces();
            const auto adapter =
                std::find_if(adapters.begin(), adapters.end(), [&](const NetworkInterface& a) {
                    return static_cast<NetworkInterfaceID>(a.index) == adapter_id;
                });
            if (adapter == adapters.end()) {
                continue;
            }
            candidate.via = *adapter;
            candidate.local_address = address_of(*adapter, takes_ipv6(map.world(), candidate.route));
            if (!candidate.local_address) {
                continue;  // the adapter has no address of the bridge's family
            }
        }
        best = candidate;
    }
    return best;
}

wire::Greeting greeting_for(const CreateConnectionArgs& args, const InitialRoute& route,
                            const wire::Credential& credential) {
    wire::Greeting greeting;
    greeting.protocol = args.protocol;
    greeting.hop_count = route.second_bridge != 0 ? 2 : 1;
    greeting.key_id = credential.key_id;
    greeting.issued_at =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    greeting.route = {route.first_bridge, route.second_bridge};
    greeting.destination_family = static_cast<std::uint8_t>(args.destination.family);
    if (args.destination.family == 4) {
        const auto address = args.destination.ipv4_host_order();
        for (int i = 0; i < 4; ++i) {
            greeting.destination_bytes[i] = static_cast<std::uint8_t>(address >> (24 - 8 * i));
        }
    } else {
        greeting.destination_bytes = args.destination.bytes;
    }
    greeting.destination_port = args.destination_port;
    wire::sign(greeting, credential.secret);
    return greeting;
}

}  // namespace

std::variant<Error, PoolRoute> choose_route(const NetworkMap& map, const CreateConnectionArgs& args,
                                            const wire::Credential& credential) {
    if (args.protocol != protocol_tcp && args.protocol != protocol_udp) {
        return Error::from_text(fmt::format("Unknown protocol {} of a connection", args.protocol));
    }
    if ((args.destination.family != 4 && args.destination.family != 6) || args.destination_port == 0) {
        return Error::from_static("The connection's destination is not a valid address and port");
    }
    const auto& world = map.world();
    auto candidates = candidates_of(world, args);
    std::erase_if(candidates, [&](FinalServerID id) { return world.final_server(id) == nullptr; });
    if (candidates.empty()) {
        return Error::from_text(
            fmt::format("No final server can take a connection of application #{}", args.app_id.id));
    }
    // The final server next to the destination wins; otherwise the one with the best estimate.
    const auto ipv4 = destination_ipv4(args.destination);
    const auto* home = ipv4 ? world.datacenter_of(*ipv4) : nullptr;
    std::optional<std::pair<FinalServerID, AdapterRoute>> chosen;
    for (const auto id : candidates) {
        const auto route = best_route(map, args, id);
        if (!route) {
            continue;
        }
        const bool at_home = home != nullptr && world.final_server(id)->datacenter_id == home->id;
        if (at_home) {
            chosen.emplace(id, *route);
            break;
        }
        if (!chosen || route->route.estimated_ping < chosen->second.route.estimated_ping) {
            chosen.emplace(id, *route);
        }
    }
    if (!chosen) {
        return Error::from_text(
            fmt::format("No route leads to a final server of application #{}", args.app_id.id));
    }
    PoolRoute result;
    result.final_server = world.final_server(chosen->first);
    result.route = chosen->second.route;
    result.via = chosen->second.via;
    result.local_address = chosen->second.local_address;
    const auto* bridge = world.bridge(result.route.first_bridge);
    const bool ipv6 = takes_ipv6(world, result.route);
    result.first_bridge = ipv6 ? *bridge->ipv6 : *bridge->ipv4;
    result.tcp_port = bridge->tcp_port;
    result.udp_port = bridge->udp_port;
    result.greeting = wire::encode(greeting_for(args, result.route, credential));
    return result;
}

}  // namespace libmorvane::detail

#include "platform/libmorvane/route_planner.h"

#include <algorithm>
#include <tuple>

namespace libmorvane::detail {

namespace {

struct Leg {
    std::uint32_t ping = 0;
    bool ipv6 = false;
};

struct Candidate {
    InitialRoute route;
    bool local = false;
    int hops = 1;
};

// The client's leg to a bridge: the preferred or the faster IP version.
std::optional<Leg> leg_to(const BridgeEntry& bridge, const DualStackPing* ping, bool prefer_ipv6) {
    if (ping == nullptr) {
        return Leg{0, !bridge.ipv4.has_value()};
    }
    if (ping->ipv6 && (prefer_ipv6 || !ping->ipv4 || *ping->ipv6 < *ping->ipv4)) {
        return Leg{*ping->ipv6, true};
    }
    if (ping->ipv4) {
        return Leg{*ping->ipv4, false};
    }
    return std::nullopt;
}

class Planner {
public:
    Planner(const World& world, const ClientPings& pings, const RouteRequest& request)
        : world_(world), pings_(pings), request_(request) {}

    BestInitialRoutes plan(NetworkInterfaceID interface) {
        const bool measured = std::any_of(pings_.begin(), pings_.end(),
                                          [&](const auto& entry) { return entry.first.first == interface; });
        std::vector<Candidate> candidates;
        for (const auto& [id, bridge] : world_.bridges) {
            const DualStackPing* ping = nullptr;
            if (measured) {
                const auto found = pings_.find({interface, id});
                if (found == pings_.end()) {
                    continue;
                }
                ping = &found->second;
            }
            if (!allowed(id)) {
                continue;
            }
            if (const auto leg = leg_to(bridge, ping, request_.prefer_ipv6)) {
                add_routes_from(bridge, *leg, candidates);
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&](const Candidate& a, const Candidate& b) { return rank(a) < rank(b); });
        BestInitialRoutes result;
        const auto wanted = std::min<std::uint64_t>(request_.routes, result.routes.size());
        for (const auto& candidate : candidates) {
            if (result.count == wanted) {
                break;
            }
            result.routes[result.count++] = candidate.route;
        }
        return result;
    }

private:
    bool allowed(BridgeServerID id) const {
        const auto& list = request_.allowed_bridges;
        return list.empty() || std::find(list.begin(), list.end(), id) != list.end();
    }

    void add_routes_from(const BridgeEntry& first, const Leg& leg, std::vector<Candidate>& candidates) const {
        Candidate base;
        base.route.first_bridge = first.id;
        base.route.flags = leg.ipv6 ? kRouteFlagIpv6 : 0;
        base.local = first.continent != continent::none && first.continent == request_.user_continent;
        if (const auto exit = world_.bridge_to_final(first.id, request_.final_server)) {
            auto route = base;
            route.route.estimated_ping = leg.ping + *exit;
            candidates.push_back(route);
        }
        if (!request_.multibridge) {
            return;
        }
        for (const auto& [id, second] : world_.bridges) {
            if (id == first.id || !allowed(id)) {
                continue;
            }
            const auto between = world_.bridge_to_bridge(first.id, id);
            const auto exit = world_.bridge_to_final(id, request_.final_server);
            if (between && exit) {
                auto route = base;
                route.route.second_bridge = id;
                route.route.estimated_ping = leg.ping + *between + *exit;
                route.hops = 2;
                candidates.push_back(route);
            }
        }
    }

    using Rank = std::tuple<bool, bool, std::uint32_t, int, BridgeServerID, BridgeServerID>;

    Rank rank(const Candidate& candidate) const {
        const bool ipv6 = (candidate.route.flags & kRouteFlagIpv6) != 0;
        return std::make_tuple(request_.prefer_local_bridges && !candidate.local,
                               request_.prefer_ipv6 && !ipv6, candidate.route.estimated_ping, candidate.hops,
                               candidate.route.first_bridge, candidate.route.second_bridge);
    }

    const World& world_;
    const ClientPings& pings_;
    const RouteRequest& request_;
};

}  // namespace

BestInitialRoutesMap plan_routes(const World& world, const ClientPings& pings,
                                 const std::vector<NetworkInterfaceID>& interfaces,
                                 const RouteRequest& request) {
    BestInitialRoutesMap result;
    Planner planner(world, pings, request);
    for (const auto interface : interfaces) {
        result[interface] = planner.plan(interface);
    }
    return result;
}

}  // namespace libmorvane::detail

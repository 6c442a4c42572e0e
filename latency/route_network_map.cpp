/*
 * Answers latency and route questions from the library's network map and adds up its measured legs
 * into route estimates. The public queries go through withMap, which runs them on the library's
 * thread while the caller waits, and failures come back as empty answers. Best routes arrive in
 * the library's form and toRoutes turns their bridge ids into known bridges. estimateOptimizedPing
 * chains the steps: fetch the routes, estimate each one leg by leg, keep the lowest.
 */
#include "latency/route_network_map.h"

#include <algorithm>
#include <string>

#include "core/log.h"
#include "model/app.h"
#include "model/optimized_ping.h"
#include "platform/libmorvane/network_map.h"

namespace {

// Unwraps a library answer: the value on success, or a logged error and an empty optional. The
// message is checked for null because appending a null pointer to a string is undefined.
template <class Answer>
std::optional<Answer> takeAnswer(std::variant<libmorvane::Error, Answer>&& answer, const std::string& what) {
    if (const auto* error = std::get_if<libmorvane::Error>(&answer)) {
        logError(what + (error->message() ? error->message() : ""));
        return std::nullopt;
    }
    return std::get<Answer>(std::move(answer));
}

}  // namespace

RoutesByInterface toRoutes(
    const libmorvane::BestInitialRoutesMap& found,
    const std::function<std::shared_ptr<const BridgeServer>(libmorvane::BridgeServerID)>& findBridge) {
    RoutesByInterface result;
    for (const auto& [interface, best] : found) {
        // Creates the entry before looking at the routes, so an interface whose routes are all
        // dropped still appears, with an empty list.
        auto& routes = result[interface];
        // The reported count is capped by the slots that exist, so a count of 6 over 4 slots reads
        // only 4.
        const auto count = std::min<std::uint64_t>(best.count, best.routes.size());
        routes.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto& slot = best.routes[i];
            Route route;
            route.ipv6 = (slot.flags & libmorvane::kRouteFlagIpv6) != 0;
            // A second bridge without a first names nothing.
            std::vector<libmorvane::BridgeServerID> ids;
            // Id 0 marks an unused slot. A route with no first bridge is kept with an empty bridge
            // list, and estimateRoutePing later gives no estimate for it.
            if (slot.first_bridge != 0) {
                ids.push_back(slot.first_bridge);
                if (slot.second_bridge != 0) {
                    ids.push_back(slot.second_bridge);
                }
            }
            bool known = true;
            for (const auto id : ids) {
                auto bridge = findBridge(id);
                if (!bridge) {
                    logError("Bridge #" + std::to_string(id) + " not found");
                    // One unknown bridge drops the whole route; keeping the remaining bridges
                    // would describe a different path from the one the library chose.
                    known = false;
                    break;
                }
                route.bridges.push_back(std::move(bridge));
            }
            if (known) {
                routes.push_back(std::move(route));
            }
        }
    }
    return result;
}

RouteNetworkMap::RouteNetworkMap(std::shared_ptr<LibraryMapAccess> library,
                                 const std::atomic<MORVANE_CONTINENT>* analyzedContinents)
    : library_(std::move(library)), analyzed_continents_(analyzedContinents) {}

// Runs query with the map, or not at all when there is no library, no map or the client is
// stopping. Callers therefore start from an empty result and let query overwrite it. Their lambdas
// capture locals by reference, which holds only because runWithMap does not return before the
// query is over.
void RouteNetworkMap::withMap(const std::function<void(libmorvane::NetworkMap&)>& query) const {
    if (!library_) {
        return;
    }
    // A stopping client runs nothing and leaves the empty answer without a word.
    (void)library_->runWithMap([&](libmorvane::NetworkMap* map) {
        if (!map) {
            logError("Pointer to the network map is undefined");
            return;
        }
        query(*map);
    });
}

libmorvane::DualStackPing RouteNetworkMap::find_best_ping_from_us_to_bs(
    libmorvane::NetworkInterfaceID interface, libmorvane::BridgeServerID bridge) const {
    libmorvane::DualStackPing result;
    withMap([&](libmorvane::NetworkMap& map) {
        // An error becomes a ping with both parts empty, so callers cannot tell a failed query
        // from an unmeasured bridge except by the log.
        result =
            takeAnswer(map.get_ping_from_client_to_bridge(interface, bridge), "Cannot get ping to bridge: ")
                .value_or(libmorvane::DualStackPing{});
    });
    return result;
}

std::optional<libmorvane::Ping> RouteNetworkMap::find_ping_from_bs_to_bs(
    libmorvane::BridgeServerID from, libmorvane::BridgeServerID to) const {
    std::optional<libmorvane::Ping> result;
    withMap([&](libmorvane::NetworkMap& map) {
        result = takeAnswer(
            map.get_ping_from_bridge_to_bridge(from, to),
            "Cannot get ping from BS #" + std::to_string(from) + " to BS #" + std::to_string(to) + ": ");
    });
    return result;
}

std::optional<libmorvane::Ping> RouteNetworkMap::find_ping_from_bs_to_fs(
    libmorvane::BridgeServerID bridge, libmorvane::FinalServerID finalServer) const {
    std::optional<libmorvane::Ping> result;
    withMap([&](libmorvane::NetworkMap& map) {
        result = takeAnswer(map.get_ping_from_bridge_to_final(bridge, finalServer),
                            "Cannot get ping from BS #" + std::to_string(bridge) + " to FS #" +
                                std::to_string(finalServer) + ": ");
    });
    return result;
}

libmorvane::BestInitialRoutesMap RouteNetworkMap::queryBestInitialRoutes(
    libmorvane::FinalServerID finalServer, libmorvane::Port port, bool preferLocalBridges,
    bool preferIpv6Routes, std::uint64_t routesNumber, libmorvane::AppID application) const {
    libmorvane::BestInitialRoutesMap result;
    withMap([&](libmorvane::NetworkMap& map) {
        const libmorvane::GetBestInitialRoutesFlags flags{0, static_cast<std::uint8_t>(preferLocalBridges),
                                                          static_cast<std::uint8_t>(preferIpv6Routes)};
        // Filled separately and moved out only on success, so a failed call cannot hand a partly
        // filled map to the caller.
        libmorvane::BestInitialRoutesMap found;
        const auto error =
            map.get_best_initial_routes(application, finalServer, port, flags, routesNumber, found);
        if (error.failed()) {
            logError(std::string("Cannot get best initial routes: ") + error.message());
            return;
        }
        result = std::move(found);
    });
    return result;
}

RoutesByInterface RouteNetworkMap::get_best_routes(libmorvane::FinalServerID finalServer,
                                                   libmorvane::Port port, bool preferLocalBridges,
                                                   bool preferIpv6Routes, std::uint64_t routesNumber,
                                                   libmorvane::AppID application) const {
    const auto found = queryBestInitialRoutes(finalServer, port, preferLocalBridges, preferIpv6Routes,
                                              routesNumber, application);
    // The bridge lookup happens after the map query has returned, on the caller's thread, so the
    // library's thread is not held up by it.
    return toRoutes(found, [this](libmorvane::BridgeServerID id) { return findBridgeServer(id); });
}

RoutesByInterface RouteNetworkMap::getBestInitialRoutesForApp(const App& app,
                                                              libmorvane::FinalServerID finalServer,
                                                              libmorvane::Port port) const {
    return get_best_routes(finalServer, port, app.prefer_local_bridges(), app.prefer_ipv6_routes(),
                           app.max_routes(), app.library_app_id());
}

// Sums the legs client to first bridge, bridge to bridge, and last bridge to final server. With 20
// ms over IPv4 and 18 over IPv6 to the first bridge, 7 between the bridges and 30 to the server,
// the estimate is 18 + 7 + 30 = 55. Each leg is its own blocking query, so a two-bridge route
// waits three times.
std::optional<int> RouteNetworkMap::estimateRoutePing(libmorvane::NetworkInterfaceID interface,
                                                      const Route& route,
                                                      libmorvane::FinalServerID finalServer) const {
    if (route.bridges.empty()) {
        return std::nullopt;
    }
    const auto first = find_best_ping_from_us_to_bs(interface, route.bridges.front()->id);
    int sum = 0;
    // The lower part is taken when both were measured, otherwise whichever exists; route.ipv6
    // plays no part in the choice.
    if (first.ipv4 && first.ipv6) {
        sum = std::min<int>(*first.ipv4, *first.ipv6);
    } else if (first.ipv4 || first.ipv6) {
        sum = first.ipv4 ? *first.ipv4 : *first.ipv6;
    } else {
        return std::nullopt;
    }
    // Starts at 1 to pair each bridge with the one before it. A route with a single bridge skips
    // the loop, and that bridge serves as both first and last.
    for (std::size_t i = 1; i < route.bridges.size(); ++i) {
        const auto hop = find_ping_from_bs_to_bs(route.bridges[i - 1]->id, route.bridges[i]->id);
        if (!hop) {
            // A missing leg voids the estimate, since a sum without it would look faster than the
            // route is and could win the comparison in estimateBestRoutePing.
            return std::nullopt;
        }
        sum += *hop;
    }
    const auto last = find_ping_from_bs_to_fs(route.bridges.back()->id, finalServer);
    if (!last) {
        return std::nullopt;
    }
    return sum + *last;
}

std::optional<int> RouteNetworkMap::estimateBestRoutePing(const RoutesByInterface& routes,
                                                          libmorvane::FinalServerID finalServer) const {
    // The pointer is not owned and is read again at each estimate, so the value it points to must
    // outlive this object.
    if (!analyzed_continents_) {
        return std::nullopt;
    }
    const auto server = findFinalServer(finalServer);
    // Continents are bits: a server on continent 4 passes when the analysed set is 6 (4 + 2) and
    // fails when it is 3 (2 + 1). Checking first avoids blocking queries for a continent that has
    // not been analysed.
    if (!server || (server->continent & analyzed_continents_->load()) == 0) {
        return std::nullopt;
    }
    std::optional<int> best;
    for (const auto& [interface, list] : routes) {
        for (const auto& route : list) {
            const auto estimate = estimateRoutePing(interface, route, finalServer);
            // Routes without an estimate are skipped, so the result is empty only when no route on
            // any interface could be summed.
            if (estimate && (!best || *estimate < *best)) {
                best = estimate;
            }
        }
    }
    return best;
}

// Hands back the library's own form with bare bridge ids; unlike get_best_routes it looks up no
// bridges and drops no routes.
libmorvane::BestInitialRoutesMap RouteNetworkMap::getBestInitialRoutes(
    libmorvane::FinalServerID fs, std::uint16_t port, bool prefer_local_bridges, bool prefer_ipv6_routes,
    unsigned routes, libmorvane::AppID app) {
    return queryBestInitialRoutes(fs, port, prefer_local_bridges, prefer_ipv6_routes, routes, app);
}

std::optional<std::uint32_t> RouteNetworkMap::estimateOptimizedPing(const OptimizedPingParams& params,
                                                                    libmorvane::FinalServerID fs,
                                                                    std::uint16_t port) {
    // A negative route total asks for no routes rather than for billions of them.
    const auto routesNumber = std::max({params.tcp_connection_routes, params.udp_connection_routes, 0});
    const auto routes = get_best_routes(fs, port, params.prefer_local_bridges, params.prefer_ipv6_routes,
                                        static_cast<std::uint64_t>(routesNumber), params.app);
    const auto estimate = estimateBestRoutePing(routes, fs);
    // Negative sums are rejected before the cast, which would turn -1 into 4294967295.
    if (!estimate || *estimate < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*estimate);
}

#pragma once

#include <atomic>
#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "latency/library_map_access.h"
#include "model/network_map.h"

class App;

// One route from the client towards a final server: its bridges in order.
struct Route {
    boost::container::small_vector<std::shared_ptr<const BridgeServer>, 2> bridges;
    bool ipv6 = false;
};
using RoutesByInterface = boost::container::flat_map<libmorvane::NetworkInterfaceID, std::vector<Route>>;

// Turns the library's best initial routes into routes over the known bridges; a route naming
// a bridge the lookup does not know is logged and dropped.
RoutesByInterface toRoutes(
    const libmorvane::BestInitialRoutesMap& found,
    const std::function<std::shared_ptr<const BridgeServer>(libmorvane::BridgeServerID)>& findBridge);

// The network map with latency queries and route estimates over the relay library's
// measurements. Every query blocks its caller while the library's thread answers, so none
// may be made on that thread.
class RouteNetworkMap final : public NetworkMap {
public:
    // analyzedContinents: the continent bits a network-map ping has analysed, owned by the
    // network-map controller; null while there is none, and then nothing is estimated.
    RouteNetworkMap(std::shared_ptr<LibraryMapAccess> library,
                    const std::atomic<MORVANE_CONTINENT>* analyzedContinents);

    libmorvane::DualStackPing find_best_ping_from_us_to_bs(libmorvane::NetworkInterfaceID interface,
                                                           libmorvane::BridgeServerID bridge) const;
    std::optional<libmorvane::Ping> find_ping_from_bs_to_bs(libmorvane::BridgeServerID from,
                                                            libmorvane::BridgeServerID to) const;
    std::optional<libmorvane::Ping> find_ping_from_bs_to_fs(libmorvane::BridgeServerID bridge,
                                                            libmorvane::FinalServerID finalServer) const;
    RoutesByInterface get_best_routes(libmorvane::FinalServerID finalServer, libmorvane::Port port,
                                      bool preferLocalBridges, bool preferIpv6Routes,
                                      std::uint64_t routesNumber, libmorvane::AppID application) const;
    RoutesByInterface getBestInitialRoutesForApp(const App& app, libmorvane::FinalServerID finalServer,
                                                 libmorvane::Port port) const;

    std::optional<int> estimateRoutePing(libmorvane::NetworkInterfaceID interface, const Route& route,
                                         libmorvane::FinalServerID finalServer) const;
    std::optional<int> estimateBestRoutePing(const RoutesByInterface& routes,
                                             libmorvane::FinalServerID finalServer) const;

    libmorvane::BestInitialRoutesMap getBestInitialRoutes(libmorvane::FinalServerID fs, std::uint16_t port,
                                                          bool prefer_local_bridges, bool prefer_ipv6_routes,
                                                          unsigned routes, libmorvane::AppID app) override;
    std::optional<std::uint32_t> estimateOptimizedPing(const OptimizedPingParams& params,
                                                       libmorvane::FinalServerID fs,
                                                       std::uint16_t port) override;

private:
    void withMap(const std::function<void(libmorvane::NetworkMap&)>& query) const;
    libmorvane::BestInitialRoutesMap queryBestInitialRoutes(libmorvane::FinalServerID finalServer,
                                                            libmorvane::Port port, bool preferLocalBridges,
                                                            bool preferIpv6Routes, std::uint64_t routesNumber,
                                                            libmorvane::AppID application) const;

    std::shared_ptr<LibraryMapAccess> library_;
    const std::atomic<MORVANE_CONTINENT>* analyzed_continents_;
};

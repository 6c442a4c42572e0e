#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/libmorvane/network_types.h"
#include "platform/libmorvane/world.h"

namespace libmorvane::detail {

// Client-to-bridge pings per interface and bridge, as the latest ping runs left them.
using ClientPings = std::map<std::pair<NetworkInterfaceID, BridgeServerID>, DualStackPing>;

struct RouteRequest {
    FinalServerID final_server = 0;
    std::uint64_t routes = 0;  // at most four are given
    bool prefer_local_bridges = false;
    bool prefer_ipv6 = false;
    bool multibridge = true;
    MORVANE_CONTINENT user_continent = continent::none;
    // Bridges a route may use; empty means any.
    std::vector<BridgeServerID> allowed_bridges;
};

// The best routes through each interface to the final server: one or two
// bridges, the estimate being the client's ping to the first bridge plus the
// service's bridge-to-bridge and bridge-to-final pings. Local bridges and IPv6
// routes come first when preferred. On an interface where no bridge has been
// pinged yet, the client's leg counts as 0, so that a connection finds a route
// before the first ping run.
BestInitialRoutesMap plan_routes(const World& world, const ClientPings& pings,
                                 const std::vector<NetworkInterfaceID>& interfaces,
                                 const RouteRequest& request);

}  // namespace libmorvane::detail

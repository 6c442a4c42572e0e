#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/datacenter.h"
#include "platform/libmorvane/types.h"

// The best reachable ping of an application and the final server that gives it.
struct OptimizedPing {
    std::optional<libmorvane::FinalServerID> best_fs;
    std::int32_t ping = 0;  // ms; 0 when there is none
};

// A copy of what the estimate needs of an application, so it can run off the GUI thread.
struct OptimizedPingParams {
    std::vector<libmorvane::FinalServerID> allowed_fs;
    std::unordered_map<std::uint32_t, std::vector<DatacenterFinalServer>> datacenters;  // by datacenter id
    bool prefer_local_bridges = false;
    bool prefer_ipv6_routes = false;
    std::int32_t tcp_connection_routes = 0;  // 0 when the application has no TCP
    std::int32_t udp_connection_routes = 0;  // 0 when the application has no UDP
    std::optional<MORVANE_CONTINENT> continent;
    libmorvane::AppID app;

    // The lowest estimate plus the datacenter's extra delay over every allowed final server;
    // reads only the network map.
    OptimizedPing get_optimized_ping() const;
};

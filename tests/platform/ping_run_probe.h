#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/libmorvane/network_types.h"
#include "tests/platform/libmorvane_harness.h"

namespace testing_support {

// What one network-map ping run reported through its callbacks.
struct PingRunRecord {
    struct Ping {
        libmorvane::BridgeServerID bridge = 0;
        std::uint32_t protocol = 0;
        std::uint8_t ip_version = 0;
        std::int32_t ms = 0;
    };
    std::vector<std::string> order;  // "continent", "ranges", "ping", "route", "limit", "done"
    std::vector<MORVANE_CONTINENT> continents;
    std::uint64_t total_routes = 0;
    std::uint64_t experiments = 0;
    std::uint64_t streams = 0;
    std::vector<Ping> pings;
    std::vector<MORVANE_CONTINENT> analyzed;
    std::int32_t error = -1;
    MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic;
    bool done = false;
};

// Runs ping_routes on the bridges (all of the options' continents when none
// are named) and waits for its end; the start's error, if any, fails the test.
PingRunRecord runPings(ApiOnThread& client, const std::vector<libmorvane::BridgeServerID>& bridges,
                       const std::function<void(libmorvane::PingRoutesOptions&)>& adjust = {});

}  // namespace testing_support

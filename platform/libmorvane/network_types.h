#pragma once

#include <array>
#include <boost/container/flat_map.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/libmorvane/types.h"

// The values of the network map: pings, routes, interfaces and the options of a ping run.
namespace libmorvane {

using Port = std::uint16_t;

// The client-to-bridge latency over each IP version; a part is absent when it was not measured.
struct DualStackPing {
    std::optional<Ping> ipv4;
    std::optional<Ping> ipv6;
};

// A network adapter the library may send through; index 0 is the system's default choice.
struct NetworkInterface {
    std::int32_t index = 0;
    std::array<std::uint8_t, 4> ipv4{};  // network order, all zero for none
    std::array<std::uint8_t, 16> ipv6{};
    std::uint32_t ipv6_scope_id = 0;
};
inline constexpr NetworkInterfaceID kDefaultInterface = 0;

struct GetBestInitialRoutesFlags {
    std::uint8_t reserved = 0;
    std::uint8_t prefer_local_bridges = 0;
    std::uint8_t prefer_ipv6_routes = 0;
};

// One route: its bridges from the client on (0 = none), its estimate and flags.
struct InitialRoute {
    BridgeServerID first_bridge = 0;
    BridgeServerID second_bridge = 0;
    std::uint32_t estimated_ping = 0;
    std::uint8_t flags = 0;
};
inline constexpr std::uint8_t kRouteFlagIpv6 = 1 << 1;

// Up to four routes through one interface, best first.
struct BestInitialRoutes {
    std::uint64_t count = 0;
    std::array<InitialRoute, 4> routes{};
};
using BestInitialRoutesMap = boost::container::flat_map<NetworkInterfaceID, BestInitialRoutes>;
static_assert(sizeof(InitialRoute) == 16 && sizeof(BestInitialRoutes) == 72);

// Where an IPv4 address stands: the country code and the city of its datacenter.
struct Geolocation {
    std::string country;
    std::string city;
};

}  // namespace libmorvane

// What a ping run found out about the network's limit on pings.
struct MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC {
    std::uint64_t successful_attempts = 0;
    std::uint64_t total_attempts = 0;
    bool detected = false;
    std::uint64_t detected_at = 0;  // attempts made when the limit was seen
};

namespace libmorvane {

// The protocol of one measured ping as the ping callback names it: a bit each.
namespace measured_protocol {
inline constexpr std::uint32_t icmp = 1;
inline constexpr std::uint32_t tcp = 2;
inline constexpr std::uint32_t udp = 4;
}  // namespace measured_protocol

// One run of client-to-bridge pings. The callbacks are called on the library's
// thread with the user data last, on_done last of all; the bridge list is read
// only during the call that starts the run.
struct PingRoutesOptions {
    // The caller's first run for its reason; the library measures the same way either way.
    bool first_attempt = false;
    // Bridges to ping; none means every bridge of the chosen continents.
    const BridgeServerID* bridge_ids = nullptr;
    std::size_t bridge_count = 0;
    // Pings in flight at once.
    std::uint64_t streams = 0;
    // Pings per bridge and IP version in the first and in the second pass.
    std::uint64_t first_repetitions = 0;
    std::uint64_t second_repetitions = 0;
    // Continents whose bridges are pinged; none set means all.
    Continents continents;
    // Lowest share of answered pings, in percent, below which the network is taken to limit pings.
    std::int64_t rate_limit = 0;
    bool has_rate_limit = false;
    MORVANE_USER_DATA user_data = nullptr;
    void (*on_ranges_defined)(std::uint64_t total_routes, std::uint64_t total_experiments,
                              std::uint64_t streams, MORVANE_USER_DATA) = nullptr;
    void (*on_continents_defined)(MORVANE_CONTINENT, MORVANE_USER_DATA) = nullptr;
    // protocol: one of the measured_protocol bits.
    void (*on_ping_measured)(std::uint32_t bridge, std::uint32_t protocol, std::uint8_t ip_version,
                             std::int32_t ping, MORVANE_USER_DATA) = nullptr;
    void (*on_route_analyzed)(MORVANE_CONTINENT, MORVANE_USER_DATA) = nullptr;
    // Not called by this library.
    void (*on_reserved)(MORVANE_USER_DATA) = nullptr;
    void (*on_ping_limit_reached)(MORVANE_USER_DATA) = nullptr;
    void (*on_done)(std::int32_t error, const MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC*,
                    MORVANE_USER_DATA) = nullptr;
};
static_assert(sizeof(PingRoutesOptions) == 136 && sizeof(MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC) == 32);

}  // namespace libmorvane

#pragma once

#include <atomic>
#include <chrono>

#include "platform/libmorvane/types.h"

namespace libmorvane::detail {

// The API's route switches and what the network map and the bridge pools read
// of the session; written on the API's thread, read on any.
struct RouteSettings {
    std::atomic<bool> multibridge{true};
    std::atomic<bool> high_udp_ports{true};
    std::atomic<bool> qualitative_socket_qos{true};
    std::atomic<bool> background_routes_update{false};
    std::atomic<MORVANE_CONTINENT> user_continent{continent::none};
};

// Converts a measured round trip to the library's milliseconds, rounded, at most the largest Ping.
inline Ping to_ping(std::chrono::microseconds round_trip) {
    const auto ms = (round_trip.count() + 500) / 1000;
    return static_cast<Ping>(ms < 0 ? 0 : ms > 65535 ? 65535 : ms);
}

}  // namespace libmorvane::detail

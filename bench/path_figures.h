#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_drivers.h"

// The packet path benchmark's figures and how they are printed, for any number of whole paths and
// of tunnel yardsticks.
namespace bench {

// What a path is to the comparison.
enum class PathKind {
    yardstick,  // kernel sockets and relays: direct, reference relay, socat
    tunnel,     // a user-space tunnel a player would otherwise use
    whole,      // the client's whole packet path on one capture kit
};

// One path's figures in one round.
struct PathResult {
    std::string name;                        // as printed
    PathKind kind;                           // what it is compared as
    double stream_mb_s = 0;                  // the TCP stream, median of three
    std::map<std::string, Latencies> pings;  // by scenario name
};

// A whole path divided by the best tunnel in one round: stream (higher is better for the whole
// path) and the UDP back-to-back round trip's p50 and p99 (lower is better).
struct TunnelRatios {
    std::string whole;  // the whole path's name
    double stream = 0;  // whole / fastest tunnel
    double p50 = 0;     // whole / tunnel with the lowest p50
    double p99 = 0;     // whole / tunnel with the lowest p99
};

// Every path's stream and ping-pong figures, each with the first whole path's figure divided by its own.
void print_tables(const std::vector<PathResult>& results, const std::vector<std::string>& scenarios,
                  std::uint64_t stream_bytes);

// Every whole path divided by each tunnel and by the best one, for the stream and `udp_scenario`;
// one entry per whole path, none when no tunnel ran.
std::vector<TunnelRatios> print_against_tunnels(const std::vector<PathResult>& results,
                                                const std::string& udp_scenario);

// The ratios of every round side by side, with their medians.
void print_rounds_summary(const std::vector<std::vector<TunnelRatios>>& rounds);

}  // namespace bench

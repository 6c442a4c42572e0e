#pragma once

#include <cstdint>
#include <optional>

#include "latency/ping_protocols.h"

// How a network-map ping run measures: the protocol, the parallel ping streams
// and the repetitions per bridge in the two passes.
struct PingPlan {
    UpperPingCode protocol = UpperPingCode::icmp;
    std::int32_t streams = 0;
    std::uint64_t firstRepetitions = 0;
    std::uint64_t secondRepetitions = 0;
};

struct PingPlanInputs {
    UpperPingCode userProtocol = UpperPingCode::automatic;
    UpperPingCode remoteProtocol = UpperPingCode::automatic;
    std::optional<std::int32_t> threadsMin;  // the ping rule's range of streams
    std::optional<std::int32_t> threadsMax;
    std::optional<std::int32_t> accuracy = 100;  // the user's optimisation accuracy; empty when unreadable
    bool quick = false;
};

// The plan for the inputs: the user's protocol, else the service's, else ICMP; the stream count
// from the rule's range or the protocol's table, lower at higher accuracy. Empty when no stream
// count can be found for the protocol.
std::optional<PingPlan> makePingPlan(const PingPlanInputs& inputs);

#pragma once

#include <QString>
#include <cstdint>

#include "model/ping_statistics.h"

// The statistics of one application session, handed to the last-session record when it stops.
struct SessionSummary {
    std::int32_t app_id = 0;
    QString connection_id;  // of the connection of the last record; empty when none was given
    std::int32_t min_ping = 0;
    std::int32_t max_ping = 0;
    std::int64_t duration = 0;  // whole seconds, set when the session stops
    PingAccumulator average;
    PingAccumulator jitter;
};

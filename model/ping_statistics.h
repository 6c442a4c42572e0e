#pragma once

#include <cstdint>
#include <limits>
#include <optional>

// Adds to a 32-bit sum with two's-complement wrap-around, as the statistics are defined.
inline std::int32_t wrapping_add(std::int32_t sum, std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + static_cast<std::uint32_t>(value));
}

// The smallest, the largest and the mean of the round-trip times seen.
struct MinMaxAvg {
    std::int32_t minimum = std::numeric_limits<std::int32_t>::max();
    std::int32_t maximum = std::numeric_limits<std::int32_t>::min();
    std::uint64_t count = 0;
    std::int32_t sum = 0;

    void add(std::int32_t value);
    // sum / count truncated toward zero; empty without values.
    std::optional<std::int32_t> average() const;
};

// Differences between consecutive round-trip times.
struct JitterSum {
    std::uint64_t count = 0;
    std::int32_t sum = 0;

    void add(std::int32_t difference);
    std::optional<std::int32_t> average() const;
};

// A connection's round-trip statistics in milliseconds; 0 where unknown.
struct ConnectionPingStats {
    std::int32_t minimum = 0;
    std::int32_t average = 0;
    std::int32_t maximum = 0;
    std::int32_t jitter = 0;
    std::int32_t last = 0;
    // How many round trips the figures summarise: a nearby relay's 0 ms is a measured value.
    std::uint64_t samples = 0;
};

// A count and a sum, for the means of a session.
struct PingAccumulator {
    std::uint64_t count = 0;
    std::int32_t sum = 0;

    void add(std::int32_t value) {
        ++count;
        sum = wrapping_add(sum, value);
    }
};

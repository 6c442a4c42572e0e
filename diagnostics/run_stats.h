#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/ping_statistics.h"

// Running statistics of real-valued samples, kept in whole milliseconds: each
// value is compared exactly but stored (and summed) truncated toward zero.
struct MeanJitterStats {
    std::int32_t minimum = 0;  // meaningful once count > 0
    std::int32_t maximum = 0;
    std::uint64_t count = 0;
    std::int32_t sum = 0;

    void add(double value);
    // sum / count truncated toward zero; 0 without values.
    std::int32_t average() const;
};

// The last ten round trips, oldest overwritten first, for the spike test.
class RecentRtts {
public:
    static constexpr std::size_t Capacity = 10;

    void append(std::int32_t rtt);
    std::size_t size() const { return size_; }
    // True when rtt exceeds the mean of the held values by three standard deviations plus 3 ms; never
    // with fewer than three values held.
    bool isSpike(std::int32_t rtt) const;

private:
    std::array<std::int32_t, Capacity> values_{};
    std::size_t size_ = 0;
    std::size_t next_ = 0;
};

// What one run of a monitored target has measured so far.
struct RunStats {
    std::optional<std::int32_t> previousRtt;  // the run's last reply
    MinMaxAvg rttStats;
    JitterSum jitterTotals;  // absolute steps between consecutive replies
    MeanJitterStats meanJitterStats;
    std::uint64_t received = 0;
    std::uint64_t lost = 0;
    std::uint64_t spikeCount = 0;
    RecentRtts recentRtts;

    // Lost share of all answered or lost probes, in percent; 0 before any.
    float lossPercent() const;
};

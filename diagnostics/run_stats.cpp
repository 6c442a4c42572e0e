/*
 * Keeps the running figures of a monitored target: minimum, maximum and mean, a ring of recent
 * round trips for spotting spikes, and the loss share. Updates take constant time, and the
 * averages are derived when asked for.
 */
#include "diagnostics/run_stats.h"

#include <cmath>

void MeanJitterStats::add(double value) {
    if (count == 0 || value < minimum) {
        minimum = static_cast<std::int32_t>(value);
    }
    if (count == 0 || value > maximum) {
        maximum = static_cast<std::int32_t>(value);
    }
    ++count;
    sum = static_cast<std::int32_t>(static_cast<double>(sum) + value);
}

std::int32_t MeanJitterStats::average() const {
    return count == 0 ? 0 : static_cast<std::int32_t>(static_cast<double>(sum) / static_cast<double>(count));
}

void RecentRtts::append(std::int32_t rtt) {
    values_[next_] = rtt;
    next_ = (next_ + 1) % Capacity;
    if (size_ < Capacity) {
        ++size_;
    }
}

// Ten held values of 20 have a deviation of 0, so the limit is 23: 23 is no spike, 24 is. The
// fixed 3 ms keeps tiny changes on a steady line from counting.
bool RecentRtts::isSpike(std::int32_t rtt) const {
    if (size_ < 3) {
        return false;
    }
    // Which slots are held does not matter, only that exactly size_ of them are.
    double total = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        total += values_[i];
    }
    const double mean = total / static_cast<double>(size_);
    double squares = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        squares += (values_[i] - mean) * (values_[i] - mean);
    }
    const double deviation = std::sqrt(squares / static_cast<double>(size_));
    return rtt > mean + 3.0 * deviation + 3.0;
}

float RunStats::lossPercent() const {
    const std::uint64_t total = lost + received;
    return total == 0 ? 0.0f : static_cast<float>(lost) / static_cast<float>(total) * 100.0f;
}

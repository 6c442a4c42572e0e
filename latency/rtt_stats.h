#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Running statistics of one latency path of the ping monitor: average, jitter,
// whether a ping was lost and whether the path has had a spike. A negative
// sample is a lost ping. The loss and spike flags never clear once set.
class RttStats {
public:
    void addSample(int sample);
    // Whole milliseconds; 0 before the first sample.
    int average() const;
    // Mean absolute step between consecutive positive samples; 0 before the first step.
    int jitter() const;

    int lastSample() const { return last_; }
    bool packetLoss() const { return packetLoss_; }
    bool spiked() const { return spiked_; }

private:
    static constexpr std::size_t Capacity = 10;

    bool isSpike(int sample) const;

    std::uint64_t sampleCount_ = 0;
    std::int64_t sampleSum_ = 0;  // wide enough for a session of any length
    std::uint64_t differenceCount_ = 0;
    std::int64_t differenceSum_ = 0;
    int last_ = -1;
    std::array<int, Capacity> ring_{};
    std::size_t stored_ = 0;
    std::size_t next_ = 0;  // where the next sample goes; the oldest once the ring is full
    bool packetLoss_ = false;
    bool spiked_ = false;
};

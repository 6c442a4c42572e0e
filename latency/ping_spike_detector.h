#pragma once

#include <array>
#include <cstddef>

// Tells whether a new round trip of one connection is a spike against the
// connection's last ten: more than three standard deviations plus 3 ms above
// their mean. The first value only arms the detector; at least three stored
// values are needed before anything counts as a spike.
class PingSpikeDetector {
public:
    // Judges rtt (milliseconds) against the stored values, then stores it (a spike too).
    bool isPingSpike(int rtt);

private:
    static constexpr std::size_t Capacity = 10;

    bool armed_ = false;
    std::array<int, Capacity> samples_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;  // where the next value goes; the oldest once the ring is full
};

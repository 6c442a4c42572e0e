/*
 * Keeps recent round trips in a ring and compares each new one with the mean and deviation of
 * those already stored, so a value never softens its own verdict.
 */
#include "latency/ping_spike_detector.h"

#include <cmath>
#include <cstdint>

bool PingSpikeDetector::isPingSpike(int rtt) {
    if (!armed_) {
        armed_ = true;
        return false;
    }
    bool spike = false;
    if (count_ >= 3) {
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            sum += samples_[i];
        }
        const double n = static_cast<double>(count_);
        const double mean = static_cast<double>(sum) / n;
        double squares = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            const double deviation = samples_[i] - mean;
            squares += deviation * deviation;
        }
        const double deviation = std::sqrt(squares / n);
        // With three stored values of 20 the deviation is 0 and the limit 23: 23 passes, 24 is a
        // spike.
        spike = static_cast<double>(rtt) > mean + 3 * deviation + 3;
    }
    samples_[next_] = rtt;
    next_ = (next_ + 1) % Capacity;
    if (count_ < Capacity) {
        ++count_;
    }
    return spike;
}

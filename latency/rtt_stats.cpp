/*
 * Folds each ping result into running sums, from which average() and jitter() are worked out on
 * demand. Until the first spike, each answered ping is also tested against the last ten or fewer.
 */
#include "latency/rtt_stats.h"

#include <cmath>
#include <cstdlib>

void RttStats::addSample(int sample) {
    if (sample < 0) {
        packetLoss_ = true;
        // The negative value breaks the chain of steps: 20, lost, 50 adds no difference of 30.
        last_ = sample;
        return;
    }
    ++sampleCount_;
    sampleSum_ += sample;
    if (!spiked_) {
        // Tested before it enters the ring, so a sample does not raise the limit it is measured
        // against.
        spiked_ = isSpike(sample);
        ring_[next_] = sample;
        next_ = (next_ + 1) % Capacity;
        if (stored_ < Capacity) {
            ++stored_;
        }
    }
    if (last_ > 0) {
        ++differenceCount_;
        differenceSum_ += std::abs(sample - last_);
    }
    last_ = sample;
}

bool RttStats::isSpike(int sample) const {
    if (stored_ < 3) {
        return false;
    }
    double sum = 0;
    for (std::size_t i = 0; i < stored_; ++i) {
        sum += ring_[i];
    }
    const double n = static_cast<double>(stored_);
    const double mean = sum / n;
    double squares = 0;
    for (std::size_t i = 0; i < stored_; ++i) {
        const double deviation = ring_[i] - mean;
        squares += deviation * deviation;
    }
    // Samples 10, 20, 30 have mean 20 and deviation about 8.16, so the limit is about 47.5 and 48
    // is a spike. The added 3 leaves room when the samples are equal: after 20, 20, 20 the limit
    // is 23.
    return static_cast<double>(sample) > mean + 3 * std::sqrt(squares / n) + 3;
}

int RttStats::average() const {
    return sampleCount_ == 0 ? 0 : static_cast<int>(static_cast<double>(sampleSum_) / sampleCount_);
}

int RttStats::jitter() const {
    return differenceCount_ == 0 ? 0
                                 : static_cast<int>(static_cast<double>(differenceSum_) / differenceCount_);
}

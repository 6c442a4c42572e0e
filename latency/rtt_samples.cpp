/*
 * Turns single latency values into a time-ordered series that stops growing while its oldest entry
 * is at least an hour old. A value passes the warm-up check in add(), then in bucketed mode is
 * folded into a running maximum, and reaches store() when a value from another bucket arrives.
 * ringPosition_ is the index of the oldest entry, which the writers maintain and the readers start
 * from.
 */
#include "latency/rtt_samples.h"

#include <algorithm>
#include <mutex>

RTT_Samples::RTT_Samples(QObject* parent, std::chrono::seconds warmUp, bool bucketed)
    : QObject(parent), bucketed_(bucketed), warmUp_(warmUp) {}

std::uint16_t RTT_Samples::add(std::uint16_t value) {
    std::optional<time_point> now;
    return add(value, now);
}

std::uint16_t RTT_Samples::add(std::uint16_t value, std::optional<time_point>& time) {
    std::unique_lock lock(lock_);
    if (!time) {
        time = std::chrono::time_point_cast<RTT_Sample::ticks>(std::chrono::system_clock::now());
    }
    // The warm-up counts from the first sample's time, not from construction. With 10 s and a
    // first sample at 100 s, samples before 110 s are dropped and one at exactly 110 s is kept.
    if (!warmUpDeadline_) {
        warmUpDeadline_ = *time + warmUp_;
    }
    if (*time < *warmUpDeadline_) {
        return 0;
    }
    constexpr std::int64_t bucketTicks = std::chrono::duration_cast<RTT_Sample::ticks>(Bucket).count();
    // Integer division numbers the buckets: one holds 5,000,000 ticks, so 12,300,000 ticks (1.23
    // s) fall in bucket 2, which starts at 1.0 s.
    const std::int64_t bucket = time->time_since_epoch().count() / bucketTicks;
    RTT_Sample sample{*time, value};
    if (bucketed_) {
        if (bucket == bucketIndex_) {
            bucketMax_ = std::max(bucketMax_, value);
            return 0;
        }
        // A zero maximum, as at the start or after clear(), leaves nothing to store, so the value
        // just opens its bucket.
        if (bucketMax_ == 0) {
            bucketMax_ = value;
            bucketIndex_ = bucket;
            return 0;
        }
        // The finished bucket is stored, not the new value. After 20 and 35 in bucket 2, an 18 in
        // bucket 3 stores and returns 35 stamped 1.0 s, and 18 opens bucket 3.
        sample = RTT_Sample{time_point(RTT_Sample::ticks(bucketIndex_ * bucketTicks)), bucketMax_};
    }
    store(sample, *time);
    bucketMax_ = value;
    bucketIndex_ = bucket;
    return sample.value;
}

void RTT_Samples::store(const RTT_Sample& sample, time_point now) {
    bool overwrite = false;
    if (!samples_.empty() && now - samples_[ringPosition_].time >= Window) {
        // The oldest entry gives its slot to the newest, so the next slot now holds the oldest.
        samples_[ringPosition_] = sample;
        ringPosition_ = (ringPosition_ + 1) % samples_.size();
        overwrite = true;
    } else if (ringPosition_ != 0) {
        // The ring has wrapped but its oldest sample is still inside the window: the series grows, and
        // the new sample goes right after the newest so that ring order stays time order.
        samples_.insert(samples_.begin() + static_cast<std::ptrdiff_t>(ringPosition_), sample);
        // The insertion moved the oldest entry up by one. Times 5 6 3 4 with position 2 become 5 6
        // 7 3 4 with position 3.
        ++ringPosition_;
    } else {
        samples_.push_back(sample);
    }
    emit sampleAdded(sample.time, sample.value, overwrite);
}

void RTT_Samples::clear() {
    std::unique_lock lock(lock_);
    samples_.clear();
    ringPosition_ = 0;
    warmUp_ = std::chrono::seconds(0);
    bucketMax_ = 0;
    bucketIndex_ = 0;
    warmUpDeadline_.reset();
    emit samplesCleared();
}

void RTT_Samples::forEach(const Visitor& visitor) const {
    std::shared_lock lock(lock_);
    const std::size_t size = samples_.size();
    for (std::size_t step = 0; step < size; ++step) {
        if (!visitor(samples_[(ringPosition_ + step) % size])) {
            return;
        }
    }
}

void RTT_Samples::forEachReverse(const Visitor& visitor) const {
    std::shared_lock lock(lock_);
    const std::size_t size = samples_.size();
    for (std::size_t step = 1; step <= size; ++step) {
        // Adding size first keeps the unsigned index from dropping below zero: position 0, size 4
        // and step 1 give 3, the last slot.
        if (!visitor(samples_[(ringPosition_ + size - step) % size])) {
            return;
        }
    }
}

std::vector<RTT_Sample> RTT_Samples::snapshot() const {
    std::vector<RTT_Sample> copy;
    std::size_t position = 0;
    {
        // The lock covers just the copy, so writers need not wait for the rotation.
        std::shared_lock lock(lock_);
        copy = samples_;
        position = ringPosition_;
    }
    std::rotate(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(position), copy.end());
    return copy;
}

void RTT_Samples::replace(std::vector<RTT_Sample>&& samples) {
    std::unique_lock lock(lock_);
    samples_ = std::move(samples);
    ringPosition_ = 0;
}

RTT_SamplesGenerator::RTT_SamplesGenerator(QObject* parent, std::chrono::seconds warmUp, bool bucketed)
    : QObject(parent), samples(nullptr, warmUp, bucketed) {
    connect(&samples, &RTT_Samples::sampleAdded, this, &RTT_SamplesGenerator::sampleAdded);
    connect(&samples, &RTT_Samples::samplesCleared, this, &RTT_SamplesGenerator::samplesCleared);
}

#include "model/rate_meter.h"

#include <chrono>
#include <limits>

namespace {

// Older than any second the clock can give, so an unused bucket never counts.
constexpr std::int64_t Unused = std::numeric_limits<std::int64_t>::min();

}  // namespace

RateMeter::RateMeter(SecondsClock clock) : clock_(clock) {
    for (auto& bucket : buckets_) {
        bucket.second.store(Unused, std::memory_order_relaxed);
    }
}

std::int64_t RateMeter::steady_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RateMeter::add_bytes(std::uint32_t bytes) {
    const std::int64_t now = clock_();
    std::size_t index = current_.load(std::memory_order_relaxed);
    if (buckets_[index].second.load(std::memory_order_relaxed) != now) {
        index = (index + 1) % buckets_.size();
        buckets_[index].bytes.store(0, std::memory_order_relaxed);
        buckets_[index].second.store(now, std::memory_order_relaxed);
        current_.store(index, std::memory_order_relaxed);
    }
    buckets_[index].bytes.fetch_add(bytes, std::memory_order_relaxed);
}

std::uint32_t RateMeter::bytes_per_second() const {
    const std::int64_t now = clock_();
    std::uint64_t sum = 0;
    for (const auto& bucket : buckets_) {
        const std::int64_t second = bucket.second.load(std::memory_order_relaxed);
        const auto age = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(second);
        if (second != now && age <= WholeSeconds) {
            sum += bucket.bytes.load(std::memory_order_relaxed);
        }
    }
    return static_cast<std::uint32_t>(sum / WholeSeconds);
}

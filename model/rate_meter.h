#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// Bytes per second over the last whole seconds. The data path adds on one thread
// while the models read on another: every bucket field is a relaxed atomic, so a
// reader may mix two neighbouring seconds and gets an estimate. No allocation, so
// the data path pays a clock read and an addition per chunk.
class RateMeter {
public:
    // The steady clock in whole seconds; tests give their own.
    using SecondsClock = std::int64_t (*)();
    static constexpr int WholeSeconds = 5;

    explicit RateMeter(SecondsClock clock = steady_seconds);

    void add_bytes(std::uint32_t bytes);
    // The mean of the last WholeSeconds complete seconds; the running second never counts
    // and a second without traffic counts as zero.
    std::uint32_t bytes_per_second() const;

    static std::int64_t steady_seconds();

private:
    struct Bucket {
        std::atomic<std::int64_t> second;
        std::atomic<std::uint32_t> bytes{0};
    };

    // The complete seconds and the running one.
    std::array<Bucket, WholeSeconds + 1> buckets_;
    std::atomic<std::size_t> current_{0};
    SecondsClock clock_;
};

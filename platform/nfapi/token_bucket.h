#pragma once

#include <chrono>
#include <cstdint>

namespace nfapi::detail {

// One direction's limit in bytes per second, refilled continuously. It holds at
// most 20 ms of tokens, so a rate measured over seconds stays near the limit. A
// datagram larger than that passes on a full bucket and leaves it in debt,
// which the following refills pay back, so the average still holds.
//
// A taker turned away is told when to come back. Until it is served, the bucket
// keeps what accrues past its burst, up to LateAllowance after that time: a
// timer that fires late on a busy machine would otherwise lose those tokens for
// good, and a backlogged flow would fall short of its limit.
class TokenBucket {
public:
    using time_point = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::milliseconds LateAllowance{100};

    // 0 lifts the limit; a new limit starts full, a changed one keeps what it earned so far.
    void set_rate(std::uint64_t bytes_per_second, time_point now);
    // Whether the bucket limits at all.
    bool limited() const { return rate_ != 0; }
    // The most bytes the bucket holds.
    std::uint64_t burst() const;
    // Whole bytes that may pass now.
    std::uint64_t available(time_point now);
    // How long until min(bytes, burst()) may pass; zero when they may now. A wait
    // counts as a taker turned away until settle().
    std::chrono::nanoseconds wait_for(std::uint64_t bytes, time_point now);
    // Pays for bytes that passed, into debt if they were more than it held.
    void spend(std::uint64_t bytes);
    // The taker turned away got all it wanted: from now on the burst is the cap again.
    void settle() { owed_until_ = time_point{}; }

private:
    void refill(time_point now);

    std::uint64_t rate_ = 0;
    // In billionths of a byte, so that every nanosecond's refill is counted exactly.
    std::int64_t credit_ = 0;
    time_point last_{};
    // Until when a taker turned away may come back and find what accrued past the burst.
    time_point owed_until_{};
};

}  // namespace nfapi::detail

#include "platform/nfapi/token_bucket.h"

#include <algorithm>

namespace nfapi::detail {

namespace {

constexpr std::int64_t nano = 1'000'000'000;
// A limit above this (80 Gbit/s) is as good as none, and keeps the credit in 64 bits
// with a late taker's allowance.
constexpr std::uint64_t max_rate = 10'000'000'000;
// The most a bucket holds for a taker turned away: the burst and the late allowance.
constexpr std::int64_t owed_bursts = 1 + TokenBucket::LateAllowance / std::chrono::milliseconds{20};

std::int64_t to_credit(std::uint64_t bytes) {
    return static_cast<std::int64_t>(std::min<std::uint64_t>(bytes, max_rate)) * nano;
}

}  // namespace

void TokenBucket::set_rate(std::uint64_t bytes_per_second, time_point now) {
    const std::uint64_t rate = std::min(bytes_per_second, max_rate);
    if (rate_ != 0) {
        refill(now);
    }
    const bool was_limited = rate_ != 0;
    rate_ = rate;
    last_ = now;
    credit_ = was_limited ? std::min(credit_, to_credit(burst())) : to_credit(burst());
}

std::uint64_t TokenBucket::burst() const {
    return std::max<std::uint64_t>(rate_ / 50, 1);
}

std::uint64_t TokenBucket::available(time_point now) {
    refill(now);
    return credit_ <= 0 ? 0 : static_cast<std::uint64_t>(credit_ / nano);
}

std::chrono::nanoseconds TokenBucket::wait_for(std::uint64_t bytes, time_point now) {
    refill(now);
    const std::int64_t missing = to_credit(std::min(bytes, burst())) - credit_;
    if (missing <= 0 || rate_ == 0) {
        return std::chrono::nanoseconds{0};
    }
    const auto rate = static_cast<std::int64_t>(rate_);
    const std::chrono::nanoseconds wait{(missing + rate - 1) / rate};
    owed_until_ = std::max(owed_until_, now + wait + LateAllowance);
    return wait;
}

void TokenBucket::spend(std::uint64_t bytes) {
    credit_ -= to_credit(bytes);
}

void TokenBucket::refill(time_point now) {
    const std::int64_t elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last_).count();
    if (elapsed <= 0 || rate_ == 0) {
        return;
    }
    last_ = now;
    const std::int64_t cap = to_credit(burst()) * (now <= owed_until_ ? owed_bursts : 1);
    const std::int64_t room = cap - credit_;
    const auto rate = static_cast<std::int64_t>(rate_);
    // Compared before multiplying, so that a long idle time cannot overflow.
    credit_ = room <= 0                             ? credit_
              : elapsed >= (room + rate - 1) / rate ? credit_ + room
                                                    : credit_ + elapsed * rate;
}

}  // namespace nfapi::detail

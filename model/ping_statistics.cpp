/*
 * Keeps running counts and sums of round-trip times and of their differences, and derives the
 * means on request through one shared helper.
 */
#include "model/ping_statistics.h"

namespace {

std::optional<std::int32_t> mean(std::int32_t sum, std::uint64_t count) {
    if (count == 0) {
        return std::nullopt;
    }
    // Dividing as double keeps a negative sum negative against the unsigned count: -7 over 2 gives
    // -3.
    return static_cast<std::int32_t>(static_cast<double>(sum) / static_cast<double>(count));
}

}  // namespace

void MinMaxAvg::add(std::int32_t value) {
    if (value < minimum) {
        minimum = value;
    }
    if (value > maximum) {
        maximum = value;
    }
    ++count;
    sum = wrapping_add(sum, value);
}

std::optional<std::int32_t> MinMaxAvg::average() const {
    return mean(sum, count);
}

void JitterSum::add(std::int32_t difference) {
    ++count;
    sum = wrapping_add(sum, difference);
}

std::optional<std::int32_t> JitterSum::average() const {
    return mean(sum, count);
}

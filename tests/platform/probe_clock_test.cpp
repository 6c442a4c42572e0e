// Round trips as the probes show them: whole milliseconds, to the nearest one.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/probe_clock/probe_clock.h"

namespace {

using namespace std::chrono_literals;

struct RoundingCase {
    const char* name;
    std::chrono::nanoseconds span;
    int ms;
};

// The spans come as the probes have them: the kernel's handshake figure in microseconds, the
// datagram probes' stamps in nanoseconds.
const RoundingCase rounding_cases[] = {
    {"none", 0ns, 0},
    {"just under half a millisecond", 499'999ns, 0},
    {"half a millisecond", 500us, 1},
    {"just under one", 999us, 1},
    {"a fraction under a half", 4'499us, 4},
    {"a half", 4'500us, 5},
    {"two thirds", 4'660us, 5},
    {"the kernel's handshake figure", 31'800us, 32},
    {"a second and a half", 1'500'000'000ns, 1500},
    {"a long one", 2'999'999'999ns, 3000},
};

TEST(ProbeClockRounding, SpansRoundToTheNearestMillisecond) {
    for (const RoundingCase& c : rounding_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(probe_clock::nearestMs(c.span), c.ms);
        const probe_clock::Instant sent = 1'000'000'000'000ns;
        EXPECT_EQ(probe_clock::roundTripMs(sent, sent + c.span), c.ms);
    }
}

TEST(ProbeClockRounding, AClockSteppedBackGivesNoNegativeRoundTrip) {
    const probe_clock::Instant sent = 1'000'000'000'000ns;
    EXPECT_EQ(probe_clock::roundTripMs(sent, sent - 4'660us), 0);
}

}  // namespace

/*
 * Turns the protocol choices, the stream range and the accuracy into one set of numbers for a ping
 * run. The protocol is settled first because both the fallback stream table and the repetition
 * counts depend on it. The result is a pure function of the inputs, with no shared state.
 */
#include "latency/ping_plan.h"

#include <algorithm>

namespace {

// Accuracy is a percentage that walks from high down to low: for 20 to 60, accuracy 0 gives 60, 25
// gives 50 and 100 gives 20. The clamp holds the result in range for percentages outside 0 to 100.
std::int32_t streamsWithin(std::int32_t low, std::int32_t high, std::int32_t accuracy) {
    return std::clamp(high - (high - low) * accuracy / 100, low, high);
}

}  // namespace

std::optional<PingPlan> makePingPlan(const PingPlanInputs& inputs) {
    PingPlan plan;
    plan.protocol = inputs.userProtocol != UpperPingCode::automatic     ? inputs.userProtocol
                    : inputs.remoteProtocol != UpperPingCode::automatic ? inputs.remoteProtocol
                                                                        : UpperPingCode::icmp;
    // Without an accuracy the plan is still returned, with streams left at 0.
    if (inputs.accuracy) {
        const auto accuracy = *inputs.accuracy;
        if (inputs.threadsMin && inputs.threadsMax) {
            const auto low = *inputs.threadsMin;
            const auto high = *inputs.threadsMax;
            const auto streams = high - (high - low) * accuracy / 100;
            // The rule's ends may arrive reversed, which std::clamp does not permit, so the bounds
            // are tested by hand.
            plan.streams = streams > high ? high : streams < low ? low : streams;
        } else {
            switch (plan.protocol) {
                case UpperPingCode::icmp:
                    plan.streams = streamsWithin(30, 60, accuracy);
                    break;
                case UpperPingCode::tcp:
                case UpperPingCode::tcp_udp:
                    plan.streams = streamsWithin(20, 60, accuracy);
                    break;
                case UpperPingCode::udp:
                    plan.streams = streamsWithin(10, 20, accuracy);
                    break;
                // Automatic was already replaced by ICMP above, so only a code outside the listed
                // ones ends here.
                default:
                    return std::nullopt;
            }
        }
    }
    switch (plan.protocol) {
        case UpperPingCode::tcp:
        case UpperPingCode::udp:
        case UpperPingCode::tcp_udp:
            plan.firstRepetitions = 1;
            plan.secondRepetitions = 3;
            break;
        // ICMP keeps secondRepetitions at 0, and quick has an effect only here.
        default:
            plan.firstRepetitions = inputs.quick ? 1 : 3;
            break;
    }
    return plan;
}

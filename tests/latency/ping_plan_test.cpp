#include <gtest/gtest.h>

#include "latency/ping_plan.h"

namespace {

using Upper = libmorvane::UpperPingProtocols;

struct PlanCase {
    const char* name;
    PingPlanInputs inputs;
    std::optional<PingPlan> expected;
};

PingPlanInputs inputs(UpperPingCode user, std::optional<std::int32_t> accuracy = 100, bool quick = false,
                      UpperPingCode remote = Upper::automatic) {
    PingPlanInputs result;
    result.userProtocol = user;
    result.remoteProtocol = remote;
    result.accuracy = accuracy;
    result.quick = quick;
    return result;
}

PingPlanInputs withRange(PingPlanInputs in, std::optional<std::int32_t> low,
                         std::optional<std::int32_t> high) {
    in.threadsMin = low;
    in.threadsMax = high;
    return in;
}

class PingPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PingPlans, FollowTheProtocolAndAccuracy) {
    const auto plan = makePingPlan(GetParam().inputs);
    ASSERT_EQ(plan.has_value(), GetParam().expected.has_value());
    if (plan) {
        EXPECT_EQ(plan->protocol, GetParam().expected->protocol);
        EXPECT_EQ(plan->streams, GetParam().expected->streams);
        EXPECT_EQ(plan->firstRepetitions, GetParam().expected->firstRepetitions);
        EXPECT_EQ(plan->secondRepetitions, GetParam().expected->secondRepetitions);
    }
}

const auto kUnknown = static_cast<UpperPingCode>(9);

INSTANTIATE_TEST_SUITE_P(
    Cases, PingPlans,
    ::testing::Values(
        PlanCase{"AutomaticEverywhereIsIcmp", inputs(Upper::automatic), PingPlan{Upper::icmp, 30, 3, 0}},
        PlanCase{"IcmpQuick", inputs(Upper::automatic, 100, true), PingPlan{Upper::icmp, 30, 1, 0}},
        PlanCase{"IcmpHalfAccuracy", inputs(Upper::icmp, 50), PingPlan{Upper::icmp, 45, 3, 0}},
        PlanCase{"IcmpNoAccuracy", inputs(Upper::icmp, 0), PingPlan{Upper::icmp, 60, 3, 0}},
        PlanCase{"ServiceChoosesWhenUserIsAutomatic", inputs(Upper::automatic, 50, false, Upper::udp),
                 PingPlan{Upper::udp, 15, 1, 3}},
        PlanCase{"UserWinsOverService", inputs(Upper::tcp, 0, false, Upper::udp),
                 PingPlan{Upper::tcp, 60, 1, 3}},
        PlanCase{"TcpUdpIgnoresQuick", inputs(Upper::tcp_udp, 100, true), PingPlan{Upper::tcp_udp, 20, 1, 3}},
        PlanCase{"UdpFullAccuracy", inputs(Upper::udp), PingPlan{Upper::udp, 10, 1, 3}},
        PlanCase{"RuleRangeFullAccuracy", withRange(inputs(Upper::icmp), 2, 8),
                 PingPlan{Upper::icmp, 2, 3, 0}},
        PlanCase{"RuleRangeHalfAccuracy", withRange(inputs(Upper::icmp, 50), 2, 8),
                 PingPlan{Upper::icmp, 5, 3, 0}},
        PlanCase{"RuleRangeNoAccuracy", withRange(inputs(Upper::icmp, 0), 2, 8),
                 PingPlan{Upper::icmp, 8, 3, 0}},
        PlanCase{"RuleRangeAboveFullAccuracy", withRange(inputs(Upper::icmp, 150), 2, 8),
                 PingPlan{Upper::icmp, 2, 3, 0}},
        PlanCase{"HalfARangeUsesTheTable", withRange(inputs(Upper::udp), 2, std::nullopt),
                 PingPlan{Upper::udp, 10, 1, 3}},
        PlanCase{"UnknownProtocolWithoutRange", inputs(kUnknown), std::nullopt},
        PlanCase{"UnknownProtocolWithRange", withRange(inputs(kUnknown, 100, true), 2, 8),
                 PingPlan{kUnknown, 2, 1, 0}},
        PlanCase{"UnreadableAccuracyLeavesNoStreams", inputs(Upper::icmp, std::nullopt),
                 PingPlan{Upper::icmp, 0, 3, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

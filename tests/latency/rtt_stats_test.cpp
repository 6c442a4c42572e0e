#include <gtest/gtest.h>

#include <vector>

#include "latency/rtt_stats.h"

namespace {

struct StatsCase {
    const char* name;
    std::vector<int> samples;
    int average;
    int jitter;
    int last;
    bool loss;
    bool spiked;
};

class RttStatsSamples : public ::testing::TestWithParam<StatsCase> {};

TEST_P(RttStatsSamples, SummariseThePath) {
    RttStats stats;
    for (int sample : GetParam().samples) {
        stats.addSample(sample);
    }
    EXPECT_EQ(stats.average(), GetParam().average);
    EXPECT_EQ(stats.jitter(), GetParam().jitter);
    EXPECT_EQ(stats.lastSample(), GetParam().last);
    EXPECT_EQ(stats.packetLoss(), GetParam().loss);
    EXPECT_EQ(stats.spiked(), GetParam().spiked);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RttStatsSamples,
    ::testing::Values(
        StatsCase{"Empty", {}, 0, 0, -1, false, false},
        StatsCase{"LossThenTwoSamples", {-1, 10, 12}, 11, 2, 12, true, false},
        StatsCase{"ZeroStartsNoStep", {0, 10}, 5, 0, 10, false, false},
        StatsCase{"LossLastKeepsTheAverage", {10, 20, -1}, 15, 10, -1, true, false},
        StatsCase{"StepAfterLossNotCounted", {10, -1, 30}, 20, 0, 30, true, false},
        StatsCase{"ThirdSampleCannotSpike", {10, 10, 100}, 40, 45, 100, false, false},
        StatsCase{"FourthSampleCanSpike", {10, 10, 10, 100}, 32, 30, 100, false, true},
        StatsCase{"EqualToTheLimitIsNoSpike", {10, 10, 10, 13}, 10, 1, 13, false, false},
        StatsCase{"LostPingsAreNotStored", {10, -1, -1, 10, 100}, 40, 90, 100, true, false},
        StatsCase{"SpikeStaysAfterCalmSamples", {10, 10, 10, 100, 10, 10, 10, 10}, 21, 25, 10, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

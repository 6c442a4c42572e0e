#include <gtest/gtest.h>

#include "latency/ping_spike_detector.h"

namespace {

struct SpikeCase {
    const char* name;
    std::vector<int> rtts;
    std::vector<bool> spikes;  // one per rtt
};

class PingSpikeDetectorTest : public ::testing::TestWithParam<SpikeCase> {};

TEST_P(PingSpikeDetectorTest, JudgesEachValueAgainstTheStoredOnes) {
    const SpikeCase& c = GetParam();
    ASSERT_EQ(c.rtts.size(), c.spikes.size());
    PingSpikeDetector detector;
    for (std::size_t i = 0; i < c.rtts.size(); ++i) {
        EXPECT_EQ(detector.isPingSpike(c.rtts[i]), c.spikes[i]) << "call " << i + 1 << ", rtt " << c.rtts[i];
    }
}

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::vector<bool> quietThen(std::size_t quiet, std::initializer_list<bool> rest) {
    std::vector<bool> all(quiet, false);
    all.insert(all.end(), rest);
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PingSpikeDetectorTest,
    ::testing::Values(
        // The first value only arms the detector and is not stored, or 23 and 24 would be judged against it.
        SpikeCase{"ThresholdIsInclusive", {1000, 20, 20, 20, 23}, quietThen(5, {})},
        SpikeCase{"JustAboveThreshold", {1000, 20, 20, 20, 24}, quietThen(4, {true})},
        SpikeCase{"FourthCallNeverSpikes", {5, 0, 0, 1000}, quietThen(4, {})},
        SpikeCase{"FifthCallCan", {5, 0, 0, 0, 1000}, quietThen(4, {true})},
        SpikeCase{"PopulationDeviationBelow", {5, 10, 20, 30, 47}, quietThen(5, {})},
        SpikeCase{"PopulationDeviationAbove", {5, 10, 20, 30, 48}, quietThen(4, {true})},
        // The spike is stored and raises the threshold for the next value (mean 40, deviation 34.6).
        SpikeCase{"SpikeRaisesTheThreshold", {5, 20, 20, 20, 100, 100}, quietThen(4, {true, false})},
        SpikeCase{"OldSpikeStillInTheLastTen", join({{5, 1000}, std::vector<int>(9, 20), {24}}),
                  quietThen(12, {})},
        SpikeCase{"OldSpikeLeftTheLastTen", join({{5, 1000}, std::vector<int>(10, 20), {24}}),
                  quietThen(12, {true})},
        SpikeCase{"NegativeValues", {5, -10, -10, -10, -6}, quietThen(4, {true})},
        SpikeCase{"ZerosAtThreshold", {5, 0, 0, 0, 3}, quietThen(5, {})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

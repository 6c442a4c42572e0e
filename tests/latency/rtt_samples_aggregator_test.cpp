#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "latency/rtt_samples_aggregator.h"

using namespace std::chrono_literals;

namespace {

using time_point = RTT_Sample::time_point;

time_point t(int point) {
    return time_point(std::chrono::duration_cast<RTT_Sample::ticks>(500ms * (3'400'000'000 + point)));
}

using Points = std::vector<std::pair<int, std::uint16_t>>;  // time point index, value

std::vector<RTT_Sample> samplesOf(const Points& points) {
    std::vector<RTT_Sample> samples;
    for (const auto& [point, value] : points) {
        samples.push_back({t(point), value});
    }
    return samples;
}

struct AggregationCase {
    const char* name;
    std::vector<Points> history;  // what each source holds before the aggregator is built
    int window;
    std::vector<std::pair<std::size_t, std::pair<int, std::uint16_t>>> live;  // source index, sample
    Points minimums;
    Points averages;
};

class RttSamplesAggregatorTest : public ::testing::TestWithParam<AggregationCase> {};

TEST_P(RttSamplesAggregatorTest, PublishesMinimaAndTheirMovingAverage) {
    const AggregationCase& c = GetParam();
    std::vector<std::unique_ptr<RTT_SamplesGenerator>> owned;
    std::vector<RTT_SamplesGenerator*> sources;
    for (const Points& points : c.history) {
        owned.push_back(std::make_unique<RTT_SamplesGenerator>(nullptr, 0s, false));
        for (const auto& [point, value] : points) {
            std::optional<time_point> time = t(point);
            owned.back()->samples.add(value, time);
        }
        sources.push_back(owned.back().get());
    }
    RTT_SamplesAggregator aggregator(sources, c.window, nullptr);
    for (const auto& [source, sample] : c.live) {
        std::optional<time_point> time = t(sample.first);
        owned[source]->samples.add(sample.second, time);
    }
    EXPECT_EQ(aggregator.minSeries->samples.snapshot(), samplesOf(c.minimums));
    EXPECT_EQ(aggregator.smaSeries->samples.snapshot(), samplesOf(c.averages));
}

Points rising(int count) {
    Points points;
    for (int i = 1; i <= count; ++i) {
        points.push_back({i, static_cast<std::uint16_t>(i * 10)});
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RttSamplesAggregatorTest,
    ::testing::Values(
        AggregationCase{"NoSources", {}, 20, {}, {}, {}},
        AggregationCase{"EmptySourceFirstLiveSampleStaysOpen", {{}}, 20, {{0, {1, 40}}}, {}, {}},
        AggregationCase{"EmptySourceLaterPointClosesTheOpenOne",
                        {{}},
                        20,
                        {{0, {1, 40}}, {0, {2, 50}}},
                        {{1, 40}},
                        {{1, 40}}},
        AggregationCase{"MergedHistoryLeavesTheNewestOpen",
                        {{{1, 40}, {2, 55}}, {{1, 35}, {2, 60}}},
                        20,
                        {},
                        {{1, 35}},
                        {{1, 35}}},
        AggregationCase{"LiveSampleClosesTheMergedPoint",
                        {{{1, 40}, {2, 55}}, {{1, 35}, {2, 60}}},
                        20,
                        {{0, {3, 70}}},
                        {{1, 35}, {2, 55}},
                        {{1, 35}, {2, 45}}},
        AggregationCase{"OlderLiveSampleIgnored",
                        {{{1, 40}, {3, 50}}, {}},
                        20,
                        {{1, {2, 5}}, {1, {4, 60}}},
                        {{1, 40}, {3, 50}},
                        {{1, 40}, {3, 45}}},
        AggregationCase{"LiveSampleLowersTheOpenPoint",
                        {{{1, 40}, {2, 50}}, {}},
                        20,
                        {{1, {2, 30}}, {0, {3, 60}}},
                        {{1, 40}, {2, 30}},
                        {{1, 40}, {2, 35}}},
        // Time points only one source has are merged too, in time order.
        AggregationCase{"SourcesWithOwnTimePoints",
                        {{{1, 10}, {3, 30}}, {{2, 20}, {3, 25}}},
                        20,
                        {{0, {4, 1}}},
                        {{1, 10}, {2, 20}, {3, 25}},
                        {{1, 10}, {2, 15}, {3, 18}}},
        AggregationCase{"WindowKeepsTheLastValues",
                        {rising(22)},
                        20,
                        {},
                        rising(21),
                        {{1, 10},  {2, 15},  {3, 20},  {4, 25},  {5, 30},   {6, 35},   {7, 40},
                         {8, 45},  {9, 50},  {10, 55}, {11, 60}, {12, 65},  {13, 70},  {14, 75},
                         {15, 80}, {16, 85}, {17, 90}, {18, 95}, {19, 100}, {20, 105}, {21, 115}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RttSamplesAggregator, AddedSourceContributesOnlyNewSamples) {
    RTT_SamplesGenerator first(nullptr, 0s, false);
    RTT_SamplesGenerator added(nullptr, 0s, false);
    std::optional<time_point> time = t(1);
    added.samples.add(1, time);  // held before addSource: never merged
    RTT_SamplesAggregator aggregator({&first}, 20, nullptr);
    aggregator.addSource(&added);
    time = t(2);
    first.samples.add(40, time);
    time = t(2);
    added.samples.add(30, time);
    time = t(3);
    first.samples.add(50, time);
    EXPECT_EQ(aggregator.minSeries->samples.snapshot(), samplesOf({{2, 30}}));
}

TEST(RttSamplesAggregator, WindowMustHoldAValue) {
    EXPECT_THROW(RTT_SamplesAggregator({}, 0, nullptr), std::invalid_argument);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include "latency/rtt_samples.h"

using namespace std::chrono_literals;

namespace {

using time_point = RTT_Sample::time_point;

// A bucket-aligned start, so that bucket arithmetic in the cases stays readable.
const time_point T0 = time_point(std::chrono::duration_cast<RTT_Sample::ticks>(1'700'000'000'000ms));

time_point at(std::chrono::milliseconds offset) {
    return T0 + offset;
}

struct Added {
    time_point time;
    int value;
    bool overwrite;
    bool operator==(const Added&) const = default;
};

// Records what a series or generator emits.
template <class Source>
struct Emitted {
    explicit Emitted(Source& source) {
        QObject::connect(&source, &Source::sampleAdded, &context, [this](time_point t, int v, bool o) {
            added.push_back({t, v, o});
        });
        QObject::connect(&source, &Source::samplesCleared, &context, [this] { ++cleared; });
    }
    QObject context;
    std::vector<Added> added;
    int cleared = 0;
};

std::uint16_t addAt(RTT_Samples& series, std::uint16_t value, std::chrono::milliseconds offset) {
    std::optional<time_point> time = at(offset);
    return series.add(value, time);
}

std::vector<std::uint16_t> valuesOf(const std::vector<RTT_Sample>& samples) {
    std::vector<std::uint16_t> values;
    for (const auto& s : samples) {
        values.push_back(s.value);
    }
    return values;
}

TEST(RttSamples, WarmUpDropsEarlySamples) {
    RTT_Samples series(nullptr, 2s, false);
    Emitted emitted(series);
    EXPECT_EQ(addAt(series, 10, 0ms), 0);
    EXPECT_EQ(addAt(series, 11, 1999ms), 0);
    EXPECT_TRUE(emitted.added.empty());
    EXPECT_EQ(addAt(series, 12, 2000ms), 12);
    EXPECT_EQ(emitted.added, (std::vector<Added>{{at(2000ms), 12, false}}));
}

TEST(RttSamples, EmptyTimeBecomesNow) {
    RTT_Samples series(nullptr, 0s, false);
    std::optional<time_point> time;
    const auto before = std::chrono::system_clock::now();
    EXPECT_EQ(series.add(7, time), 7);
    ASSERT_TRUE(time.has_value());
    EXPECT_GE(*time, std::chrono::time_point_cast<RTT_Sample::ticks>(before));
}

struct BucketCase {
    const char* name;
    std::vector<std::pair<std::uint16_t, std::chrono::milliseconds>> adds;
    std::vector<std::uint16_t> returned;
    std::vector<Added> emitted;
};

class RttSamplesBuckets : public ::testing::TestWithParam<BucketCase> {};

TEST_P(RttSamplesBuckets, StoreEachBucketsMaximumWhenTheNextBegins) {
    const BucketCase& c = GetParam();
    RTT_Samples series(nullptr, 0s, true);
    Emitted emitted(series);
    std::vector<std::uint16_t> returned;
    for (const auto& [value, offset] : c.adds) {
        returned.push_back(addAt(series, value, offset));
    }
    EXPECT_EQ(returned, c.returned);
    EXPECT_EQ(emitted.added, c.emitted);
}

INSTANTIATE_TEST_SUITE_P(Cases, RttSamplesBuckets,
                         ::testing::Values(BucketCase{"MaximumOfTheBucket",
                                                      {{30, 0ms}, {50, 100ms}, {40, 400ms}, {20, 600ms}},
                                                      {0, 0, 0, 50},
                                                      {{at(0ms), 50, false}}},
                                           BucketCase{"FirstSampleWaits", {{30, 0ms}}, {0}, {}},
                                           BucketCase{"ZeroBucketNeverStored",
                                                      {{0, 0ms}, {0, 100ms}, {10, 600ms}, {20, 1100ms}},
                                                      {0, 0, 0, 10},
                                                      {{at(500ms), 10, false}}},
                                           BucketCase{"StampedWithTheBucketStart",
                                                      {{30, 1200ms}, {45, 1700ms}},
                                                      {0, 30},
                                                      {{at(1000ms), 30, false}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RttSamples, UnbucketedStoresEverySampleZeroIncluded) {
    RTT_Samples series(nullptr, 0s, false);
    Emitted emitted(series);
    EXPECT_EQ(addAt(series, 0, 0ms), 0);
    EXPECT_EQ(addAt(series, 9, 10ms), 9);
    EXPECT_EQ(emitted.added.size(), 2u);
    EXPECT_EQ(valuesOf(series.snapshot()), (std::vector<std::uint16_t>{0, 9}));
}

// One sample a second: the one an hour after the first overwrites it.
class RttSamplesHour : public ::testing::Test {
protected:
    RttSamplesHour() {
        for (int second = 0; second <= 3600; ++second) {
            addAt(series, static_cast<std::uint16_t>(second % 1000 + 1), std::chrono::seconds(second));
        }
    }
    RTT_Samples series{nullptr, 0s, false};
};

TEST_F(RttSamplesHour, OverwritesTheOldestAfterAnHour) {
    const auto samples = series.snapshot();
    EXPECT_EQ(samples.size(), 3600u);
    EXPECT_EQ(samples.front().time, at(1s));
    EXPECT_EQ(samples.back().time, at(3600s));
    std::vector<time_point> walked;
    series.forEach([&](const RTT_Sample& s) {
        walked.push_back(s.time);
        return walked.size() < 2;
    });
    EXPECT_EQ(walked, (std::vector<time_point>{at(1s), at(2s)}));
}

TEST_F(RttSamplesHour, FasterSamplesAfterTheWrapKeepTimeOrder) {
    Emitted emitted(series);
    addAt(series, 1, 3600500ms);  // the oldest (1 s) is not an hour older: the series grows
    addAt(series, 2, 3601000ms);  // the oldest is now exactly an hour older: overwritten
    EXPECT_EQ(emitted.added, (std::vector<Added>{{at(3600500ms), 1, false}, {at(3601000ms), 2, true}}));
    const auto samples = series.snapshot();
    EXPECT_EQ(samples.size(), 3601u);
    EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end(),
                               [](const RTT_Sample& a, const RTT_Sample& b) { return a.time < b.time; }));
    std::vector<RTT_Sample> reversed;
    series.forEachReverse([&](const RTT_Sample& s) {
        reversed.push_back(s);
        return true;
    });
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(reversed, samples);
}

TEST(RttSamples, WalksStopWhenTheVisitorSaysSo) {
    RTT_Samples series(nullptr, 0s, false);
    int calls = 0;
    series.forEach([&](const RTT_Sample&) { return ++calls, true; });
    series.forEachReverse([&](const RTT_Sample&) { return ++calls, true; });
    EXPECT_EQ(calls, 0);
    for (int i = 1; i <= 3; ++i) {
        addAt(series, static_cast<std::uint16_t>(i), std::chrono::milliseconds(i));
    }
    series.forEach([&](const RTT_Sample&) { return ++calls, false; });
    EXPECT_EQ(calls, 1);
    std::vector<std::uint16_t> newestFirst;
    series.forEachReverse([&](const RTT_Sample& s) { return newestFirst.push_back(s.value), true; });
    EXPECT_EQ(newestFirst, (std::vector<std::uint16_t>{3, 2, 1}));
}

TEST(RttSamples, ClearEmptiesAndDropsTheWarmUp) {
    RTT_Samples series(nullptr, 2s, false);
    Emitted emitted(series);
    series.clear();
    EXPECT_EQ(emitted.cleared, 1);
    addAt(series, 5, 0ms);  // warm-up
    addAt(series, 6, 3000ms);
    series.clear();
    EXPECT_TRUE(series.snapshot().empty());
    EXPECT_EQ(addAt(series, 7, 3100ms), 7);
    EXPECT_EQ(emitted.cleared, 2);
}

TEST(RttSamples, ReplaceInstallsContentSilently) {
    RTT_Samples series(nullptr, 0s, false);
    for (int second = 0; second <= 3600; ++second) {
        addAt(series, 1, std::chrono::seconds(second));  // wraps the ring
    }
    Emitted emitted(series);
    series.replace({{at(0ms), 4}, {at(10ms), 5}});
    EXPECT_TRUE(emitted.added.empty());
    std::vector<std::uint16_t> oldestFirst;
    series.forEach([&](const RTT_Sample& s) { return oldestFirst.push_back(s.value), true; });
    EXPECT_EQ(oldestFirst, (std::vector<std::uint16_t>{4, 5}));
}

TEST(RttSamplesGenerator, ReemitsItsSeriesSignals) {
    RTT_SamplesGenerator generator(nullptr, 0s, false);
    Emitted emitted(generator);
    addAt(generator.samples, 42, 0ms);
    generator.samples.clear();
    EXPECT_EQ(emitted.added, (std::vector<Added>{{at(0ms), 42, false}}));
    EXPECT_EQ(emitted.cleared, 1);
}

}  // namespace

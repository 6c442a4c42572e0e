/*
 * Reduces several series to a minimum per time point and a moving average of those minima. The
 * constructor merges the stored history first and connects the sources afterwards, because merge()
 * replaces the whole content of both results. History and live samples share the open time point
 * (current_, currentMin_) and the averaging window in close(), so live values continue where the
 * history ended. Merged results appear without signals, while live ones are announced through
 * add().
 */
#include "latency/rtt_samples_aggregator.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::size_t checkedWindow(int window) {
    // Checked before the cast, which would turn -1 into a huge window that never drops a value.
    if (window < 1) {
        throw std::invalid_argument("The moving-average window must hold at least one value");
    }
    return static_cast<std::size_t>(window);
}

}  // namespace

RTT_SamplesAggregator::RTT_SamplesAggregator(const std::vector<RTT_SamplesGenerator*>& sources, int window,
                                             QObject* parent)
    : QObject(parent),
      minSeries(new RTT_SamplesGenerator(this, std::chrono::seconds(0), false)),
      smaSeries(new RTT_SamplesGenerator(this, std::chrono::seconds(0), false)),
      window_(checkedWindow(window)) {
    merge(sources);
    for (RTT_SamplesGenerator* source : sources) {
        addSource(source);
    }
}

void RTT_SamplesAggregator::addSource(RTT_SamplesGenerator* source) {
    // The signal's third argument, the overwrite flag, is dropped because the slot takes two.
    connect(source, &RTT_SamplesGenerator::sampleAdded, this, &RTT_SamplesAggregator::onSampleAdded);
}

RTT_SamplesAggregator::Closed RTT_SamplesAggregator::close(std::uint16_t minimum) {
    // The running sum spares a walk over the window. With a window of 3, minima 10, 20, 30, 40
    // give averages 10, 15, 20, 30: the last sum is 60 + 40 - 10 = 90. Until the window fills, the
    // divisor is the number of values held, which is at least 1 here. Fractions are cut off.
    windowValues_.push_back(minimum);
    windowSum_ += minimum;
    if (windowValues_.size() > window_) {
        windowSum_ -= windowValues_.front();
        windowValues_.pop_front();
    }
    return {minimum, static_cast<std::uint16_t>(windowSum_ / static_cast<int>(windowValues_.size()))};
}

void RTT_SamplesAggregator::onSampleAdded(const RTT_Sample::time_point& time, int value) {
    const auto sample = static_cast<std::uint16_t>(value);
    // An earlier time point can no longer change once a later one has opened, so late samples are
    // ignored.
    if (time < current_) {
        return;
    }
    if (time > current_) {
        // NoValue means the open time point has no minimum yet, as before the first sample, so
        // there is nothing to publish. It is also the largest 16-bit value, so std::min replaces
        // it with the first real one: 30 and 20 at one time point take it from 65535 to 30 to 20.
        if (currentMin_ != NoValue) {
            const Closed closed = close(currentMin_);
            // add() keeps a time that is already set, so both results carry the time point's own
            // stamp rather than the moment of publishing.
            std::optional<RTT_Sample::time_point> at = current_;
            minSeries->samples.add(closed.minimum, at);
            smaSeries->samples.add(closed.average, at);
        }
        currentMin_ = NoValue;
        current_ = time;
    }
    currentMin_ = std::min(currentMin_, sample);
}

void RTT_SamplesAggregator::merge(const std::vector<RTT_SamplesGenerator*>& sources) {
    std::vector<std::vector<RTT_Sample>> series;
    std::size_t largest = 0;
    for (RTT_SamplesGenerator* source : sources) {
        series.push_back(source->samples.snapshot());
        largest = std::max(largest, series.back().size());
    }
    if (largest == 0) {
        return;
    }
    std::vector<std::size_t> cursors(series.size(), 0);
    std::vector<RTT_Sample> minimums;
    std::vector<RTT_Sample> averages;
    // Just a starting size: sources with differing time points yield more entries than the longest
    // of them.
    minimums.reserve(largest);
    averages.reserve(largest);
    // Every time point of any source is visited in ascending order: the next one is the earliest sample
    // not yet taken by any source, so a source with time points of its own never falls behind.
    for (;;) {
        // With sources at times 1, 3 and 2, 3, the rounds visit 1, 2 and 3, and the last takes a
        // sample from both. Each round moves at least one cursor, so the loop ends.
        std::optional<RTT_Sample::time_point> next;
        for (std::size_t i = 0; i < series.size(); ++i) {
            if (cursors[i] < series[i].size() && (!next || series[i][cursors[i]].time < *next)) {
                next = series[i][cursors[i]].time;
            }
        }
        // The last time point stays in current_ and currentMin_ unpublished, so a live sample with
        // the same time can still lower it.
        if (!next) {
            break;
        }
        if (currentMin_ != NoValue) {
            const Closed closed = close(currentMin_);
            minimums.push_back({current_, closed.minimum});
            averages.push_back({current_, closed.average});
        }
        current_ = *next;
        currentMin_ = NoValue;
        for (std::size_t i = 0; i < series.size(); ++i) {
            // A sample behind the open time point (a series out of time order) is passed over.
            for (; cursors[i] < series[i].size() && series[i][cursors[i]].time <= current_; ++cursors[i]) {
                if (series[i][cursors[i]].time == current_) {
                    currentMin_ = std::min(currentMin_, series[i][cursors[i]].value);
                }
            }
        }
    }
    minSeries->samples.replace(std::move(minimums));
    smaSeries->samples.replace(std::move(averages));
}

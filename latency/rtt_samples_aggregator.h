#pragma once

#include <QObject>
#include <deque>
#include <vector>

#include "latency/rtt_samples.h"

// Combines several sample series into two: per time point the smallest value
// any source reported, and a simple moving average of those minima over the
// last `window` time points. A time point is published once a later one
// arrives, so the newest always stays open.
class RTT_SamplesAggregator : public QObject {
public:
    // Merges what the sources already hold, then follows them. window must be at least 1.
    RTT_SamplesAggregator(const std::vector<RTT_SamplesGenerator*>& sources, int window, QObject* parent);

    // Follows one more source from now on; the samples it already holds are not merged.
    void addSource(RTT_SamplesGenerator* source);
    // One live sample of any source.
    void onSampleAdded(const RTT_Sample::time_point& time, int value);

    RTT_SamplesGenerator* const minSeries;
    RTT_SamplesGenerator* const smaSeries;

private:
    static constexpr std::uint16_t NoValue = 0xFFFF;

    struct Closed {
        std::uint16_t minimum;
        std::uint16_t average;
    };
    Closed close(std::uint16_t minimum);
    void merge(const std::vector<RTT_SamplesGenerator*>& sources);

    const std::size_t window_;
    RTT_Sample::time_point current_{};
    std::uint16_t currentMin_ = NoValue;
    std::deque<std::uint16_t> windowValues_;
    int windowSum_ = 0;
};

#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <shared_mutex>
#include <vector>

// One latency sample: when it was taken (in bucketed series the start of its
// 500 ms bucket) and its round trip in milliseconds (0 is legal: a lost probe).
struct RTT_Sample {
    using ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using time_point = std::chrono::time_point<std::chrono::system_clock, ticks>;

    time_point time;
    std::uint16_t value = 0;

    bool operator==(const RTT_Sample&) const = default;
};

// The samples of one measured path over the last hour, kept in one vector
// used as a ring. Readers walk it oldest first or newest first. Every
// operation takes the series' lock, which is held while callbacks run and
// signals are emitted: neither may call back into the same series.
class RTT_Samples : public QObject {
    Q_OBJECT
public:
    using time_point = RTT_Sample::time_point;
    using Visitor = std::function<bool(const RTT_Sample&)>;

    static constexpr std::chrono::hours Window{1};
    static constexpr std::chrono::milliseconds Bucket{500};

    RTT_Samples(QObject* parent, std::chrono::seconds warmUp, bool bucketed);

    // Records one sample; an empty time becomes now and the caller sees it. Returns the value stored by
    // this call, or 0 when nothing was stored (warm-up, or a bucket still open).
    std::uint16_t add(std::uint16_t value, std::optional<time_point>& time);
    std::uint16_t add(std::uint16_t value);
    // Empties the series and restarts it without warm-up.
    void clear();
    // Visits the samples oldest first until the visitor returns false.
    void forEach(const Visitor& visitor) const;
    // Visits the samples newest first until the visitor returns false.
    void forEachReverse(const Visitor& visitor) const;
    // All samples, oldest first.
    std::vector<RTT_Sample> snapshot() const;
    // Installs a whole content at once, oldest first, without signals.
    void replace(std::vector<RTT_Sample>&& samples);

signals:
    void sampleAdded(RTT_Sample::time_point time, int value, bool is_overwrite);
    void samplesCleared();

private:
    void store(const RTT_Sample& sample, time_point now);

    const bool bucketed_;
    std::chrono::seconds warmUp_;
    std::uint16_t bucketMax_ = 0;
    std::int64_t bucketIndex_ = 0;
    std::optional<time_point> warmUpDeadline_;
    mutable std::shared_mutex lock_;
    std::vector<RTT_Sample> samples_;
    std::size_t ringPosition_ = 0;
};

// The object charts and models hold: owns one series and re-emits its signals.
class RTT_SamplesGenerator : public QObject {
    Q_OBJECT
public:
    RTT_SamplesGenerator(QObject* parent, std::chrono::seconds warmUp, bool bucketed);

    RTT_Samples samples;

signals:
    void sampleAdded(RTT_Sample::time_point time, int value, bool is_overwrite);
    void samplesCleared();
};

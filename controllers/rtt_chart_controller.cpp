/*
 * Feeds chart series from sample generators and keeps a time window over them that can follow the
 * newest sample. A new sample reaches onSampleAdded, which may move the window; updateSeries then
 * copies the samples inside it to the series, and recalculateYAxis fits the height. The window has
 * to move before the points are taken, since updateSeries reads both its ends. Entries are
 * addressed by index, so a destroyed series or generator becomes null in its entry, and the list
 * shrinks only in removeAllSeries.
 */
#include "controllers/rtt_chart_controller.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

#include "core/log.h"

namespace {

// Sample times are 100-nanosecond ticks since the epoch; chart x values are milliseconds.
qint64 toMs(RTT_Sample::time_point time) {
    return time.time_since_epoch().count() / 10'000;
}

}  // namespace

RttChartController::RttChartController(QObject* parent)
    : QObject(parent), connectionContext_(new QObject(this)) {}

QXYSeries* RttChartController::xySeries(QAbstractSeries* series) {
    if (auto* line = qobject_cast<QLineSeries*>(series)) {
        return line;
    }
    // An area is drawn between two lines, and its upper one carries the values. Other types and a
    // null series give null.
    if (auto* area = qobject_cast<QAreaSeries*>(series)) {
        return area->upperSeries();
    }
    return qobject_cast<QScatterSeries*>(series);
}

void RttChartController::setXAxisMin(const QDateTime& value) {
    xAxisMin_ = value;
    emit xAxisMinChanged(value);
    showWindowSoon();
    updateAllSeries();
}

void RttChartController::setXAxisMax(const QDateTime& value) {
    xAxisMax_ = value;
    emit xAxisMaxChanged(value);
    showWindowSoon();
}

void RttChartController::setTimeAxis(QAbstractAxis* axis) {
    if (timeAxis_ == axis) {
        return;
    }
    timeAxis_ = axis;
    showWindow();
    emit timeAxisChanged();
}

// Moving both ends within one event-loop turn leads to a single setRange with the final window
// instead of one per end.
void RttChartController::showWindowSoon() {
    if (windowShowPending_) {
        return;
    }
    windowShowPending_ = true;
    QMetaObject::invokeMethod(this, &RttChartController::showWindow, Qt::QueuedConnection);
}

void RttChartController::showWindow() {
    windowShowPending_ = false;
    if (timeAxis_ && !xAxisMin_.isNull() && !xAxisMax_.isNull()) {
        timeAxis_->setRange(xAxisMin_, xAxisMax_);
    }
}

void RttChartController::setAutoscroll(bool value) {
    if (autoscroll_ != value) {
        autoscroll_ = value;
        emit autoscrollChanged(value);
    }
}

int RttChartController::xTickCount() const {
    const int wholeMinutes = static_cast<int>(std::floor(visibleMinutes_));
    // A window of 2.5 minutes gives 2 + 1 = 3 ticks; half a minute gives 1, raised to 2.
    return std::clamp(wholeMinutes + 1, 2, MaxXTicks);
}

void RttChartController::setVisibleDatapoints(double minutes) {
    visibleMinutes_ = minutes;
    moveWindowTo(static_cast<qint64>(mostRecentTimeMs_));
    emit visibleDatapointsChanged(minutes);
    updateAllSeries();
}

void RttChartController::addSeries(QAbstractSeries* series, RTT_SamplesGenerator* generator) {
    if (!series) {
        logError("Invalid series");
        return;
    }
    QXYSeries* points = xySeries(series);
    if (!points) {
        logError("Unsupported series type: only line/area supported");
        return;
    }
    points->clear();
    if (!generator) {
        logError("Invalid generator");
        return;
    }
    logDebug("Add series: " + series->name().toStdString());
    entries_.push_back({series, generator, 0, 0});
    const int index = static_cast<int>(entries_.size()) - 1;
    // The captured index holds because entries keep their places until removeAllSeries, which also
    // drops these connections through the context. Queued delivery runs the handlers from the
    // controller's event loop, not inside the generator's emit.
    connect(
        generator, &RTT_SamplesGenerator::samplesCleared, connectionContext_,
        [this, index] { onSamplesCleared(index); }, Qt::QueuedConnection);
    connect(
        generator, &RTT_SamplesGenerator::sampleAdded, connectionContext_,
        [this, index](RTT_Sample::time_point time, int, bool) { onSampleAdded(index, time); },
        Qt::QueuedConnection);
    // A hidden series takes its points when it is shown: replacing them while it is hidden would
    // lay out every marker of a series nobody sees, once a second.
    connect(series, &QAbstractSeries::visibleChanged, this, [this, series] {
        for (int each = 0; series->isVisible() && each < static_cast<int>(entries_.size()); ++each) {
            if (entries_[each].series == series) {
                updateSeries(each, false);
            }
        }
        recalculateYAxis();
    });
    // Bound to this and not to the context, these lambdas outlive removeAllSeries, so they search
    // by pointer instead of by index.
    connect(generator, &QObject::destroyed, this, [this, generator] {
        for (SeriesEntry& entry : entries_) {
            if (entry.generator == generator) {
                entry.generator = nullptr;
            }
        }
    });
    connect(series, &QObject::destroyed, this, [this, series] {
        for (SeriesEntry& entry : entries_) {
            if (entry.series == series) {
                entry.series = nullptr;
            }
        }
    });
    // The added series may hold the newest sample of all, so the newest time is found first, then
    // the window moves, then the points are taken from it.
    recalculateMostRecentSeries();
    moveWindowTo(static_cast<qint64>(mostRecentTimeMs_));
    following_ = true;
    updateSeries(index, true);
}

void RttChartController::removeAllSeries() {
    connectionContext_->deleteLater();
    connectionContext_ = new QObject(this);
    entries_.clear();
    visibleMinutes_ = 1.0;
    recalculateMostRecentSeries();
    recalculateYAxis();
}

void RttChartController::onSampleAdded(int index, RTT_Sample::time_point time) {
    const double x = static_cast<double>(toMs(time));
    if (x >= mostRecentTimeMs_) {
        // Asked before the newest time changes, because isFollowingLatest compares the last sample
        // in the window with it.
        const bool wasFollowing = isFollowingLatest();
        mostRecentTimeMs_ = x;
        mostRecentSeriesIndex_ = index;
        // The first window is set even without autoscroll.
        if (xAxisMin_.isNull() || (autoscroll_ && wasFollowing)) {
            if (hasEntry(index) && entries_[index].series && entries_[index].series->isVisible()) {
                moveWindowTo(static_cast<qint64>(x));
            }
            following_ = true;
        }
    }
    updateSeries(index, true);
}

bool RttChartController::isFollowingLatest() const {
    if (following_) {
        return true;
    }
    // After a scroll the view follows again once the window reaches the newest sample. With the
    // newest at 90000 ms and the end at 80000, lastTimeMs is at most 80001 and differs; scrolled
    // forward by 10000, it is 90000 and matches.
    return hasEntry(mostRecentSeriesIndex_) &&
           entries_[mostRecentSeriesIndex_].lastTimeMs == mostRecentTimeMs_;
}

void RttChartController::onSamplesCleared(int index) {
    if (!hasEntry(index)) {
        return;
    }
    if (QXYSeries* points = xySeries(entries_[index].series)) {
        points->clear();
        updateSeries(index, true);
        recalculateMostRecentSeries();
    }
}

void RttChartController::moveWindowTo(qint64 ms) {
    xAxisMax_ = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    emit xAxisMaxChanged(xAxisMax_);
    // The start is derived from the end, so the end is set first: 2.5 minutes go back 150 seconds.
    // Reloading the points is left to the callers.
    xAxisMin_ = xAxisMax_.addSecs(static_cast<qint64>(visibleMinutes_ * -60));
    emit xAxisMinChanged(xAxisMin_);
    showWindowSoon();
}

void RttChartController::scrollRight(qlonglong msec) {
    if (mostRecentTimeMs_ > 0) {
        // The window's end never passes the newest sample; backwards it may go as far as wanted.
        const auto limit =
            static_cast<qlonglong>(mostRecentTimeMs_ - static_cast<double>(xAxisMax_.toMSecsSinceEpoch()));
        // With the newest sample at 80000 ms and the end at 50000, a scroll of 60000 is cut to
        // 30000.
        msec = std::min(msec, limit);
    }
    xAxisMax_ = xAxisMax_.addMSecs(msec);
    emit xAxisMaxChanged(xAxisMax_);
    xAxisMin_ = xAxisMin_.addMSecs(msec);
    emit xAxisMinChanged(xAxisMin_);
    showWindowSoon();
    following_ = false;
    updateAllSeries();
}

void RttChartController::updateSeries(int index, bool updateYAxis) {
    if (!hasEntry(index) || !entries_[index].series || !entries_[index].generator) {
        return;
    }
    SeriesEntry& entry = entries_[index];
    // Both bounds are in ticks. Ten seconds before the start are taken in as well, so a line
    // enters from beyond the left edge. The extra millisecond at the end keeps a sample whose
    // fraction toMs cut off: one at 90000.9 ms still belongs to a window ending at 90000.
    const qint64 lower = xAxisMin_.toMSecsSinceEpoch() * 10'000 - 100'000'000;
    const qint64 upper = (xAxisMax_.toMSecsSinceEpoch() + 1) * 10'000;
    const double span = visibleMinutes_ * 60;
    const double step = span / MaxDatapoints;
    QXYSeries* const xy = xySeries(entry.series);
    const bool shown = xy && entry.series->isVisible();
    QList<QPointF> points;
    double lastTime = 0;
    int maxValue = 0;
    entry.generator->samples.forEach([&](const RTT_Sample& sample) {
        const qint64 ticks = sample.time.time_since_epoch().count();
        // Ends the walk at the first sample past the window, which relies on the samples being in
        // time order.
        if (ticks > upper) {
            return false;
        }
        if (ticks < lower) {
            return true;
        }
        const double ms = static_cast<double>(toMs(sample.time));
        // Recorded before the thinning, so isFollowingLatest sees the newest sample even when it
        // gets no point.
        lastTime = ms;
        // Long windows show only the samples on a grid of span / 400 milliseconds.
        if (span > MaxDatapoints && std::ceil(std::fmod(ms, step)) != 0) {
            return true;
        }
        maxValue = std::max<int>(maxValue, sample.value);
        if (shown) {
            points.append(QPointF(ms, sample.value));
        }
        return true;
    });
    entry.lastTimeMs = lastTime;
    entry.maxValue = maxValue;
    // Comes after maxValue is stored, as recalculateYAxis reads it. Callers that update several
    // series pass false and recalculate once.
    if (updateYAxis) {
        recalculateYAxis();
    }
    if (shown) {
        xy->replace(points);
    }
}

void RttChartController::updateAllSeries() {
    for (int index = 0; index < static_cast<int>(entries_.size()); ++index) {
        updateSeries(index, false);
    }
    recalculateYAxis();
}

double RttChartController::yAxisMax() const {
    // The + 1 keeps the peak below the top. Were YTickSteps 4, a peak of 37 would give 38 / 4 =
    // 9.5, a step of 10 and a top of 40. A peak of 0 gives the least step, 1.
    const double step = std::max(1.0, std::ceil((yPeak_ + 1) / YTickSteps));
    return step * YTickSteps;
}

void RttChartController::recalculateYAxis() {
    int peak = 0;
    for (const SeriesEntry& entry : entries_) {
        if (entry.series && entry.series->isVisible()) {
            peak = std::max(peak, entry.maxValue);
        }
    }
    if (static_cast<double>(peak) != yPeak_) {
        const double before = yAxisMax();
        yPeak_ = peak;
        // Peaks that round to the same top send no signal, so the axis stays still for small
        // changes.
        if (yAxisMax() != before) {
            emit yAxisMaxChanged(yAxisMax());
        }
    }
}

void RttChartController::recalculateMostRecentSeries() {
    mostRecentTimeMs_ = 0;
    mostRecentSeriesIndex_ = 0;
    for (int index = 0; index < static_cast<int>(entries_.size()); ++index) {
        if (!entries_[index].generator) {
            continue;
        }
        // Returning false at once reads just the newest sample of each generator. Without samples
        // the time stays 0, which scrollRight takes as no limit.
        entries_[index].generator->samples.forEachReverse([&](const RTT_Sample& sample) {
            const double ms = static_cast<double>(toMs(sample.time));
            if (ms > mostRecentTimeMs_) {
                mostRecentTimeMs_ = ms;
                mostRecentSeriesIndex_ = index;
            }
            return false;
        });
    }
}

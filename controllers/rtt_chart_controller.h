#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QXYSeries>
#include <vector>

#include "latency/rtt_samples.h"

// Keeps the points of a latency chart's series equal to their generators' samples
// inside a time window that follows the newest sample, can be dragged back and
// forth, and thins the points out when the window is long. One per chart view.
class RttChartController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime xAxisMin READ xAxisMin WRITE setXAxisMin NOTIFY xAxisMinChanged)
    Q_PROPERTY(QDateTime xAxisMax READ xAxisMax WRITE setXAxisMax NOTIFY xAxisMaxChanged)
    // The axis that shows the window. The controller sets its range itself, both ends in one
    // change and once for all the samples one pass of the event loop brings: every change of a
    // time axis's range lays out all of its labels again, and bindings of min and max would make
    // two changes for each series' sample.
    Q_PROPERTY(QAbstractAxis* timeAxis READ timeAxis WRITE setTimeAxis NOTIFY timeAxisChanged)
    Q_PROPERTY(double yAxisMin READ yAxisMin NOTIFY yAxisMinChanged)
    Q_PROPERTY(double yAxisMax READ yAxisMax NOTIFY yAxisMaxChanged)
    Q_PROPERTY(int yTickCount READ yTickCount CONSTANT)
    Q_PROPERTY(int xTickCount READ xTickCount NOTIFY visibleDatapointsChanged)
    Q_PROPERTY(bool autoscroll READ autoscroll WRITE setAutoscroll NOTIFY autoscrollChanged)
    Q_PROPERTY(double visibleDatapoints READ visibleDatapoints WRITE setVisibleDatapoints NOTIFY
                   visibleDatapointsChanged)
public:
    explicit RttChartController(QObject* parent = nullptr);

    QDateTime xAxisMin() const { return xAxisMin_; }
    QDateTime xAxisMax() const { return xAxisMax_; }
    double yAxisMin() const { return 0; }
    // The top of the value axis: above the peak, at least YTickSteps milliseconds, and a whole
    // number of milliseconds per tick step, so that each of the axis's whole-number labels is
    // distinct even when every sample is under a millisecond.
    double yAxisMax() const;
    int yTickCount() const { return YTickSteps + 1; }
    // The time axis labels its ticks in whole minutes: ticks at least a minute apart each read
    // a different minute, so a short window gets fewer of them than a long one.
    int xTickCount() const;
    bool autoscroll() const { return autoscroll_; }
    double visibleDatapoints() const { return visibleMinutes_; }
    QAbstractAxis* timeAxis() const { return timeAxis_; }

    void setXAxisMin(const QDateTime& value);
    void setXAxisMax(const QDateTime& value);
    void setAutoscroll(bool value);
    void setVisibleDatapoints(double minutes);
    void setTimeAxis(QAbstractAxis* axis);

    Q_INVOKABLE void addSeries(QAbstractSeries* series, RTT_SamplesGenerator* generator);
    Q_INVOKABLE void removeAllSeries();
    Q_INVOKABLE void scrollRight(qlonglong msec);

signals:
    void xAxisMinChanged(QDateTime value);
    void xAxisMaxChanged(QDateTime value);
    void yAxisMinChanged(double value);
    void yAxisMaxChanged(double value);
    void autoscrollChanged(bool value);
    void visibleDatapointsChanged(double value);
    void timeAxisChanged();

private:
    static constexpr int YTickSteps = 4;
    static constexpr int MaxXTicks = 15;

    struct SeriesEntry {
        QAbstractSeries* series = nullptr;
        RTT_SamplesGenerator* generator = nullptr;
        double lastTimeMs = 0;
        int maxValue = 0;
    };

    static QXYSeries* xySeries(QAbstractSeries* series);
    void onSampleAdded(int index, RTT_Sample::time_point time);
    void onSamplesCleared(int index);
    void updateSeries(int index, bool updateYAxis);
    void updateAllSeries();
    void recalculateYAxis();
    void recalculateMostRecentSeries();
    void moveWindowTo(qint64 ms);
    void showWindowSoon();
    void showWindow();
    bool isFollowingLatest() const;
    bool hasEntry(int index) const { return index >= 0 && index < static_cast<int>(entries_.size()); }

    std::vector<SeriesEntry> entries_;
    QDateTime xAxisMin_;
    QDateTime xAxisMax_;
    QPointer<QAbstractAxis> timeAxis_;
    bool windowShowPending_ = false;
    double yPeak_ = 0;
    bool autoscroll_ = true;
    bool following_ = false;
    QObject* connectionContext_;
    double mostRecentTimeMs_ = 0;
    int mostRecentSeriesIndex_ = 0;
    double visibleMinutes_ = 1.0;
    static constexpr double MaxDatapoints = 400.0;
};

#include <QBarSeries>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

#include "controllers/rtt_chart_controller.h"

namespace {

using namespace std::chrono_literals;

// A time stamp that many milliseconds after the epoch.
RTT_Sample::time_point atMs(qint64 ms) {
    return RTT_Sample::time_point(RTT_Sample::ticks(ms * 10'000));
}

// A generator whose samples the test installs or adds as the measurement would.
struct Source {
    Source() : generator(nullptr, 0s, false) {}
    void install(const std::vector<std::pair<qint64, int>>& samples) {
        std::vector<RTT_Sample> stored;
        for (const auto& [ms, value] : samples) {
            stored.push_back({atMs(ms), static_cast<std::uint16_t>(value)});
        }
        generator.samples.replace(std::move(stored));
    }
    void add(qint64 ms, int value) {
        std::optional<RTT_Sample::time_point> time = atMs(ms);
        generator.samples.add(static_cast<std::uint16_t>(value), time);
    }
    RTT_SamplesGenerator generator;
};

QList<qint64> xs(const QLineSeries& series) {
    QList<qint64> values;
    for (const QPointF& point : series.points()) {
        values << static_cast<qint64>(point.x());
    }
    return values;
}

constexpr qint64 Base = 1'700'000'000'001;  // a multiple of 9 ms

// Two series, each of its own generator with one sample at Base, under one controller.
struct TwoSeries {
    TwoSeries(int firstValue, int secondValue) {
        first.install({{Base, firstValue}});
        second.install({{Base, secondValue}});
    }
    void addTo(RttChartController& controller) {
        controller.addSeries(&firstSeries, &first.generator);
        controller.addSeries(&secondSeries, &second.generator);
    }
    Source first;
    Source second;
    QLineSeries firstSeries;
    QLineSeries secondSeries;
};

}  // namespace

class RttChartControllerTest : public QObject {
    Q_OBJECT
private slots:
    void windowFollowsTheFirstSampleOnlyWhileAutoscrolling_data() {
        QTest::addColumn<bool>("autoscroll");
        QTest::newRow("autoscroll") << true;
        QTest::newRow("held") << false;
    }
    void windowFollowsTheFirstSampleOnlyWhileAutoscrolling() {
        QFETCH(bool, autoscroll);
        Source source;
        QLineSeries series;
        RttChartController controller;
        controller.addSeries(&series, &source.generator);
        QCOMPARE(controller.xAxisMax().toMSecsSinceEpoch(), 0);
        QCOMPARE(controller.xAxisMin().toMSecsSinceEpoch(), -60'000);
        controller.setAutoscroll(autoscroll);
        QSignalSpy moved(&controller, &RttChartController::xAxisMaxChanged);
        source.add(Base, 30);
        if (autoscroll) {
            QTRY_COMPARE(controller.xAxisMax().toMSecsSinceEpoch(), Base);
            QCOMPARE(controller.xAxisMin().toMSecsSinceEpoch(), Base - 60'000);
            QCOMPARE(xs(series), QList<qint64>{Base});
            QCOMPARE(controller.yAxisMax(), 32.0);
        } else {
            QTest::qWait(20);
            QCOMPARE(moved.count(), 0);
            QCOMPARE(controller.xAxisMax().toMSecsSinceEpoch(), 0);
            QVERIFY(series.points().isEmpty());
        }
    }

    // Each change of a time axis's range lays out all of its labels again: the samples of
    // several series that one pass of the event loop brings move it once, both ends together,
    // and a drag moves it with the window.
    void theAxisTakesTheWindowInOneChangePerPass() {
        TwoSeries two(4, 6);
        QDateTimeAxis axis;
        RttChartController controller;
        controller.setTimeAxis(&axis);
        two.addTo(controller);
        QTRY_COMPARE(axis.max().toMSecsSinceEpoch(), Base);
        QCOMPARE(axis.min().toMSecsSinceEpoch(), Base - 60'000);

        QSignalSpy changes(&axis, &QDateTimeAxis::rangeChanged);
        two.first.add(Base + 1'000, 5);
        two.second.add(Base + 1'010, 7);
        QTRY_COMPARE(axis.max().toMSecsSinceEpoch(), Base + 1'010);
        QCOMPARE(axis.min().toMSecsSinceEpoch(), Base + 1'010 - 60'000);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(xs(two.firstSeries), (QList<qint64>{Base, Base + 1'000}));
        QCOMPARE(xs(two.secondSeries), (QList<qint64>{Base, Base + 1'010}));

        controller.scrollRight(-20'000);
        QTRY_COMPARE(axis.max().toMSecsSinceEpoch(), Base + 1'010 - 20'000);
        QCOMPARE(axis.min().toMSecsSinceEpoch(), Base + 1'010 - 80'000);
        QCOMPARE(changes.count(), 2);
    }

    // A hidden series is not laid out again for each sample; shown, it has the window's points.
    void aHiddenSeriesTakesItsPointsWhenShown() {
        Source source;
        source.install({{Base, 4}});
        QLineSeries shown;
        QLineSeries hidden;
        RttChartController controller;
        controller.addSeries(&shown, &source.generator);
        controller.addSeries(&hidden, &source.generator);
        hidden.setVisible(false);
        QSignalSpy replaced(&hidden, &QXYSeries::pointsReplaced);
        source.add(Base + 1'000, 5);
        QTRY_COMPARE(xs(shown), (QList<qint64>{Base, Base + 1'000}));
        QCOMPARE(replaced.count(), 0);
        hidden.setVisible(true);
        QCOMPARE(xs(hidden), (QList<qint64>{Base, Base + 1'000}));
    }

    void longWindowsAreThinned() {
        Source source;
        std::vector<std::pair<qint64, int>> samples;
        for (qint64 k = 0; k < 40; ++k) {
            samples.emplace_back(Base + k, 10);
        }
        source.install(samples);
        QLineSeries series;
        RttChartController controller;
        controller.addSeries(&series, &source.generator);
        QCOMPARE(series.count(), 40);
        controller.setVisibleDatapoints(5);
        QCOMPARE(series.count(), 40);
        controller.setVisibleDatapoints(30);
        QCOMPARE(xs(series), (QList<qint64>{Base, Base + 9, Base + 18, Base + 27, Base + 36}));
    }

    void windowEdges() {
        Source source;
        source.install(
            {{Base - 60'000 - 10'001, 1}, {Base - 60'000 - 10'000, 2}, {Base - 30'000, 3}, {Base, 4}});
        QLineSeries series;
        RttChartController controller;
        controller.addSeries(&series, &source.generator);
        QCOMPARE(xs(series), (QList<qint64>{Base - 70'000, Base - 30'000, Base}));
        // Writing the end does not redraw; writing the start does.
        controller.setXAxisMax(QDateTime::fromMSecsSinceEpoch(Base - 30'000, Qt::UTC));
        QCOMPARE(series.count(), 3);
        controller.setXAxisMin(controller.xAxisMin());
        QCOMPARE(xs(series), (QList<qint64>{Base - 70'000, Base - 30'000}));
    }

    void scrollingStopsAtTheNewestSample() {
        Source source;
        source.install({{Base, 4}});
        QLineSeries series;
        RttChartController controller;
        controller.addSeries(&series, &source.generator);
        controller.scrollRight(-20'000);
        QCOMPARE(controller.xAxisMax().toMSecsSinceEpoch(), Base - 20'000);
        controller.scrollRight(60'000);
        QCOMPARE(controller.xAxisMax().toMSecsSinceEpoch(), Base);
        QCOMPARE(controller.xAxisMin().toMSecsSinceEpoch(), Base - 60'000);
        controller.scrollRight(-60'000);
        QCOMPARE(controller.xAxisMax().toMSecsSinceEpoch(), Base - 60'000);
        // Held back, a new sample leaves the window where the user put it.
        source.add(Base + 1'000, 5);
        QTest::qWait(20);
        QCOMPARE(controller.xAxisMax().toMSecsSinceEpoch(), Base - 60'000);
    }

    void yAxisFollowsTheVisibleSeries() {
        TwoSeries lowAndHigh(20, 80);
        RttChartController controller;
        lowAndHigh.addTo(controller);
        QCOMPARE(controller.yAxisMax(), 84.0);
        lowAndHigh.secondSeries.setVisible(false);
        QCOMPARE(controller.yAxisMax(), 24.0);
        lowAndHigh.firstSeries.setVisible(false);
        QCOMPARE(controller.yAxisMax(), 4.0);
    }

    // The axis labels are whole milliseconds: each tick step must be one at least, or a loopback
    // server's sub-millisecond samples label the axis "0 0 0 0 1".
    void yAxisTicksAreDistinctWholeMilliseconds_data() {
        QTest::addColumn<int>("peak");
        QTest::addColumn<double>("top");
        QTest::newRow("under a millisecond") << 0 << 4.0;
        QTest::newRow("one") << 1 << 4.0;
        QTest::newRow("a step's worth") << 3 << 4.0;
        QTest::newRow("on a step") << 4 << 8.0;
        QTest::newRow("large") << 999 << 1000.0;
    }
    void yAxisTicksAreDistinctWholeMilliseconds() {
        QFETCH(int, peak);
        QFETCH(double, top);
        Source source;
        source.install({{Base, peak}});
        QLineSeries series;
        RttChartController controller;
        controller.addSeries(&series, &source.generator);
        QCOMPARE(controller.yAxisMax(), top);
        const double step = controller.yAxisMax() / (controller.yTickCount() - 1);
        QCOMPARE(step, std::floor(step));
        QVERIFY(step >= 1);
        QVERIFY(controller.yAxisMax() > peak);
    }

    // The time axis writes its evenly spaced ticks as "hh:mm": on a short window fifteen of them
    // read "10:24 10:24 ... 10:25". Labels as the axis makes them, for each window length.
    void timeAxisLabelsAreDistinctMinutes_data() {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<int>("ticks");
        QTest::newRow("1 min") << 1.0 << 2;
        QTest::newRow("5 min") << 5.0 << 6;
        QTest::newRow("15 min") << 15.0 << 15;
        QTest::newRow("30 min") << 30.0 << 15;
    }
    void timeAxisLabelsAreDistinctMinutes() {
        QFETCH(double, minutes);
        QFETCH(int, ticks);
        Source source;
        source.install({{Base + 37'123, 5}});  // off the minute, as a live sample is
        QLineSeries series;
        RttChartController controller;
        controller.addSeries(&series, &source.generator);
        QSignalSpy ticksChanged(&controller, &RttChartController::visibleDatapointsChanged);
        controller.setVisibleDatapoints(minutes);
        QCOMPARE(ticksChanged.count(), 1);
        QCOMPARE(controller.xTickCount(), ticks);
        const double first = static_cast<double>(controller.xAxisMin().toMSecsSinceEpoch());
        const double last = static_cast<double>(controller.xAxisMax().toMSecsSinceEpoch());
        const double step = (last - first) / (controller.xTickCount() - 1);
        QStringList labels;
        for (int i = 0; i < controller.xTickCount(); ++i) {
            const auto ms = static_cast<qint64>(first + i * step);
            labels << QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("hh:mm"));
        }
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    }

    void wrongSeriesAreRefused() {
        Source source;
        source.install({{Base, 4}});
        RttChartController controller;
        QBarSeries bars;
        controller.addSeries(&bars, &source.generator);
        QLineSeries line;
        line.append(1, 1);
        controller.addSeries(&line, nullptr);
        QVERIFY(line.points().isEmpty());
        QVERIFY(controller.xAxisMax().isNull());
    }

    void removeAllSeriesRestoresTheMinuteWindow() {
        Source source;
        source.install({{Base, 4}});
        QLineSeries series;
        RttChartController controller;
        controller.addSeries(&series, &source.generator);
        controller.setVisibleDatapoints(15);
        QSignalSpy length(&controller, &RttChartController::visibleDatapointsChanged);
        controller.removeAllSeries();
        QCOMPARE(controller.visibleDatapoints(), 1.0);
        QCOMPARE(length.count(), 0);
        QCOMPARE(controller.yAxisMax(), 4.0);
        // A sample under way for a dropped series draws nothing.
        source.add(Base + 500, 9);
        QTest::qWait(20);
        QCOMPARE(series.count(), 1);
        QLineSeries again;
        controller.addSeries(&again, &source.generator);
        QCOMPARE(controller.xAxisMin().toMSecsSinceEpoch(), Base + 500 - 60'000);
    }
};

QTEST_MAIN(RttChartControllerTest)
#include "rtt_chart_controller_test.moc"

#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <vector>

#include "tests/qml/client_window.h"

// What a user sees of the real-time monitor, read from its items: the chart's line and whether
// a row of items stands in place.
namespace monitor_checks {

// The points of the shown latency line of the chart view `chartView` (an `RttChart`'s) inside its
// time window: two or more draw a line.
inline int linePoints(QObject* chartView) {
    if (!chartView)
        return 0;
    // Evaluated where the chart's own ids are seen.
    return client_window::evaluate(chartView, QStringLiteral(R"((function () {
        let most = 0
        const from = controller.xAxisMin.getTime(), to = controller.xAxisMax.getTime()
        for (let i = 0; i < chartView.count; ++i) {
            const line = chartView.series(i)
            if (!line.visible || line.type !== ChartView.SeriesTypeLine)
                continue
            let inside = 0
            for (let j = 0; j < line.count; ++j)
                if (line.at(j).x >= from && line.at(j).x <= to)
                    ++inside
            most = Math.max(most, inside)
        }
        return most
    })())"))
        .toInt();
}

// Empty when the shown ones of `items` stand side by side across the window (the page scrolls:
// they may reach below it), each at least `least` wide and high and apart from the next; else
// what is wrong.
inline QString outOfPlace(QQuickWindow* window, const std::vector<QObject*>& items, qreal least) {
    QRectF previous;
    for (QObject* object : items) {
        auto* item = qobject_cast<QQuickItem*>(object);
        if (!item || !item->isVisible())
            continue;
        const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (at.width() < least || at.height() < least || at.left() < 0 || at.right() > window->width())
            return QStringLiteral("%1 at %2,%3 %4x%5")
                .arg(item->objectName())
                .arg(at.x())
                .arg(at.y())
                .arg(at.width())
                .arg(at.height());
        if (!previous.isNull() && at.left() < previous.right())
            return QStringLiteral("%1 starts at %2, before the one beside it ends at %3")
                .arg(item->objectName())
                .arg(at.left())
                .arg(previous.right());
        previous = at;
    }
    return {};
}

}  // namespace monitor_checks

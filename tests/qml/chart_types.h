#pragma once

#include <QQmlEngine>
#include <mutex>

#include "controllers/rtt_chart_controller.h"
#include "latency/rtt_samples.h"

// The chart's native types for the QML tests that feed it samples, registered once a process.
inline void registerChartTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<RTT_SamplesGenerator*>();
        qmlRegisterTypesAndRevisions<RttChartController>("RttChartController", 1);
    });
}

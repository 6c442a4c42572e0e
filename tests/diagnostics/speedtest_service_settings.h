#pragma once

#include <QString>

#include "diagnostics/speedtest_settings.h"

// The speed test's documents at the local service of that origin ("https://host:port"), with
// one-second pre-tests: tests look at a run's shape and figures, not at the shipped stage lengths.
inline SpeedtestSettings speedtestSettingsAt(const QString& origin, int baselineMs, int testSeconds) {
    SpeedtestSettings settings;
    settings.configUrl = origin + "/speedtest/config.xml";
    settings.primaryServersUrl = origin + "/speedtest/servers.xml";
    settings.secondaryServersUrl = origin + "/speedtest/servers-more.xml";
    settings.downloadPreTestSeconds = 1;
    settings.uploadPreTestSeconds = 1;
    settings.baselineMs = baselineMs;
    settings.testSeconds = testSeconds;
    return settings;
}

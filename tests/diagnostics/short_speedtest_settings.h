#pragma once

#include <cstdint>

#include "diagnostics/speedtest_settings.h"

namespace testing_support {

// The speed test against the local service on port, with short stages: a run's shape, not its
// figures.
inline SpeedtestSettings shortSpeedtestSettings(std::uint16_t port) {
    SpeedtestSettings settings;
    const QString origin = QStringLiteral("https://127.0.0.1:%1").arg(port);
    settings.configUrl = origin + "/speedtest/config.xml";
    settings.primaryServersUrl = origin + "/speedtest/servers.xml";
    settings.secondaryServersUrl = origin + "/speedtest/servers-more.xml";
    settings.downloadPreTestSeconds = 1;
    settings.uploadPreTestSeconds = 1;
    settings.baselineMs = 1000;
    settings.testSeconds = 3;
    return settings;
}

}  // namespace testing_support

#include "diagnostics/speedtest_settings.h"

namespace {

SpeedtestSettings& current() {
    static SpeedtestSettings settings;
    return settings;
}

}  // namespace

const SpeedtestSettings& speedtestSettings() {
    return current();
}

void setSpeedtestSettings(SpeedtestSettings settings) {
    current() = std::move(settings);
}

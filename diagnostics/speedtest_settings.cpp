#include "diagnostics/speedtest_settings.h"

#include <QStringList>

namespace {

struct Current {
    SpeedtestSettings settings;
    // Whether the settings in use are the service's: those given on purpose are not.
    bool fromService = false;
};

Current& current() {
    static Current state;
    return state;
}

QStringList addresses(const SpeedtestSettings& settings) {
    return {settings.configUrl, settings.primaryServersUrl, settings.secondaryServersUrl};
}

}  // namespace

const SpeedtestSettings& speedtestSettings() {
    return current().settings;
}

void setSpeedtestSettings(SpeedtestSettings settings) {
    current() = {std::move(settings), false};
}

bool setServiceSpeedtestSettings(SpeedtestSettings settings) {
    Current& state = current();
    if (!state.fromService && addresses(state.settings) != addresses(SpeedtestSettings{})) {
        return false;
    }
    state = {std::move(settings), true};
    return true;
}

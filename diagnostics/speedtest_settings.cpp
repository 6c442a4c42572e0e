/*
 * Keeps the program's one SpeedtestSettings in a function-local static, built at first use, where
 * settings given on purpose outrank those a service names. The three addresses are what
 * OnPurposeOrService gets to examine in a settings value.
 */
#include "diagnostics/speedtest_settings.h"

#include <QStringList>

#include "core/on_purpose_or_service.h"

namespace {

QStringList addresses(const SpeedtestSettings& settings) {
    return {settings.configUrl, settings.primaryServersUrl, settings.secondaryServersUrl};
}

OnPurposeOrService<SpeedtestSettings, addresses>& current() {
    static OnPurposeOrService<SpeedtestSettings, addresses> state;
    return state;
}

}  // namespace

const SpeedtestSettings& speedtestSettings() {
    return current().value();
}

void setSpeedtestSettings(SpeedtestSettings settings) {
    current().setOnPurpose(std::move(settings));
}

bool setServiceSpeedtestSettings(SpeedtestSettings settings) {
    return current().setFromService(std::move(settings));
}

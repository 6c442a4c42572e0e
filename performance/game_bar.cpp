#include "performance/game_bar.h"

#include <QSysInfo>

#include "core/log.h"
#include "performance/tweak_priors.h"
#include "platform/win/registry_key.h"

namespace {

constexpr int gameBarRoot = 1;
const wchar_t* const gameDvrKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR";
const wchar_t* const appCapture = L"AppCaptureEnabled";
const wchar_t* const historicalCapture = L"HistoricalCaptureEnabled";

}  // namespace

bool canDisableGameBar() {
    return QSysInfo::productType() == QLatin1String("windows") &&
           QSysInfo::productVersion() == QLatin1String("10");
}

bool isGameBarEnabled() {
    RegistryKey key;
    std::uint32_t app = 1;
    std::uint32_t historical = 1;
    if (!key.open(gameBarRoot, gameDvrKey, false, 0) || !key.queryDword(appCapture, app) ||
        !key.queryDword(historicalCapture, historical)) {
        return true;
    }
    return app != 0 || historical != 0;
}

bool setGameBarEnabled(bool enable) {
    const std::string state = enable ? "Enabled" : "Disabled";
    RegistryKey key;
    const bool opened = key.create(gameBarRoot, gameDvrKey);
    const bool bar = opened && key.setDword(appCapture, enable ? 1 : 0);
    if (bar) {
        logInfo("Changed status of Game Bar: " + state);
    } else {
        logError("[GameDVR] Cannot enable GameBar");
    }
    const bool dvr = opened && key.setDword(historicalCapture, enable ? 1 : 0);
    if (dvr) {
        logInfo("Changed status of Game DVR: " + state);
    } else {
        logError("[GameDVR] Cannot enable GameDVR");
    }
    return bar && dvr;
}

QJsonArray gameBarPriors() {
    const QString key = QString::fromWCharArray(gameDvrKey);
    return {tweak_priors::registryValue(gameBarRoot, key, QString::fromWCharArray(appCapture)),
            tweak_priors::registryValue(gameBarRoot, key, QString::fromWCharArray(historicalCapture))};
}

QJsonArray performanceCountersPriors() {
    return {tweak_priors::registryValue(
        0, QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib"),
        QStringLiteral("Disable Performance Counters"))};
}

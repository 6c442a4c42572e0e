#include "performance/core_parking.h"

#include "core/log.h"
#include "performance/tweak_priors.h"
#include "platform/win/registry_key.h"

namespace {

constexpr int coreParkingRoot = 0;
constexpr int coreParkingView64 = 0;
constexpr int controlSetCount = 1000;
const wchar_t* const valueMax = L"ValueMax";

}  // namespace

QString coreParkingKeyPath(int controlSetIndex) {
    const QString controlSet =
        controlSetIndex == 0 ? QStringLiteral("CurrentControlSet")
                             : QStringLiteral("ControlSet%1").arg(controlSetIndex, 3, 10, QLatin1Char('0'));
    return QStringLiteral(
               "SYSTEM\\%1\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00\\"
               "0cc5b647-c1df-4637-891a-dec35c318583")
        .arg(controlSet);
}

void forEachCoreParkingKey(const std::function<bool(RegistryKey&, int controlSetIndex)>& callback) {
    try {
        for (int index = 0; index < controlSetCount; ++index) {
            const QString path = coreParkingKeyPath(index);
            RegistryKey key;
            if (!key.open(coreParkingRoot, path.toStdWString(), true, coreParkingView64)) {
                return;
            }
            logDebug("Found Core Parking key: " + path.toLatin1().toStdString());
            if (!callback(key, index)) {
                return;
            }
        }
    } catch (const std::exception& e) {
        logError(e.what());
    }
}

bool isCoreParkingDisabled() {
    bool disabled = true;
    forEachCoreParkingKey([&](RegistryKey& key, int) {
        std::uint32_t value = 0;
        if (key.queryDword(valueMax, value) && value != 0) {
            disabled = false;
            return false;
        }
        return true;
    });
    return disabled;
}

bool setCoreParkingEnabled(bool enable) {
    logInfo(std::string(enable ? "Enabling" : "Disabling") + " Cores Parking...");
    bool written = true;
    forEachCoreParkingKey([&](RegistryKey& key, int) {
        written = key.setDword(valueMax, enable ? 100 : 0);
        return written;
    });
    return written;
}

QJsonArray coreParkingPriors() {
    QJsonArray priors;
    forEachCoreParkingKey([&](RegistryKey&, int index) {
        priors.append(tweak_priors::registryValue(coreParkingRoot, coreParkingKeyPath(index),
                                                  QString::fromWCharArray(valueMax)));
        return true;
    });
    return priors;
}

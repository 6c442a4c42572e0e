#include "platform/win/network_adapters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/win/ethtool_eee.h"
#include "platform/win/registry_key.h"
#include "platform/win/standin_state.h"
#include "platform/win/standin_wmi.h"
#include "platform/win/wmi_client.h"

namespace {

const QString adaptersSection = QStringLiteral("networkAdapters");
const QString advancedPropertyNamespace = QStringLiteral("ROOT\\StandardCimv2");
const QString advancedPropertyClass = QStringLiteral("MSFT_NetAdapterAdvancedPropertySettingData");
constexpr int adapterClassRoot = 0;

QString readTrimmed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLatin1(file.readAll()).trimmed();
}

std::mutex rootsMutex;
HostRoots adapterRoots;

}  // namespace

HostRoots networkAdapterRoots() {
    std::lock_guard lock(rootsMutex);
    return adapterRoots;
}

void setNetworkAdapterRoots(const HostRoots& roots) {
    std::lock_guard lock(rootsMutex);
    adapterRoots = roots;
}

std::vector<PhysicalNetworkAdapter> listPhysicalNetworkAdapters(const HostRoots& roots) {
    std::vector<PhysicalNetworkAdapter> adapters;
    const QDir net(roots.sys + QStringLiteral("/class/net"));
    for (const QString& name : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString base = net.filePath(name);
        // Virtual interfaces have no device behind them.
        if (!QFileInfo::exists(base + QStringLiteral("/device"))) {
            continue;
        }
        adapters.push_back({readTrimmed(base + QStringLiteral("/ifindex")), name,
                            readTrimmed(base + QStringLiteral("/address")).toUpper()});
    }
    return adapters;
}

void setNetworkAdapterDisabled(const QString& deviceId, bool disable, const HostRoots& roots) {
    const WmiClient connection(QStringLiteral("ROOT\\CIMV2"));
    StandInState& state = StandInState::instance();
    const QString method = disable ? QStringLiteral("Disable") : QStringLiteral("Enable");
    if (const auto injected = state.takeInjectedFailure(QStringLiteral("wmi.execMethod.") + method)) {
        throw std::runtime_error("Cannot execute method: " + formatComError(static_cast<HResult>(*injected)));
    }
    const auto adapters = listPhysicalNetworkAdapters(roots);
    const bool listed = std::any_of(adapters.begin(), adapters.end(),
                                    [&](const PhysicalNetworkAdapter& a) { return a.deviceId == deviceId; });
    if (!listed) {
        throw std::runtime_error("Cannot execute method: " + formatComError(com_result::wbemNotFound));
    }
    state.update(adaptersSection, QStringLiteral("calls"), [&](const QJsonValue& calls) {
        QJsonArray list = calls.toArray();
        list.append(QJsonObject{{"deviceId", deviceId}, {"method", method}});
        return QJsonValue(list);
    });
    state.update(adaptersSection, QStringLiteral("disabled"), [&](const QJsonValue& disabled) {
        QJsonObject ids = disabled.toObject();
        ids.insert(deviceId, disable);
        return QJsonValue(ids);
    });
}

QString networkAdapterClassKeyPath(unsigned index) {
    return QStringLiteral(
               "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\%1")
        .arg(index, 4, 10, QLatin1Char('0'));
}

void mirrorAdapterClassKeys(const std::vector<PhysicalNetworkAdapter>& adapters) {
    // The advanced-property namespace exists on every system, also without any adapter offering EEE.
    if (StandInState::instance()
            .value(QStringLiteral("wmi"), advancedPropertyNamespace.toUpper())
            .isUndefined()) {
        wmi_standin::setObjects(advancedPropertyNamespace, advancedPropertyClass, {});
    }
    for (const PhysicalNetworkAdapter& adapter : adapters) {
        bool numeric = false;
        const unsigned index = adapter.deviceId.toUInt(&numeric);
        if (!numeric) {
            continue;
        }
        const std::wstring path = networkAdapterClassKeyPath(index).toStdWString();
        RegistryKey key;
        if (key.open(adapterClassRoot, path, false, 0) || !key.create(adapterClassRoot, path)) {
            continue;
        }
        key.setString(L"DriverDesc", adapter.productName.toStdWString());
        const auto eee = readEthtoolEee(adapter.productName);
        if (!eee || !eee->supported) {
            continue;
        }
        key.setString(L"*EEE", eee->enabled ? L"1" : L"0");
        wmi_standin::addObject(advancedPropertyNamespace, advancedPropertyClass,
                               QJsonObject{{"Name", adapter.productName},
                                           {"RegistryKeyword", "*EEE"},
                                           {"RegistryValue", QJsonArray{eee->enabled ? "1" : "0"}}});
    }
}

#include "platform/win/network_adapters.h"

#include <net/if.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <map>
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
std::mutex rootsMutex;
HostRoots adapterRoots;

QString readTrimmed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLatin1(file.readAll()).trimmed();
}

// The model udev's hardware database knows the device by, else the one the device reports.
QString udevModel(const HostRoots& roots, int interfaceIndex) {
    QFile data(roots.udevData + QStringLiteral("/n") + QString::number(interfaceIndex));
    if (!data.open(QIODevice::ReadOnly)) {
        return {};
    }
    const auto lines = data.readAll().split('\n');
    for (const QByteArray key : {"E:ID_MODEL_FROM_DATABASE=", "E:ID_MODEL="}) {
        for (const auto& line : lines) {
            if (line.startsWith(key) && line.size() > key.size()) {
                return QString::fromUtf8(line.mid(key.size()));
            }
        }
    }
    return {};
}

// The calling thread's network namespace's interfaces by index, as the kernel names them.
std::map<int, QString> kernelInterfaceNames() {
    std::map<int, QString> names;
    if (struct if_nameindex* list = if_nameindex()) {
        for (const struct if_nameindex* entry = list; entry->if_index != 0; ++entry) {
            names.emplace(static_cast<int>(entry->if_index), QString::fromLocal8Bit(entry->if_name));
        }
        if_freenameindex(list);
    }
    return names;
}

// The real sysfs shows the network namespace it was mounted in, which a thread moved into another
// one (setns) no longer shares, while "ip netns exec" mounts the namespace's own. What it lists
// under another interface's index is not this namespace's; this namespace's interfaces it lacks are
// named by their kernel names alone.
void keepToThisNamespace(std::vector<NetworkAdapterEntry>& adapters) {
    auto names = kernelInterfaceNames();
    std::vector<NetworkAdapterEntry> kept;
    for (auto& adapter : adapters) {
        const auto name = names.find(adapter.interfaceIndex);
        if (name != names.end() && name->second == adapter.kernelName) {
            names.erase(name);
            kept.push_back(std::move(adapter));
        }
    }
    for (const auto& [index, name] : names) {
        NetworkAdapterEntry entry;
        entry.interfaceIndex = index;
        entry.deviceId = QString::number(index);
        entry.kernelName = entry.name = name;
        kept.push_back(std::move(entry));
    }
    std::sort(kept.begin(), kept.end(),
              [](const auto& a, const auto& b) { return a.kernelName < b.kernelName; });
    adapters = std::move(kept);
}

}  // namespace

HostRoots networkAdapterRoots() {
    std::lock_guard lock(rootsMutex);
    return adapterRoots;
}

void setNetworkAdapterRoots(const HostRoots& roots) {
    std::lock_guard lock(rootsMutex);
    adapterRoots = roots;
}

std::vector<NetworkAdapterEntry> listNetworkAdapters(const HostRoots& roots) {
    std::vector<NetworkAdapterEntry> adapters;
    const QDir net(roots.sys + QStringLiteral("/class/net"));
    for (const QString& kernelName :
         net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString base = net.filePath(kernelName);
        NetworkAdapterEntry record;
        record.deviceId = readTrimmed(base + QStringLiteral("/ifindex"));
        record.interfaceIndex = record.deviceId.toInt();
        record.kernelName = kernelName;
        record.macAddress = readTrimmed(base + QStringLiteral("/address")).toUpper();
        // Virtual interfaces have no device behind them.
        record.physical = QFileInfo::exists(base + QStringLiteral("/device"));
        record.name = udevModel(roots, record.interfaceIndex);
        if (record.name.isEmpty()) {
            const QString driver = QFileInfo(base + QStringLiteral("/device/driver")).symLinkTarget();
            record.name = driver.isEmpty() ? kernelName : QFileInfo(driver).fileName();
        }
        adapters.push_back(std::move(record));
    }
    if (roots.sys == HostRoots().sys) {
        keepToThisNamespace(adapters);
    }
    return adapters;
}

std::vector<PhysicalNetworkAdapter> listPhysicalNetworkAdapters(const HostRoots& roots) {
    std::vector<PhysicalNetworkAdapter> adapters;
    for (const auto& record : listNetworkAdapters(roots)) {
        if (record.physical) {
            adapters.push_back({record.deviceId, record.kernelName, record.macAddress});
        }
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

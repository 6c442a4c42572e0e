#include "platform/win/network_adapters.h"

#include <net/if.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace {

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
        entry.kernelName = entry.name = name;
        kept.push_back(std::move(entry));
    }
    std::sort(kept.begin(), kept.end(),
              [](const auto& a, const auto& b) { return a.kernelName < b.kernelName; });
    adapters = std::move(kept);
}

}  // namespace

std::vector<NetworkAdapterEntry> listNetworkAdapters(const HostRoots& roots) {
    std::vector<NetworkAdapterEntry> adapters;
    const QDir net(roots.sys + QStringLiteral("/class/net"));
    for (const QString& kernelName :
         net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString base = net.filePath(kernelName);
        NetworkAdapterEntry record;
        record.interfaceIndex = readTrimmed(base + QStringLiteral("/ifindex")).toInt();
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
            adapters.push_back(
                {QString::number(record.interfaceIndex), record.kernelName, record.macAddress});
        }
    }
    return adapters;
}

#include "platform/win/network_adapters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

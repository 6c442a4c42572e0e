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

}  // namespace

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

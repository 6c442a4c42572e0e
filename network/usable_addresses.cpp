#include "network/usable_addresses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// if_inet6's flag of a temporary (privacy) address.
constexpr unsigned ifaTemporary = 0x01;

}  // namespace

QSet<QString> randomIpv6Addresses(const QString& procRoot) {
    QSet<QString> random;
    QFile file(procRoot + QStringLiteral("/net/if_inet6"));
    if (!file.open(QIODevice::ReadOnly)) {
        return random;
    }
    // address index prefix-length scope flags name
    for (const auto& line : file.readAll().split('\n')) {
        const auto fields = line.simplified().split(' ');
        bool number = false;
        if (fields.size() < 6 || fields[0].size() != 32 || !(fields[4].toUInt(&number, 16) & ifaTemporary) ||
            !number) {
            continue;
        }
        QByteArray text;
        for (int i = 0; i < 32; i += 4) {
            text += (i ? ":" : "") + fields[0].mid(i, 4);
        }
        const QHostAddress address(QString::fromLatin1(text));
        if (!address.isNull()) {
            random.insert(address.toString());
        }
    }
    return random;
}

bool isUsableAddress(const QNetworkAddressEntry& entry, const QSet<QString>& randomIpv6) {
    const QHostAddress address = entry.ip();
    if (address.isLoopback() || address.isLinkLocal()) {
        return false;
    }
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        return true;
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol) {
        return false;
    }
    return !randomIpv6.contains(address.toString()) && !address.isUniqueLocalUnicast();
}

QStringList usableAddressTexts(const QNetworkInterface& iface, const QSet<QString>& randomIpv6) {
    QStringList texts;
    for (const auto& entry : iface.addressEntries()) {
        if (isUsableAddress(entry, randomIpv6)) {
            texts << entry.ip().toString();
        }
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

InterfaceSnapshots makeInterfaceSnapshot(const QList<QNetworkInterface>& interfaces,
                                         const QSet<QString>& randomIpv6) {
    InterfaceSnapshots snapshot;
    for (const auto& iface : interfaces) {
        const auto flags = iface.flags();
        if (iface.index() == 0 || !flags.testFlag(QNetworkInterface::IsUp) ||
            flags.testFlag(QNetworkInterface::IsLoopBack) || iface.hardwareAddress().isEmpty()) {
            continue;
        }
        snapshot.insert(iface.hardwareAddress(),
                        InterfaceSnapshot{usableAddressTexts(iface, randomIpv6), iface.humanReadableName()});
    }
    return snapshot;
}

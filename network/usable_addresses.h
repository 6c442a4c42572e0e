#pragma once

#include <QHash>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QSet>
#include <QString>
#include <QStringList>

// One adapter as change detection compares it.
struct InterfaceSnapshot {
    QStringList addresses;  // usable addresses' texts, sorted case-sensitively
    QString name;           // kept, never compared
    bool operator==(const InterfaceSnapshot&) const = default;
};
// By hardware-address text.
using InterfaceSnapshots = QHash<QString, InterfaceSnapshot>;

// The machine's temporary IPv6 addresses (their texts), which change and so are never used: the
// entries of if_inet6 under procRoot flagged temporary. Empty when it cannot be read.
QSet<QString> randomIpv6Addresses(const QString& procRoot = QStringLiteral("/proc"));
// Whether multi-internet may use the entry's address: not loopback, link-local, unique-local or
// temporary.
bool isUsableAddress(const QNetworkAddressEntry& entry, const QSet<QString>& randomIpv6);
// The texts of the interface's usable addresses, sorted.
QStringList usableAddressTexts(const QNetworkInterface& iface, const QSet<QString>& randomIpv6);
// The up, non-loopback interfaces with a hardware address and an index; a later one with the same
// hardware address replaces the earlier.
InterfaceSnapshots makeInterfaceSnapshot(const QList<QNetworkInterface>& interfaces,
                                         const QSet<QString>& randomIpv6);

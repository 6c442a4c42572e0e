#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>
#include <string>
#include <vector>

struct SystemDnsServers {
    std::string primary;
    std::string secondary;  // may be empty
};

struct ActiveAdapter {
    QUuid interfaceGuid;
    std::string adapterName;  // the GUID in braces, upper case
};

// The machine's IPv4 DNS servers, the first two of resolv.conf; empty when it lists none.
std::optional<SystemDnsServers> getSystemDnsServers(
    const QString& resolvConf = QStringLiteral("/etc/resolv.conf"));
// The same, from a resolv.conf text.
std::optional<SystemDnsServers> parseResolvConf(const QByteArray& text);

// The adapters that are up, have an IPv4 address and at least one gateway, in interface order.
std::vector<ActiveAdapter> getActiveAdapters(const QString& routeTable = QStringLiteral("/proc/net/route"));
// The interfaces that have a gateway in a /proc/net/route text.
QSet<QString> interfacesWithGateway(const QByteArray& routeTable);

// The stable GUID standing for a network interface of this machine, made from its name.
QUuid interfaceGuid(const QString& interfaceName);

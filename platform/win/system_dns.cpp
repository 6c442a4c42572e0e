#include "platform/win/system_dns.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <net/route.h>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <map>

#include "core/log.h"

namespace {

QByteArray readAll(const QString& path, int& error) {
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!file) {
        error = errno;
        return QByteArray();
    }
    QByteArray data;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        data.append(buffer, static_cast<qsizetype>(read));
    }
    error = std::ferror(file) ? EIO : 0;
    std::fclose(file);
    return data;
}

}  // namespace

std::optional<SystemDnsServers> parseResolvConf(const QByteArray& text) {
    SystemDnsServers servers;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2 || words[0] != "nameserver") {
            continue;
        }
        // The system's parameters carry IPv4 servers only.
        const QHostAddress address(QString::fromLatin1(words[1]));
        if (address.protocol() != QAbstractSocket::IPv4Protocol) {
            continue;
        }
        std::string& place = servers.primary.empty() ? servers.primary : servers.secondary;
        place = address.toString().toStdString();
        if (!servers.secondary.empty()) {
            break;
        }
    }
    if (servers.primary.empty()) {
        return std::nullopt;
    }
    return servers;
}

std::optional<SystemDnsServers> getSystemDnsServers(const QString& resolvConf) {
    int error = 0;
    const QByteArray text = readAll(resolvConf, error);
    if (error != 0) {
        if (hasLog()) {
            logError("[DNS] " + QStringLiteral("Cannot get network info: %1").arg(error).toStdString());
        }
        return std::nullopt;
    }
    return parseResolvConf(text);
}

QSet<QString> interfacesWithGateway(const QByteArray& routeTable) {
    QSet<QString> interfaces;
    const QList<QByteArray> lines = routeTable.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 4) {
            continue;
        }
        bool gatewayOk = false;
        bool flagsOk = false;
        const uint gateway = fields[2].toUInt(&gatewayOk, 16);
        const uint flags = fields[3].toUInt(&flagsOk, 16);
        if (gatewayOk && flagsOk && gateway != 0 && (flags & RTF_GATEWAY) && (flags & RTF_UP)) {
            interfaces.insert(QString::fromLatin1(fields[0]));
        }
    }
    return interfaces;
}

QUuid interfaceGuid(const QString& interfaceName) {
    static const QUuid space(QStringLiteral("{6c1f6a52-2f0e-4d55-9a57-1f4c3f0b8e21}"));
    return QUuid::createUuidV5(space, interfaceName);
}

std::vector<ActiveAdapter> getActiveAdapters(const QString& routeTable) {
    int error = 0;
    const QSet<QString> gateways = interfacesWithGateway(readAll(routeTable, error));
    ifaddrs* addresses = nullptr;
    if (error != 0 || ::getifaddrs(&addresses) != 0) {
        return {};
    }
    std::map<unsigned, QString> up;  // by interface index: the system's order
    for (const ifaddrs* entry = addresses; entry; entry = entry->ifa_next) {
        const bool running = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        if (running && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET &&
            gateways.contains(QString::fromLocal8Bit(entry->ifa_name))) {
            up.emplace(::if_nametoindex(entry->ifa_name), QString::fromLocal8Bit(entry->ifa_name));
        }
    }
    ::freeifaddrs(addresses);
    std::vector<ActiveAdapter> adapters;
    for (const auto& [index, name] : up) {
        const QUuid guid = interfaceGuid(name);
        adapters.push_back(ActiveAdapter{guid, guid.toString(QUuid::WithBraces).toUpper().toStdString()});
    }
    return adapters;
}

/*
 * Supplies the addresses under which the client reaches the service, and the targets of the
 * connectivity probes. The web and portal addresses are built from the relay library's current
 * configuration on each call. For the probes, the option's text is split at commas, parseTarget
 * checks each item, and the results are sorted by address family.
 */
#include "app/service_addresses.h"

#include <QStringList>
#include <optional>

#include "core/log.h"
#include "service/web_api_config.h"

const QString stagingWebServiceAddress = QStringLiteral("staging.morvane.invalid");

libmorvane::ServiceConfig relayServiceConfig() {
    libmorvane::ServiceConfig config;
    // The relay library trusts the same CA as the web requests.
    config.ca_file = defaultServiceCaFile().toStdString();
    return config;
}

QString defaultWebServiceUrl() {
    const auto endpoints = libmorvane::current_config().default_endpoints;
    if (endpoints.empty()) {
        return {};
    }
    return QStringLiteral("https://%1:%2")
        .arg(QString::fromStdString(endpoints.front().host), QString::number(endpoints.front().port));
}

QString defaultPortalApiUrl() {
    return defaultWebServiceUrl();
}

namespace {

// One "IP[:port]" item; an IPv6 address takes a port only inside brackets.
std::optional<ConnectivityProbe::Endpoint> parseTarget(const QString& item) {
    QString host = item;
    QString port;
    if (item.startsWith(QLatin1Char('['))) {
        const auto close = item.indexOf(QLatin1Char(']'));
        if (close < 0) {
            return std::nullopt;
        }
        // With the closing bracket at index 4, mid(1, 3) takes the three characters between the
        // brackets.
        host = item.mid(1, close - 1);
        const QString rest = item.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':'))) {
                return std::nullopt;
            }
            port = rest.mid(1);
        }
    } else if (item.count(QLatin1Char(':')) == 1) {
        // Exactly one colon separates a port. A bare IPv6 address has at least two, so it stays
        // whole as the host.
        host = item.section(QLatin1Char(':'), 0, 0);
        port = item.section(QLatin1Char(':'), 1);
    }
    // QHostAddress reads literal addresses and looks up no names, so a host name ends up null
    // here.
    const QHostAddress address(host);
    if (address.isNull()) {
        return std::nullopt;
    }
    bool ok = true;
    // A missing port and a bare trailing colon both give 443. The range check keeps the cast below
    // from wrapping: 65536 would become 0.
    const uint number = port.isEmpty() ? 443 : port.toUInt(&ok);
    if (!ok || number == 0 || number > 65535) {
        return std::nullopt;
    }
    return ConnectivityProbe::Endpoint{address, static_cast<std::uint16_t>(number)};
}

}  // namespace

NetworkInterfacesModel::ConnectivitySettings connectivitySettings(const std::string& targets) {
    NetworkInterfacesModel::ConnectivitySettings settings;
    std::vector<ConnectivityProbe::Endpoint> ipv4;
    std::vector<ConnectivityProbe::Endpoint> ipv6;
    for (const QString& item : QString::fromStdString(targets).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto target = parseTarget(item.trimmed());
        if (!target) {
            logWarning("[NetworkInterfaces] Ignoring connectivity target '{}'", item.toStdString());
            continue;
        }
        (target->address.protocol() == QAbstractSocket::IPv4Protocol ? ipv4 : ipv6).push_back(*target);
    }
    // Assigned only when something parsed, since an empty list would overwrite what settings holds
    // for the family.
    if (!ipv4.empty()) {
        settings.ipv4Targets = std::move(ipv4);
    }
    if (!ipv6.empty()) {
        settings.ipv6Targets = std::move(ipv6);
    }
    return settings;
}

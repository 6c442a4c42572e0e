#include "diagnostics/diagnostics_targets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

#include "diagnostics/diagnostic_server.h"
#include "diagnostics/speedtest_settings.h"

namespace {

// Why a member cannot be used; thrown inside the reading only.
struct Rejected {
    QString reason;
};

[[noreturn]] void reject(const QString& key, const QString& what) {
    throw Rejected{QStringLiteral("\"%1\" %2").arg(key, what)};
}

// A host name or an address: letters, digits, dots, hyphens and (for IPv6) colons only, so that
// nothing but a host reaches the lookups and the pages.
bool isHost(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9.:-]{1,253}$"));
    return pattern.match(text).hasMatch();
}

std::optional<QString> readHost(const QJsonObject& block, const QString& key) {
    if (!block.contains(key)) {
        return std::nullopt;
    }
    const QJsonValue value = block.value(key);
    if (!value.isString() || !isHost(value.toString())) {
        reject(key, QStringLiteral("is not a host"));
    }
    return value.toString();
}

std::optional<std::uint16_t> readPort(const QJsonObject& block, const QString& key) {
    if (!block.contains(key)) {
        return std::nullopt;
    }
    const double number = block.value(key).toDouble(-1);
    if (!block.value(key).isDouble() || number != std::floor(number) || number < 1 || number > 65535) {
        reject(key, QStringLiteral("is not a port"));
    }
    return static_cast<std::uint16_t>(number);
}

std::optional<QString> readText(const QJsonObject& block, const QString& key) {
    if (!block.contains(key)) {
        return std::nullopt;
    }
    const QJsonValue value = block.value(key);
    if (!value.isString() || value.toString().trimmed().isEmpty()) {
        reject(key, QStringLiteral("is not a text"));
    }
    return value.toString();
}

QHostAddress readAddress(const QJsonValue& value, const QString& key) {
    const QString text = value.toString();
    const QHostAddress address(text);
    // An IPv4 address in its four parts: the short forms ("10.79.1") name other hosts than they seem to.
    const bool shortForm =
        address.protocol() == QAbstractSocket::IPv4Protocol && text.count(QLatin1Char('.')) != 3;
    if (!value.isString() || address.isNull() || shortForm) {
        reject(key, QStringLiteral("holds something that is not an address"));
    }
    return address;
}

std::optional<QList<DnsServiceEntry>> readResolvers(const QJsonObject& block, const QString& key) {
    if (!block.contains(key)) {
        return std::nullopt;
    }
    const QJsonArray list = block.value(key).toArray();
    if (!block.value(key).isArray() || list.isEmpty()) {
        reject(key, QStringLiteral("is not a list of resolvers"));
    }
    QList<DnsServiceEntry> entries;
    for (const QJsonValue& element : list) {
        const QJsonObject resolver = element.toObject();
        const QJsonArray addresses = resolver.value(QLatin1String("addresses")).toArray();
        const QString name = resolver.value(QLatin1String("name")).toString().trimmed();
        if (!element.isObject() || name.isEmpty() || addresses.isEmpty() || addresses.size() > 2) {
            reject(key,
                   QStringLiteral("holds a resolver without a name or with other than one or two addresses"));
        }
        DnsServiceEntry entry;
        entry.description = name;
        entry.location = resolver.value(QLatin1String("location")).toString();
        entry.address = readAddress(addresses.at(0), key);
        if (addresses.size() == 2) {
            entry.address2 = readAddress(addresses.at(1), key);
        }
        entries.append(entry);
    }
    return entries;
}

std::optional<QString> readUrl(const QJsonObject& block, const QString& key) {
    const auto text = readText(block, key);
    if (!text) {
        return std::nullopt;
    }
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        reject(key, QStringLiteral("is not a web address"));
    }
    return text;
}

}  // namespace

DiagnosticsTargetsReading readDiagnosticsTargets(const QString& text) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return {std::nullopt, QStringLiteral("not a JSON object")};
    }
    const QJsonObject block = document.object();
    try {
        DiagnosticsTargets targets;
        targets.internetHost = readHost(block, QStringLiteral("internet_host"));
        targets.routeProbeHost = readHost(block, QStringLiteral("route_probe_host"));
        targets.routeProbePort = readPort(block, QStringLiteral("route_probe_port"));
        targets.scanTargetHost = readHost(block, QStringLiteral("scan_target_host"));
        targets.scanQueryName = readHost(block, QStringLiteral("scan_query_name"));
        targets.tcpPort = readPort(block, QStringLiteral("tcp_port"));
        targets.dnsPort = readPort(block, QStringLiteral("dns_port"));
        targets.dnsServices = readResolvers(block, QStringLiteral("dns_resolvers"));
        targets.cloudRegionHost = readText(block, QStringLiteral("cloud_region_host"));
        if (targets.cloudRegionHost && !isHost(QString(*targets.cloudRegionHost).replace("{region}", "r"))) {
            reject(QStringLiteral("cloud_region_host"), QStringLiteral("is not a host"));
        }
        targets.speedtestConfigUrl = readUrl(block, QStringLiteral("speedtest_config_url"));
        targets.speedtestServersUrl = readUrl(block, QStringLiteral("speedtest_servers_url"));
        targets.speedtestMoreServersUrl = readUrl(block, QStringLiteral("speedtest_more_servers_url"));
        return {std::move(targets), {}};
    } catch (const Rejected& rejected) {
        return {std::nullopt, rejected.reason};
    }
}

void applyDiagnosticsTargets(const DiagnosticsTargets& targets, DiagnosticsConfig& config) {
    config.scanTargetHost = targets.scanTargetHost.value_or(config.scanTargetHost);
    config.scanQueryName = targets.scanQueryName.value_or(config.scanQueryName);
    config.tcpPort = targets.tcpPort.value_or(config.tcpPort);
    config.dnsPort = targets.dnsPort.value_or(config.dnsPort);
    config.dnsServices = targets.dnsServices.value_or(config.dnsServices);
    config.routeProbeHost = targets.routeProbeHost.value_or(config.routeProbeHost);
    config.routeProbePort = targets.routeProbePort.value_or(config.routeProbePort);
}

void applyDiagnosticsTargets(const DiagnosticsTargets& targets, DiagnosticServerConfig& config) {
    config.gatewayProbeHost = targets.routeProbeHost.value_or(config.gatewayProbeHost);
    config.gatewayProbePort = targets.routeProbePort.value_or(config.gatewayProbePort);
}

void applyDiagnosticsTargets(const DiagnosticsTargets& targets, SpeedtestSettings& settings) {
    settings.configUrl = targets.speedtestConfigUrl.value_or(settings.configUrl);
    settings.primaryServersUrl = targets.speedtestServersUrl.value_or(settings.primaryServersUrl);
    settings.secondaryServersUrl = targets.speedtestMoreServersUrl.value_or(settings.secondaryServersUrl);
}

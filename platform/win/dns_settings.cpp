#include "platform/win/dns_settings.h"

#include <QJsonArray>
#include <QOperatingSystemVersion>

#include "core/log.h"
#include "platform/win/standin_state.h"

namespace {

const QString dnsSection = QStringLiteral("dnsInterfaces");

void logDns(const QString& message) {
    if (hasLog()) {
        logError("[DNS] " + message.toStdString());
    }
}

QString key(const QUuid& guid) {
    return guid.toString(QUuid::WithBraces).toUpper();
}

}  // namespace

QJsonObject DnsSettings::toJson(const DnsSettings& settings) {
    QJsonArray doh;
    for (const DohEntry& entry : settings.doh) {
        doh.append(QJsonObject{{"server", QString::fromStdWString(entry.server)},
                               {"flags", static_cast<qint64>(entry.flags)}});
    }
    return QJsonObject{
        {"auto", settings.isAuto}, {"servers", QString::fromStdWString(settings.servers)}, {"doh", doh}};
}

void DnsSettings::fromJson(DnsSettings& settings, const QJsonObject& json) {
    settings.isAuto = json.value(QStringLiteral("auto")).toBool(false);
    settings.servers = json.value(QStringLiteral("servers")).toString().toStdWString();
    settings.doh.clear();
    for (const QJsonValue& value : json.value(QStringLiteral("doh")).toArray()) {
        const QJsonObject entry = value.toObject();
        settings.doh.push_back(
            DohEntry{entry.value(QStringLiteral("server")).toString().toStdWString(),
                     static_cast<std::uint64_t>(entry.value(QStringLiteral("flags")).toInteger())});
    }
}

bool DnsSettings::operator==(const DnsSettings& other) const {
    if (isAuto != other.isAuto || servers != other.servers || doh.size() != other.doh.size()) {
        return false;
    }
    for (std::size_t i = 0; i < doh.size(); ++i) {
        if (doh[i].server != other.doh[i].server || doh[i].flags != other.doh[i].flags) {
            return false;
        }
    }
    return true;
}

bool isDohSupported() {
    const auto current = QOperatingSystemVersion::current();
    return current.type() == QOperatingSystemVersion::Windows &&
           current >= QOperatingSystemVersion(QOperatingSystemVersion::Windows, 10, 0, 19645);
}

std::optional<DnsSettings> getInterfaceDnsSettings(const QUuid& interfaceGuid) {
    if (auto status = StandInState::instance().takeInjectedFailure(QStringLiteral("dns.getInterface"))) {
        logDns(QStringLiteral("Cannot get interface DNS config: %1").arg(*status));
        return std::nullopt;
    }
    const QJsonObject stored = StandInState::instance().value(dnsSection, key(interfaceGuid)).toObject();
    DnsSettings settings;
    settings.servers = stored.value(QStringLiteral("servers")).toString().toStdWString();
    settings.isAuto = settings.servers.empty();
    if (isDohSupported()) {
        DnsSettings withDoh;
        DnsSettings::fromJson(withDoh, stored);
        settings.doh = withDoh.doh;
    }
    return settings;
}

bool setInterfaceDnsSettings(const QUuid& interfaceGuid, const DnsSettings& settings) {
    if (!settings.doh.empty() && !isDohSupported()) {
        logDns(QStringLiteral("DoH is not supported in this Windows version"));
        return false;
    }
    if (auto status = StandInState::instance().takeInjectedFailure(QStringLiteral("dns.setInterface"))) {
        logDns(QStringLiteral("Cannot set DNS config: %1").arg(*status));
        return false;
    }
    // Only the name servers are written; an automatic interface has none.
    if (settings.isAuto) {
        StandInState::instance().remove(dnsSection, key(interfaceGuid));
    } else {
        StandInState::instance().setValue(
            dnsSection, key(interfaceGuid),
            QJsonObject{{"servers", QString::fromStdWString(settings.servers)}});
    }
    return true;
}

bool setInterfaceDnsServers(const QUuid& interfaceGuid, const std::wstring& primary,
                            const std::wstring& secondary) {
    const std::wstring list = !primary.empty() && !secondary.empty() ? primary + L"," + secondary : primary;
    if (list.empty()) {
        logDns(QStringLiteral("No DNS servers provided"));
        return false;
    }
    DnsSettings settings;
    settings.isAuto = false;
    settings.servers = list;
    return setInterfaceDnsSettings(interfaceGuid, settings);
}

void splitDnsServers(const DnsSettings& settings, std::wstring& primary, std::wstring& secondary) {
    primary.clear();
    secondary.clear();
    if (settings.servers.empty()) {
        return;
    }
    const auto comma = settings.servers.find(L',');
    primary = settings.servers.substr(0, comma);
    if (comma != std::wstring::npos) {
        secondary = settings.servers.substr(comma + 1);
    }
}

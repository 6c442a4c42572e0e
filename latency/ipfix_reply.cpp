/*
 * Checks a lookup reply step by step and turns the first element of its array into a ping target.
 * Each rejection is logged and returns empty, so a returned target has a parsed address, a known
 * protocol and, unless it is ICMP, a port.
 */
#include "latency/ipfix_reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/log.h"

std::optional<PingTarget> readIpfixReply(const QByteArray& body, int connectionId) {
    const auto document = QJsonDocument::fromJson(body);
    const auto indented = [&] { return document.toJson(QJsonDocument::Indented).toStdString(); };
    if (!document.isArray()) {
        logWarning("[PingMonitor #{}] Invalid ipfix JSON: {}", connectionId, indented());
        return std::nullopt;
    }
    const auto array = document.array();
    if (array.isEmpty()) {
        logDebug("[PingMonitor #{}] No ipfix in reply", connectionId);
        return std::nullopt;
    }
    // Qt yields an empty object for a missing or wrongly typed value, so the one check below
    // covers both a bad first element and a missing datacenter.
    const auto datacenter = array.first().toObject().value(QLatin1String("datacenter")).toObject();
    if (datacenter.isEmpty()) {
        logWarning("[PingMonitor #{}] Invalid ipfix reply: {}", connectionId, indented());
        return std::nullopt;
    }
    PingTarget target;
    target.address = QHostAddress(datacenter.value(QLatin1String("ipfix")).toString());
    // A missing or non-numeric port reads as 0, which passes the last check only for ICMP.
    target.port = static_cast<std::uint16_t>(datacenter.value(QLatin1String("port")).toInteger(0));
    const auto protocol = datacenter.value(QLatin1String("protocol")).toString();
    if (protocol == QLatin1String("ICMP")) {
        target.protocol = 1;
    } else if (protocol == QLatin1String("UDP")) {
        target.protocol = 17;
    } else if (protocol == QLatin1String("TCP")) {
        target.protocol = 6;
    } else {
        logWarning("[PingMonitor #{}] Invalid ipfix protocol: {}", connectionId, protocol.toStdString());
        return std::nullopt;
    }
    if (target.address.isNull() || (target.port == 0 && target.protocol != 1)) {
        logWarning("[PingMonitor #{}] Invalid ipfix IP/port: {}", connectionId, indented());
        return std::nullopt;
    }
    return target;
}

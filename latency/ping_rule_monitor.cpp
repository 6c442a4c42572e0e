/*
 * Fetches the ping rule from the web service and puts it into force. A change to online starts a
 * request, whose finished reply is parsed into a rule and passed to the same apply step that the
 * initial rule goes through. Applying splits the rule in two: the protocols go to the library's
 * shared remote slots, while the rate limit and stream range stay in public members for whoever
 * plans a run. Failures are logged and not retried here; the next change to online asks again.
 */
#include "latency/ping_rule_monitor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <cmath>
#include <limits>

#include "core/log.h"
#include "latency/ping_protocols.h"

namespace {

std::optional<bool> readBool(const QJsonObject& object, const char* name) {
    const auto value = object.value(QLatin1String(name));
    // An absent member stays empty, whereas one of the wrong type, JSON null included, reads as
    // false.
    if (value.isUndefined()) {
        return std::nullopt;
    }
    return value.isBool() && value.toBool();
}

// A present member that is not a whole 32-bit number reads as 0.
std::optional<std::int32_t> readInt(const QJsonObject& object, const char* name) {
    const auto value = object.value(QLatin1String(name));
    if (value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isDouble()) {
        return 0;
    }
    const double number = value.toDouble();
    // The range has to be checked before the cast, because converting an out-of-range double to an
    // integer is undefined behaviour. Both 2.5 and 3000000000 therefore read as 0.
    if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(number);
}

}  // namespace

PingRuleMonitor::PingRuleMonitor(const std::optional<libmorvane::PingRule>& initialRule, PingRuleHost* host,
                                 QObject* parent)
    : QObject(parent), host_(host) {
    // The host is tested before it is used to register the watch. If either test fails the
    // constructor ends here, so the initial rule is not applied and the members keep their
    // defaults.
    if (!host_ ||
        !host_->watchReachability(this, [this](auto reachability) { onReachabilityChanged(reachability); })) {
        logError("Ping rules will not be updated because network information is not available");
        return;
    }
    if (initialRule) {
        if (!applyPingRule(*initialRule)) {
            logError("Cannot apply initial ping rule");
        }
    } else {
        logDebug("Initial ping rule is not defined");
    }
}

void PingRuleMonitor::onReachabilityChanged(QNetworkInformation::Reachability reachability) {
    // The short circuit matters: a request goes out only for Online, and other states leave the
    // current rule as it is.
    if (reachability == QNetworkInformation::Reachability::Online && !requestPingRule()) {
        logError("Cannot request new ping rule");
    }
}

bool PingRuleMonitor::requestPingRule() {
    // The metered state is part of the request, so without network information nothing is sent.
    // Here, empty means unknown and is different from false.
    const auto metered = host_->isMetered();
    if (!metered) {
        logError("Network information is not available");
        return false;
    }
    logDebug("Load ping rule for {} connection...", (*metered ? "metered" : "unlimited"));
    const auto token = host_->authenticationToken();
    if (!token) {
        logError("Account is not defined");
        return false;
    }
    const QJsonObject body{{QStringLiteral("authentication_token"), *token},
                           {QStringLiteral("os"), 1},
                           {QStringLiteral("is_mobile_isp"), *metered}};
    auto* reply = host_->postPingRuleRequest(QJsonDocument(body).toJson(QJsonDocument::Compact));
    if (!reply) {
        return false;
    }
    // The caller owns the reply. Making it a child frees it with the monitor if that goes first,
    // and using the monitor as the connection's context keeps the lambda from running afterwards.
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onPingRuleReply(reply); });
    return true;
}

void PingRuleMonitor::onPingRuleReply(QNetworkReply* reply) {
    // This runs inside the reply's own finished signal, so the deletion must wait for the event
    // loop. Scheduling it first also covers the error return; the body can still be read below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        logError("Cannot get ping rule: " + reply->errorString().toStdString());
        return;
    }
    handlePingRuleBody(reply->readAll());
}

void PingRuleMonitor::handlePingRuleBody(const QByteArray& body) {
    const auto document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        logError("Cannot parse received ping rule from JSON");
        return;
    }
    const auto root = document.object();
    // A reply without the member means no change, and the rule applied earlier stays in force.
    if (!root.contains(QLatin1String("pingRule"))) {
        logDebug("Response does not contain a ping rule");
        return;
    }
    // A member that is not an object converts to an empty one. Every field of the rule is then
    // empty, which applies as automatic protocols with no rate limit and no stream range.
    const auto object = root.value(QLatin1String("pingRule")).toObject();
    libmorvane::PingRule rule;
    rule.useIcmp = readBool(object, "useIcmp");
    rule.useTcp = readBool(object, "useTcp");
    rule.useUdp = readBool(object, "useUdp");
    rule.useIpv4 = readBool(object, "useIpv4");
    rule.useIpv6 = readBool(object, "useIpv6");
    rule.pingOnlyBridgesInFsContinent = readBool(object, "pingOnlyBridgesInFsContinent");
    rule.rateLimit = readInt(object, "rateLimit");
    rule.threadsMin = readInt(object, "threadsMin");
    rule.threadsMax = readInt(object, "threadsMax");
    if (!applyPingRule(rule)) {
        logError("Cannot apply ping rule");
    }
}

// Unset flags count as false throughout, so a rule that names no protocol selects automatic for
// both layers.
bool PingRuleMonitor::applyPingRule(const libmorvane::PingRule& rule) {
    const bool icmp = rule.useIcmp.value_or(false);
    const bool tcp = rule.useTcp.value_or(false);
    const bool udp = rule.useUdp.value_or(false);
    // ICMP stands alone; only TCP and UDP have a combined code.
    if (icmp && (tcp || udp)) {
        logError("Bad combination of upper layer ping protocols");
        return false;
    }
    const auto upper = icmp         ? UpperPingCode::icmp
                       : tcp && udp ? UpperPingCode::tcp_udp
                       : tcp        ? UpperPingCode::tcp
                       : udp        ? UpperPingCode::udp
                                    : UpperPingCode::automatic;
    libmorvane::UpperPingProtocols::m_remote_protocols.store(upper);

    const bool ipv4 = rule.useIpv4.value_or(false);
    const bool ipv6 = rule.useIpv6.value_or(false);
    // No code exists for IPv6 by itself, so it is accepted only together with IPv4.
    if (ipv6 && !ipv4) {
        logError("Bad combination of lower layer ping protocols.");
        return false;
    }
    const auto lower = ipv4 && ipv6 ? LowerPingCode::ipv4_and_ipv6
                       : ipv4       ? LowerPingCode::ipv4
                                    : LowerPingCode::automatic;
    libmorvane::LowerPingProtocols::m_remote_protocols.store(lower);

    pingOnlyBridgesInFsContinent = rule.pingOnlyBridgesInFsContinent.value_or(false);
    if (pingOnlyBridgesInFsContinent) {
        logWarning(
            "Flag 'Ping bridges in FS continent only' is not processed yet due to unclear requirements");
    }
    // Empty values are copied as well, so a limit or range from an earlier rule does not linger
    // when the new one leaves it out.
    rateLimit = rule.rateLimit;
    threadsMin = rule.threadsMin;
    threadsMax = rule.threadsMax;

    std::string line = "Applied new ping rule: " + describePingProtocols(upper, lower).toStdString();
    if (rateLimit) {
        line += ", rate limit is " + std::to_string(*rateLimit) + "%";
    }
    // The range is logged only when both ends are present, the same condition under which the ping
    // plan uses it.
    if (threadsMin && threadsMax) {
        line += ", threads is " + std::to_string(*threadsMin) + ".." + std::to_string(*threadsMax);
    }
    if (pingOnlyBridgesInFsContinent) {
        line += ", ping bridges only in FS continent";
    }
    logDebug(line);
    return true;
}

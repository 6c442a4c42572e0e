#pragma once

#include <QNetworkInformation>
#include <QObject>
#include <functional>
#include <optional>

#include "platform/libmorvane/types.h"

class QNetworkReply;

// What the ping-rule monitor needs of the application: the network's state,
// the account and the web service.
class PingRuleHost {
public:
    virtual ~PingRuleHost() = default;
    // Calls changed on every change of reachability while context lives; false without network information.
    virtual bool watchReachability(QObject* context,
                                   std::function<void(QNetworkInformation::Reachability)> changed) = 0;
    // Whether the connection is metered; empty without network information.
    virtual std::optional<bool> isMetered() const = 0;
    // The signed-in account's authentication token; empty without an account.
    virtual std::optional<QString> authenticationToken() const = 0;
    // Posts the JSON body to the web service's ping-rule path; the reply belongs to the caller.
    virtual QNetworkReply* postPingRuleRequest(const QByteArray& body) = 0;
};

// Keeps the service's ping rule in force: applies the sign-in's rule, asks the
// web service again whenever the machine comes online, and holds what the rule
// says about rate limit and ping streams.
class PingRuleMonitor : public QObject {
    Q_OBJECT
public:
    PingRuleMonitor(const std::optional<libmorvane::PingRule>& initialRule, PingRuleHost* host,
                    QObject* parent = nullptr);

    [[nodiscard]] bool requestPingRule();
    // Stores the rule's protocols into the library's remote slots; false for a refused combination.
    [[nodiscard]] bool applyPingRule(const libmorvane::PingRule& rule);
    // Reads a web-service reply body and applies the rule in it.
    void handlePingRuleBody(const QByteArray& body);

    bool pingOnlyBridgesInFsContinent = false;
    std::optional<std::int32_t> rateLimit;
    std::optional<std::int32_t> threadsMin;
    std::optional<std::int32_t> threadsMax;

private:
    void onReachabilityChanged(QNetworkInformation::Reachability reachability);
    void onPingRuleReply(QNetworkReply* reply);

    PingRuleHost* host_;
};

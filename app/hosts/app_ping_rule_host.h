#pragma once

#include "latency/ping_rule_monitor.h"

class MorvaneApp;

// The application object as the session's ping-rule monitor sees it: the
// process's network information, the account and the web-API client.
class AppPingRuleHost final : public PingRuleHost {
public:
    explicit AppPingRuleHost(MorvaneApp& app) : app_(app) {}

    bool watchReachability(QObject* context,
                           std::function<void(QNetworkInformation::Reachability)> changed) override;
    std::optional<bool> isMetered() const override;
    std::optional<QString> authenticationToken() const override;
    // The returned reply finishes once the web-API client has its final answer, after its retries.
    QNetworkReply* postPingRuleRequest(const QByteArray& body) override;

private:
    MorvaneApp& app_;
};

#pragma once

#include "proxy/dns/dns_override.h"

class MorvaneApp;

// The DNS override's view of the remote configuration and the DNS optimiser.
class AppDnsOverrideSource final : public DnsOverrideSource {
public:
    explicit AppDnsOverrideSource(MorvaneApp& app) : app_(app) {}
    bool has_remote_config() override;
    std::optional<QString> dns_override_for_country() override;
    bool dns_optimizer_in_use() override;
    QMetaObject::Connection on_dns_optimizer_in_use_changed(QObject* receiver,
                                                            std::function<void()> handler) override;

private:
    MorvaneApp& app_;
};

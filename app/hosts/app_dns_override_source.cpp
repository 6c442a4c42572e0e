#include "app/hosts/app_dns_override_source.h"

#include "app/morvane_app.h"
#include "controllers/dns_optimizer_config.h"
#include "service/remote_config.h"

bool AppDnsOverrideSource::has_remote_config() {
    return app_.remoteConfig() != nullptr;
}

std::optional<QString> AppDnsOverrideSource::dns_override_for_country() {
    std::optional<QString> server;
    app_.readRemoteConfig([&](const RemoteConfig& config) { server = config.dnsOverrideForCountry(); });
    return server;
}

bool AppDnsOverrideSource::dns_optimizer_in_use() {
    // The same detection the optimiser makes at construction, without building one.
    return dnsOptimizerServerInUse(activeDnsOptimizerConfig());
}

QMetaObject::Connection AppDnsOverrideSource::on_dns_optimizer_in_use_changed(QObject* receiver,
                                                                              std::function<void()> handler) {
    return QObject::connect(&app_, &MorvaneApp::dnsOptimizerInUseChanged, receiver,
                            [handler = std::move(handler)](bool) { handler(); });
}

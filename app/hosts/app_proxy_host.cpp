#include "app/hosts/app_proxy_host.h"

#include "app/morvane_app.h"
#include "service/remote_config.h"

std::shared_ptr<ClientBase> AppProxyHost::relay_client() {
    return app_.clientBase();
}

std::shared_ptr<TrafficShaper> AppProxyHost::traffic_shaper() {
    return app_.trafficShaper();
}

std::shared_ptr<DomainNameServer> AppProxyHost::domain_name_server() {
    return app_.domainNameServer();
}

DnsOverride* AppProxyHost::dns_override() {
    return app_.dnsOverride();
}

std::shared_ptr<const IpGroupMap> AppProxyHost::ip_groups() {
    return app_.ipGroupTable();
}

std::optional<int> AppProxyHost::reuse_udp_bridge_timeout(std::int32_t app_id, std::uint16_t remote_port) {
    std::optional<int> timeout;
    app_.readRemoteConfig(
        [&](const RemoteConfig& config) { timeout = config.reuseUdpBridgeTimeout(app_id, remote_port); });
    return timeout;
}

QString AppProxyHost::firewall_check_host() {
    QString host;
    int port = 0;
    app_.webServiceHostPort(host, port);
    return host;
}

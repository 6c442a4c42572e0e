#pragma once

#include "proxy/proxy_host.h"

class MorvaneApp;

// The application object as the packet path sees it. Installed by the application object for its life.
class AppProxyHost final : public ProxyHost {
public:
    explicit AppProxyHost(MorvaneApp& app) : app_(app) {}

    std::shared_ptr<ClientBase> relay_client() override;
    std::shared_ptr<TrafficShaper> traffic_shaper() override;
    std::shared_ptr<DomainNameServer> domain_name_server() override;
    DnsOverride* dns_override() override;
    std::shared_ptr<const IpGroupMap> ip_groups() override;
    std::optional<int> reuse_udp_bridge_timeout(std::int32_t app_id, std::uint16_t remote_port) override;
    QString firewall_check_host() override;

private:
    MorvaneApp& app_;
};

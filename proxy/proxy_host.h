#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/ip_group_map.h"

class ClientBase;
class DnsOverride;
class DomainNameServer;
class TrafficShaper;

// What the packet path asks of the application object beyond the games model
// (model/model_host.h gives the registry, the network map and error dialogs).
// The application object installs itself (or an adapter) for its life; without
// a host the packet path runs as without an application object.
class ProxyHost {
public:
    virtual ~ProxyHost() = default;

    // The relay-library client; empty before sign-in.
    virtual std::shared_ptr<ClientBase> relay_client() = 0;
    // The traffic shaper; empty when there is none.
    virtual std::shared_ptr<TrafficShaper> traffic_shaper() = 0;
    // The sign-in's domain-name server; empty before sign-in.
    virtual std::shared_ptr<DomainNameServer> domain_name_server() = 0;
    // The DNS override; null before the remote configuration arrived or failed.
    virtual DnsOverride* dns_override() = 0;
    // Every IP group of the relay library's initial data; empty before sign-in.
    virtual std::shared_ptr<const IpGroupMap> ip_groups() = 0;
    // The remote configuration's detached-UDP reuse timeout in seconds for the
    // application and remote port; empty when it lists none or has not arrived.
    virtual std::optional<int> reuse_udp_bridge_timeout(std::int32_t app_id, std::uint16_t remote_port) = 0;
    // The public web host that the firewall check connects to.
    virtual QString firewall_check_host() = 0;
    // Re-creates the system firewall's allow rules (in and out) for the program; throws
    // std::exception on failure. Without a firewall to configure there is nothing to do.
    virtual void add_firewall_rules() {}
};

// The installed host, or null. Read from any thread.
ProxyHost* proxyHost();
// Installs the host (null removes it); the host must outlive its installation.
void setProxyHost(ProxyHost* host);

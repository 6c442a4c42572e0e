#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/datacenter.h"
#include "model/ip_group_map.h"
#include "model/ip_prefix_set.h"
#include "model/wildcard_name.h"

// Bridges named by the via clauses of a proxify header. A count is read only when its flag is set.
struct ViaBridges {
    bool tcp : 1 = false;
    bool udp : 1 = false;
    bool icmp : 1 = false;
    std::uint8_t tcp_count = 0;
    std::uint8_t udp_count = 0;
    std::uint8_t icmp_count = 0;
};

// A span of ports from..to (inclusive) minus the listed exceptions.
struct PortSpan {
    std::uint16_t from = 0;
    std::uint16_t to = 65535;
    std::vector<std::uint16_t> except;

    bool covers(std::uint16_t port) const;
    bool operator==(const PortSpan&) const = default;
};

// True when at least one span of the list covers the port.
bool ports_match(const std::vector<PortSpan>& spans, std::uint16_t port);

// Route counts and the semi-automatic final-server value given in a statement body.
struct DefaultRuleValues {
    bool has_tcp_bridges : 1 = false;
    bool has_udp_bridges : 1 = false;
    bool has_tcp_connection_routes : 1 = false;
    bool has_udp_connection_routes : 1 = false;
    std::uint8_t tcp_bridges = 0;  // valid only with has_tcp_bridges
    std::uint8_t udp_bridges = 0;  // valid only with has_udp_bridges
    std::uint8_t tcp_routes_for_tcp_connection = 0;
    std::uint8_t udp_routes_for_tcp_connection = 0;
    std::uint8_t tcp_routes_for_udp_connection = 0;
    std::uint8_t udp_routes_for_udp_connection = 0;
    std::optional<std::uint8_t> icmp_bridges;
    std::optional<bool> semi_auto_fs;
};

// Source and destination domain of a redirect statement.
struct RedirectPair {
    std::string source;
    std::string destination;
};

// One statement of an application's rule text. Built once by the parser and
// afterwards shared read-only by every thread. All texts are lower case.
struct ProxyRule {
    enum class Kind : std::uint8_t {
        Default = 0,
        Define = 1,
        Proxify = 2,
        Drop = 3,
        Pass = 4,
        Redirect = 5,
        LogConnection = 6,
        LogError = 7,
        ForceRegion = 8,
        Unknown = 9,
    };

    // Every statement writes its kind; an attribute list that no statement follows stays Unknown,
    // so the per-application pass drops it.
    Kind kind = Kind::Unknown;

    bool ipv4 : 1 = true;
    bool ipv6 : 1 = true;
    bool all_remote_dc : 1 = false;
    bool all_ip_groups : 1 = false;
    bool has_protocol : 1 = false;
    std::uint8_t protocol = 0;  // 6 tcp, 17 udp; valid only with has_protocol

    bool off : 1 = false;
    bool cdn : 1 = false;
    bool dns : 1 = false;
    bool launcher : 1 = false;
    bool launcher_enabled : 1 = false;  // read only when launcher is set

    ViaBridges via;
    std::vector<WildcardName> files;
    std::optional<std::vector<std::string>> domain_names;
    std::optional<IpPrefixSet> remote_ip;
    std::vector<std::shared_ptr<Datacenter>> remote_dc;
    std::vector<std::shared_ptr<libmorvane::IpGroup>> ip_groups;
    std::vector<PortSpan> remote_ports;
    std::optional<std::vector<PortSpan>> local_ports;
    std::optional<std::uint64_t> duration;  // seconds
    std::optional<std::string> name;
    std::optional<std::string> alias;
    std::optional<DefaultRuleValues> defaults;
    std::optional<RedirectPair> redirect;
    std::optional<std::vector<std::string>> warnings;

    // The 8-bit sum of the via counts whose flags are set; the parser refuses counts that overflow it.
    std::uint8_t bridges_total() const;
};

using ProxyRules = std::vector<std::shared_ptr<ProxyRule>>;

// Name of the rule's kind for log lines: kinds 0 to 7 have their own, every other value is "unknown".
const char* rule_kind_name(const ProxyRule& rule);
const char* rule_kind_name(ProxyRule::Kind kind);

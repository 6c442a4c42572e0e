#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/datacenter.h"
#include "model/ip_group_map.h"
#include "model/proxy_rule.h"

// A domain whose DNS answers are rewritten to one IPv4 address.
struct DnsRedirectionRule {
    std::string domain_name;
    std::uint32_t address = 0;  // network order
};

// One application's parsed rules with what the client derives from them.
struct AppRules {
    std::shared_ptr<ProxyRules> rules;             // matched by the packet path, in text order
    std::set<std::wstring> file_names;             // every file value
    std::unordered_set<std::string> domain_names;  // every domain_name value
    std::unique_ptr<DefaultRuleValues> defaults;   // the values of the one default rule
    std::optional<bool> semi_auto_fs;
    bool has_log_connection = false;
    bool launcher_offered = false;
    bool launcher_default = false;
    std::vector<DnsRedirectionRule> dns_redirections;
};

// Parses an application's rule text and derives the bundle. Throws what the parser throws,
// and std::logic_error "Allow only one default rule" for a second default rule with values.
// Default, define and unknown statements and rules marked off are left out of the rules.
AppRules parse_app_rules(std::int32_t app_id, const QString& text,
                         std::shared_ptr<const Datacenters> datacenters,
                         std::shared_ptr<const IpGroupMap> ip_groups);

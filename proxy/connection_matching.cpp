#include <fmt/format.h>
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <locale>

#include "core/log.h"
#include "model/app.h"
#include "model/community_server.h"
#include "model/connection.h"
#include "model/proxy_rule_index.h"
#include "platform/libmorvane/server_descriptions.h"
#include "proxy/dns/domain_records.h"
#include "proxy/proxy_conn_owner_cache.h"
#include "proxy/proxy_host.h"
#include "proxy/winpkfilter_thread.h"

namespace {

using Address = boost::asio::ip::address;

// The address the rule conditions look at: the IPv4 form of an IPv4-mapped
// remote, else the remote unless it is unspecified, else 0.0.0.0.
Address effective_remote_address(const ConnectionInfo& connection) {
    if (!connection.unmapped_remote_address.is_unspecified()) {
        return connection.unmapped_remote_address;
    }
    if (!connection.remote_address.is_unspecified()) {
        return connection.remote_address;
    }
    return boost::asio::ip::address_v4();
}

bool is_zero_ipv4(const Address& address) {
    return address.is_v4() && address.to_v4().to_uint() == 0;
}

std::shared_ptr<ProxyRules> rule_list_of(const App* app) {
    // Without community servers no selection can name one: the selection's lock is not needed.
    if (app->community_servers().empty()) {
        return app->rules();
    }
    const FsSelection selection = app->fs_selection();
    if (selection.community_server != 0) {
        for (const auto& server : app->community_servers()) {
            if (server && server->id == selection.community_server) {
                return server->rules ? server->rules->rules : nullptr;
            }
        }
    }
    return app->rules();
}

bool in_domain_records(const App* app, const std::vector<std::string>& domains, const Address& address) {
    for (const std::string& domain : domains) {
        const auto record = app->find_domain_record(domain);
        if (!record) {
            continue;
        }
        if (address.is_v4()) {
            const std::uint32_t network_order = htonl(address.to_v4().to_uint());
            if (network_order != 0 && record->contains_ipv4(network_order)) {
                return true;
            }
        } else if (record->contains_ipv6(address.to_v6().to_bytes())) {
            return true;
        }
    }
    return false;
}

bool in_ip_groups(const ProxyRule& rule, std::uint32_t host_order) {
    logDebug("[Proxy] Check IpGroup match");
    if (rule.all_ip_groups) {
        ProxyHost* host = proxyHost();
        const auto groups = host ? host->ip_groups() : nullptr;
        if (!groups) {
            return false;
        }
        return std::any_of(groups->begin(), groups->end(), [&](const auto& entry) {
            return entry.second && entry.second->owns_ipv4(host_order);
        });
    }
    return std::any_of(rule.ip_groups.begin(), rule.ip_groups.end(),
                       [&](const auto& group) { return group && group->owns_ipv4(host_order); });
}

bool datacenter_holds(const Datacenter& datacenter, std::uint32_t host_order) {
    if (host_order < datacenter.lowest_address || host_order > datacenter.highest_address) {
        return false;
    }
    return std::any_of(datacenter.subnets.begin(), datacenter.subnets.end(),
                       [&](const libmorvane::Subnet& subnet) {
                           if (subnet.mask == 0xFFFFFFFF) {
                               return subnet.network == 0 || subnet.network == host_order;
                           }
                           return (host_order & subnet.mask) == (subnet.network & subnet.mask);
                       });
}

bool in_datacenters(const App* app, const ProxyRule& rule, std::uint32_t host_order) {
    if (!rule.all_remote_dc && rule.remote_dc.empty()) {
        return true;
    }
    for (const auto& datacenter : rule.remote_dc) {
        if (datacenter && datacenter_holds(*datacenter, host_order)) {
            return true;
        }
    }
    if (!rule.all_remote_dc) {
        return false;
    }
    for (const auto& datacenter : app->datacenters()) {
        if (!datacenter ||
            std::find(rule.remote_dc.begin(), rule.remote_dc.end(), datacenter) != rule.remote_dc.end()) {
            continue;
        }
        if (datacenter_holds(*datacenter, host_order)) {
            return true;
        }
    }
    return false;
}

bool rule_matches(const App* app, const ProxyRule& rule, const ConnectionInfo& connection,
                  const Address& effective, const std::wstring& process_file_name) {
    if (rule.has_protocol && connection.protocol != rule.protocol) {
        return false;
    }
    if (connection.remote_address.is_v4() ? !rule.ipv4 : !rule.ipv6) {
        return false;
    }
    if (rule.launcher && !app->proxify_launcher()) {
        return false;
    }
    if (rule.local_ports && !rule.local_ports->empty() &&
        !ports_match(*rule.local_ports, connection.local_port)) {
        return false;
    }
    if (!rule.remote_ports.empty() && !ports_match(rule.remote_ports, connection.remote_port)) {
        return false;
    }
    const bool zero = is_zero_ipv4(effective);
    if (rule.remote_ip && !rule.remote_ip->isEmpty() && !zero && !rule.remote_ip->lookup(effective)) {
        return false;
    }
    if (rule.domain_names && !rule.domain_names->empty() &&
        !in_domain_records(app, *rule.domain_names, effective)) {
        return false;
    }
    if (!rule.files.empty() &&
        std::none_of(rule.files.begin(), rule.files.end(),
                     [&](const WildcardName& file) { return file.matches(process_file_name); })) {
        return false;
    }
    if (effective.is_v6() || zero) {
        return true;
    }
    const std::uint32_t host_order = effective.to_v4().to_uint();
    if (rule.all_ip_groups || !rule.ip_groups.empty()) {
        return in_ip_groups(rule, host_order);
    }
    return in_datacenters(app, rule, host_order);
}

bool decides(ProxyRule::Kind kind) {
    return kind == ProxyRule::Kind::Proxify || kind == ProxyRule::Kind::Drop || kind == ProxyRule::Kind::Pass;
}

std::wstring lower_case(std::wstring text) {
    const auto& facet = std::use_facet<std::ctype<wchar_t>>(std::locale());
    facet.tolower(text.data(), text.data() + text.size());
    return text;
}

}  // namespace

bool WinpkFilterThread::find_enabled_apps(const std::wstring& process_file_name, AppList& apps) const {
    apps.clear();
    const auto exact = app_file_names.find(process_file_name);
    if (exact != app_file_names.end() && exact->second) {
        std::copy_if(exact->second->begin(), exact->second->end(), std::back_inserter(apps),
                     [](const App* app) { return app->is_enabled(); });
    }
    if (!apps.empty()) {
        return true;
    }
    for (const auto& pattern : app_file_patterns) {
        if (pattern.pattern.matches(process_file_name)) {
            std::copy_if(pattern.apps->begin(), pattern.apps->end(), std::back_inserter(apps),
                         [](const App* app) { return app->is_enabled(); });
        }
    }
    return !apps.empty();
}

std::shared_ptr<ProxyRule> WinpkFilterThread::find_matching_rule(
    const App* app, const ConnectionInfo& connection, const std::wstring& process_file_name) const {
    // Held for the whole match, so a list replaced meanwhile stays valid.
    const std::shared_ptr<ProxyRules> rules = rule_list_of(app);
    if (!rules) {
        return nullptr;
    }
    const Address effective = effective_remote_address(connection);
    // The index only leaves out rules that cannot match: the verdict is the same either way.
    if (rules->size() < rule_index_from) {
        for (const auto& rule : *rules) {
            if (rule && rule->kind != ProxyRule::Kind::LogError &&
                rule_matches(app, *rule, connection, effective, process_file_name)) {
                return rule;
            }
        }
        return nullptr;
    }
    const auto index = ProxyRuleIndex::of(rules);
    RuleQuery query{connection.protocol, connection.remote_port, connection.local_port, std::nullopt};
    if (!is_zero_ipv4(effective)) {
        query.remote = effective;
    }
    const auto found = index->find_first(query, [&](std::size_t position) {
        return rule_matches(app, *(*rules)[position], connection, effective, process_file_name);
    });
    return found ? (*rules)[*found] : nullptr;
}

std::uint8_t WinpkFilterThread::decide_connection(const ConnectionInfo& connection,
                                                  const ConnectionOwnerRecord& owner,
                                                  ConnectionDecision& decision, bool& special) {
    constexpr auto pass = static_cast<std::uint8_t>(ProxyRule::Kind::Pass);
    const Address effective = effective_remote_address(connection);
    if (special_purpose_ranges.lookup(effective)) {
        special = true;
        return pass;
    }
    special = false;
    AppList apps;
    if (!find_enabled_apps(owner.process_file_name, apps)) {
        return pass;
    }
    for (App* app : apps) {
        if (app->must_drop_connection(effective, static_cast<std::uint8_t>(connection.protocol))) {
            if (hasLog()) {
                logDebug("[Proxy] Dropped outbound connection of \"{}\" (PID: {})",
                         narrow_string(owner.process_file_name), owner.process_id);
            }
            return static_cast<std::uint8_t>(ProxyRule::Kind::Drop);
        }
        auto rule = find_matching_rule(app, connection, owner.process_file_name);
        if (!rule || !decides(rule->kind)) {
            continue;
        }
        auto verdict = static_cast<std::uint8_t>(rule->kind);
        if (rule->kind == ProxyRule::Kind::Proxify && effective.is_v6() && !final_server_supports_ipv6(app)) {
            if (hasLog()) {
                std::ostringstream text;
                text << connection;
                logWarning(
                    "[Proxy] Connection {} of {} won't be proxified because FS cannot "
                    "proxify IPv6",
                    text.str(),
                    fmt::format("{} (pid {})", narrow_string(owner.process_file_name), owner.process_id));
            }
            verdict = pass;
        }
        decision.app = app;
        decision.rule = std::move(rule);
        return verdict;
    }
    return pass;
}

std::wstring WinpkFilterThread::process_name_from_pid(std::uint32_t process_id, bool* from_kernel) {
    if (from_kernel) {
        *from_kernel = false;
    }
    if (process_id == 0) {
        return {};
    }
    wchar_t path[260] = {};
    if (nfapi::nf_getProcessNameFromKernel(process_id, path, 260) && path[0] != L'\0') {
        if (from_kernel) {
            *from_kernel = true;
        }
        std::wstring text(path);
        const auto slash = text.find_last_of(L"\\/");
        return lower_case(slash == std::wstring::npos ? text : text.substr(slash + 1));
    }
    const std::wstring name = conn_owner_cache ? conn_owner_cache->process_name(process_id) : std::wstring();
    return name.empty() ? std::wstring() : lower_case(name);
}

bool WinpkFilterThread::register_udp_flow(const ConnectionInfo& connection,
                                          const ConnectionOwnerRecord& owner,
                                          const ConnectionDecision& decision, nfapi::ENDPOINT_ID endpoint_id,
                                          const nfapi::NF_UDP_OPTIONS* options) {
    std::optional<std::chrono::steady_clock::time_point> created_at;
    if (hasLog()) {
        created_at = std::chrono::steady_clock::now();
    }
    std::lock_guard lock(pcb->udp_mutex);
    auto& entry = pcb->udp_blocks[UdpBlockKey{connection.local_port, connection.remote_address}];
    if (auto relayed = entry.connection.lock(); relayed && !relayed->closed.load()) {
        return true;
    }
    if (entry.is_connection_being_created) {
        std::unique_lock creating(*entry.is_connection_being_created, std::try_to_lock);
        if (!creating.owns_lock()) {
            logWarning(
                "[Proxy] New connection creation will not be initiated, because already there is a "
                "connection with "
                "the same endpoints under construction");
            return false;
        }
    }
    entry.info = connection;
    entry.owner = std::make_shared<ProxyConnOwner>(
        ProxyConnOwner{owner.process_id, owner.process_file_name,
                       owner.created_at.value_or(std::chrono::steady_clock::time_point())});
    entry.app = decision.app;
    entry.rule = decision.rule;
    entry.intercepted_at = created_at;
    entry.endpoint_id = endpoint_id;
    entry.udp_options.reset();
    if (options) {
        // The kit allocates optionsLength bytes behind the fixed part; a negative length carries none.
        const std::size_t size = sizeof(nfapi::NF_UDP_OPTIONS) + std::max(options->optionsLength, 0);
        entry.udp_options = std::shared_ptr<std::uint8_t[]>(new std::uint8_t[size]);
        std::memcpy(entry.udp_options.get(), options, size);
    }
    if (auto reused = take_detached_connection(decision.app, connection)) {
        if (hasLog()) {
            logInfo("[Proxy] Reusing detached connection: {} -> {}:{}", connection.local_address.to_string(),
                    connection.remote_address.to_string(), connection.remote_port);
        }
        entry.connection = reused;
        reused->set_local_endpoint(connection.local_address, connection.local_port);
        reused->reattach_pending.store(true);
    }
    return true;
}

std::shared_ptr<Connection> WinpkFilterThread::take_detached_connection(const App* app,
                                                                        const ConnectionInfo& connection) {
    ProxyHost* host = proxyHost();
    if (!app || !host || !host->reuse_udp_bridge_timeout(app->id(), connection.remote_port)) {
        return nullptr;
    }
    std::lock_guard lock(detached_mutex);
    const auto found =
        detached_connections.find(RemoteEndpoint{connection.remote_address, connection.remote_port});
    if (found == detached_connections.end() || std::chrono::steady_clock::now() > found->second.expires_at) {
        return nullptr;
    }
    auto relayed = found->second.connection.lock();
    if (!relayed || relayed->closed.load() || relayed->app != app) {
        return nullptr;
    }
    detached_connections.erase(found);
    return relayed;
}

const char* nfsdk_status_name(int status) {
    switch (status) {
        case 0:
            return "SUCCESS";
        case -1:
            return "FAIL";
        case -2:
            return "INVALID_ENDPOINT_ID";
        case -3:
            return "NOT_INITIALIZED";
        case -4:
            return "IO_ERROR";
        case -5:
            return "REBOOT_REQUIRED";
        default:
            return "UNKNOWN";
    }
}

void append_launcher_allow_rules(std::vector<nfapi::NF_RULE_EX>& rules) {
    static const wchar_t* const names[] = {
        L"fc24.exe",
        L"eacefsubprocess.exe",
        L"eaanticheat.installer.exe",
        L"eaanticheat.gameservicelauncher.exe",
        L"eaanticheat.gameservice.exe",
        L"fc26.exe",
        L"fc26_trial.exe",
        L"eadesktop.exe",
        L"ealocalhostsvc.exe",
    };
    for (const wchar_t* name : names) {
        nfapi::NF_RULE_EX rule{};
        rule.protocol = 6;
        rule.direction = 2;
        rule.filteringFlag = 0;
        std::wcsncpy(rule.processName, name, std::size(rule.processName) - 1);
        rules.push_back(rule);
    }
}

std::string narrow_string(const std::wstring& text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (const wchar_t unit : text) {
        narrow.push_back(static_cast<char>(static_cast<std::uint32_t>(unit) & 0xFF));
    }
    return narrow;
}

std::string describe_owner(const ProxyConnOwner& owner) {
    return fmt::format("{} (pid {})", narrow_string(owner.process_file_name), owner.process_id);
}

bool WinpkFilterThread::offer_dns_query(const ConnectionInfo& connection, std::span<std::uint8_t> payload) {
    for (const auto& filter : udp_packet_filters) {
        if (filter) {
            (void)filter->filter_outbound_packet(connection, payload);
        }
    }
    return special_purpose_ranges.lookup(effective_remote_address(connection));
}

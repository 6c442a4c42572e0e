// What an App keeps of its parsed rules: domain records, default counts, game
// redirectors and the quality-measurement check.
#include <fmt/format.h>

#include "core/log.h"
#include "model/app.h"
#include "model/model_host.h"

void App::init_rules(AppRules&& rules) {
    rules_ = std::move(rules.rules);
    file_names_ = std::move(rules.file_names);
    has_log_connection_rules_ = rules.has_log_connection;
    dns_redirections_ = std::move(rules.dns_redirections);
    domain_records_.clear();
    const std::string prefix = fmt::format("[App #{}]", id_);
    for (const auto& domain : rules.domain_names) {
        add_domain_record(domain, prefix);
    }
    if (rules.defaults) {
        apply_default_route_counts(*rules.defaults);
        default_rule_values_ = std::move(rules.defaults);
    }
    if (rules.semi_auto_fs) {
        if (has_regions_) {
            group_regions_by_continent_ = true;
        } else {
            continent_selection_available_ = *rules.semi_auto_fs;
        }
    }
    launcher_offered_ = rules.launcher_offered;
    launcher_rules_default_ = rules.launcher_default;
    proxify_launcher_value_ = launcher_rules_default_;
    proxify_launcher_use_default_ = true;
}

void App::add_domain_record(const std::string& domain, const std::string& error_prefix) {
    auto* host = modelHost();
    const auto dns = host ? host->domain_name_server() : nullptr;
    auto record = dns ? dns->add_domain_template(domain) : nullptr;
    if (!record && hasLog()) {
        logError(error_prefix + " Async sniff error for " + domain);
    }
    domain_records_[domain] = std::move(record);
}

std::shared_ptr<domain_name_server::SniffedRecord> App::find_domain_record(const std::string& domain) const {
    const auto it = domain_records_.find(domain);
    return it == domain_records_.end() ? nullptr : it->second;
}

void App::apply_default_route_counts(const DefaultRuleValues& values) {
    if (values.has_tcp_connection_routes) {
        tcp_routes_for_tcp_.store(values.tcp_routes_for_tcp_connection);
        udp_routes_for_tcp_.store(values.udp_routes_for_tcp_connection);
    } else if (values.has_tcp_bridges) {
        tcp_routes_for_tcp_.store(values.tcp_bridges);
        tcp_routes_for_udp_.store(values.tcp_bridges);
    }
    if (values.has_udp_connection_routes) {
        tcp_routes_for_udp_.store(values.tcp_routes_for_udp_connection);
        udp_routes_for_udp_.store(values.udp_routes_for_udp_connection);
    } else if (values.has_udp_bridges) {
        udp_routes_for_tcp_.store(values.udp_bridges);
        udp_routes_for_udp_.store(values.udp_bridges);
    }
}

void App::make_game_redirectors(std::shared_ptr<DomainNameService> dns) {
    if (!rules_ || !dns) {
        return;
    }
    for (const auto& connection : redirector_connections_) {
        disconnect(connection);
    }
    redirector_connections_.clear();
    game_redirectors_.clear();
    const std::string owner = name_.toStdString();
    for (const auto& rule : *rules_) {
        if (rule->kind != ProxyRule::Kind::Redirect || !rule->cdn || !rule->redirect) {
            continue;
        }
        auto redirector =
            dns->make_game_redirector(owner, rule->redirect->source, rule->redirect->destination);
        if (!redirector) {
            continue;
        }
        redirector_connections_.push_back(connect(
            this, &App::enabled, this, [dns, redirector] { dns->start_game_redirector(*redirector); }));
        redirector_connections_.push_back(connect(
            this, &App::disabled, this, [dns, redirector] { dns->stop_game_redirector(*redirector); }));
        if (is_enabled()) {
            dns->start_game_redirector(*redirector);
        }
        game_redirectors_.push_back(std::move(redirector));
    }
}

bool App::matches_quality_rules(std::int32_t transport, std::uint16_t port) const {
    if (!quality_measurement_enabled_) {
        return false;
    }
    for (const auto& rule : quality_rules_) {
        if ((rule.protocol == 0 && transport != 2) || (rule.protocol == 1 && transport != 4)) {
            continue;
        }
        for (const auto& range : rule.port_ranges) {
            if (range.first <= port && port <= range.last) {
                return true;
            }
        }
    }
    if (hasLog()) {
        logDebug("[QualityMeasurement] No rules matching app #{} ({})", id_, name_.toStdString());
    }
    return false;
}

#include "model/app_rules.h"

#include <QCoreApplication>
#include <algorithm>
#include <boost/asio/ip/address_v4.hpp>
#include <cstring>
#include <stdexcept>

#include "core/command_line.h"
#include "core/log.h"
#include "model/model_host.h"
#include "model/proxy_rule_parser.h"

namespace {

void take_dns_redirection(std::int32_t app_id, const RedirectPair& redirect, AppRules& result) {
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address_v4(redirect.destination, error);
    if (error) {
        logError("[App #{}] Cannot parse DNS redirection rule: {}", app_id, redirect.destination);
        return;
    }
    const auto bytes = address.to_bytes();
    DnsRedirectionRule rule{redirect.source, 0};
    std::memcpy(&rule.address, bytes.data(), bytes.size());
    result.dns_redirections.push_back(std::move(rule));
    if (hasLog()) {
        logDebug("[App #{}] DNS redirection rule: {} -> {}", app_id, redirect.source, address.to_string());
    }
}

bool left_out(const ProxyRule& rule) {
    return rule.kind == ProxyRule::Kind::Default || rule.kind == ProxyRule::Kind::Define ||
           rule.kind == ProxyRule::Kind::Unknown || rule.off;
}

}  // namespace

AppRules parse_app_rules(std::int32_t app_id, const QString& text,
                         std::shared_ptr<const Datacenters> datacenters,
                         std::shared_ptr<const IpGroupMap> ip_groups) {
    const bool report_warnings = hasOption("verify-proxy-rules-from-ws");
    std::string report;
    AppRules result;
    result.rules = parse_proxy_rules(text, std::move(datacenters), std::move(ip_groups));
    for (const auto& rule : *result.rules) {
        if (rule->kind == ProxyRule::Kind::Default && rule->defaults) {
            if (result.defaults) {
                throw std::logic_error("Allow only one default rule");
            }
            result.defaults = std::make_unique<DefaultRuleValues>(std::move(*rule->defaults));
            rule->defaults.reset();
            if (result.defaults->semi_auto_fs) {
                result.semi_auto_fs = result.defaults->semi_auto_fs;
            }
        } else if (rule->kind == ProxyRule::Kind::Redirect && rule->dns && rule->redirect) {
            take_dns_redirection(app_id, *rule->redirect, result);
        } else if (rule->kind == ProxyRule::Kind::LogConnection) {
            result.has_log_connection = true;
        }
        if (report_warnings && rule->warnings) {
            for (const auto& warning : *rule->warnings) {
                logError("[App #{}] Rule was not parsed or parsed incompletely: {}", app_id, warning);
                report += warning + "\r\n";
            }
            rule->warnings.reset();
        }
        if (rule->launcher) {
            result.launcher_offered = true;
            result.launcher_default = rule->launcher_enabled;
        }
        for (const auto& file : rule->files) {
            result.file_names.insert(file.text());
        }
        if (rule->domain_names) {
            result.domain_names.insert(rule->domain_names->begin(), rule->domain_names->end());
        }
    }
    if (!report.empty()) {
        if (auto* host = modelHost()) {
            host->show_error(
                QCoreApplication::translate("AppRules", "Verify proxy rules from WS"),
                QStringLiteral("Error\r\nApp #%1\r\n%2").arg(app_id).arg(QString::fromStdString(report)));
        }
    }
    auto& rules = *result.rules;
    rules.erase(std::remove_if(rules.begin(), rules.end(), [](const auto& rule) { return left_out(*rule); }),
                rules.end());
    return result;
}

#include "tests/proxy/worker_hosts.h"

#include <algorithm>
#include <stdexcept>

#include "model/app_info.h"
#include "model/app_rules.h"

namespace worker_testing {

std::shared_ptr<domain_name_server::SniffedRecord> FakeDomainNames::add_domain_template(
    const std::string& name) {
    auto& record = records[name];
    if (!record) {
        record = std::make_shared<domain_name_server::SniffedRecord>();
    }
    return record;
}

std::optional<int> FakeProxyHost::reuse_udp_bridge_timeout(std::int32_t app_id, std::uint16_t port) {
    const auto found = reuse_timeouts.find({app_id, port});
    if (found == reuse_timeouts.end()) {
        return std::nullopt;
    }
    return found->second;
}

void FakeProxyHost::add_firewall_rules() {
    ++firewall_rule_calls;
    if (firewall_rules_fail) {
        throw std::runtime_error("netsh failed");
    }
}

std::unique_ptr<App> make_app(std::int32_t id, const QString& rules,
                              const std::shared_ptr<Datacenters>& datacenters,
                              const std::shared_ptr<const IpGroupMap>& groups, bool enabled) {
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = id;
    description->name = "App " + std::to_string(id);
    description->allowed_final_servers = {1};
    description->routes_configurable = true;
    description->supports_tcp = true;
    description->supports_udp = true;
    description->rules = rules.toStdString();
    const AppInfo info = make_app_info(description, *datacenters);
    std::optional<AppRules> parsed = parse_app_rules(id, rules, datacenters, groups);
    auto app = std::make_unique<App>(info, datacenters, std::move(parsed), nullptr);
    app->switch_to_static_fs(1);
    if (enabled) {
        app->enable();
    }
    return app;
}

std::shared_ptr<Datacenters> test_datacenters() {
    auto datacenters = std::make_shared<Datacenters>();
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = 5;
    datacenter->lowest_address = 0x1E000000;
    datacenter->highest_address = 0x1E0000FF;
    datacenter->subnets.push_back({0xFFFFFF00, 0x1E000000});
    (*datacenters)[5] = datacenter;
    return datacenters;
}

std::shared_ptr<IpGroupMap> test_groups() {
    auto groups = std::make_shared<IpGroupMap>();
    auto group = std::make_shared<libmorvane::IpGroup>();
    group->id = 7;
    group->subnets.push_back({0xFFFFFF00, 0x28000000});
    (*groups)[7] = group;
    return groups;
}

}  // namespace worker_testing

void WinpkFilterThreadTestPeer::file_app(WinpkFilterThread& worker, App* app) {
    for (const std::wstring& name : app->file_names()) {
        worker.add_app_file_name(app, name);
    }
    std::sort(worker.app_file_patterns.begin(), worker.app_file_patterns.end(),
              [](const auto& a, const auto& b) { return a.pattern < b.pattern; });
}

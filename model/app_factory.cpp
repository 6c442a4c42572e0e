#include "model/app_factory.h"

#include <exception>

#include "core/log.h"
#include "model/apps_registry.h"
#include "model/overwatch.h"

namespace {

constexpr std::int32_t OverwatchId = 33;
constexpr std::int32_t Overwatch2Ids[] = {790, 1217};

}  // namespace

AppRulesTable build_app_rules_table(const InitialData& data) {
    AppRulesTable table;
    for (const auto& info : data.apps) {
        auto& entry = table[info.id];
        if (info.rules.isEmpty()) {
            continue;
        }
        try {
            entry.rules = parse_app_rules(info.id, info.rules, data.datacenters, data.ip_groups);
        } catch (const std::exception& e) {
            logError("Error parsing app #{} rules: {}", info.id, e.what());
            entry.parse_failed = true;
        }
    }
    return table;
}

AppFactory::AppFactory(std::shared_ptr<Datacenters> datacenters, AppRulesTable rules)
    : datacenters_(std::move(datacenters)), rules_(std::move(rules)) {}

App* AppFactory::make_app(const AppInfo& info, AppsRegistry* parent) {
    const auto it = rules_.find(info.id);
    if (it == rules_.end() || it->second.parse_failed) {
        return nullptr;
    }
    std::optional<AppRules> rules = std::move(it->second.rules);
    it->second.rules.reset();
    if (info.id == OverwatchId) {
        return new Overwatch(info, datacenters_, std::move(rules), parent);
    }
    for (const auto id : Overwatch2Ids) {
        if (info.id == id) {
            return new Overwatch2(info, datacenters_, std::move(rules), parent);
        }
    }
    return new App(info, datacenters_, std::move(rules), parent);
}

void AppFactory::set_rules(std::int32_t id, AppRules rules) {
    auto& entry = rules_[id];
    entry.rules = std::move(rules);
    entry.parse_failed = false;
}

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "model/app_info.h"
#include "model/app_rules.h"
#include "model/initial_data.h"

class App;
class AppsRegistry;

// The parsed rules of one application id.
struct AppRulesEntry {
    std::optional<AppRules> rules;  // empty without rule text, or once handed out
    bool parse_failed = false;
};
using AppRulesTable = std::unordered_map<std::int32_t, AppRulesEntry>;

// Parses the rule text of every application of the initial data (a thread-pool task);
// a text that does not parse is logged and marks its entry as failed.
AppRulesTable build_app_rules_table(const InitialData& data);

// Makes the App object of each application description: the class by the id, the
// rules parsed for the id (handed out once) and the shared datacenter map.
class AppFactory {
public:
    AppFactory(std::shared_ptr<Datacenters> datacenters, AppRulesTable rules);

    // Null for an id without an entry and for one whose rules failed to parse.
    App* make_app(const AppInfo& info, AppsRegistry* parent);
    // Puts rules under an id for the next make_app of that id.
    void set_rules(std::int32_t id, AppRules rules);

private:
    std::shared_ptr<Datacenters> datacenters_;
    AppRulesTable rules_;
};

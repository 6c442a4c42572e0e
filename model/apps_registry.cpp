/*
 * Builds the applications of a signed-in user and keeps them, with their community servers, for
 * lookup by id. load_apps works in a fixed order: table, applications, tool applications,
 * community servers, preferences. Later steps work on the entries that earlier ones put into
 * apps_, so the preferences come last and reach the tools as well. Afterwards the same maps take
 * in scan results, and the applications collected in asia_apps_ can be moved to Oceania.
 */
#include "model/apps_registry.h"

#include <array>
#include <exception>

#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/app_factory.h"
#include "model/model_host.h"
#include "model/network_map.h"

namespace {

// The rule text of a tool application: this, then its executable, then "; }".
constexpr char ToolRulePrefix[] =
    "// tools take one final server\n"
    "default { tcp_connection_routes: 1 tcp; udp_connection_routes: 1 udp; }\n"
    "proxify { file: ";
// The terminating zero is not counted. For curl.exe the finished text has 119 + 8 + 3 = 130
// characters and ends in "proxify { file: curl.exe; }".
static_assert(sizeof(ToolRulePrefix) - 1 == 119);

struct ToolApp {
    const char* name;
    const char* executable;
};
// The size is written out, so removing a row means lowering it: a row left unfilled would hold
// null pointers, and add_tool_apps turns both members into std::string, which must not be built
// from null.
constexpr std::array<ToolApp, 6> ToolApps = {{
    {"iperf", "iperf.exe"},
    {"iperf3", "iperf3.exe"},
    {"curl", "curl.exe"},
    {"dig", "dig.exe"},
    {"UDPping", "udpping.exe"},
    {"Morvane rpm", "morvane-rpm.exe"},
}};

ModelHost* host() {
    return modelHost();
}

}  // namespace

AppsRegistry::AppsRegistry(QObject* parent)
    : QObject(parent), network_map_(host() ? host()->network_map() : nullptr) {}

void AppsRegistry::load_apps(AppFactory& factory, const InitialData& data,
                             const AppLocalSettingsMap& settings) {
    logDebug("[AppsRegistry] Loading applications...");
    DiskStorage* storage = host() ? host()->storage() : nullptr;
    // With no host there is no storage either and the method ends below, which is why host() is
    // used unchecked after this point.
    const QString error =
        storage ? apps_table::prepare(*storage) : QStringLiteral("no settings store is open");
    if (!error.isEmpty()) {
        emit error_occurred(QStringLiteral("Cannot create database scheme: ") + error);
        return;
    }
    for (const auto& info : data.apps) {
        // Applications built before an interruption stay in apps_, but without tools, community
        // servers, preferences or handlers that store their changes.
        if (host()->is_closing()) {
            logDebug("[AppsRegistry] Loading apps interrupted");
            return;
        }
        if (App* app = factory.make_app(info, this)) {
            apps_[info.id] = app;
            // The first exact match keeps this role; its id is lent to the tool applications.
            if (!reference_app_ && app->name() == QLatin1String("Chrome")) {
                reference_app_ = app;
            }
            continue;
        }
        const QString text =
            QStringLiteral("Cannot construct application #%1 (%2)").arg(info.id).arg(info.name);
        logError(text.toStdString());
        host()->show_error(tr("Apps registry error"), text);
    }
    add_tool_apps(factory);
    logDebug("[AppsRegistry] Done loading applications");
    load_community_servers(data);
    restore_preferences(settings);
}

void AppsRegistry::add_tool_apps(AppFactory& factory) {
    const std::string wanted = host()->proxify_tools();
    if (wanted.empty()) {
        return;
    }
    std::shared_ptr<const FinalServer> fs;
    if (network_map_) {
        const QString name = QString::fromStdString(wanted);
        // The setting holds a name and not an id, hence the search; of several servers with the
        // same name, the first in the map's order is taken.
        for (const auto& [id, server] : network_map_->finalServers()) {
            if (server->name == name) {
                fs = server;
                break;
            }
        }
    }
    if (!fs) {
        logWarning("Could not find FS: " + wanted);
        return;
    }
    if (!reference_app_) {
        logWarning("Could not add tool applications: no application \"Chrome\" to take the id of");
        return;
    }
    for (const auto& tool : ToolApps) {
        add_tool_app(factory, tool.name, tool.executable, fs->id);
    }
}

void AppsRegistry::add_tool_app(AppFactory& factory, const std::string& name, const std::string& executable,
                                libmorvane::FinalServerID fs) {
    if (!reference_app_) {
        return;
    }
    AppInfo info;
    info.id = reference_app_->id();
    info.name = QString::fromStdString(name);
    info.rules =
        QString::fromLatin1(ToolRulePrefix) + QString::fromStdString(executable) + QStringLiteral("; }");
    info.allowed_fs = {fs};
    // The rules of the reference application's id were handed out already; the tool brings its own.
    try {
        // A tool's rules are parsed without datacenters or IP groups. A parse error leaves out
        // this tool only; the loop in add_tool_apps goes on with the next.
        factory.set_rules(info.id, parse_app_rules(info.id, info.rules, nullptr, nullptr));
    } catch (const std::exception& e) {
        logError("Error parsing app #{} rules: {}", info.id, e.what());
        return;
    }
    if (App* app = factory.make_app(info, this)) {
        // During load_apps the handlers of connect_app are not attached yet, so these two calls
        // store nothing through them.
        app->switch_to_static_fs(fs);
        app->enable();
        // The tool is built with the reference application's id, so using that id as the key would
        // replace the reference application in the map. The counter moves only for a tool that was
        // built: if the first one fails, the second gets 10000.
        apps_[next_tool_key_++] = app;
    }
}

void AppsRegistry::restore_preferences(const AppLocalSettingsMap& settings) {
    DiskStorage* storage = host()->storage();
    const bool migration_done = storage->state.oceania_migration_done.read().toBool();
    asia_apps_.clear();
    for (const auto& [key, app] : apps_) {
        const auto stored = settings.find(app->id());
        // Settings are looked up by the application's id and not by its map key, since the two
        // differ for tools. Without a stored entry the defaults of AppLocalSettings apply.
        apply_preferences(app, stored == settings.end() ? AppLocalSettings() : stored->second);
        connect_app(app);
        const auto selection = app->fs_selection();
        if (!migration_done && selection.automatic && selection.continent == libmorvane::continent::asia) {
            // The list is empty only at the first match, so the signal goes out once however many
            // applications follow.
            if (asia_apps_.empty()) {
                emit app_asia_automatic_fs_continent();
            }
            asia_apps_.push_back(app->id());
        }
    }
    // This records that the check has run, even when it found nothing; if the write fails, the
    // next load checks again.
    if (!migration_done && !storage->state.oceania_migration_done.write(true)) {
        logError("[AppsRegistry] Cannot store that the Oceania migration check has run");
    }
}

void AppsRegistry::load_community_servers(const InitialData& data) {
    if (data.community_servers.empty()) {
        return;
    }
    logDebug("[AppsRegistry] Loading community servers...");
    for (const auto& description : data.community_servers) {
        // The first server with an id wins. The test comes before add_community_server, so a
        // duplicate never reaches an application.
        if (community_servers_.contains(description->id)) {
            logWarning("[AppsRegistry] Ignoring duplicate community server #{}", description->id);
            continue;
        }
        App* app = find_app(description->app_id);
        if (!app) {
            logWarning("[AppsRegistry] Ignoring community server #{} due to unknown app #{}", description->id,
                       description->app_id);
            continue;
        }
        logDebug("[AppsRegistry] Loading community server: #{} ({}) - app {} ({})", description->id,
                 description->name, description->app_id, app->name().toStdString());
        std::shared_ptr<AppRules> rules;
        try {
            rules = std::make_shared<AppRules>(parse_app_rules(description->app_id,
                                                               QString::fromStdString(description->rules),
                                                               data.datacenters, data.ip_groups));
        } catch (const std::exception& e) {
            logError("[AppsRegistry] Invalid community server {} rules: {}", description->id, e.what());
            continue;
        }
        auto server = std::make_shared<CommunityServer>(*description);
        server->rules = rules;
        app->add_community_server(server, *rules, data.datacenters);
        // The application got its pointer above, before the move. Reading server->id in the same
        // call works because std::move only casts and the object itself lives on in the map.
        community_servers_.emplace(server->id, std::move(server));
    }
    logDebug("[AppsRegistry] Loading community servers done");
}

// The search goes by map key: the reference application's id gives that application, not a tool
// that was built with the same id.
App* AppsRegistry::find_app(int id) const {
    const auto it = apps_.find(id);
    return it == apps_.end() ? nullptr : it->second;
}

std::shared_ptr<CommunityServer> AppsRegistry::find_community_server(libmorvane::CommunityServerID id) const {
    const auto it = community_servers_.find(id);
    return it == community_servers_.end() ? nullptr : it->second;
}

std::vector<QPointer<App>> AppsRegistry::set_discovered_apps(
    const std::vector<scanner_helper::DiscoveredApp>& discovered) {
    // Old records are cleared first, so an application missing from the new scan does not keep its
    // previous one.
    for (const auto& [key, app] : apps_) {
        app->discovery_info.reset();
    }
    std::vector<QPointer<App>> result;
    result.reserve(discovered.size());
    for (const auto& record : discovered) {
        // Unknown ids are skipped, so the result can be shorter than the input. A repeated id
        // leaves the last record in place and lists the application twice.
        if (App* app = find_app(record.id)) {
            app->discovery_info = record;
            result.emplace_back(app);
        }
    }
    return result;
}

void AppsRegistry::migrate_asia_to_oceania() {
    if (asia_apps_.empty()) {
        return;
    }
    logInfo("[AppsRegistry] Migrating semi-auto apps from Asia to Oceania");
    bool any_enabled = false;
    for (const auto id : asia_apps_) {
        App* app = find_app(id);
        if (!app) {
            continue;
        }
        logInfo("[AppsRegistry] Migrating App #{} ({}) from Asia to Oceania", id, app->name().toStdString());
        any_enabled = app->is_enabled() || any_enabled;
        app->switch_to_dynamic_fs_continent(libmorvane::continent::oceania);
    }
    if (any_enabled && host()) {
        host()->schedule_ping_for_explicit_optimization(0, {}, 1);
    }
    // Emptied so that a second call does nothing.
    asia_apps_.clear();
}

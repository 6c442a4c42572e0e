#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/app.h"
#include "model/apps_table.h"
#include "model/community_server.h"
#include "model/discovered_app.h"
#include "model/initial_data.h"

class AppFactory;
class NetworkMap;

// Every supported application while a user is signed in, built once after sign-in,
// with their community servers and their stored settings in the table "apps". The
// applications are QObject children of the registry. GUI thread, except
// load_local_settings, save_app_property and reset_app, which lock for themselves.
class AppsRegistry : public QObject {
    Q_OBJECT
public:
    // The map key of the first tool application.
    static constexpr int FirstToolKey = 10000;

    explicit AppsRegistry(QObject* parent);

    // Builds the applications, their community servers and their stored preferences.
    void load_apps(AppFactory& factory, const InitialData& data, const AppLocalSettingsMap& settings);
    void add_tool_app(AppFactory& factory, const std::string& name, const std::string& executable,
                      libmorvane::FinalServerID fs);
    void load_community_servers(const InitialData& data);

    App* find_app(int id) const;
    std::shared_ptr<CommunityServer> find_community_server(libmorvane::CommunityServerID id) const;
    const std::unordered_map<libmorvane::CommunityServerID, std::shared_ptr<CommunityServer>>&
    community_servers() const {
        return community_servers_;
    }
    const std::unordered_map<int, App*>& apps() const { return apps_; }
    // Applications found in automatic selection in Asia, waiting for the migration.
    const std::vector<std::int32_t>& asia_app_ids() const { return asia_apps_; }

    std::vector<QPointer<App>> set_discovered_apps(
        const std::vector<scanner_helper::DiscoveredApp>& discovered);
    void migrate_asia_to_oceania();

    // The table "apps" (apps_table.h) through the settings store of the model host.
    void save_app_property(int app_id, const char* key, const QVariant& value);
    void reset_app(int app_id);
    static AppLocalSettingsMap load_local_settings();
    // Stores each later change of the application's settings.
    void connect_app(App* app);
    // Gives the application back what the user chose in earlier runs (app_preferences.cpp).
    bool apply_preferences(App* app, const AppLocalSettings& stored);
    // At logout: the ended session's network map, and through it its relay client, is not kept from here.
    void release_network_map() { network_map_.reset(); }

signals:
    void error_occurred(QString text);
    void app_region_not_found(App* app, std::string fs_name, std::string fs_country_code);
    void app_community_server_not_found(App* app, std::string cs_name);
    void app_asia_automatic_fs_continent();

private:
    void add_tool_apps(AppFactory& factory);
    void restore_preferences(const AppLocalSettingsMap& settings);
    std::shared_ptr<const FinalServer> find_static_fs(App* app, const AppLocalSettings& stored);
    void apply_route_counts(App* app, const AppLocalSettings& stored);

    std::shared_ptr<NetworkMap> network_map_;
    std::unordered_map<int, App*> apps_;
    std::unordered_map<libmorvane::CommunityServerID, std::shared_ptr<CommunityServer>> community_servers_;
    App* reference_app_ = nullptr;
    int next_tool_key_ = FirstToolKey;
    std::vector<std::int32_t> asia_apps_;
};

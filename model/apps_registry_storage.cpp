// The registry's side of the table "apps": storing each change an application reports.
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/apps_registry.h"
#include "model/continents.h"
#include "model/model_host.h"
#include "model/network_map.h"

namespace {

// The store is asked for on each call and not kept. When it is null, save_app_property and
// reset_app log an error and drop the request, and load_local_settings returns an empty map.
DiskStorage* host_storage() {
    auto* host = modelHost();
    return host ? host->storage() : nullptr;
}

}  // namespace

void AppsRegistry::save_app_property(int app_id, const char* key, const QVariant& value) {
    if (DiskStorage* storage = host_storage()) {
        apps_table::save(*storage, app_id, QString::fromLatin1(key), value);
    } else {
        logError(std::string("Cannot save application property ") + key + ": no settings store is open");
    }
}

void AppsRegistry::reset_app(int app_id) {
    if (DiskStorage* storage = host_storage()) {
        apps_table::remove_app(*storage, app_id);
    } else {
        logError("Cannot reset application: no settings store is open");
    }
}

// Being static, this needs no registry, so the settings can be read before load_apps, which takes
// them as a parameter. An empty map there gives each application the defaults.
AppLocalSettingsMap AppsRegistry::load_local_settings() {
    DiskStorage* storage = host_storage();
    return storage ? apps_table::load(*storage) : AppLocalSettingsMap();
}

// Call this once per application and after apply_preferences: a second call would attach a second
// set of handlers, and an earlier one could write the restored values back to the table. The
// registry is the context object, so the connections end with it.
void AppsRegistry::connect_app(App* app) {
    const int id = app->id();
    // One handler per signal: it stores the signal's value under a fixed key.
    const auto store = [this, id](const char* key) {
        // The handler outlives this call, so it copies the id and the key pointer; the pointer
        // stays valid because each key is a string literal. With store("overlay"), a signal value
        // of true becomes save_app_property(id, "overlay", true).
        return [this, id, key](auto value) { save_app_property(id, key, QVariant::fromValue(value)); };
    };
    // Two signals share one key with opposite constants, so the later one overwrites the value of
    // the earlier.
    connect(app, &App::enabled, this, [this, id] { save_app_property(id, "enabled", true); });
    connect(app, &App::disabled, this, [this, id] { save_app_property(id, "enabled", false); });
    connect(app, &App::tcp_routes_for_tcp_connection_changed, this, store("tcp_connection__tcp_routes"));
    connect(app, &App::udp_routes_for_tcp_connection_changed, this, store("tcp_connection__udp_routes"));
    connect(app, &App::tcp_routes_for_udp_connection_changed, this, store("udp_connection__tcp_routes"));
    connect(app, &App::udp_routes_for_udp_connection_changed, this, store("udp_connection__udp_routes"));
    connect(app, &App::icmp_bridges_number_changed, this, store("icmp_bridges"));
    connect(app, &App::prefer_local_bridges_changed, this, store("prefer_local_bridges"));
    connect(app, &App::prefer_ipv6_routes_changed, this, store("prefer_ipv6_routes"));
    connect(app, &App::proxify_launcher_changed, this, store("proxify_launcher"));
    connect(app, &App::switched_to_static_fs, this, [this, id](libmorvane::FinalServerID fs) {
        // The flag is written even if the server is not found or the map was released; the four
        // rows that describe the server then keep their former values.
        save_app_property(id, "automatic_fs", false);
        const auto server = network_map_ ? network_map_->findFinalServer(fs) : nullptr;
        if (server) {
            save_app_property(id, "fs_group", QString::fromStdString(server->group));
            save_app_property(id, "fs_alias", QString::fromStdString(server->alias));
            save_app_property(id, "fs_name", server->name);
            save_app_property(id, "fs_country", QString::fromStdString(server->country_code));
        }
    });
    connect(app, &App::switched_to_dynamic_fs_continent, this, [this, id](MORVANE_CONTINENT continent) {
        save_app_property(id, "automatic_fs", true);
        save_app_property(id, "automatic_fs_continent", QString::fromStdString(continent_to_code(continent)));
    });
    connect(app, &App::switched_to_dynamic_fs_region, this, [this, id](const Region& region) {
        save_app_property(id, "automatic_fs", true);
        // A region without an id is stored as 0, the same value that a missing row gives on load.
        save_app_property(id, "automatic_fs_region_id", static_cast<unsigned>(region.id.value_or(0)));
        save_app_property(id, "automatic_fs_region_name", region.name);
    });
    connect(app, &App::changed_community_server, this,
            [this, id](libmorvane::CommunityServerID cs_id, const std::string& cs_name) {
                save_app_property(id, "community_server_id", static_cast<unsigned>(cs_id));
                save_app_property(id, "community_server_name", QString::fromStdString(cs_name));
            });
    connect(app, &App::enable_overlay_changed, this, store("overlay"));
    // A change reported after this signal inserts a new row for its property.
    connect(app, &App::reset_done, this, [this, id] { reset_app(id); });
}

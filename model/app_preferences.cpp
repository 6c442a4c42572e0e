// Restoring an application's stored preferences. A stored choice that cannot be
// honoured any more falls back (no selection, the rules' counts, disabled) and is
// reported through the registry's signals.
#include <algorithm>

#include "core/log.h"
#include "model/apps_registry.h"
#include "model/continents.h"
#include "model/network_map.h"

namespace {

// The own protocol's count into 1..4, then the other one so that both together stay at most 4.
void bring_into_range(int& own, int& other) {
    own = std::clamp(own, 1, 4);
    if (own + other > 4) {
        other = 4 - own;
    }
}

// The stored counts of one kind of connection; both 0 means nothing was stored.
void restore_counts(App& app, bool tcp_connection, int tcp, int udp) {
    if (tcp == 0 && udp == 0) {
        return;
    }
    if (tcp_connection) {
        bring_into_range(tcp, udp);
    } else {
        bring_into_range(udp, tcp);
    }
    const bool accepted =
        tcp_connection ? app.set_tcp_connection_routes(tcp, udp) : app.set_udp_connection_routes(tcp, udp);
    if (!accepted) {
        logError("[App #{}] Bad {}-connection routes number in user preferences ({}+{}), use default",
                 app.id(), (tcp_connection ? "TCP" : "UDP"), tcp, udp);
    }
}

}  // namespace

bool AppsRegistry::apply_preferences(App* app, const AppLocalSettings& stored) {
    app->set_enable_overlay(stored.overlay);
    app->set_prefer_local_bridges(stored.prefer_local_bridges);
    app->set_prefer_ipv6_routes(stored.prefer_ipv6_routes);
    app->set_proxify_launcher(stored.proxify_launcher);
    for (const auto& [name, value] : stored.other_properties) {
        app->setProperty(name.toUtf8().constData(), value);
        emit app->new_property_from_disk_created(name, value);
    }
    if (app->allowed_fs().empty()) {
        return true;
    }

    if (stored.community_server_id > 0) {
        if (!app->set_community_server(stored.community_server_id)) {
            if (!stored.community_server_name.empty()) {
                emit app_community_server_not_found(app, stored.community_server_name);
            }
            app->reset_routing();
        }
    } else if (stored.automatic_fs) {
        if (app->region_selection_available()) {
            if (!app->set_region(stored.automatic_fs_region_id) && !stored.automatic_fs_region_name.empty()) {
                emit app_region_not_found(app, stored.automatic_fs_region_name, std::string());
            }
        } else {
            MORVANE_CONTINENT continent = 0;
            if (!stored.automatic_fs_continent.empty()) {
                continent = continent_from_code(stored.automatic_fs_continent);
                if (continent != 0) {
                    logDebug("[App #{}] Use automatic FS continent {}", app->id(),
                             stored.automatic_fs_continent);
                } else {
                    logError("[App #{}] Cannot parse FS continent alias \"{}\"", app->id(),
                             stored.automatic_fs_continent);
                }
            }
            app->switch_to_dynamic_fs_continent(continent);
        }
    } else if (const auto server = find_static_fs(app, stored)) {
        app->switch_to_static_fs(server->id);
    } else {
        app->reset_routing();
    }

    if (app->routes_configurable()) {
        apply_route_counts(app, stored);
    }
    if (stored.enabled) {
        if (app->has_fs_selection()) {
            app->enable();
        }
        logDebug("App is enabled: {} ({})", app->name().toStdString(), app->id());
    }
    return true;
}

std::shared_ptr<const FinalServer> AppsRegistry::find_static_fs(App* app, const AppLocalSettings& stored) {
    std::shared_ptr<const FinalServer> found;
    const auto& allowed = app->allowed_fs();
    if (!stored.fs_group.empty()) {
        for (const auto fs : allowed) {
            const auto server = network_map_ ? network_map_->findFinalServer(fs) : nullptr;
            if (server && server->group == stored.fs_group) {
                found = server;
                break;
            }
        }
        if (!found) {
            logWarning("No FS-group \"{}\" for app #{}", stored.fs_group, app->id());
        }
    }
    if (!found && !stored.fs_alias.empty()) {
        found = network_map_ ? network_map_->findFinalServerByName(stored.fs_alias) : nullptr;
        if (!found) {
            logWarning("No FS \"{}\" for app #{}", stored.fs_alias, app->id());
        }
    }
    if (!stored.enabled) {
        return found;
    }
    // An application that was enabled must not end up on a server it may not use.
    if (found && std::find(allowed.begin(), allowed.end(), found->id) == allowed.end()) {
        emit app_region_not_found(app, found->name.toStdString(), found->country_code);
        return nullptr;
    }
    if (!found && !stored.fs_name.empty() && !stored.fs_country.empty()) {
        emit app_region_not_found(app, stored.fs_name, stored.fs_country);
    }
    return found;
}

void AppsRegistry::apply_route_counts(App* app, const AppLocalSettings& stored) {
    restore_counts(*app, true, stored.tcp_connection__tcp_routes, stored.tcp_connection__udp_routes);
    restore_counts(*app, false, stored.udp_connection__tcp_routes, stored.udp_connection__udp_routes);
}

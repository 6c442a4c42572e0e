/*
 * Ties each setting object of a store to its place in the database. The macro takes a group, a
 * table, a member and a type and builds one entry from them; for instance the line for email gives
 * the address of storage.user.email, the table "user_text", the key "email" and SqliteType::Text.
 * DiskStorage::open walks the list from top to bottom, creating the tables that do not exist yet
 * and attaching the settings. The entries point into the store and own no setting, so they must
 * not outlive it.
 */
#include "core/settings/settings_catalogue.h"

#include "core/settings/disk_storage.h"

// A setting's key is the name of its member, so one spelling gives both.
#define MORVANE_SETTING(group, table, key, type)                                          \
    CatalogueEntry {                                                                      \
        &storage.group.key, QStringLiteral(table), QStringLiteral(#key), SqliteType::type \
    }

// A new setting needs both a member in its group and a line here: without the line it stays
// detached, and its read() and write() throw std::logic_error. Renaming a member changes the key
// with it, so the row written under the old name is no longer found and the setting reads as its
// default again. A changed table name has the same effect, since open() then creates an empty
// table and accepts it. Table names go unquoted into the CREATE statement, so each must be a plain
// SQL identifier. Building the list runs no SQL and changes nothing in the store.
std::vector<CatalogueEntry> settingsCatalogue(DiskStorage& storage) {
    // Table and key together name a row, so a key may repeat only across tables: is_enabled stands
    // in tunnel_kick_integer and in traffic_shaper__integer as two values, but two equal keys in
    // one table would overwrite each other. On a fresh file the first line of a table fixes its
    // column type, and the types on its later lines have no effect. The two flags in state__text
    // show the result: true is bound as the integer 1, the TEXT column keeps it as "1", and after
    // a restart read() gives that text, whose toBool() is true, while "0" gives false.
    return {
        MORVANE_SETTING(user, "user_text", email, Text),
        MORVANE_SETTING(user, "user_blob", auth_token_enc2, Blob),
        MORVANE_SETTING(user, "user_text", jwt_token, Text),
        MORVANE_SETTING(user, "user_text", language, Text),

        MORVANE_SETTING(general, "general__integer", window_size, Integer),
        MORVANE_SETTING(general, "general__integer", autostart_default_applied, Integer),
        MORVANE_SETTING(general, "general__integer", activate_when_start, Integer),
        MORVANE_SETTING(general, "general__integer", minimize_on_close, Integer),
        MORVANE_SETTING(general, "general__integer", display_notifications, Integer),
        MORVANE_SETTING(general, "general__integer", server_unavailable_alerts, Integer),
        MORVANE_SETTING(general, "general__integer", enable_high_dpi, Integer),
        MORVANE_SETTING(general, "general__integer", quick_keys, Integer),
        MORVANE_SETTING(general, "general__integer", new_feature_id, Integer),

        MORVANE_SETTING(routes, "routes__text", upper_ping_protocols, Text),
        MORVANE_SETTING(routes, "routes__text", lower_ping_protocols, Text),
        MORVANE_SETTING(routes, "routes__integer", optimization_accuracy, Integer),
        MORVANE_SETTING(routes, "routes__integer", smart_optimization2, Integer),
        MORVANE_SETTING(routes, "routes__integer", realtime_optimization, Integer),
        MORVANE_SETTING(routes, "routes__integer", high_qos, Integer),
        MORVANE_SETTING(routes, "routes__integer", dual_bridge, Integer),
        MORVANE_SETTING(routes, "routes__integer", high_udp_ports, Integer),

        MORVANE_SETTING(tunnel_kick, "tunnel_kick_integer", is_enabled, Integer),
        MORVANE_SETTING(tunnel_kick, "tunnel_kick_integer", key_code, Integer),
        MORVANE_SETTING(tunnel_kick, "tunnel_kick_integer", modifiers, Integer),

        MORVANE_SETTING(fps_boost, "fps_boost__integer", prioritize_games, Integer),
        MORVANE_SETTING(fps_boost, "fps_boost__integer", deprioritize_system, Integer),
        MORVANE_SETTING(fps_boost, "fps_boost__integer", user_asked_to_disabled_eee, Integer),
        MORVANE_SETTING(fps_boost, "fps_boost__integer", input_lag_reducer, Integer),
        MORVANE_SETTING(fps_boost, "fps_boost__integer", new_feature_id, Integer),

        MORVANE_SETTING(packet_redirection, "packet_redirection__text", method2, Text),

        // state__text exists before the two booleans that share it are attached,
        // so its TEXT column decides how they are stored.
        MORVANE_SETTING(state, "state__text", recent_apps, Text),
        MORVANE_SETTING(state, "state__text", on_boarding, Text),
        MORVANE_SETTING(state, "skip_diagnostics_onboarding__integer", skip_diagnostics_onboarding, Integer),
        MORVANE_SETTING(state, "state__integer", start_count, Integer),
        MORVANE_SETTING(state, "state__integer", beta_survey_shown, Integer),
        MORVANE_SETTING(state, "state__text", last_session_data, Text),
        MORVANE_SETTING(state, "state__text", total_connections_json, Text),
        MORVANE_SETTING(state, "state__text", last_connection_started_events, Text),
        MORVANE_SETTING(state, "state__integer", scanner_modal_shown_flag, Integer),
        MORVANE_SETTING(state, "state__text", seen_user_message_ids, Text),
        MORVANE_SETTING(state, "state__integer", general_onboarding_state, Integer),
        MORVANE_SETTING(state, "state__integer", general_onboarding_create_account_clicked, Integer),
        MORVANE_SETTING(state, "state__text", general_onboarding_survey, Text),
        MORVANE_SETTING(state, "state__text", dont_show_csat, Integer),
        MORVANE_SETTING(state, "state__text", ignore_ipv4_offline, Integer),
        MORVANE_SETTING(state, "state__text", remote_banners, Text),
        MORVANE_SETTING(state, "state__integer", oceania_migration_done, Integer),

        MORVANE_SETTING(traffic_shaper, "traffic_shaper__integer", is_enabled, Integer),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__integer", is_allowed_enable_temporary, Integer),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__integer", upstream_limit, Integer),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__integer", downstream_limit, Integer),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__text", rules, Text),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__integer", limits_tstamp, Integer),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__integer", limits_from_speedtest, Integer),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__integer", ul_bandwidth, Integer),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__integer", dl_bandwidth, Integer),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__integer", new_feature_id, Integer),
        MORVANE_SETTING(traffic_shaper, "traffic_shaper__text", exceptions, Text),

        MORVANE_SETTING(ram_optimizer, "ram_optimizer__text", exceptions_json, Text),

        MORVANE_SETTING(dns_optimizer, "dns_optimizer__text", sys_primary_dns, Text),
        MORVANE_SETTING(dns_optimizer, "dns_optimizer__text", sys_secondary_dns, Text),
        MORVANE_SETTING(dns_optimizer, "dns_optimizer__text", adapters_before, Text),

        MORVANE_SETTING(replication, "replication__integer", is_enabled, Integer),
        MORVANE_SETTING(replication, "replication__text", mac_addrs, Text),

        MORVANE_SETTING(sys_monitor, "sys_monitor__integer", is_enabled, Integer),

        MORVANE_SETTING(internet_diagnostic, "internet_diagnostic__text", custom_servers, Text),
        MORVANE_SETTING(internet_diagnostic, "internet_diagnostic__text", aws_endpoint2, Text),
        MORVANE_SETTING(internet_diagnostic, "internet_diagnostic__text", games_ping, Text),
        MORVANE_SETTING(internet_diagnostic, "internet_diagnostic__text", scanner_result, Text),

        MORVANE_SETTING(isp_contract, "isp_contract__text", name, Text),

        MORVANE_SETTING(community_servers, "community_servers__text", favorite, Text),
    };
}

#undef MORVANE_SETTING

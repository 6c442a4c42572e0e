#pragma once

#include <QString>
#include <vector>

#include "core/settings/setting.h"

class DiskStorage;

// The setting groups of the store. Each member is named after its key; the
// defaults are those of a fresh database. Booleans are INTEGER 0 or 1.
namespace settings_group {

struct User {
    Setting email;            // read with the cache off
    Setting auth_token_enc2;  // protected bytes; read with the cache off
    Setting jwt_token;        // protected, as Base64 text; read with the cache off
    Setting language;         // interface language code, through DiskStorage::language
};

struct General {
    Setting window_size{-1};
    Setting autostart_default_applied{false};
    Setting activate_when_start{true};
    Setting minimize_on_close{true};
    Setting display_notifications{false};
    Setting server_unavailable_alerts{true};
    Setting enable_high_dpi{false};
    Setting quick_keys{false};
    Setting new_feature_id{0};
};

struct Routes {
    Setting upper_ping_protocols;
    Setting lower_ping_protocols;
    Setting optimization_accuracy{100};
    Setting smart_optimization2{true};
    Setting realtime_optimization{false};
    Setting high_qos{true};
    Setting dual_bridge{true};
    Setting high_udp_ports{true};
};

struct TunnelKick {
    Setting is_enabled{false};
    Setting key_code{0x06000051};   // Ctrl+Shift+Q, modifier bits included
    Setting modifiers{0x06000000};  // Ctrl+Shift
};

struct FpsBoost {
    Setting prioritize_games{false};
    Setting deprioritize_system{false};
    Setting user_asked_to_disabled_eee{false};
    Setting input_lag_reducer{false};
    Setting new_feature_id{0};
};

struct TrafficShaper {
    Setting is_enabled{false};
    Setting is_allowed_enable_temporary{false};
    Setting upstream_limit{0};
    Setting downstream_limit{0};
    Setting rules;
    Setting limits_tstamp{0};
    Setting limits_from_speedtest{false};
    Setting ul_bandwidth{0};
    Setting dl_bandwidth{0};
    Setting new_feature_id{0};
    Setting exceptions;  // the executables whose traffic is never limited, as JSON
};

struct RamOptimizer {
    Setting exceptions_json;
};

struct DnsOptimizer {
    Setting sys_primary_dns;
    Setting sys_secondary_dns;
    // Each active adapter's DNS settings before the optimiser first changed them, as JSON by GUID.
    Setting adapters_before;
};

struct Replication {
    Setting is_enabled{false};
    Setting mac_addrs;
};

struct SysMonitor {
    Setting is_enabled{false};
};

struct InternetDiagnostic {
    Setting custom_servers;
    Setting aws_endpoint2;
    Setting games_ping;
    Setting scanner_result;
};

struct PacketRedirection {
    Setting method2{QStringLiteral("auto")};
};

struct State {
    Setting recent_apps;
    Setting on_boarding;
    Setting skip_diagnostics_onboarding{false};
    Setting start_count{0};
    Setting beta_survey_shown{false};
    Setting last_session_data;
    Setting total_connections_json;
    Setting last_connection_started_events{0};
    Setting scanner_modal_shown_flag{false};
    Setting seen_user_message_ids;
    Setting general_onboarding_state{0};
    Setting general_onboarding_create_account_clicked{false};
    Setting general_onboarding_survey;
    // Booleans that older databases keep in the TEXT table, so they read back as "1" or "0".
    Setting dont_show_csat{false};
    Setting ignore_ipv4_offline{false};
    Setting remote_banners{QString()};
    Setting oceania_migration_done{false};
};

struct IspContract {
    Setting name{QString()};
};

struct CommunityServers {
    Setting favorite;
};

}  // namespace settings_group

// Where one setting lives in the database.
struct CatalogueEntry {
    Setting* setting;
    QString table;
    QString key;
    SqliteType type;
};

// Every setting of the store with its table, key and type, in the order the
// store attaches them. The table names are the database's format.
std::vector<CatalogueEntry> settingsCatalogue(DiskStorage& storage);

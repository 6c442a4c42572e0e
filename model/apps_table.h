#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class DiskStorage;

// One application's settings as stored in the table "apps", with the defaults of
// a property that has no row.
struct AppLocalSettings {
    bool enabled = false;
    bool prefer_local_bridges = false;
    bool prefer_ipv6_routes = false;
    bool proxify_launcher = false;
    bool overlay = false;
    std::int32_t tcp_connection__tcp_routes = 0;
    std::int32_t tcp_connection__udp_routes = 0;
    std::int32_t udp_connection__tcp_routes = 0;
    std::int32_t udp_connection__udp_routes = 0;
    std::int32_t automatic_fs_region_id = 0;
    std::int32_t community_server_id = 0;
    std::string community_server_name;
    std::string fs_group;
    std::string fs_alias;
    std::string fs_name;
    std::string fs_country;
    bool automatic_fs = false;
    std::string automatic_fs_continent;
    std::string automatic_fs_region_name;
    std::vector<std::pair<QString, QVariant>> other_properties;  // in the order of the rows
};
using AppLocalSettingsMap = std::unordered_map<std::int32_t, AppLocalSettings>;

// The table "apps" of the settings database: one row per application and property.
// Every statement runs under the store's mutex; values are always bound, never spliced.
namespace apps_table {

// Drops a table of the old one-column-per-setting layout and creates the table when
// missing. Empty on success, else the database's error text.
QString prepare(DiskStorage& storage);
// Updates the property's row, or inserts one; a failure is logged.
void save(DiskStorage& storage, std::int32_t app_id, const QString& key, const QVariant& value);
// Deletes every row of the application; a failure is logged.
void remove_app(DiskStorage& storage, std::int32_t app_id);
// Every stored application's settings; empty (all defaults) after any read error.
AppLocalSettingsMap load(DiskStorage& storage);

}  // namespace apps_table

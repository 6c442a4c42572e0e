/*
 * Keeps application settings as rows of id, property name and value, and turns them back into
 * AppLocalSettings. prepare has to succeed first, since the other functions expect the table to
 * exist. save writes one property at a time, while load collects the ids and then passes each
 * application's rows through a map from key to setter. A key without a setter is kept as it was
 * read.
 */
#include "model/apps_table.h"

#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <mutex>
#include <set>

#include "core/log.h"
#include "core/settings/disk_storage.h"

namespace apps_table {

namespace {

std::string text(const QVariant& value) {
    return value.toString().toStdString();
}

// Where each known key goes; "automatic_fs" and its old name "use_dynamic_fs" fill the same field.
using FieldSetter = std::function<void(AppLocalSettings&, const QVariant&)>;
// Built on the first call and only read later; the language lets one thread initialise a local
// static while others wait. A new setting needs an entry here besides its field, or its rows end
// up in other_properties. The column is TEXT: toBool takes "0", "false" and empty text as false,
// and toInt gives 0 for text that is no number.
const std::unordered_map<QString, FieldSetter>& fields() {
    static const std::unordered_map<QString, FieldSetter> table = {
        {"enabled", [](auto& s, const auto& v) { s.enabled = v.toBool(); }},
        {"prefer_local_bridges", [](auto& s, const auto& v) { s.prefer_local_bridges = v.toBool(); }},
        {"prefer_ipv6_routes", [](auto& s, const auto& v) { s.prefer_ipv6_routes = v.toBool(); }},
        {"proxify_launcher", [](auto& s, const auto& v) { s.proxify_launcher = v.toBool(); }},
        {"overlay", [](auto& s, const auto& v) { s.overlay = v.toBool(); }},
        {"tcp_connection__tcp_routes",
         [](auto& s, const auto& v) { s.tcp_connection__tcp_routes = v.toInt(); }},
        {"tcp_connection__udp_routes",
         [](auto& s, const auto& v) { s.tcp_connection__udp_routes = v.toInt(); }},
        {"udp_connection__tcp_routes",
         [](auto& s, const auto& v) { s.udp_connection__tcp_routes = v.toInt(); }},
        {"udp_connection__udp_routes",
         [](auto& s, const auto& v) { s.udp_connection__udp_routes = v.toInt(); }},
        {"automatic_fs_region_id", [](auto& s, const auto& v) { s.automatic_fs_region_id = v.toInt(); }},
        {"community_server_id", [](auto& s, const auto& v) { s.community_server_id = v.toInt(); }},
        {"community_server_name", [](auto& s, const auto& v) { s.community_server_name = text(v); }},
        {"fs_group", [](auto& s, const auto& v) { s.fs_group = text(v); }},
        {"fs_alias", [](auto& s, const auto& v) { s.fs_alias = text(v); }},
        {"fs_name", [](auto& s, const auto& v) { s.fs_name = text(v); }},
        {"fs_country", [](auto& s, const auto& v) { s.fs_country = text(v); }},
        {"automatic_fs", [](auto& s, const auto& v) { s.automatic_fs = v.toBool(); }},
        {"use_dynamic_fs", [](auto& s, const auto& v) { s.automatic_fs = v.toBool(); }},
        {"automatic_fs_continent", [](auto& s, const auto& v) { s.automatic_fs_continent = text(v); }},
        {"automatic_fs_region_name", [](auto& s, const auto& v) { s.automatic_fs_region_name = text(v); }},
    };
    return table;
}

void apply_row(AppLocalSettings& settings, const QString& key, const QVariant& value) {
    const auto it = fields().find(key);
    if (it == fields().end()) {
        settings.other_properties.emplace_back(key, value);
    } else {
        it->second(settings, value);
    }
}

// Runs a statement with the value, the id and the key bound in this order; a failure is logged.
bool run_with_property(QSqlQuery& query, const char* statement, std::int32_t app_id, const QString& key,
                       const QVariant& value) {
    query.prepare(QString::fromLatin1(statement));
    query.addBindValue(value);
    query.addBindValue(app_id);
    query.addBindValue(key);
    if (!query.exec()) {
        logError("Cannot save application due to internal database error: " +
                 query.lastError().text().toStdString());
        return false;
    }
    return true;
}

}  // namespace

QString prepare(DiskStorage& storage) {
    std::lock_guard lock(storage.mutex);
    QSqlQuery query(storage.database);
    // Only a table with all eleven old columns lets this statement run. With the new layout, or
    // with no table, it fails, which is expected and not logged. An old table without rows is
    // recognised too, as only the result of exec counts.
    if (query.exec(QStringLiteral("SELECT enabled,tcp_bridges,udp_bridges,use_dynamic_fs,fs_group,fs_alias,"
                                  "prefer_local_bridges,download_from_morvane_cdn,proxify_launcher,ds_id,"
                                  "use_this_ds FROM apps LIMIT 1"))) {
        logDebug("[AppsRegistry] Found old-format table \"apps\", erase...");
        // Ends the SELECT, because a statement still open on the table can block the DROP.
        query.finish();
        QSqlQuery(storage.database).exec(QStringLiteral("DROP TABLE apps"));
    }
    QSqlQuery create(storage.database);
    // The table has no unique constraint on id and property_name; save is what keeps each pair to
    // one row.
    if (!create.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)"))) {
        return create.lastError().text();
    }
    return {};
}

void save(DiskStorage& storage, std::int32_t app_id, const QString& key, const QVariant& value) {
    // Held over both statements: otherwise two threads could each find no row to update and both
    // insert one.
    std::lock_guard lock(storage.mutex);
    QSqlQuery update(storage.database);
    // A failed update ends the method, because an insert after it could add a second row for a
    // property that already has one.
    if (!run_with_property(update, "UPDATE apps SET property_value=? WHERE id=? and property_name=?", app_id,
                           key, value)) {
        return;
    }
    // On the first save of "overlay" for application 7 the update touches 0 rows and the insert
    // follows; on the second it touches 1 row and the method ends here.
    if (update.numRowsAffected() > 0) {
        return;
    }
    QSqlQuery insert(storage.database);
    // The columns are listed value first, unlike in the table, to match the order in which
    // run_with_property binds.
    run_with_property(insert, "INSERT INTO apps (property_value, id, property_name) VALUES (?, ?, ?)", app_id,
                      key, value);
}

void remove_app(DiskStorage& storage, std::int32_t app_id) {
    std::lock_guard lock(storage.mutex);
    QSqlQuery query(storage.database);
    query.prepare(QStringLiteral("DELETE FROM apps WHERE id=?"));
    query.addBindValue(app_id);
    if (!query.exec()) {
        logError("Cannot reset application due to internal database error: " +
                 query.lastError().text().toStdString());
    }
}

AppLocalSettingsMap load(DiskStorage& storage) {
    // The query returns an id once per stored property; the set reduces five rows of one
    // application to a single read.
    std::set<std::int32_t> ids;
    {
        std::lock_guard lock(storage.mutex);
        QSqlQuery query(storage.database);
        if (!query.exec(QStringLiteral("SELECT id FROM apps"))) {
            logError("Cannot retrieve app IDs from database");
            return {};
        }
        while (query.next()) {
            ids.insert(query.value(0).toInt());
        }
    }
    AppLocalSettingsMap result;
    for (const auto id : ids) {
        // The lock is taken anew for each application, so other threads can write in between. If
        // an application's rows are removed after the ids were read, it still gets an entry, with
        // all defaults.
        std::lock_guard lock(storage.mutex);
        QSqlQuery query(storage.database);
        query.prepare(QStringLiteral("SELECT property_name, property_value FROM apps WHERE id=?"));
        query.addBindValue(id);
        if (!query.exec()) {
            logError("Cannot request local settings for app {}", id);
            return {};
        }
        AppLocalSettings settings;
        while (query.next()) {
            apply_row(settings, query.value(0).toString(), query.value(1));
        }
        result.emplace(id, std::move(settings));
    }
    return result;
}

}  // namespace apps_table

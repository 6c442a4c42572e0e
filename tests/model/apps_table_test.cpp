/*
 * Checks how application settings are kept in the "apps" table, with one row for each pair of
 * application and key. Rows are written by the setters of a loaded App or directly through
 * apps_table::save, and AppsRegistry::load_local_settings turns them back into settings. Direct
 * calls to save come after apps_table::prepare, which makes the table. The last tests use plain
 * SQL to put a missing, foreign, outdated or blocked table in the way.
 */
#include <gtest/gtest.h>

#include "model/apps_table.h"
#include "tests/model/registry_fixture.h"

using model_testing::RegistryFixture;

namespace {

class AppsTable : public RegistryFixture {
protected:
    // The returned reference belongs to the registry that load made and is good until that
    // registry is replaced. The application may use final servers 1 to 3.
    App& loadedApp() {
        addApp(1, "Alpha", {1, 2, 3});
        return *load().find_app(1);
    }
};

TEST_F(AppsTable, AWriteUpdatesTheRowItFinds) {
    App& app = loadedApp();
    app.set_enable_overlay(true);
    app.set_enable_overlay(false);
    app.set_enable_overlay(true);
    EXPECT_EQ(rows(1), (std::map<std::string, std::string>{{"overlay", "1"}}));
    // rows is keyed by setting and would hide a repeated row, so the rows are counted separately:
    // three writes must leave one.
    EXPECT_EQ(rowCount(1), 1);
}

TEST_F(AppsTable, SelectionSwitchesStoreWhatIdentifiesTheChoice) {
    App& app = loadedApp();
    app.switch_to_static_fs(2);
    // A fixed choice is stored as the server's alias, country, group and name; its id is not among
    // the rows.
    EXPECT_EQ(rows(1), (std::map<std::string, std::string>{{"automatic_fs", "0"},
                                                           {"fs_alias", "alias-2"},
                                                           {"fs_country", "C2"},
                                                           {"fs_group", "group-2"},
                                                           {"fs_name", "FS 2"}}));
    app.switch_to_static_fs(77);  // unknown to the network map: the earlier rows stay
    EXPECT_EQ(rows(1).at("fs_alias"), "alias-2");
    app.switch_to_dynamic_fs_continent(libmorvane::continent::south_america);
    EXPECT_EQ(rows(1).at("automatic_fs"), "1");
    EXPECT_EQ(rows(1).at("automatic_fs_continent"), "SA");
    // automatic_fs was "0" and is now "1". Equal counts show that the switch updated that row and
    // did not add a second one for the same key.
    EXPECT_EQ(rowCount(1), static_cast<int>(rows(1).size()));
}

TEST_F(AppsTable, ResetDeletesEveryRowOfTheApplication) {
    App& app = loadedApp();
    app.set_prefer_local_bridges(true);
    app.set_property("custom_key", 5, true);
    ASSERT_EQ(rows(1).size(), 2u);
    app.reset();
    EXPECT_TRUE(rows(1).empty());
}

TEST_F(AppsTable, KeysWithoutAFieldComeBackAsOtherProperties) {
    apps_table::prepare(*host.settings);
    apps_table::save(*host.settings, 4, "icmp_bridges", 2);
    // This key fills the automatic_fs field on reading, so it does not appear among the other
    // properties.
    apps_table::save(*host.settings, 4, "use_dynamic_fs", true);
    apps_table::save(*host.settings, 4, "fs_group", QStringLiteral("eu"));
    const auto stored = AppsRegistry::load_local_settings();
    ASSERT_EQ(stored.size(), 1u);
    const auto& settings = stored.at(4);
    EXPECT_TRUE(settings.automatic_fs);
    EXPECT_EQ(settings.fs_group, "eu");
    // No row was written for this setting, so it keeps its default of zero.
    EXPECT_EQ(settings.tcp_connection__tcp_routes, 0);
    ASSERT_EQ(settings.other_properties.size(), 1u);
    EXPECT_EQ(settings.other_properties[0].first, QStringLiteral("icmp_bridges"));
    EXPECT_EQ(settings.other_properties[0].second.toInt(), 2);
}

TEST_F(AppsTable, RowsBelongToTheirApplication) {
    apps_table::prepare(*host.settings);
    apps_table::save(*host.settings, 4, "overlay", true);
    apps_table::save(*host.settings, 5, "overlay", true);
    apps_table::remove_app(*host.settings, 5);
    EXPECT_EQ(rows(4).size(), 1u);
    EXPECT_TRUE(rows(5).empty());
}

TEST_F(AppsTable, AFailedReadGivesDefaultsForEveryApplication) {
    // Nothing has made the table yet. The failed read is logged and gives an empty map.
    EXPECT_TRUE(AppsRegistry::load_local_settings().empty());
    EXPECT_TRUE(logged("Cannot retrieve app IDs from database"));

    // Ids can be listed, but the rows of one cannot be read.
    ASSERT_EQ(settings.execute(QStringLiteral("CREATE TABLE apps (id INTEGER)")), QString());
    ASSERT_EQ(settings.execute(QStringLiteral("INSERT INTO apps (id) VALUES (5)")), QString());
    // The table has only an id column, so application 5 is listed but its settings cannot be read.
    // It is left out of the map and does not stop the call.
    EXPECT_TRUE(AppsRegistry::load_local_settings().empty());
    EXPECT_TRUE(logged("Cannot request local settings for app 5"));
}

// The old format has a column for each setting. prepare drops such a table and makes a new one, so
// the stored enabled value of application 1 is lost and not converted.
TEST_F(AppsTable, AnOldFormatTableIsDroppedWithItsContents) {
    ASSERT_EQ(settings.execute(QStringLiteral(
                  "CREATE TABLE apps (id INTEGER, enabled INTEGER, tcp_bridges INTEGER, udp_bridges INTEGER, "
                  "use_dynamic_fs INTEGER, fs_group TEXT, fs_alias TEXT, prefer_local_bridges INTEGER, "
                  "download_from_morvane_cdn INTEGER, proxify_launcher INTEGER, ds_id INTEGER, use_this_ds "
                  "INTEGER)")),
              QString());
    ASSERT_EQ(settings.execute(QStringLiteral("INSERT INTO apps (id, enabled) VALUES (1, 1)")), QString());
    // An empty string means success; otherwise the text is the error.
    EXPECT_EQ(apps_table::prepare(*host.settings), QString());
    EXPECT_TRUE(logged("[AppsRegistry] Found old-format table \"apps\", erase..."));
    EXPECT_TRUE(AppsRegistry::load_local_settings().empty());
    // Writing and reading a row shows that the table was made again in the new format, not merely
    // dropped.
    apps_table::save(*host.settings, 1, "overlay", true);
    EXPECT_EQ(rows(1).at("overlay"), "1");
}

TEST_F(AppsTable, ATableThatCannotBeMadeStopsTheLoading) {
    addApp(1, "Alpha");
    // An index holds the name, so the table cannot be made.
    ASSERT_EQ(settings.execute(QStringLiteral("CREATE TABLE other (x INTEGER)")), QString());
    ASSERT_EQ(settings.execute(QStringLiteral("CREATE INDEX apps ON other (x)")), QString());
    std::optional<QString> reported;
    // The registry is made by hand because the error signal is sent during load_apps, so the
    // handler has to be connected before that call.
    registry = std::make_unique<AppsRegistry>(nullptr);
    QObject::connect(registry.get(), &AppsRegistry::error_occurred,
                     [&reported](const QString& text) { reported = text; });
    AppFactory factory(data.datacenters, build_app_rules_table(data));
    registry->load_apps(factory, data, {});
    ASSERT_TRUE(reported);
    // Only the beginning is compared, since the database's own message follows it.
    EXPECT_TRUE(reported->startsWith(QStringLiteral("Cannot create database scheme: ")))
        << reported->toStdString();
    // Alpha is valid, but without a table no application is built at all.
    EXPECT_TRUE(registry->apps().empty());
}

}  // namespace

/*
 * Exercises the loading of an AppsRegistry from handmade descriptions: what is accepted or
 * skipped, how stored settings are applied and written back, the move from Asia to Oceania, tool
 * applications and the choice of App subclass. Tests add descriptions to data, set switches on
 * host and then call load with a settings map, or loadStored to take the settings from the store.
 * Results show in the returned registry, in what host recorded, in the captured log lines and in
 * the stored rows. The continent code conversions are tested on their own at the end.
 */
#include <gtest/gtest.h>

#include "core/settings/disk_storage.h"
#include "model/continents.h"
#include "model/overwatch.h"
#include "tests/model/registry_fixture.h"

using model_testing::RegistryFixture;
namespace continent = libmorvane::continent;

namespace {

class Registry : public RegistryFixture {};

TEST_F(Registry, ApplicationsThatCannotBeBuiltAreReportedAndSkipped) {
    addApp(1, "Alpha");
    // These rules cannot be used, so making #2 fails. It stands between two good applications to
    // show that the loop goes on after a failure.
    addApp(2, "Broken", {1}, QStringLiteral("[foo] pass {}"));
    addApp(3, "Gamma");
    auto& loaded = load();
    EXPECT_NE(loaded.find_app(1), nullptr);
    EXPECT_EQ(loaded.find_app(2), nullptr);
    EXPECT_NE(loaded.find_app(3), nullptr);
    EXPECT_EQ(loaded.find_app(10000), nullptr);  // no tool applications without the option
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].first, QStringLiteral("Apps registry error"));
    EXPECT_EQ(host.errors[0].second, QStringLiteral("Cannot construct application #2 (Broken)"));
    EXPECT_TRUE(logged("[AppsRegistry] Done loading applications"));
}

TEST_F(Registry, LoadingStopsWhenTheApplicationCloses) {
    addApp(1, "Alpha");
    // Set before load, because the flag is looked at while applications are being loaded; here not
    // even the first one is built.
    host.closing = true;
    EXPECT_TRUE(load().apps().empty());
    EXPECT_TRUE(logged("[AppsRegistry] Loading apps interrupted"));
}

// The tools are restored from the reference application's stored settings, like every
// application: here those name a final server that only the tools may use.
TEST_F(Registry, ToolApplicationsTakeTheReferenceApplicationsIdAndOneFinalServer) {
    addApp(100, "Chrome");
    // The option names a final server by its name, and "FS 3" leads to the server with id 3.
    host.tools = "FS 3";
    AppLocalSettings chrome;
    chrome.fs_alias = "alias-3";
    chrome.enabled = true;
    auto& loaded = load({{100, chrome}});
    EXPECT_FALSE(loaded.find_app(100)->has_fs_selection());  // not among Chrome's final servers
    // The registry keys of the tools, 10000 to 10005, differ from their id: each reports 100, the
    // id of the reference application. Looking up 100 therefore still gives Chrome itself.
    for (int key = 10000; key <= 10005; ++key) {
        App* tool = loaded.find_app(key);
        ASSERT_NE(tool, nullptr) << key;
        EXPECT_EQ(tool->id(), 100);
        EXPECT_EQ(tool->static_fs_id(), std::optional<libmorvane::FinalServerID>(3));
        EXPECT_TRUE(tool->is_enabled());
        ASSERT_TRUE(tool->rules());
        EXPECT_EQ(tool->tcp_routes_for_tcp_connection(), 1);
    }
    EXPECT_EQ(loaded.find_app(10000)->name(), QStringLiteral("iperf"));
    EXPECT_EQ(loaded.find_app(10005)->file_names(), (std::set<std::wstring>{L"morvane-rpm.exe"}));
    EXPECT_EQ(loaded.find_app(10006), nullptr);

    // An unknown server name leaves out the tools but does not stop the loading, so Chrome is the
    // one application left.
    host.tools = "Nowhere";
    EXPECT_EQ(load().apps().size(), 1u);
    EXPECT_TRUE(logged("Could not find FS: Nowhere"));
}

// A change made on an App is stored at once and comes back on the next start.
TEST_F(Registry, ChangedSettingsSurviveReopeningTheStore) {
    // Server 2 has to be in this list: a stored choice outside an application's final servers is
    // not restored, as the tool test shows for Chrome and server 3.
    addApp(1, "Alpha", {1, 2, 3});
    {
        App* app = load().find_app(1);
        app->switch_to_static_fs(2);
        // The first number is for TCP routes and the second for UDP routes, both for TCP
        // connections. They differ so that swapped values would show.
        ASSERT_TRUE(app->set_tcp_connection_routes(2, 1));
        app->set_enable_overlay(true);
        app->set_prefer_ipv6_routes(true);
        app->set_download_from_cdn(false);
        app->enable();
    }
    // The registry goes first, then the store is reopened, so the values checked below can come
    // only from disk.
    registry.reset();
    settings.reopen();
    host.settings = &settings.storage();

    App* app = loadStored().find_app(1);
    EXPECT_EQ(app->static_fs_id(), std::optional<libmorvane::FinalServerID>(2));
    EXPECT_EQ(app->tcp_routes_for_tcp_connection(), 2);
    EXPECT_EQ(app->udp_routes_for_tcp_connection(), 1);
    EXPECT_TRUE(app->enable_overlay());
    EXPECT_TRUE(app->prefer_ipv6_routes());
    EXPECT_FALSE(app->download_from_cdn());
    EXPECT_TRUE(app->is_enabled());
    // The store identifies the server by its alias and not by its id 2.
    EXPECT_EQ(rows(1).at("fs_alias"), "alias-2");
}

// The first load collects the enabled applications set to Asia, signals once and marks the
// database as done. A later load of the same settings sees the mark and collects nothing, even
// though the map still says "AS".
TEST_F(Registry, AsiaCheckRunsOncePerDatabase) {
    addApp(1, "Alpha");
    addApp(2, "Beta");
    addApp(3, "Gamma");
    AppLocalSettings asia;
    asia.automatic_fs = true;
    asia.automatic_fs_continent = "AS";
    asia.enabled = true;
    AppLocalSettings europe = asia;
    europe.automatic_fs_continent = "EU";
    const AppLocalSettingsMap stored = {{1, asia}, {2, asia}, {3, europe}};

    auto& first = load(stored);
    // One signal stands for both applications found, not one for each.
    EXPECT_EQ(asia_signals, 1);
    EXPECT_EQ(std::set<std::int32_t>(first.asia_app_ids().begin(), first.asia_app_ids().end()),
              (std::set<std::int32_t>{1, 2}));
    // The mark is already stored by the load, before migrate_asia_to_oceania is called.
    EXPECT_TRUE(settings->state.oceania_migration_done.read().toBool());

    host.has_map_controller = true;
    first.migrate_asia_to_oceania();
    EXPECT_EQ(first.find_app(1)->fs_selection().continent, continent::oceania);
    EXPECT_EQ(first.find_app(2)->fs_selection().continent, continent::oceania);
    EXPECT_EQ(first.find_app(3)->fs_selection().continent, continent::europe);
    // Two enabled applications were moved, yet a single ping is scheduled for the whole migration.
    EXPECT_EQ(host.scheduled_pings, std::vector<int>{0});
    EXPECT_TRUE(first.asia_app_ids().empty());
    EXPECT_EQ(rows(1).at("automatic_fs_continent"), "OC");

    auto& second = load(stored);
    // The counter starts over with each load, so zero means that the second load sent no signal.
    EXPECT_EQ(asia_signals, 0);
    EXPECT_TRUE(second.asia_app_ids().empty());
}

// The settings leave enabled at its default, which is off. The continent is changed all the same,
// but no ping is needed for an application that is not running.
TEST_F(Registry, MigratingOnlyDisabledApplicationsSchedulesNoPing) {
    addApp(1, "Alpha");
    AppLocalSettings asia;
    asia.automatic_fs = true;
    asia.automatic_fs_continent = "AS";
    auto& loaded = load({{1, asia}});
    host.has_map_controller = true;
    lines.clear();
    loaded.migrate_asia_to_oceania();
    EXPECT_EQ(loaded.find_app(1)->fs_selection().continent, continent::oceania);
    EXPECT_TRUE(host.scheduled_pings.empty());
    // The first migration emptied the list of Asian applications, so a second call has nothing to
    // do and must not log. Clearing the lines separates its output from that of the first.
    lines.clear();
    loaded.migrate_asia_to_oceania();
    EXPECT_TRUE(lines.empty());
}

TEST_F(Registry, CommunityServersAttachToTheirApplications) {
    addApp(1, "Alpha");
    // Each server brings final server 3, which the application lacks, so that the merging of the
    // lists can be seen.
    const auto server = [this](libmorvane::CommunityServerID id, std::int32_t app, const std::string& rules) {
        auto description = std::make_shared<libmorvane::CommunityServerDescription>();
        description->id = id;
        description->app_id = app;
        description->name = "CS " + std::to_string(id);
        description->rules = rules;
        description->final_server_ids = {3};
        data.community_servers.push_back(description);
    };
    server(501, 1, "proxify udp { file: cs.exe; domain_name: cs.example; }");
    // A repeated id is ignored and the first description stays in force, so other.exe must not
    // turn up among the file names below.
    server(501, 1, "proxify { file: other.exe; }");
    server(502, 9, "proxify { file: x.exe; }");
    server(503, 1, "[foo] pass {}");
    // Comes after the duplicate, the unknown application and the unusable rules, and shows that
    // none of them ends the loop.
    server(504, 1, "proxify { file: more.exe; }");
    auto& loaded = load();
    App* app = loaded.find_app(1);
    ASSERT_EQ(app->community_servers().size(), 2u);
    EXPECT_EQ(loaded.find_community_server(501)->owner, app);
    EXPECT_EQ(loaded.find_community_server(504)->owner, app);
    EXPECT_FALSE(loaded.find_community_server(502));
    EXPECT_FALSE(loaded.find_community_server(503));
    // The file names of the accepted servers 501 and 504 join the application's own game.exe.
    EXPECT_EQ(app->file_names(), (std::set<std::wstring>{L"game.exe", L"cs.exe", L"more.exe"}));
    EXPECT_TRUE(app->find_domain_record("cs.example"));
    // Server 1 is the application's own. Both community servers add server 3, which is listed
    // once.
    EXPECT_EQ(app->allowed_fs(), (std::vector<libmorvane::FinalServerID>{1, 3}));
    EXPECT_TRUE(logged("[AppsRegistry] Ignoring duplicate community server #501"));
    EXPECT_TRUE(logged("[AppsRegistry] Ignoring community server #502 due to unknown app #9"));
    EXPECT_TRUE(logged("[AppsRegistry] Loading community servers done"));
}

TEST_F(Registry, NoCommunityServersLogNothing) {
    addApp(1, "Alpha");
    load();
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("community server"), std::string::npos) << line;
    }
}

scanner_helper::DiscoveredApp discovered(std::int32_t id, const char* name) {
    scanner_helper::DiscoveredApp record;
    record.id = id;
    record.name = QString::fromLatin1(name);
    return record;
}

TEST_F(Registry, DiscoveredGamesAttachToTheirApplications) {
    addApp(1, "Alpha");
    addApp(2, "Beta");
    auto& loaded = load();
    // An earlier result for an application that the new list does not mention; set_discovered_apps
    // has to clear it.
    loaded.find_app(2)->discovery_info = discovered(2, "old");
    const auto found = loaded.set_discovered_apps(
        {discovered(1, "first"), discovered(7, "unknown"), discovered(1, "second")});
    // The record for the unknown id 7 is dropped. Each record for id 1 yields an entry, so the
    // result can name the same application twice, and the later record's information is the one
    // kept.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], loaded.find_app(1));
    EXPECT_EQ(found[1], loaded.find_app(1));
    EXPECT_EQ(loaded.find_app(1)->discovery_info->name, QStringLiteral("second"));
    EXPECT_FALSE(loaded.find_app(2)->is_installed());
}

// Ids 33, 790 and 1217 get special classes, while the neighbouring 34 gets the plain one. The
// indexes into data.apps follow the order of the ids in the loop.
TEST_F(Registry, FactoryPicksTheClassByIdAndHandsRulesOutOnce) {
    for (const std::int32_t id : {33, 790, 1217, 34}) {
        addApp(id, "Game " + std::to_string(id));
    }
    AppFactory factory(data.datacenters, build_app_rules_table(data));
    AppsRegistry parent(nullptr);
    EXPECT_NE(dynamic_cast<Overwatch*>(factory.make_app(data.apps[0], &parent)), nullptr);
    EXPECT_NE(dynamic_cast<Overwatch2*>(factory.make_app(data.apps[1], &parent)), nullptr);
    EXPECT_NE(dynamic_cast<Overwatch2*>(factory.make_app(data.apps[2], &parent)), nullptr);
    App* plain = factory.make_app(data.apps[3], &parent);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<Overwatch*>(plain), nullptr);
    EXPECT_TRUE(plain->rules());
    // The second application for the same id is still built, but the rules went to the first one,
    // so it has none.
    App* again = factory.make_app(data.apps[3], &parent);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->rules());
    // Id 99 was never added to data, so the rules table has no entry for it and the factory
    // returns null.
    EXPECT_EQ(factory.make_app(model_testing::appInfo(99), &parent), nullptr);
}

TEST_F(Registry, OverwatchTakesItsStoredPropertiesAndClearsThemOnReset) {
    addApp(33, "Overwatch");
    AppLocalSettings stored;
    // Properties arrive as text, and "1" and "0" are read as true and false.
    stored.other_properties = {{QStringLiteral("use_specific_ds"), QStringLiteral("1")},
                               {QStringLiteral("specific_ds_alias"), QStringLiteral("ds-7")},
                               {QStringLiteral("download_from_morvane_cdn"), QStringLiteral("0")}};
    auto* overwatch = dynamic_cast<Overwatch*>(load({{33, stored}}).find_app(33));
    ASSERT_NE(overwatch, nullptr);
    EXPECT_TRUE(overwatch->use_specific_ds());
    EXPECT_EQ(overwatch->specific_ds_alias(), QStringLiteral("ds-7"));
    EXPECT_FALSE(overwatch->download_from_cdn());

    // Stores a row, so that the empty result after reset proves a deletion.
    overwatch->set_enable_overlay(true);
    overwatch->reset();
    EXPECT_FALSE(overwatch->use_specific_ds());
    EXPECT_FALSE(overwatch->is_excluded_server(boost::asio::ip::make_address("10.0.0.1")));
    EXPECT_FALSE(overwatch->is_enabled());
    EXPECT_TRUE(rows(33).empty());
}

struct ContinentCodeCase {
    const char* code;
    MORVANE_CONTINENT continent;
};

class ContinentCodes : public ::testing::TestWithParam<ContinentCodeCase> {};

TEST_P(ContinentCodes, ConvertExactly) {
    EXPECT_EQ(continent_from_code(GetParam().code), GetParam().continent);
    // Zero stands for a code that was not recognised, so there is nothing to convert back.
    if (GetParam().continent != 0) {
        EXPECT_EQ(continent_to_code(GetParam().continent), GetParam().code);
    }
}

// Codes match whole and by case: "OC" gives 32, while "oc", "EUR" and the empty text give 0.
INSTANTIATE_TEST_SUITE_P(Codes, ContinentCodes,
                         ::testing::Values(ContinentCodeCase{"NA", 1}, ContinentCodeCase{"OC", 32},
                                           ContinentCodeCase{"AS", 8}, ContinentCodeCase{"oc", 0},
                                           ContinentCodeCase{"EUR", 0}, ContinentCodeCase{"", 0}));

// A continent is a single bit and its index is the bit's position: 32 is 1 << 5, hence 5. The
// value 3 has two bits set and 0 has none, so continent_index throws for both, whereas
// continent_to_code answers 3 with an empty string.
TEST(ContinentIndex, RejectsValuesOtherThanOneContinent) {
    EXPECT_EQ(continent_index(32), 5);
    EXPECT_EQ(continent_to_code(3), "");
    EXPECT_THROW(continent_index(3), std::logic_error);
    EXPECT_THROW(continent_index(0), std::logic_error);
}

}  // namespace

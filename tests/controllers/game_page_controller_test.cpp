/*
 * Runs the game page controller against a small world of games, final servers and host services,
 * and checks what it emits, logs and writes back to the games. Apart from the session-time table,
 * each test builds a World first and its pages afterwards, so a page finds the host already filled
 * in and is destroyed before it. Choices go in through the page's setters, applyRoutes() turns
 * them into game state, and signal spies, captured log lines and the host's recorded calls show
 * the result. Captured lines pile up within a test, so a check that a message appears again must
 * clear them first.
 */
#include <QSignalSpy>
#include <QTest>

#include "controllers/game_page_controller.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_task.h"
#include "latency/user_ping_report.h"
#include "model/app.h"
#include "model/overwatch.h"
#include "models/time_texts.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/controllers/route_world.h"
#include "tests/controllers/signed_in_library.h"
#include "tests/models/models_fixture.h"

namespace continent = libmorvane::continent;
using controllers_testing::TestControllersHost;

namespace {

// Several continents may be joined with | in one call. A set with no bits is what the controller's
// "everything" request looks like, so a narrowed request must never be compared with an empty one.
libmorvane::Continents only(MORVANE_CONTINENT bits) {
    libmorvane::Continents continents;
    continents.set(bits);
    return continents;
}

// The arguments of every emission, first argument only, as text.
QStringList values(const QSignalSpy& spy) {
    // Comparing the whole list checks the number, order and values of the emissions at once; an id
    // such as -1 becomes "-1".
    QStringList seen;
    for (const auto& arguments : spy) {
        seen << arguments.at(0).toString();
    }
    return seen;
}

}  // namespace

class GamePageControllerTest : public QObject {
    Q_OBJECT

    // Games over the route world's final servers 7 (Europe) and 3 (North America):
    // 40 "Forty" may go world-wide; 41 "Regions" has the regions 11 West (7) and 12 East (3);
    // 42 "Community" has community server 5001; 1518 and 1961 share an overlay slot.
    struct World {
        // Servers and games must be in place before apps.load(), and the host gets the registry
        // pointer only after it. Each reference returned by game() is finished with before the
        // next game is added, so nothing depends on earlier entries staying where they are.
        World() {
            apps.modelHost.map->addFinalServer(7, continent::europe);
            apps.modelHost.map->addFinalServer(3, continent::north_america);
            auto& forty = game(40, "Forty");
            // The change is made on a copy that then replaces the old pointer, so whatever else
            // holds the old description keeps it unchanged.
            auto description = std::make_shared<libmorvane::AppDescription>(*forty.description);
            description->worldwide_selection = true;
            forty.description = description;
            game(41, "Regions").regions = {{11, "West", continent::europe, {7}, {}},
                                           {12, "East", continent::north_america, {3}, {}}};
            game(42, "Community");
            apps.addCommunityServer(5001, 42, "Friends");
            game(1518, "Pair one");
            game(1961, "Pair two");
            apps.load();
            // The host holds a plain pointer. A test that adds games and loads again has to hand
            // the registry over again, as voiceChatServerPin does.
            host.registry = apps.registry.get();
            host.settings = &apps.settings.storage();
            host.map = routes.map;
            // Enough for tests that need no signed-in library; preloadWaitsForTheNetworkMap puts
            // the library's own access here instead.
            host.access = std::make_shared<latency_testing::DirectMapAccess>();
            host.overlayTracked = {1518, 1961};
        }
        // Both servers are allowed for each game, so the tests differ only in the regions,
        // community server or world-wide choice added on top.
        AppInfo& game(std::int32_t id, const char* name) {
            auto& info = apps.addApp(id, QString::fromUtf8(name));
            info.allowed_fs = {7, 3};
            return info;
        }
        // Members are built in this order before the constructor body runs and are destroyed in
        // reverse. The network map controller therefore goes first, while the host, routes and
        // apps it may use are still there.
        models_testing::AppsWorld apps;
        controllers_testing::RouteWorld routes;
        TestControllersHost host;
        NetworkMapController networkMap;
    };

    // Shows the game without a pre-load: every continent counts as measured.
    static void show(GamePageController& page, World& world, int id) {
        // Each call switches the setting off again, so a test that wants smart optimisation on
        // must write it after show(). A failing check here leaves only this helper, and the
        // calling test runs on.
        QVERIFY(world.apps.settings.storage().routes.smart_optimization2.write(false));
        page.setAppId(id);
        QCOMPARE(page.appId(), id);
    }

private slots:
    // The rows sit on both sides of each change of format: 3599 is 59 * 60 + 59 and still has two
    // fields, 3600 gains the hour field, and from 86400 on the text no longer depends on the
    // value.
    void sessionTimeTexts_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        for (const auto& [seconds, text] : std::vector<std::pair<qint64, const char*>>{{0, "00:00"},
                                                                                       {59, "00:59"},
                                                                                       {61, "01:01"},
                                                                                       {3599, "59:59"},
                                                                                       {3600, "01:00:00"},
                                                                                       {86399, "23:59:59"},
                                                                                       {86400, "1 day+"},
                                                                                       {200000, "1 day+"}}) {
            QTest::addRow("%lld", seconds) << seconds << QString::fromUtf8(text);
        }
    }
    void sessionTimeTexts() {
        QFETCH(qint64, seconds);
        // QTEST compares the result with the "text" column of the current row, so a new case needs
        // only a new row.
        QTEST(formatSessionTime(seconds), "text");
    }

    // Follows the shown id through refused, accepted, repeated and cleared selections. The refused
    // ones must leave no trace in the appIdChanged spy.
    void selectingTheShownApplication() {
        World world;
        GamePageController page;
        QSignalSpy ids(&page, &GamePageController::appIdChanged);
        // A new page already has -1, the id for "no game shown", so this is no change and must not
        // emit.
        page.setAppId(-1);
        QCOMPARE(ids.count(), 0);

        // Without a registry the request is logged and dropped. The zero count further down covers
        // this case as well as the unknown id 99.
        world.host.registry = nullptr;
        page.setAppId(40);
        QVERIFY(world.apps.logged("Apps not initialized"));
        world.host.registry = world.apps.registry.get();

        page.setAppId(99);
        QVERIFY(world.apps.logged("App with id 99 not found"));
        QCOMPARE(ids.count(), 0);

        world.host.place = AccountPlace{"Lyon", "FR"};
        // These spies start before the game is shown, to prove that filling in the page emits each
        // signal once and not once per copied option.
        QSignalSpy counts(&page, &GamePageController::numTcpRoutesForTcpChanged);
        QSignalSpy loaded(&page, &GamePageController::fsInfoLoaded);
        show(page, world, 40);
        QCOMPARE(values(ids), QStringList({"40"}));
        QCOMPARE(page.userLocation(), QStringLiteral("Lyon - FR"));
        QVERIFY(page.supportsTcp() && page.supportsUdp());
        QCOMPARE(counts.count(), 1);
        QCOMPARE(loaded.count(), 1);  // no pre-load: loaded at once
        QVERIFY(page.worldwideSelectionAvailable());
        QVERIFY(!page.regionSelectionAvailable());
        QVERIFY(page.automaticFs());
        // One row for each of the two allowed servers, 7 and 3.
        QCOMPARE(page.fsSelectionController()->serversModel()->rowCount(), 2);
        // The options copied from the game are written back without a diagram rebuild or new pings.
        QVERIFY(!world.apps.logged("No static routes available, request to update pings will be rejected"));

        page.setAppId(40);
        QVERIFY(world.apps.logged("[GamePage] App not changed"));
        QCOMPARE(ids.count(), 1);

        // Clearing the selection is a real change this time, so it emits -1, and the server list
        // model goes away with the game.
        page.setAppId(-1);
        QCOMPARE(values(ids), QStringList({"40", "-1"}));
        QVERIFY(!page.fsSelectionController()->serversModel());
    }

    // Walks the set of measured continents from five to all six and checks when showing a game
    // starts a pre-load and when fsInfoLoaded comes at once.
    void preloadWaitsForTheNetworkMap() {
        World world;
        controllers_testing::SignedInLibrary library;
        QVERIFY2(library.signIn(), library.error.c_str());
        // The access has to be replaced before the first measurement is scheduled, so that the
        // whole test runs on the signed-in library.
        world.host.access = library.access;
        QSignalSpy completed(&world.networkMap, &NetworkMapController::networkMapCompleted);
        auto& smart = world.apps.settings.storage().routes.smart_optimization2;

        // Everything but Oceania measured: a pre-load only with smart optimisation on.
        world.networkMap.schedule_ping_for_explicit_optimization(
            RoutesOptimizationReason::optimize_routes,
            only(continent::north_america | continent::south_america | continent::europe | continent::asia |
                 continent::africa),
            1);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 60000);
        // The five continents requested above make up the value 31; Oceania adds 32 later, which
        // gives 63.
        QCOMPARE(world.networkMap.analyzed_continents(), MORVANE_CONTINENT(31));
        for (const bool on : {false, true}) {
            QVERIFY(smart.write(on));
            // A new page for each turn: on the same page, showing 40 a second time would count as
            // "App not changed" and load nothing.
            GamePageController page;
            QSignalSpy loaded(&page, &GamePageController::fsInfoLoaded);
            // Drops the completions of earlier measurements, so that the wait for one completion
            // below is about this page's pre-load.
            completed.clear();
            page.setAppId(40);
            // Checked before the event loop runs: with the setting off the signal has already
            // come, with it on the page is still waiting for the map.
            QCOMPARE(loaded.count(), on ? 0 : 1);
            QCOMPARE(world.apps.logged("[GamePage] Performing pre-load network map"), on);
            if (on) {
                QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
                QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 60000);
                // Gives a second fsInfoLoaded time to arrive after the map is complete; a
                // connection left in place would raise the count to 2.
                QTest::qWait(50);
                QCOMPARE(loaded.count(), 1);  // once: the one-shot connection is gone
            }
        }

        // Oceania as well (63 is not 31): pre-loaded even with smart optimisation off.
        world.networkMap.schedule_ping_for_explicit_optimization(RoutesOptimizationReason::optimize_routes,
                                                                 only(continent::oceania), 1);
        QTRY_COMPARE_WITH_TIMEOUT(world.networkMap.analyzed_continents(), MORVANE_CONTINENT(63), 60000);
        // Running measurements are children of the controller. Waiting until none is left keeps
        // the earlier request from mixing with what the next page starts.
        QTRY_VERIFY(world.networkMap.findChildren<PingTask*>().isEmpty());
        QVERIFY(smart.write(false));
        // The loop above has already logged the pre-load message, so without this the check below
        // would pass on the old line.
        world.apps.lines.clear();
        GamePageController page;
        page.setAppId(41);
        QVERIFY(world.apps.logged("[GamePage] Performing pre-load network map"));

        // An enabled game never waits.
        world.apps.enable(42);
        world.apps.lines.clear();
        page.setAppId(42);
        QVERIFY(!world.apps.logged("[GamePage] Performing pre-load network map"));
    }

    // Applies an automatic choice in each form in turn: world-wide, by continent, by region and
    // through a community server. One page is used throughout, so each show() must also do away
    // with the choices made for the game before.
    void automaticRoutes() {
        World world;
        GamePageController page;
        QSignalSpy continental(&page, &GamePageController::autoContinentalRoutesApplied);
        QSignalSpy regional(&page, &GamePageController::autoRegionalRoutesApplied);
        QSignalSpy enabled(&page, &GamePageController::appEnabledChanged);
        QVERIFY(!page.applyRoutes());  // nothing shown

        // World-wide.
        show(page, world, 40);
        QVERIFY(page.applyRoutes());
        QCOMPARE(continental.count(), 1);
        // The second signal argument is the continent searched in; 0 means that the search is not
        // limited to one.
        QCOMPARE(continental.at(0).at(1).value<MORVANE_CONTINENT>(), MORVANE_CONTINENT(0));
        QVERIFY(page.appEnabled() && page.hasRoute());
        QVERIFY(world.apps.app(40)->fs_selection().automatic);
        QCOMPARE(world.host.calls.last(), QStringLiteral("touchRecentApp(40)"));

        // A continent that the game does not offer: refused, nothing changes.
        page.setAutoFsContinent("EU");
        QVERIFY(!page.applyRoutes());
        QVERIFY(world.apps.logged("[GamePage] The requested continent-based FS search is not available"));
        // An unknown code does not leave the earlier "EU" in place; it empties the choice.
        page.setAutoFsContinent("XX");
        QCOMPARE(page.autoFsContinent(), QString());

        // By region, none chosen: the placeholder region.
        show(page, world, 41);
        QVERIFY(page.regionSelectionAvailable());
        QVERIFY(page.applyRoutes());
        QCOMPARE(regional.count(), 1);
        // Applying succeeds without a chosen region, and the log shows the placeholder by its id 0
        // and empty name.
        QVERIFY(world.apps.logged(
            "FS for application #41 (Regions) will be chosen automatically in region #0 ()"));

        // A community server, with a continent chosen too: the continent is dropped.
        show(page, world, 42);
        QVERIFY(!page.worldwideSelectionAvailable());
        // An unknown id is logged and leaves the choice at 0, so it cannot reach the game through
        // applyRoutes().
        page.setCommunityServerId(77);
        QVERIFY(world.apps.logged("[GamePage] Unknown community server #77"));
        QCOMPARE(page.communityServerId(), 0u);
        page.setCommunityServerId(5001);
        page.setAutoFsContinent("EU");
        QVERIFY(page.applyRoutes());
        // "EU" was set last, yet the signal carries 0: the community server decides, whatever the
        // order of the two setters.
        QCOMPARE(continental.last().at(1).value<MORVANE_CONTINENT>(), MORVANE_CONTINENT(0));
        QCOMPARE(world.apps.app(42)->fs_selection().community_server, 5001u);
        QVERIFY(page.appEnabled());
    }

    void refusedAutomaticRoutesEnableNothing() {
        World world;
        GamePageController page;
        show(page, world, 1518);  // no world-wide choice, no continents, no regions
        QVERIFY(!page.automaticFs());
        // The page has left automatic choice off for this game, so it is switched on by hand to
        // reach the refusal inside applyRoutes().
        page.setAutomaticFs(true);
        QVERIFY(!page.applyRoutes());
        QVERIFY(
            world.apps.logged("[GamePage] The requested automatic world-wide FS search is not available"));
        QVERIFY(!world.apps.app(1518)->is_enabled());
        // The recent list is touched only after a successful apply; compare the host call in
        // automaticRoutes().
        QVERIFY(!world.host.calls.contains("touchRecentApp(1518)"));
    }

    void manualRoutes() {
        World world;
        GamePageController page;
        QSignalSpy manual(&page, &GamePageController::manualRoutesApplied);
        show(page, world, 40);
        // Automatic choice is off and no server has been picked yet, so there is nothing to apply.
        page.setAutomaticFs(false);
        QVERIFY(!page.applyRoutes());
        QVERIFY(world.apps.logged("[GamePage] Invalid FS specified"));

        page.setSelectedStaticFs(3);
        QCOMPARE(page.fsName(), QStringLiteral("Dallas 3"));
        QCOMPARE(page.fsContinent(), QStringLiteral("NA"));
        // An unknown server empties the names but keeps the choice.
        page.setSelectedStaticFs(4242);
        QCOMPARE(page.fsName(), QString());
        QVERIFY(page.applyRoutes());
        QCOMPARE(manual.count(), 1);
        // Server 3 is applied although 4242 was set last: an id that is not found clears the
        // displayed name without replacing the valid choice.
        QCOMPARE(world.apps.app(40)->static_fs_id(), std::optional<libmorvane::FinalServerID>(3));
        QVERIFY(page.appEnabled());

        page.toggleApp(false);
        QVERIFY(!page.appEnabled() && !world.apps.app(40)->is_enabled());
    }

    // The page and the game can disagree on a route count. The page shows what was entered, while
    // the game keeps its last accepted numbers.
    void routeCountsTheGameRefusesShowTheDialog() {
        World world;
        GamePageController page;
        QVERIFY(world.apps.app(40)->set_udp_connection_routes(0, 2));
        show(page, world, 40);
        page.setNumUdpRoutesForTcp(2);
        QSignalSpy tcp(&page, &GamePageController::numTcpRoutesForTcpChanged);
        page.setNumTcpRoutesForTcp(3);
        // The signal comes even though the game turns the number down, because the page's own
        // value did change.
        QCOMPARE(values(tcp), QStringList({"3"}));
        QCOMPARE(world.host.calls.last(),
                 QStringLiteral("showError(Routes configuration, Bad TCP-connection routes number)"));
        QCOMPARE(page.numTcpRoutesForTcp(), 3);  // shown, not taken
        QCOMPARE(world.apps.app(40)->udp_routes_for_tcp_connection(), 2);
        // A snapshot of the host's calls: 3 TCP routes beside 2 UDP routes were refused, while 2
        // beside 2 are accepted, so no further dialog may be recorded.
        const auto calls = world.host.calls;
        page.setNumTcpRoutesForTcp(2);
        QCOMPARE(world.host.calls, calls);
        QCOMPARE(world.apps.app(40)->tcp_routes_for_tcp_connection(), 2);
    }

    void networkMapRequestsFollowTheChoice() {
        World world;
        GamePageController page;
        show(page, world, 40);
        auto& smart = world.apps.settings.storage().routes.smart_optimization2;
        // The continents of the newest request since the last look; none without a request.
        const auto requested = [&]() -> std::optional<libmorvane::Continents> {
            // Each request shows up as a PingTask child of the controller. The last child is the
            // newest, and deleting them all makes the next look start from nothing.
            const auto tasks = world.networkMap.findChildren<PingTask*>();
            if (tasks.isEmpty()) {
                return std::nullopt;
            }
            const auto continents = tasks.last()->options.continents;
            qDeleteAll(tasks);
            return continents;
        };
        // Throws away what showing the game may have requested, so the first check sees only the
        // server choice.
        requested();

        page.setAutomaticFs(false);
        page.setSelectedStaticFs(3);  // smart optimisation off: everything
        QCOMPARE(requested(), std::optional(libmorvane::Continents{}));
        QVERIFY(smart.write(true));
        // Picking the same server again still asks for a measurement, now narrowed to North
        // America, where server 3 stands.
        page.setSelectedStaticFs(3);
        QCOMPARE(requested(), std::optional(only(continent::north_america)));
        QVERIFY(smart.write(false));
        page.optimizeRoutes();
        QCOMPARE(requested(), std::optional(libmorvane::Continents{}));

        // A region choice without a network map asks for nothing.
        QVERIFY(smart.write(true));
        show(page, world, 41);
        // show() has just switched the setting off, so it has to be written again before the
        // region is chosen.
        QVERIFY(smart.write(true));
        requested();
        world.host.map = nullptr;
        page.setAutoFsRegion(12);
        QCOMPARE(requested(), std::nullopt);
        world.host.map = world.routes.map;
        // The same region is set a second time, now with a map. Region 12 holds only server 3,
        // which gives North America.
        page.setAutoFsRegion(12);
        QCOMPARE(requested(), std::optional(only(continent::north_america)));
    }

    // 1518 and 1961 cannot both have the overlay. Switching it on for one switches it off for the
    // other, while switching it off leaves the other alone.
    void overlayPairExcludesEachOther() {
        World world;
        GamePageController page;
        world.apps.app(1961)->set_enable_overlay(true);
        show(page, world, 1518);
        QVERIFY(page.supportsOverlay());
        page.setOverlayEnabled(false);
        QVERIFY(world.apps.app(1961)->enable_overlay());
        page.setOverlayEnabled(true);
        QVERIFY(page.overlayEnabled());
        QVERIFY(!world.apps.app(1961)->enable_overlay());

        show(page, world, 40);  // not tracked
        // The spy starts after show(), so it counts only what the setter emits; for an untracked
        // game the setter does nothing at all.
        QSignalSpy overlay(&page, &GamePageController::overlayEnabledChanged);
        page.setOverlayEnabled(true);
        QCOMPARE(overlay.count(), 0);
        QVERIFY(!world.apps.app(40)->enable_overlay());
    }

    // A voice-chat game lists its destination servers and pins the one chosen; other games list none.
    void voiceChatServerPin() {
        World world;
        // Only the forceregion blocks name destination servers. The proxify block between them
        // takes up no position, so the list indices are 0 for eu, 1 for na and 2 for as.
        const QString servers = QStringLiteral(
            "forceregion udp { alias: eu; name: Europe; remote_ip: 10.1.0.0/16; }\n"
            "proxify udp { remote_port: 3478; }\n"
            "forceregion udp { alias: na; name: America; remote_ip: 10.2.0.0/16; }\n"
            "forceregion udp { alias: as; name: Asia; remote_ip: 10.3.0.0/16; }\n");
        world.game(33, "Voice").rules = servers;
        world.game(790, "Voice two").rules = servers;
        world.apps.load();
        world.host.registry = world.apps.registry.get();
        // The casts prove that the registry made voice-chat games of ids 33 and 790; otherwise the
        // checks below would use null pointers.
        auto* voice = dynamic_cast<Overwatch*>(world.apps.app(33));
        auto* voiceTwo = dynamic_cast<Overwatch*>(world.apps.app(790));
        QVERIFY(voice && voiceTwo);
        const auto excluded = [](const Overwatch* game, const char* address) {
            return game->is_excluded_server(boost::asio::ip::make_address(address));
        };

        GamePageController page;
        QSignalSpy listed(&page, &GamePageController::gameServersChanged);
        show(page, world, 33);
        QCOMPARE(listed.count(), 1);
        // The rule texts are kept in lower case.
        QCOMPARE(page.gameServers(), QStringList({"EU (europe)", "NA (america)", "AS (asia)"}));
        QCOMPARE(page.selectedGameServerIndex(), 0);
        QVERIFY(!page.useSpecificGameServer());

        // Switching the pin on takes the server at the current index, here 0, so the alias becomes
        // "eu" without another choice.
        page.setUseSpecificGameServer(true);
        QVERIFY(voice->use_specific_ds());
        QCOMPARE(voice->specific_ds_alias(), QStringLiteral("eu"));
        page.setSelectedGameServerIndex(2);
        QCOMPARE(voice->specific_ds_alias(), QStringLiteral("as"));
        // Pinning works by exclusion: with "as" chosen, an address in the range of "eu" is
        // excluded and one in the range of "as" is not.
        QVERIFY(excluded(voice, "10.1.0.1") && !excluded(voice, "10.3.0.1"));

        // Another voice-chat game shown next takes nothing of the first one's pin.
        show(page, world, 790);
        QVERIFY(!page.useSpecificGameServer());
        QVERIFY(!voiceTwo->use_specific_ds());
        QCOMPARE(voiceTwo->specific_ds_alias(), QString());
        QVERIFY(!excluded(voiceTwo, "10.1.0.1"));
        QVERIFY(voice->use_specific_ds());

        // A game without destination servers lists none, and says so.
        listed.clear();
        show(page, world, 40);
        // The signal comes once even for an empty list, so a view drops the entries of the game
        // shown before.
        QCOMPARE(listed.count(), 1);
        QVERIFY(page.gameServers().isEmpty());

        // Back on the pinned game: its server is preselected and the pin applied again.
        show(page, world, 33);
        // The index comes from the alias kept on the game: "as" stands at position 2.
        QCOMPARE(page.selectedGameServerIndex(), 2);
        QVERIFY(page.useSpecificGameServer());
        QVERIFY(excluded(voice, "10.2.0.1"));

        // A position with no server ends the pin; the alias stays for the next preselection.
        page.setSelectedGameServerIndex(5);
        QVERIFY(!voice->use_specific_ds());
        QVERIFY(!excluded(voice, "10.2.0.1"));
        QCOMPARE(voice->specific_ds_alias(), QStringLiteral("as"));
    }

    void appInfoAndReset() {
        World world;
        GamePageController page;
        // Looking up a game by id works while none is shown; an unknown id gives an empty map and
        // a log line.
        QCOMPARE(page.getAppInfoById(42).value("gameIcon").toString(), QStringLiteral("image://appicon/42"));
        QVERIFY(page.getAppInfoById(99).isEmpty());
        QVERIFY(world.apps.logged("App not found id: 99"));

        show(page, world, 40);
        QVERIFY(page.applyRoutes());
        QSignalSpy ids(&page, &GamePageController::appIdChanged);
        QSignalSpy reset(&page, &GamePageController::appReset);
        page.resetSettings();
        // A reset takes the game off the page and shows it again, hence -1 and then 40. That way
        // its fresh settings are read anew.
        QCOMPARE(values(ids), QStringList({"-1", "40"}));
        QCOMPARE(reset.count(), 1);
        QVERIFY(!page.appEnabled());
    }

    void applicationReleasedWhileShown() {
        World world;
        GamePageController page;
        show(page, world, 40);
        QSignalSpy ids(&page, &GamePageController::appIdChanged);
        // The plain pointers are cleared in all three hosts before the registry is destroyed, so
        // code that reacts to the destruction finds null and not a dangling pointer.
        world.host.registry = nullptr;
        world.apps.modelHost.registry = nullptr;
        world.apps.host.registry = nullptr;
        world.apps.registry.reset();  // as at logout
        QCOMPARE(values(ids), QStringList({"-1"}));
        QCOMPARE(page.appId(), -1);
        QVERIFY(!page.applyRoutes());
        // With no game left, these setters must neither crash nor change the page; the TCP route
        // count stays 0.
        page.toggleApp(true);
        page.setNumTcpRoutesForTcp(2);
        page.setSelectedStaticFs(7);
        QCOMPARE(page.numTcpRoutesForTcp(), 0);
        QTest::qWait(1100);  // a session-timer turn finds nothing
        QCOMPARE(page.appSessionTime(), QString());
    }
};

// Starts a QCoreApplication without a GUI: the tests need an event loop for timers and waits, but
// no display.
QTEST_GUILESS_MAIN(GamePageControllerTest)
#include "game_page_controller_test.moc"

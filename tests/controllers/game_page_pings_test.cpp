#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <boost/endian/conversion.hpp>
#include <deque>
#include <thread>

#include "controllers/game_page_controller.h"
#include "core/settings/disk_storage.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/controllers/scripted_pinger.h"
#include "tests/models/models_fixture.h"
#include "tests/support/delayed_tcp_acceptor.h"

namespace continent = libmorvane::continent;
using namespace std::chrono_literals;
using Lower = libmorvane::LowerPingProtocols;

namespace {

// The region list as "name ping" texts, a trailing "?" for a row that offers to measure.
QStringList regions(const GamePageController& page) {
    QStringList rows;
    for (const auto& entry : page.availableFsRegions()) {
        const auto row = entry.toObject();
        rows << QStringLiteral("%1 %2%3")
                    .arg(row.value("name").toString())
                    .arg(row.value("ping").toInt())
                    .arg(row.value("isUpdatePingButton").toBool() ? "?" : "");
    }
    return rows;
}

}  // namespace

// The game page's region and community-server pings and its IPv6 test.
class GamePagePingsTest : public QObject {
    Q_OBJECT

    // Game 41 with five regions over final servers 21 to 24, whose route estimates the network
    // map gives: Alpha (21: 40 ms; its datacenters 1000 and 12 ms behind), Bravo (22: exactly
    // 1000 ms), charlie (23: none), Delta (24: 20 ms, 15 behind) and echo (no server). Game 43
    // has one region, Zulu; game 42 the community servers 5001 and 5002.
    struct World {
        World() {
            auto& map = *apps.modelHost.map;
            for (const libmorvane::FinalServerID fs : {21u, 22u, 23u, 24u}) {
                map.addFinalServer(fs, continent::europe);
            }
            map.estimates = {{21, 40}, {22, 1000}, {24, 20}};
            datacenter(1, {{21, 1000}});
            datacenter(2, {{21, 12}});
            datacenter(3, {{24, 15}});
            auto& game = apps.addApp(41, QStringLiteral("Regions"));
            game.allowed_fs = {21, 22, 23, 24};
            game.regions = {{1, "Alpha", continent::europe, {21}, {1, 2}},
                            {2, "Bravo", continent::europe, {22}, {}},
                            {3, "charlie", continent::europe, {23}, {}},
                            {4, "Delta", continent::europe, {24}, {3}},
                            {5, "echo", continent::europe, {}, {}}};
            auto& other = apps.addApp(43, QStringLiteral("Other"));
            other.allowed_fs = {24};
            other.regions = {{9, "Zulu", continent::europe, {24}, {3}}};
            apps.addApp(42, QStringLiteral("Community"));
            for (const libmorvane::CommunityServerID id : {5001u, 5002u}) {
                // Global addresses as the service gives them; the test's probes never send anything.
                apps.addCommunityServer(id, 42, "Server " + std::to_string(id)).ipv4 =
                    boost::endian::native_to_big(0xCB007105u + id);
            }
            apps.load();
            host.registry = apps.registry.get();
            host.settings = &apps.settings.storage();
            host.map = apps.modelHost.map;
            [[maybe_unused]] const bool off = apps.settings.storage().routes.smart_optimization2.write(false);
        }
        void datacenter(std::uint32_t id, std::vector<DatacenterFinalServer> latencies) {
            auto record = std::make_shared<Datacenter>();
            record->id = id;
            record->final_servers = std::move(latencies);
            (*apps.data.datacenters)[id] = record;
        }
        models_testing::AppsWorld apps;
        controllers_testing::TestControllersHost host;
    };

private slots:
    void cleanup() {
        Lower::m_user_protocols = Lower::automatic;
        Lower::m_remote_protocols = Lower::automatic;
    }

    void regionsByEstimateThenByName() {
        World world;
        GamePageController page;
        page.setAppId(41);
        // Listed at once without pings, then sorted by the pass's results.
        QTRY_COMPARE(regions(page),
                     QStringList({"Bravo 0", "Delta 35", "Alpha 52", "charlie 0?", "echo 0?"}));
        QVERIFY(world.apps.logged("[GamePage] Custom regions pings update done"));
    }

    void anEarlierGamesRegionsNeverShow() {
        World world;
        GamePageController page;
        page.setAppId(41);
        std::this_thread::sleep_for(100ms);  // its pass has posted its results by now, most likely
        QSignalSpy shown(&page, &GamePageController::availableFsRegionsChanged);
        page.setAppId(43);
        QTRY_COMPARE(regions(page), QStringList({"Zulu 35"}));
        QTest::qWait(50);
        QCOMPARE(regions(page), QStringList({"Zulu 35"}));
        for (const auto& arguments : shown) {
            const auto list = arguments.at(0).toJsonArray();
            QVERIFY2(list.size() == 1 && list.at(0).toObject().value("name") == "Zulu",
                     "another game's regions");
        }
    }

    void communityServerPings() {
        World world;
        GamePageController page;
        std::deque<std::deque<std::optional<int>>> scripts{{30, 31, 32},
                                                           {std::nullopt, std::nullopt, std::nullopt}};
        page.setCommunityPingerFactory([&](QObject* parent) {
            auto script = scripts.front();
            scripts.pop_front();
            return new controllers_testing::ScriptedPinger(script, parent);
        });
        page.setAppId(42);
        QSignalSpy updated(&page, &GamePageController::communityServerPingUpdated);
        QSignalSpy done(&page, &GamePageController::communityServersPingDone);
        page.updateCommunityServersPing();
        page.updateCommunityServersPing();
        QVERIFY(world.apps.logged("[GamePage] Community servers ping already in progress"));
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0), QVariantList({5001, 31}));
        QCOMPARE(page.communityServers().at(0).toObject().value("ping").toInt(), 31);
        QCOMPARE(page.communityServers().at(1).toObject().value("ping").toInt(), 0);
        // Done: a new run may start.
        QTRY_VERIFY(scripts.empty());
        scripts = {{10}, {}};
        page.updateCommunityServersPing();
        QTRY_COMPARE(done.count(), 2);
    }

    void ipv6TestEnds() {
        World world;
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHostIPv6));
        testing_support::RefusingTcpPort refused(true);
        testing_support::DelayedTcpAcceptor silent(std::nullopt, true);
        struct Case {
            const char* name;
            std::uint16_t port;
            const char* end;
            bool reachable;
        };
        for (const auto& [name, port, end, reachable] :
             {Case{"listener", listener.serverPort(), "Test IPv6 socket connected", true},
              Case{"refused", refused.port(), "Test IPv6 socket error: 0", false},
              Case{"silent", silent.port(), "Test IPv6 socket timed out", false}}) {
            world.host.ipv6Target = {QStringLiteral("::1"), port, 300ms};
            world.apps.lines.clear();
            GamePageController page;  // tests once when made
            page.recheckIPv6Availability();
            QVERIFY2(world.apps.logged("IPv6 test already in progress"), name);
            QTRY_VERIFY2(world.apps.logged(end), name);
            page.setAppId(41);
            QVERIFY2(page.ipv6RoutesAvailable() == reachable, name);
        }
    }

    void ipv4OnlyMakesNoTest() {
        World world;
        Lower::m_user_protocols = Lower::ipv4;
        Lower::m_remote_protocols = Lower::ipv4_and_ipv6;
        GamePageController page;
        page.recheckIPv6Availability();
        QVERIFY(!world.apps.logged("Start IPv6 test"));
        page.setAppId(41);
        QVERIFY(!page.ipv6RoutesAvailable());
    }
};

QTEST_GUILESS_MAIN(GamePagePingsTest)
#include "game_page_pings_test.moc"

/*
 * Checks the route diagram that the game page builds as JSON: which routes it shows, their order,
 * pings and texts, and when new measurements may be requested. World gives the page and the
 * measurements the same library map, so a test records pings there first, then shows a game and
 * reads routes(). Recording has to come before the game is shown, as the diagram is built from the
 * pings known at that moment. Later tests swap the network interface, the language or the clock
 * under a page already showing.
 */
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "controllers/game_page_controller.h"
#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "platform/libmorvane/network_map.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/controllers/route_world.h"
#include "tests/models/models_fixture.h"

namespace continent = libmorvane::continent;
using namespace std::chrono_literals;

namespace {

// QJsonObject keeps its keys sorted, so the same diagram gives the same text each time and can be
// compared with a literal.
QByteArray compact(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

}  // namespace

// The route diagram of the game page over the route world (see route_world.h).
class GamePageDiagramTest : public QObject {
    Q_OBJECT

    // Game 40 over final servers 7, 3 and 9 with two UDP routes for UDP connections and none for TCP,
    // so the diagram shows two routes; 41 has the regions 11 West (7) and 12 East (3).
    struct World {
        World() {
            apps.modelHost.map->addFinalServer(7, continent::europe);
            apps.modelHost.map->addFinalServer(3, continent::north_america);
            apps.modelHost.map->addFinalServer(9, continent::europe);
            for (const std::int32_t id : {40, 41}) {
                apps.addApp(id, QStringLiteral("Game %1").arg(id)).allowed_fs = {7, 3, 9};
            }
            // back() is game 41, the last one added, so the regions must be set before anything
            // else is added and before load().
            apps.data.apps.back().regions = {{11, "West", continent::europe, {7}, {}},
                                             {12, "East", continent::north_america, {3}, {}}};
            apps.load();
            for (const std::int32_t id : {40, 41}) {
                [[maybe_unused]] const bool tcp = apps.app(id)->set_tcp_connection_routes(1, 0);
                [[maybe_unused]] const bool udp = apps.app(id)->set_udp_connection_routes(0, 2);
            }
            host.registry = apps.registry.get();
            host.settings = &apps.settings.storage();
            host.map = routes.map;
            host.access = routes.direct;
            // The page and the measurement tasks share one access object, so both work on the same
            // map.
            measurement.access = routes.direct;
            [[maybe_unused]] const bool off = apps.settings.storage().routes.smart_optimization2.write(false);
        }
        // The map behind the shared access; pings recorded here are the ones the diagram shows.
        libmorvane::NetworkMap& library() { return *routes.direct->map; }

        models_testing::AppsWorld apps;
        controllers_testing::RouteWorld routes;
        controllers_testing::TestControllersHost host;
        latency_testing::TestMeasurementHost measurement;
    };

    // Shows game 40 with the fixed final server.
    static void showFixed(GamePageController& page, libmorvane::FinalServerID fs) {
        // The server is set last, when the game is known and automatic choice is off, so the
        // diagram is built for a fixed server.
        page.setAppId(40);
        page.setAutomaticFs(false);
        page.setSelectedStaticFs(static_cast<int>(fs));
    }

private slots:
    // A route with one bridge has only the "bs" fields; one with two bridges has the "bs2" fields
    // as well.
    void oneAndTwoBridgeRoutes() {
        World world;
        GamePageController page;
        QSignalSpy estimated(&page, &GamePageController::lastEstimatedPingChanged);
        showFixed(page, 7);
        QCOMPARE(
            compact(page.routes()),
            QByteArray(
                R"([{"bsName":"bridge-2","bsPing":"20","bsRegion":"EU","bsRoute":"IPv4 route","fsPing":"5"},)"
                R"({"bs2Name":"bridge-2","bs2Ping":"30","bs2Region":"EU","bs2Route":"IPv4 route",)"
                R"("bsName":"bridge-1","bsPing":"12","bsRegion":"EU","bsRoute":"IPv4 route","fsPing":"5"}])"));
        // The estimate belongs to the first route: 20 ms to bridge-2 plus 5 ms on to the server.
        QCOMPARE(page.lastEstimatedPing(), 25);
        QVERIFY(page.canApplyRoutes() && !page.serverUnavailable());
        QVERIFY(page.enableApplyRoutes());

        // No routes at all: the server is unavailable and nothing can be applied.
        page.setSelectedStaticFs(9);
        QVERIFY(page.serverUnavailable() && !page.canApplyRoutes() && !page.enableApplyRoutes());
        QVERIFY(world.apps.logged("No routes for default network interface."));
    }

    // The diagram's texts are made here, not in the page: a language switch makes them again,
    // for the automatic server's diagram and a fixed one's alike, keeping the routes shown.
    void diagramTextsFollowALanguageSwitch() {
        World world;
        GamePageController page;
        showFixed(page, 7);
        QTranslator russian;
        QVERIFY(russian.load(QLocale(QStringLiteral("ru_RU")), "morvane", "_", translationCatalogues()));
        const QString route = russian.translate("GamePageController", "IPv4 route");
        const QString automatic = russian.translate("GamePageController", "Auto");
        // If the catalogue gave back the English text, the wait below would succeed without any
        // switch, so the translation must differ.
        QVERIFY(!route.isEmpty() && route != u"IPv4 route" && !automatic.isEmpty());
        const QByteArray english = compact(page.routes());
        QCoreApplication::installTranslator(&russian);
        // The new texts may need a turn of the event loop, so this waits for them instead of
        // comparing at once.
        QTRY_COMPARE(page.routes().at(1).toObject().value("bs2Route").toString(), route);
        QCOMPARE(page.routes().at(0).toObject().value("bsName").toString(), QStringLiteral("bridge-2"));
        QCoreApplication::removeTranslator(&russian);
        QTRY_COMPARE(compact(page.routes()), english);

        GamePageController automaticPage;
        automaticPage.setAppId(41);
        automaticPage.setAutomaticFs(true);
        automaticPage.setAutoFsRegion(11);
        QCOMPARE(automaticPage.routes().at(0).toObject().value("bsRoute").toString(), QStringLiteral("Auto"));
        QCoreApplication::installTranslator(&russian);
        QTRY_COMPARE(automaticPage.routes().at(0).toObject().value("bsRoute").toString(), automatic);
        // The region's name is the game's own data and stays as it is; only the "Auto" texts are
        // translated.
        QCOMPARE(automaticPage.routes().at(0).toObject().value("bsRegion").toString(),
                 QStringLiteral("West"));
        QCoreApplication::removeTranslator(&russian);
    }

    void addressFamilyOfTheFirstHop_data() {
        QTest::addColumn<std::optional<int>>("ipv4");
        QTest::addColumn<std::optional<int>>("ipv6");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("ping");
        // IPv4 is used only when its ping is strictly lower: 20 against 20 gives IPv6, 30 against
        // 31 gives IPv4. An empty optional means that family has no ping.
        QTest::newRow("equal pings") << std::optional(20) << std::optional(20) << "IPv6 route"
                                     << "20";
        QTest::newRow("IPv4 lower") << std::optional(30) << std::optional(31) << "IPv4 route"
                                    << "30";
        QTest::newRow("IPv6 only") << std::optional<int>() << std::optional(25) << "IPv6 route"
                                   << "25";
    }
    void addressFamilyOfTheFirstHop() {
        QFETCH(std::optional<int>, ipv4);
        QFETCH(std::optional<int>, ipv6);
        World world;
        // Both families are recorded for bridge 2, the first hop of the first route, before the
        // page builds its diagram.
        world.routes.direct->map->record_client_ping(2, false, ipv4);
        world.routes.direct->map->record_client_ping(2, true, ipv6);
        GamePageController page;
        showFixed(page, 7);
        const auto first = page.routes().at(0).toObject();
        // Makes sure the first row is still the one through bridge 2; otherwise the family and
        // ping below would belong to another route.
        QCOMPARE(first.value("bsName").toString(), QStringLiteral("bridge-2"));
        QTEST(first.value("bsRoute").toString(), "route");
        QTEST(first.value("bsPing").toString(), "ping");
    }

    void multiInternetShowsTheBestRoutesOfAllInterfaces() {
        World world;
        auto& library = world.library();
        library.set_multi_internet_interfaces({{1, {127, 0, 0, 2}, {}, 0}, {2, {127, 0, 0, 3}, {}, 0}});
        // Through bridge 2 the routes to server 7 take 45 + 5, 35 + 5 and 40 + 5 ms; through bridge 1 far
        // more.
        for (const auto& [interface, ping] : {std::pair{0u, 45}, std::pair{1u, 35}, std::pair{2u, 40}}) {
            library.record_client_ping(interface, 2, false, ping);
            library.record_client_ping(interface, 1, false, 200);
        }
        world.host.multiInternet = true;
        using Kind = InterfaceChoice::Kind;
        // The list index picks from these rows: 0 is all interfaces, 1 is interface 1, 2 has no
        // interface behind it and 3 is the "Other" kind.
        world.host.choices = {
            {Kind::All, {}}, {Kind::Interface, 1}, {Kind::Interface, std::nullopt}, {Kind::Other, {}}};
        GamePageController page;
        showFixed(page, 7);
        QCOMPARE(page.routes().size(), 2);
        // Of 45, 35 and 40 ms only the two lowest fit, since the game shows two routes. The
        // estimate is the best one in full, 35 + 5 = 40.
        QCOMPARE(page.routes().at(0).toObject().value("bsPing").toString(), QStringLiteral("35"));
        QCOMPARE(page.routes().at(1).toObject().value("bsPing").toString(), QStringLiteral("40"));
        QCOMPARE(page.lastEstimatedPing(), 40);

        page.setNetworkInterfaceListIndex(1);
        QCOMPARE(page.routes().at(0).toObject().value("bsPing").toString(), QStringLiteral("35"));
        const auto shown = page.routes();
        page.setNetworkInterfaceListIndex(2);  // its interface is gone: the diagram stays
        QVERIFY(world.apps.logged("Network interface does not exists."));
        QCOMPARE(page.routes(), shown);
        // Unlike the missing interface in row 2, this row clears the diagram.
        page.setNetworkInterfaceListIndex(3);
        QVERIFY(page.routes().isEmpty());

        // A row that no longer exists: back to "All".
        QSignalSpy index(&page, &GamePageController::networkInterfaceListIndexChanged);
        page.setNetworkInterfaceListIndex(7);
        QCOMPARE(page.networkInterfaceListIndex(), 0);
        // Two changes are reported: to the requested 7 and back to 0.
        QCOMPARE(index.count(), 2);
        QCOMPARE(page.routes().size(), 2);
    }

    void automaticChoiceShowsPlaceholders() {
        World world;
        GamePageController page;
        page.setAppId(41);
        page.setAutomaticFs(true);
        page.setAutoFsRegion(11);
        // Both entries are the same because no server is known yet. There are two of them as the
        // game has two UDP routes, and the region comes from choice 11.
        QCOMPARE(
            compact(page.routes()),
            QByteArray(
                R"([{"bsName":"Auto","bsPing":"Auto","bsRegion":"West","bsRoute":"Auto","fsPing":"Auto"},)"
                R"({"bsName":"Auto","bsPing":"Auto","bsRegion":"West","bsRoute":"Auto","fsPing":"Auto"}])"));
        QVERIFY(page.updateRoutesPing());  // nothing to measure, but the diagram is fine
    }

    void measurementsAreSpacedBySecond() {
        World world;
        // Time moves only when the test moves it. The variable is declared before the page, so the
        // clock that refers to it stays valid for the page's whole life.
        auto now = std::chrono::steady_clock::time_point{} + 5s;
        GamePageController page;
        page.setClock([&] { return now; });
        showFixed(page, 7);  // the first request (from the choice) is never refused
        QVERIFY(world.apps.logged("NetworkMap task started"));
        const auto started = [&] {
            return std::count(world.apps.lines.begin(), world.apps.lines.end(), "NetworkMap task started");
        };
        const auto before = started();
        now += 999ms;
        // True does not mean that a measurement ran: a request made too early is logged and
        // skipped, and the call still succeeds.
        QVERIFY(page.updateRoutesPing());
        QVERIFY(world.apps.logged(
            "Request to update pings will be rejected because previous update was done 999 ms. ago"));
        QCOMPARE(started(), before);
        // 999 + 1 ms makes exactly one second, which is already enough for a new task.
        now += 1ms;
        QVERIFY(page.updateRoutesPing());
        QCOMPARE(started(), before + 1);

        // Manual choice without displayed routes: refused.
        page.setSelectedStaticFs(9);
        // The clock moves on by a full second, so the refusal cannot come from the spacing rule.
        now += 1s;
        QVERIFY(!page.updateRoutesPing());

        // No relay client: refused.
        world.host.access = nullptr;
        now += 1s;
        QVERIFY(!page.updateRoutesPing());
    }
};

QTEST_GUILESS_MAIN(GamePageDiagramTest)
#include "game_page_diagram_test.moc"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "controllers/network_map_controller.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_task.h"
#include "latency/user_ping_report.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/controllers/signed_in_library.h"
#include "tests/models/models_fixture.h"
#include "tests/support/log_lines.h"

using namespace std::chrono_literals;
namespace continent = libmorvane::continent;
using controllers_testing::TestControllersHost;
using Code = libmorvane::UpperPingProtocols::Code;

namespace {

libmorvane::Continents only(MORVANE_CONTINENT bits) {
    libmorvane::Continents continents;
    continents.set(bits);
    return continents;
}

}  // namespace

class NetworkMapControllerTest : public QObject {
    Q_OBJECT

    // A signed-in library, one European application (7) in a registry, the settings store.
    struct World {
        World() {
            apps.addApp(7, QStringLiteral("Seven"));
            apps.load();
            host.registry = apps.registry.get();
            host.settings = &apps.settings.storage();
            host.mapStarted = true;
        }
        bool signIn() {
            host.access = library.access;
            return library.signIn();
        }
        // Every North American bridge drops its pings, which the ping rule takes for a limit.
        bool limitNorthAmerica() {
            for (libmorvane::BridgeServerID bridge : {204u, 205u, 206u}) {
                if (!library.local.service().bridges()->shape(bridge, 0ms, 100)) {
                    return false;
                }
            }
            library.measurement.rule.rateLimit = 90;
            return true;
        }
        controllers_testing::SignedInLibrary library;
        models_testing::AppsWorld apps;
        TestControllersHost host;
    };

private slots:
    void cleanup() {
        libmorvane::UpperPingProtocols::m_user_protocols = Code::automatic;
        libmorvane::UpperPingProtocols::m_remote_protocols = Code::automatic;
    }

    void progressAndStatus_data() {
        QTest::addColumn<int>("routes");
        QTest::addColumn<int>("experiments");
        QTest::addColumn<int>("analysed");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("status");
        QTest::newRow("mid-way") << 40 << 3 << 57 << 47 << "2 / 3  (Routes:  17 / 40)";
        QTest::newRow("none yet") << 40 << 3 << 0 << 0 << "1 / 3  (Routes:  0 / 40)";
        QTest::newRow("all") << 40 << 3 << 120 << 100 << "3 / 3  (Routes:  0 / 40)";
        QTest::newRow("more than all") << 40 << 3 << 130 << 100 << "3 / 3  (Routes:  10 / 40)";
        // No totals to divide by: the percentage stays where it was.
        QTest::newRow("zero routes") << 0 << 3 << 5 << 33 << "3 / 3  (Routes:  0 / 0)";
        QTest::newRow("zero experiments") << 40 << 0 << 5 << 33 << "0 / 0  (Routes:  5 / 40)";
    }
    void progressAndStatus() {
        QFETCH(int, routes);
        QFETCH(int, experiments);
        QFETCH(int, analysed);
        NetworkMapProgress counts;
        counts.rangesDefined(routes, experiments);
        for (int i = 0; i < analysed; ++i) {
            counts.routeAnalyzed();
        }
        QTEST(counts.percent(33), "progress");
        QTEST(counts.status(QStringLiteral("(Routes:")), "status");
    }

    void routesBeforeAnyRangesKeepTheProgress() {
        NetworkMapProgress counts;
        counts.routeAnalyzed();
        QCOMPARE(counts.percent(12), 12);
        counts.rangesDefined(2, 1);
        counts.routeAnalyzed();
        QCOMPARE(counts.percent(12), 50);
    }

    void startNetworkMapOnceWhileSignedIn() {
        TestControllersHost host;
        NetworkMapController controller;
        QCOMPARE(NetworkMapController::instance(), &controller);
        QSignalSpy status(&controller, &NetworkMapController::statusChanged);

        host.refuseMap = true;
        QVERIFY(!controller.startNetworkMap(true, {}));
        QCOMPARE(status.count(), 0);

        host.refuseMap = false;
        QVERIFY(controller.startNetworkMap(false, {}));
        QCOMPARE(controller.status(), QStringLiteral("Initialization"));
        QVERIFY(controller.isNetworkMapStarted());
        std::vector<std::string> lines;
        captureLogLines(lines);
        QVERIFY(!controller.startNetworkMap(true, {}));
        Log::resetForTesting();
        QCOMPARE(host.calls, QStringList({"startNetworkMap", "startNetworkMap"}));
        QCOMPARE(lines, std::vector<std::string>{"Network map already started"});
        QCOMPARE(status.count(), 1);
    }

    void firstMeasurementIsHandedOverOnce() {
        World world;
        QVERIFY2(world.signIn(), world.library.error.c_str());
        world.apps.enable(7);
        world.host.mapStarted = false;
        NetworkMapController controller;
        QSignalSpy started(&controller, &NetworkMapController::networkMapStarted);
        QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
        QSignalSpy progress(&controller, &NetworkMapController::progressChanged);
        QSignalSpy continents(&controller, &NetworkMapController::continentDefined);
        QVERIFY(controller.startNetworkMap(true, {}));

        controller.onStartNetworkMapAfterLogin();
        QCOMPARE(started.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 60000);
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        // The outcome shows as 1 or 0, as the lines always have.
        QVERIFY(world.apps.logged("NetworkMap completed: success = 1"));
        QCOMPARE(world.host.calls, QStringList({"startNetworkMap", "onInitialNetworkMapDone(true)"}));
        // The one enabled application is in Europe: only its routes were measured.
        QCOMPARE(continents.count(), 1);
        QCOMPARE(continents.at(0).at(0).value<MORVANE_CONTINENT>(), continent::europe);
        QCOMPARE(controller.analyzed_continents(), continent::europe);
        QVERIFY(controller.progress() > 0);
        QCOMPARE(progress.last().at(0).toInt(), controller.progress());
        QVERIFY2(controller.status().contains(QStringLiteral("  (Routes:  ")),
                 qPrintable(controller.status()));

        // A later request runs the same way without a second hand-over; the continents add up.
        controller.schedule_ping_for_explicit_optimization(RoutesOptimizationReason::optimize_routes,
                                                           only(continent::asia), 1);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 2, 60000);
        QCOMPARE(world.host.calls.size(), 2);
        QCOMPARE(controller.analyzed_continents(), MORVANE_CONTINENT(continent::europe | continent::asia));
        QCOMPARE(controller.analyzed_continents_source()->load(), controller.analyzed_continents());
        QTRY_VERIFY(controller.findChildren<PingTask*>().isEmpty());
    }

    void smartOptimisationChoosesTheContinents() {
        World world;
        QVERIFY2(world.signIn(), world.library.error.c_str());
        NetworkMapController controller;
        QSignalSpy started(&controller, &NetworkMapController::networkMapStarted);
        QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);

        // On, no application enabled: nothing to measure, completed on a later turn, no task.
        world.host.mapStarted = false;
        QVERIFY(controller.startNetworkMap(true, {}));
        controller.onStartNetworkMapAfterLogin();
        QCOMPARE(started.count(), 1);
        QCOMPARE(completed.count(), 0);
        QVERIFY(controller.findChildren<PingTask*>().isEmpty());
        QVERIFY(world.apps.logged("NetworkMap: nothing to ping"));
        QTRY_COMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        QCOMPARE(world.host.calls.last(), QStringLiteral("onInitialNetworkMapDone(true)"));

        // On, no registry yet: the request is dropped without a trace.
        world.host.registry = nullptr;
        controller.schedule_ping_for_explicit_optimization(RoutesOptimizationReason::multi_internet_changed,
                                                           only(continent::asia), 1);
        QCOMPARE(started.count(), 1);

        // On, for the application: the continent of its server, enabled or not.
        App* seven = world.apps.app(7);
        seven->switch_to_static_fs(1);
        controller.schedule_ping_for_app(RoutesOptimizationReason::app_selected, seven);
        auto* task = controller.findChild<PingTask*>();
        QVERIFY(task);
        QCOMPARE(task->options.continents, only(continent::europe));
        QVERIFY(task->options.first_attempt);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 2, 60000);

        // Off: every request measures everything, whatever it asked for.
        QVERIFY(world.apps.settings.storage().routes.smart_optimization2.write(false));
        controller.schedule_ping_for_app(RoutesOptimizationReason::app_selected, seven);
        task = controller.findChild<PingTask*>();
        QVERIFY(task);
        QVERIFY(!task->options.continents.any());
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 3, 60000);
        QCOMPARE(world.host.calls.count(QStringLiteral("onInitialNetworkMapDone(true)")), 1);
    }

    void pingLimitOffersTheNextProtocolsThenGivesUp() {
        World world;
        QVERIFY2(world.signIn(), world.library.error.c_str());
        QVERIFY(world.limitNorthAmerica());
        NetworkMapController controller;
        QSignalSpy completed(&controller, &NetworkMapController::networkMapCompleted);
        QSignalSpy rateLimit(&controller, &NetworkMapController::rateLimitError);
        controller.schedule_ping_for_explicit_optimization(RoutesOptimizationReason::optimize_routes,
                                                           only(continent::north_america), 1);

        const std::vector<std::tuple<QString, QString, QString>> offers{
            {"ICMP", "TCP", "tcp"}, {"TCP", "UDP", "udp"}, {"UDP", "TCP/UDP", "tcp_udp"}};
        for (std::size_t i = 0; i < offers.size(); ++i) {
            const auto& [failing, next, stored] = offers[i];
            QTRY_COMPARE_WITH_TIMEOUT(world.host.questions.size(), i + 1, 60000);
            QTRY_COMPARE_WITH_TIMEOUT(completed.count(), int(i + 1), 60000);
            QCOMPARE(completed.last().at(0).toBool(), false);
            const auto& question = world.host.questions.back();
            QCOMPARE(question.title, QStringLiteral("Rate Limit"));
            QCOMPARE(question.text, QStringLiteral("Could not discover network by using %1 because your ISP "
                                                   "limits number of request.")
                                        .arg(failing));
            QCOMPARE(question.informative,
                     QStringLiteral("Change the method to %1 and try again?").arg(next));
            question.accepted();
            QCOMPARE(world.apps.settings.storage().routes.upper_ping_protocols.read().toString(), stored);
            QCOMPARE(rateLimit.count(), 0);
        }
        QCOMPARE(libmorvane::UpperPingProtocols::m_user_protocols.load(), Code::tcp_udp);
        // The fourth limit of the same request: no more offers.
        QTRY_COMPARE_WITH_TIMEOUT(rateLimit.count(), 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 4, 60000);
        QCOMPARE(world.host.questions.size(), offers.size());
    }

    void declinedOfferIsARateLimitError() {
        World world;
        QVERIFY2(world.signIn(), world.library.error.c_str());
        QVERIFY(world.limitNorthAmerica());
        libmorvane::UpperPingProtocols::m_user_protocols = Code::tcp_udp;
        NetworkMapController controller;
        QSignalSpy rateLimit(&controller, &NetworkMapController::rateLimitError);
        controller.schedule_ping_for_explicit_optimization(RoutesOptimizationReason::optimize_routes,
                                                           only(continent::north_america), 1);
        QTRY_COMPARE_WITH_TIMEOUT(world.host.questions.size(), std::size_t(1), 60000);
        QCOMPARE(world.host.questions[0].informative,
                 QStringLiteral("Change the method to ICMP and try again?"));
        world.host.questions[0].rejected();
        QCOMPARE(rateLimit.count(), 1);
        QVERIFY(world.apps.settings.storage().routes.upper_ping_protocols.read().toString().isEmpty());
        QCOMPARE(libmorvane::UpperPingProtocols::m_user_protocols.load(), Code::tcp_udp);
    }
};

QTEST_GUILESS_MAIN(NetworkMapControllerTest)
#include "network_map_controller_test.moc"

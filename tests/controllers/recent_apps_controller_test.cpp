#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "controllers/network_map_controller.h"
#include "controllers/recent_apps_controller.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "models/recent_apps.h"
#include "tests/controllers/application_controllers_test_host.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/models/models_fixture.h"

namespace {

// Applications 12 (a fixed final server), 13 (none) and 14, the first two recent; the
// application object's part of moving them between the lists when they change state.
struct World {
    World() {
        apps.addApp(12, QStringLiteral("Twelve"), {}, QStringLiteral("Shooter"));
        apps.addApp(13, QStringLiteral("Thirteen"));
        apps.addApp(14, QStringLiteral("Fourteen"));
        apps.load();
        apps.app(12)->switch_to_static_fs(1);
        host.registry = apps.registry.get();
        host.settings = &apps.settings.storage();
        recent.load(apps.registry.get());
        recent.touch(apps.app(13));
        recent.touch(apps.app(12));
        for (int id : {12, 13, 14}) {
            App* app = apps.app(id);
            QObject::connect(app, &App::enabled, &recent, [this, app] { recent.onAppEnabledChanged(app); });
            QObject::connect(app, &App::disabled, &recent, [this, app] { recent.onAppEnabledChanged(app); });
        }
        appHost.recent = &recent;
    }

    models_testing::AppsWorld apps;
    controllers_testing::TestControllersHost host;
    controllers_testing::TestApplicationControllersHost appHost;
    RecentApps recent;
};

QList<bool> enabledColumn(const QJsonArray& rows) {
    QList<bool> values;
    for (const auto& row : rows) {
        values << row.toObject().value(QStringLiteral("enabled")).toBool();
    }
    return values;
}

}  // namespace

class RecentAppsControllerTest : public QObject {
    Q_OBJECT
private slots:
    void rowsDescribeTheRecentApplications() {
        World world;
        RecentAppsController controller;
        const QJsonArray rows = controller.recentApps();
        QCOMPARE(rows.size(), 2);
        const QJsonObject first = rows.at(0).toObject();
        QCOMPARE(first.value(QStringLiteral("id")).toInt(), 12);
        QCOMPARE(first.value(QStringLiteral("name")).toString(), QStringLiteral("Twelve"));
        QCOMPARE(first.value(QStringLiteral("category")).toString(), QStringLiteral("Shooter"));
        QCOMPARE(first.value(QStringLiteral("routeSelection")).toString(), QStringLiteral("manual"));
        QCOMPARE(first.value(QStringLiteral("icon")).toString(), QStringLiteral("image://appicon/12"));
        QCOMPARE(first.value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(rows.at(1).toObject().value(QStringLiteral("routeSelection")).toString(), QString());
    }

    void enablingWaitsForTheNetworkMap() {
        World world;
        NetworkMapController networkMap;
        RecentAppsController controller;
        QSignalSpy started(&networkMap, &NetworkMapController::networkMapStarted);
        QSignalSpy completed(&networkMap, &NetworkMapController::networkMapCompleted);
        QVERIFY(controller.setAppEnabled(12, true));
        QCOMPARE(started.count(), 1);
        // Without a relay client the measurement ends as failed; the application is enabled all the same.
        QTRY_COMPARE(completed.count(), 1);
        QVERIFY(world.apps.app(12)->is_enabled());
        QVERIFY(controller.getAppEnabled(12));
        QCOMPARE(enabledColumn(controller.recentApps()).first(), true);
        // A later completion does not reach the finished request again.
        world.apps.app(12)->disable();
        emit networkMap.networkMapCompleted(true);
        QVERIFY(!world.apps.app(12)->is_enabled());
        QCOMPARE(enabledColumn(controller.recentApps()).first(), false);
    }

    void switchesThatChangeNothing() {
        World world;
        NetworkMapController networkMap;
        RecentAppsController controller;
        QSignalSpy changed(&controller, &RecentAppsController::recentAppsChanged);
        QVERIFY(controller.setAppEnabled(12, false));  // already off
        QVERIFY(!controller.setAppEnabled(13, true));  // no final-server selection
        QVERIFY(!controller.setAppEnabled(99, true));  // not recent
        QCOMPARE(changed.count(), 0);
        QVERIFY(!world.apps.app(13)->is_enabled());
        // Enabled but not recent reads false.
        world.apps.enable(14);
        world.recent.remove(world.apps.app(14));
        QVERIFY(!controller.getAppEnabled(14));
    }

    void addAndRemoveGoThroughTheRegistry() {
        World world;
        RecentAppsController controller;
        controller.addApp(14);
        QCOMPARE(controller.recentApps().size(), 3);
        QCOMPARE(controller.recentApps().at(0).toObject().value(QStringLiteral("id")).toInt(), 14);
        controller.addApp(99);
        QCOMPARE(controller.recentApps().size(), 3);
        QVERIFY(controller.removeApp(14));
        QVERIFY(!controller.removeApp(99));
        QCOMPARE(controller.recentApps().size(), 2);
        world.host.registry = nullptr;
        QVERIFY(!controller.removeApp(12));
    }

    void routeSelectionChangesRebuildOnlyWhileRunning() {
        World world;
        RecentAppsController controller;
        QSignalSpy changed(&controller, &RecentAppsController::recentAppsChanged);
        world.appHost.running = false;
        world.apps.app(13)->switch_to_static_fs(2);
        QCOMPARE(changed.count(), 0);
        world.appHost.running = true;
        world.apps.app(13)->switch_to_static_fs(1);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(controller.recentApps().at(1).toObject().value(QStringLiteral("routeSelection")).toString(),
                 QStringLiteral("manual"));
    }
};

QTEST_GUILESS_MAIN(RecentAppsControllerTest)
#include "recent_apps_controller_test.moc"

#include <QSignalSpy>
#include <QtTest>

#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "models/recent_apps.h"
#include "tests/models/models_fixture.h"

using models_testing::AppsWorld;

namespace {

// Applications 12, 13 and 14, off, with the stored list given.
struct World : AppsWorld {
    explicit World(const QString& stored) {
        for (int id : {12, 13, 14}) {
            addApp(id, QStringLiteral("App %1").arg(id));
        }
        load();
        (void)settings->state.recent_apps.write(stored);
    }
    QString storedText() { return settings->state.recent_apps.read().toString(); }
};

QList<int> order(const RecentApps& recent) {
    QList<int> ids;
    recent.forEach([&](App* app) {
        ids.append(app->id());
        return true;
    });
    return ids;
}

}  // namespace

class RecentAppsTest : public QObject {
    Q_OBJECT
private slots:
    void loadSkipsBadPieces();
    void loadAddsEnabledApplications();
    void touchMovesAndStores();
    void enabledChangesMoveRecentApplications();
    void removeAndStopEarly();
    void releasedApplicationCountsAsNone();
};

void RecentAppsTest::loadSkipsBadPieces() {
    World world(QStringLiteral("12,,abc,12,99"));
    RecentApps recent;
    QSignalSpy changed(&recent, &RecentApps::changed);
    recent.load(world.registry.get());
    QCOMPARE(order(recent), QList<int>{12});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(world.storedText(), QStringLiteral("12,,abc,12,99"));  // load does not write
    recent.touch(world.app(13));
    QCOMPARE(world.storedText(), QStringLiteral("13,12"));
}

void RecentAppsTest::loadAddsEnabledApplications() {
    World world{QString()};
    world.enable(13);
    world.enable(14);
    RecentApps recent;
    recent.load(world.registry.get());
    QCOMPARE(order(recent).size(), 2);
    QVERIFY(order(recent).contains(13) && order(recent).contains(14));
    QCOMPARE(world.storedText(), QString());
}

void RecentAppsTest::touchMovesAndStores() {
    World world(QStringLiteral("12,13"));
    world.enable(14);
    RecentApps recent;
    recent.load(world.registry.get());
    QCOMPARE(order(recent), (QList<int>{14, 12, 13}));
    QSignalSpy changed(&recent, &RecentApps::changed);

    recent.touch(world.app(12));  // already first among the disabled
    QCOMPARE(changed.size(), 0);
    recent.touch(world.app(13));
    QCOMPARE(order(recent), (QList<int>{14, 13, 12}));
    QCOMPARE(world.storedText(), QStringLiteral("14,13,12"));
    QCOMPARE(changed.size(), 1);
}

void RecentAppsTest::enabledChangesMoveRecentApplications() {
    World world(QStringLiteral("12,13"));
    RecentApps recent;
    recent.load(world.registry.get());
    QSignalSpy changed(&recent, &RecentApps::changed);

    world.enable(13);
    recent.onAppEnabledChanged(world.app(13));
    QCOMPARE(order(recent), (QList<int>{13, 12}));
    QCOMPARE(world.storedText(), QStringLiteral("13,12"));
    QCOMPARE(changed.size(), 1);

    world.enable(14);  // not recent: enabling does not make it so
    recent.onAppEnabledChanged(world.app(14));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(order(recent), (QList<int>{13, 12}));
}

void RecentAppsTest::removeAndStopEarly() {
    World world(QStringLiteral("12,13,14"));
    RecentApps recent;
    recent.load(world.registry.get());
    QList<int> seen;
    recent.forEach([&](App* app) {
        seen.append(app->id());
        return seen.size() < 2;
    });
    QCOMPARE(seen, (QList<int>{12, 13}));

    QVERIFY(recent.remove(world.app(13)));
    QCOMPARE(world.storedText(), QStringLiteral("12,14"));
    QVERIFY(!recent.remove(world.app(13)));
    QVERIFY(world.logged("Remove recent app 13"));
}

void RecentAppsTest::releasedApplicationCountsAsNone() {
    World world(QStringLiteral("12,13"));
    RecentApps recent;
    recent.load(world.registry.get());
    delete world.app(12);  // the registry released it (logout)
    QCOMPARE(order(recent), QList<int>{13});
    recent.touch(world.app(13));
    QCOMPARE(world.storedText(), QStringLiteral("13,12"));  // nothing lost for the next load
}

QTEST_GUILESS_MAIN(RecentAppsTest)
#include "recent_apps_test.moc"

#include <QAbstractItemModelTester>
#include <QPoint>
#include <QSignalSpy>
#include <QtTest>

#include "model/app.h"
#include "models/apps_model.h"
#include "tests/models/models_fixture.h"

using models_testing::AppsWorld;

namespace {

// The row that shows the application; -1 when none.
int rowOf(const AppsModel& model, int id) {
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row).data(AppsModel::Id).toInt() == id) {
            return row;
        }
    }
    return -1;
}

// The application object's handler, as it forwards each application's signals.
void follow(AppsWorld& world, AppsModel& model) {
    for (const auto& [id, app] : world.registry->apps()) {
        QObject::connect(app, &App::enabled, &model, [&model, app = app] { model.onAppEnabledChanged(app); });
        QObject::connect(app, &App::disabled, &model,
                         [&model, app = app] { model.onAppEnabledChanged(app); });
    }
}

}  // namespace

class AppsModelTest : public QObject {
    Q_OBJECT
private slots:
    void answersNothingOutsideItsRows();
    void reloadCountsEnabledAppsOnce();
    void setDataTurnsAppsOnAndRefusesTheRest();
    void refreshInstalledAnnouncesOneRange();
};

void AppsModelTest::answersNothingOutsideItsRows() {
    AppsWorld world;
    world.addApp(42, QStringLiteral("Answer"), QStringLiteral("tag"), QStringLiteral("Puzzle"), 1700000000);
    AppsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.reload(&world.load());

    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowCount(model.index(0)), 0);
    const QModelIndex row = model.index(0);
    QVERIFY(!row.data(Qt::DisplayRole).isValid());
    QVERIFY(!row.data(AppsModel::GamePing + 1).isValid());
    QVERIFY(!model.data(model.index(0).siblingAtRow(1), AppsModel::Id).isValid());
    QCOMPARE(row.data(AppsModel::Icon).toString(), QStringLiteral("image://appicon/42"));
    QCOMPARE(row.data(AppsModel::Name).toString(), QStringLiteral("Answer"));
    QCOMPARE(row.data(AppsModel::Category).toString(), QStringLiteral("Puzzle"));
    QCOMPARE(row.data(AppsModel::CreatedAt).toLongLong(), 1700000000LL);
    QCOMPARE(row.data(AppsModel::Installed).toBool(), false);
    QCOMPARE(model.roleNames().value(AppsModel::GamePing), QByteArray("gamePing"));
}

void AppsModelTest::reloadCountsEnabledAppsOnce() {
    AppsWorld world;
    for (int id : {1, 2, 3}) {
        world.addApp(id, QStringLiteral("App %1").arg(id));
    }
    world.load();
    world.enable(2);
    AppsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy hasEnabled(&model, &AppsModel::hasEnabledAppsChanged);
    QSignalSpy changed(&model, &AppsModel::dataChanged);

    model.reload(world.registry.get());
    follow(world, model);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(rowOf(model, 2)).data(AppsModel::Enabled).toBool(), true);
    QCOMPARE(model.index(rowOf(model, 1)).data(AppsModel::Enabled).toBool(), false);
    QVERIFY(model.hasEnabledApps());
    QCOMPARE(hasEnabled.size(), 1);
    QCOMPARE(hasEnabled.at(0).at(0).toBool(), true);

    world.app(2)->disable();
    QCOMPARE(model.index(rowOf(model, 2)).data(AppsModel::Enabled).toBool(), false);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), rowOf(model, 2));
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), rowOf(model, 2));
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{AppsModel::Enabled});
    QVERIFY(!model.hasEnabledApps());
    QCOMPARE(hasEnabled.size(), 2);
    QCOMPARE(hasEnabled.at(1).at(0).toBool(), false);

    // The next sign-in: the same application on again, counted once.
    world.app(2)->enable();
    model.reload(world.registry.get());
    QVERIFY(model.hasEnabledApps());
    world.app(2)->disable();
    QVERIFY(!model.hasEnabledApps());
}

void AppsModelTest::setDataTurnsAppsOnAndRefusesTheRest() {
    AppsWorld world;
    world.addApp(1, QStringLiteral("One"));
    world.addApp(2, QStringLiteral("Two"));
    world.load();
    AppsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.reload(world.registry.get());
    follow(world, model);
    QSignalSpy changed(&model, &AppsModel::dataChanged);
    const QModelIndex one = model.index(rowOf(model, 1));

    QVERIFY(!model.setData(one, true, AppsModel::Name));
    QVERIFY(!model.setData(one, QVariant::fromValue(QPoint(1, 1)), AppsModel::Enabled));
    QVERIFY(!model.setData(model.index(0).siblingAtRow(5), true, AppsModel::Enabled));
    QCOMPARE(one.data(AppsModel::Name).toString(), QStringLiteral("One"));

    // No final server chosen: the application refuses, the call still succeeds, the row stays off.
    QVERIFY(model.setData(one, true, AppsModel::Enabled));
    QVERIFY(!world.app(1)->is_enabled());
    QVERIFY(world.logged("[App #1] Will not be enabled because FS is undefined"));
    QCOMPARE(changed.size(), 0);

    world.app(1)->switch_to_static_fs(1);
    QVERIFY(model.setData(one, true, AppsModel::Enabled));
    QVERIFY(world.app(1)->is_enabled());
    QCOMPARE(one.data(AppsModel::Enabled).toBool(), true);
    QCOMPARE(changed.size(), 1);

    // Without a registry nothing is turned on or off.
    world.host.registry = nullptr;
    QVERIFY(!model.setData(one, false, AppsModel::Enabled));
    QVERIFY(world.app(1)->is_enabled());
}

void AppsModelTest::refreshInstalledAnnouncesOneRange() {
    AppsWorld world;
    for (int id = 1; id <= 7; ++id) {
        world.addApp(id, QStringLiteral("App %1").arg(id));
    }
    world.load();
    AppsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.reload(world.registry.get());
    QSignalSpy changed(&model, &AppsModel::dataChanged);

    model.refreshInstalled();
    QCOMPARE(changed.size(), 0);

    for (int row : {2, 5}) {
        world.app(model.index(row).data(AppsModel::Id).toInt())->discovery_info =
            scanner_helper::DiscoveredApp{};
    }
    model.refreshInstalled();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 5);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), (QList<int>{AppsModel::Installed, AppsModel::Enabled}));
    QCOMPARE(model.index(5).data(AppsModel::Installed).toBool(), true);
    QCOMPARE(model.index(3).data(AppsModel::Installed).toBool(), false);

    model.refreshInstalled();
    QCOMPARE(changed.size(), 1);
}

QTEST_GUILESS_MAIN(AppsModelTest)
#include "apps_model_test.moc"

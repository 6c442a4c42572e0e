#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "model/app.h"
#include "model/connection.h"
#include "models/app_connections_model.h"
#include "models/connections_model.h"
#include "tests/models/models_fixture.h"

using models_testing::AppsWorld;
using World = models_testing::TwoGamesWorld;

namespace {

// A page's table of application 8 over the process-wide model.
struct Page {
    Page() {
        table.setConnectionsModel(&source);
        table.setAppId(8);
    }
    ConnectionsModel source;
    AppConnectionsModel table;
    QAbstractItemModelTester tester{&table, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

}  // namespace

class AppConnectionsModelTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheApplicationsChildren();
    void followsTheLineAfterAnEarlierLineGoes();
    void propertiesAndRefusals();
};

void AppConnectionsModelTest::followsTheApplicationsChildren() {
    World world;
    Page page;
    const auto first = world.connection(8, 1, "10.0.0.1");
    const auto second = world.connection(8, 2, "10.0.0.2");
    QSignalSpy inserted(&page.table, &AppConnectionsModel::rowsInserted);

    page.source.onConnectionCreated(first);
    QCOMPARE(page.table.rowCount(), 0);  // the only connection stands on the source's line
    page.source.onConnectionCreated(second);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(page.table.rowCount(), 1);
    QCOMPARE(page.table.columnCount(), 9);
    QCOMPARE(page.table.index(0, 0).data(ConnectionsModel::Id).toInt(), 2);

    page.source.onConnectionClosed(first);
    QCOMPARE(page.table.rowCount(), 0);
    page.source.onConnectionCreated(first);
    QCOMPARE(page.table.rowCount(), 1);
    QCOMPARE(page.table.index(0, 0).data(ConnectionsModel::Id).toInt(), 1);
}

void AppConnectionsModelTest::followsTheLineAfterAnEarlierLineGoes() {
    World world;
    Page page;
    const auto made = world.announce(page.source, {7, 8, 8});
    const auto& [seven, eightMain, eightChild] = std::tie(made[0], made[1], made[2]);
    QCOMPARE(page.table.rowCount(), 1);

    page.source.onConnectionClosed(seven);  // application 8's line moves up
    const auto third = world.connection(8, 4, "10.0.0.4");
    page.source.onConnectionCreated(third);
    QCOMPARE(page.table.rowCount(), 2);
    QCOMPARE(page.table.index(1, 0).data(ConnectionsModel::Id).toInt(), 4);

    // Traffic of a child arrives as a change of the same columns.
    QSignalSpy changed(&page.table, &AppConnectionsModel::dataChanged);
    QVERIFY(QTest::qWaitFor(
        [&] {
            eightChild->count_received(1);
            return eightChild->downstream_rate.bytes_per_second() > 0 &&
                   eightMain->upstream_rate.bytes_per_second() == 0;
        },
        4000));
    // The child is now busier than the main: it moves to the line, the main becomes the last row.
    page.source.updateTraffic();
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.first().at(0).toModelIndex().column(), 4);
    QCOMPARE(changed.first().at(1).toModelIndex().column(), 6);
    QCOMPARE(page.table.rowCount(), 2);
    QCOMPARE(page.table.index(1, 0).data(ConnectionsModel::Id).toInt(), 2);
}

void AppConnectionsModelTest::propertiesAndRefusals() {
    World world;
    Page page;
    page.source.onConnectionCreated(world.connection(8, 1, "10.0.0.1"));
    page.source.onConnectionCreated(world.connection(8, 2, "10.0.0.2"));
    QSignalSpy appId(&page.table, &AppConnectionsModel::appIdChanged);
    QSignalSpy source(&page.table, &AppConnectionsModel::connectionsModelChanged);

    page.table.setAppId(8);
    QCOMPARE(appId.size(), 0);
    ConnectionsModel other;
    page.table.setConnectionsModel(&other);
    QCOMPARE(page.table.connectionsModel(), &page.source);
    QVERIFY(world.logged("App connections: changing model not supported"));
    QCOMPARE(source.size(), 0);

    page.table.resetAppId();
    QCOMPARE(appId.size(), 1);
    QCOMPARE(page.table.appId(), -1);
    QCOMPARE(page.table.rowCount(), 0);

    AppConnectionsModel late;
    late.setAppId(8);
    QObject plain;
    late.setConnectionsModel(&plain);  // not a connections model: ignored
    QCOMPARE(late.connectionsModel(), nullptr);
    late.setConnectionsModel(&page.source);
    QCOMPARE(late.rowCount(), 1);
}

QTEST_GUILESS_MAIN(AppConnectionsModelTest)
#include "app_connections_model_test.moc"

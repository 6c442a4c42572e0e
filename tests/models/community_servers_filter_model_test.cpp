#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "models/community_servers_filter_model.h"
#include "models/community_servers_model.h"
#include "tests/models/models_fixture.h"

using models_testing::AppsWorld;

namespace {

// Four servers of application 7, made at 300, 0 (unknown), 100 and 200.
struct World : AppsWorld {
    World() {
        addApp(7, QStringLiteral("Seven"));
        auto& alpha = addCommunityServer(1, 7, "Alpha Arena");
        alpha.created_at = 300;
        alpha.game_name = "Quake Like";
        alpha.genres = {"Shooter", "Arena"};
        auto& bravo = addCommunityServer(2, 7, "Bravo");
        bravo.game_name = "Mine World";
        bravo.genres = {"Sandbox Shooter"};
        auto& charlie = addCommunityServer(3, 7, "Charlie");
        charlie.created_at = 100;
        charlie.game_name = "Arena Masters";
        charlie.genres = {"shooter"};
        addCommunityServer(4, 7, "Delta").created_at = 200;
        load();
        host.communityServers = &servers;
        servers.reload(registry.get());
    }
    CommunityServersModel servers;
};

QStringList names(const QAbstractItemModel& view) {
    QStringList result;
    for (int row = 0; row < view.rowCount(); ++row) {
        result.append(view.index(row, 0).data(CommunityServersModel::Name).toString());
    }
    return result;
}

}  // namespace

class CommunityServersFilterModelTest : public QObject {
    Q_OBJECT
private slots:
    void defaultOrderIsCreationTime();
    void filters_data();
    void filters();
    void everyWriteRefiltersAndSignals();
    void favouritesFirstWhenSortedByThem();
};

void CommunityServersFilterModelTest::defaultOrderIsCreationTime() {
    World world;
    CommunityServersFilterModel view;
    QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(names(view), (QStringList{"Bravo", "Charlie", "Delta", "Alpha Arena"}));
    view.setSortAscending(false);
    QCOMPARE(names(view), (QStringList{"Alpha Arena", "Delta", "Charlie", "Bravo"}));
}

void CommunityServersFilterModelTest::filters_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QStringList>("regions");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("name or game name") << "arena"
                                       << "" << QStringList{} << QStringList{"Charlie", "Alpha Arena"};
    QTest::newRow("whole genre, any case")
        << ""
        << "SHOOTER" << QStringList{} << QStringList{"Charlie", "Alpha Arena"};
    QTest::newRow("region text") << ""
                                 << "" << QStringList{"TODO"}
                                 << QStringList{"Bravo", "Charlie", "Delta", "Alpha Arena"};
    QTest::newRow("other region") << ""
                                  << "" << QStringList{"Europe"} << QStringList{};
}

void CommunityServersFilterModelTest::filters() {
    QFETCH(QString, search);
    QFETCH(QString, genre);
    QFETCH(QStringList, regions);
    QFETCH(QStringList, expected);
    World world;
    CommunityServersFilterModel view;
    QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setSearch(search);
    view.setGenre(genre);
    view.setRegions(regions);
    QCOMPARE(names(view), expected);
}

void CommunityServersFilterModelTest::everyWriteRefiltersAndSignals() {
    World world;
    CommunityServersFilterModel view;
    QSignalSpy search(&view, &CommunityServersFilterModel::searchChanged);
    QSignalSpy regions(&view, &CommunityServersFilterModel::regionsFilterChanged);
    view.setSearch(QStringLiteral("bra"));
    view.setSearch(QStringLiteral("bra"));
    QCOMPARE(search.size(), 2);
    QVERIFY(view.setProperty("regions", QStringList{"TODO"}));
    QCOMPARE(regions.size(), 1);
    QCOMPARE(names(view), QStringList{"Bravo"});
}

void CommunityServersFilterModelTest::favouritesFirstWhenSortedByThem() {
    World world;
    CommunityServersFilterModel view;
    view.setSortRole(CommunityServersModel::Favorite);
    view.setSortAscending(false);
    for (int row = 0; row < world.servers.rowCount(); ++row) {
        const QModelIndex index = world.servers.index(row);
        const QString name = index.data(CommunityServersModel::Name).toString();
        QVERIFY(world.servers.setData(index, name == "Delta" || name == "Bravo",
                                      CommunityServersModel::Favorite));
    }
    const QStringList sorted = names(view);
    QCOMPARE(QSet<QString>(sorted.begin(), sorted.begin() + 2), (QSet<QString>{"Bravo", "Delta"}));
}

QTEST_GUILESS_MAIN(CommunityServersFilterModelTest)
#include "community_servers_filter_model_test.moc"

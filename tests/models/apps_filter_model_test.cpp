#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "model/app.h"
#include "models/apps_filter_model.h"
#include "models/apps_model.h"
#include "tests/models/models_fixture.h"

using models_testing::AppsWorld;

namespace {

// The applications one page shows: the model of the application object and a page's view over it.
struct Page {
    explicit Page(AppsWorld& world) : apps(installed(world, owned)) { apps.reload(&world.load()); }
    QStringList names() const {
        QStringList result;
        for (int row = 0; row < view.rowCount(); ++row) {
            result.append(view.index(row, 0).data(AppsModel::Name).toString());
        }
        return result;
    }

    // The view takes its source from the host when it is made.
    static AppsModel& installed(AppsWorld& world, AppsModel& model) {
        world.host.apps = &model;
        return model;
    }

    AppsModel owned;
    AppsModel& apps;
    AppsFilterModel view;
    QAbstractItemModelTester tester{&view, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

}  // namespace

class AppsFilterModelTest : public QObject {
    Q_OBJECT
private slots:
    void defaultViewSortsByName();
    void filters_data();
    void filters();
    void enabledSortPutsInstalledThenEnabledFirst();
    void createdAtSortsAsText();
    void alphabeticalIndex_data();
    void alphabeticalIndex();
    void categoryChangeRebuildsTheIndex();
    void resetsAndWritesSignal();
    void sourceResetRefilters();
};

void AppsFilterModelTest::defaultViewSortsByName() {
    AppsWorld world;
    world.addApp(1, QStringLiteral("charlie"));
    world.addApp(2, QStringLiteral("Alpha"));
    world.addApp(3, QStringLiteral("bravo"));
    Page page(world);
    QCOMPARE(page.names(), (QStringList{"Alpha", "bravo", "charlie"}));
    QVERIFY(page.view.sortAscending());
    QVERIFY(page.view.filterSearchTags());
    QCOMPARE(page.view.roleNames(), page.apps.roleNames());
}

void AppsFilterModelTest::filters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("searchTags");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("gamePingOnly");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("name or tags") << "ORT" << true << "" << false << QStringList{"Escort Mission", "Kickoff"};
    QTest::newRow("name only") << "ORT" << false << "" << false << QStringList{"Escort Mission"};
    QTest::newRow("category") << "" << true << "rpg" << false << QStringList{"Dungeon", "Escort Mission"};
    QTest::newRow("game ping") << "" << true << "" << true << QStringList{"Dungeon", "Kickoff"};
    QTest::newRow("all three") << "o" << true << "RPG" << true << QStringList{"Dungeon"};
    QTest::newRow("no match") << "zzz" << true << "" << false << QStringList{};
}

void AppsFilterModelTest::filters() {
    QFETCH(QString, filter);
    QFETCH(bool, searchTags);
    QFETCH(QString, category);
    QFETCH(bool, gamePingOnly);
    QFETCH(QStringList, expected);
    AppsWorld world;
    world.addApp(1, QStringLiteral("Escort Mission"), QStringLiteral("shooter"),
                 QStringLiteral("Action RPG"));
    world.addApp(2, QStringLiteral("Kickoff"), QStringLiteral("sports"), QStringLiteral("Sport"), 0, true);
    world.addApp(3, QStringLiteral("Dungeon"), QStringLiteral("crawler"), QStringLiteral("RPG"), 0, true);
    world.addApp(4, QStringLiteral("Paint"), QString(), QStringLiteral("Tool"));
    Page page(world);
    QSignalSpy filterChanged(&page.view, &AppsFilterModel::filterChanged);

    page.view.setFilterSearchTags(searchTags);
    page.view.setFilter(filter);
    page.view.setCategory(category);
    page.view.setGamePingOnly(gamePingOnly);
    QCOMPARE(page.names(), expected);
    QCOMPARE(filterChanged.size(), 1);
    QCOMPARE(filterChanged.at(0).at(0).toString(), filter);
}

void AppsFilterModelTest::enabledSortPutsInstalledThenEnabledFirst() {
    AppsWorld world;
    world.addApp(1, QStringLiteral("Delta"));
    world.addApp(2, QStringLiteral("Alpha"));
    world.addApp(3, QStringLiteral("Charlie"));
    world.addApp(4, QStringLiteral("Bravo"));
    world.addApp(5, QStringLiteral("Echo"));
    world.load();
    for (int id : {1, 2, 3}) {
        world.app(id)->discovery_info = scanner_helper::DiscoveredApp{};
    }
    world.enable(3);
    world.enable(4);
    AppsModel apps;
    world.host.apps = &apps;
    apps.reload(world.registry.get());
    AppsFilterModel view;
    QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto names = [&view] {
        QStringList result;
        for (int row = 0; row < view.rowCount(); ++row) {
            result.append(view.index(row, 0).data(AppsModel::Name).toString());
        }
        return result;
    };

    view.setSortRole(AppsModel::Enabled);
    view.setSortAscending(true);
    QCOMPARE(names(), (QStringList{"Charlie", "Alpha", "Delta", "Bravo", "Echo"}));
    view.setSortAscending(false);
    QCOMPARE(names(), (QStringList{"Echo", "Bravo", "Delta", "Alpha", "Charlie"}));
}

void AppsFilterModelTest::createdAtSortsAsText() {
    AppsWorld world;
    world.addApp(1, QStringLiteral("Old"), {}, {}, 9);
    world.addApp(2, QStringLiteral("New"), {}, {}, 10);
    world.addApp(3, QStringLiteral("Newer"), {}, {}, 200);
    Page page(world);
    page.view.setSortRole(AppsModel::CreatedAt);
    page.view.setSortAscending(false);
    // Decimal text: "9" > "200" > "10".
    QCOMPARE(page.names(), (QStringList{"Old", "Newer", "New"}));
}

void AppsFilterModelTest::alphabeticalIndex_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("enabled");  // the id of an enabled app, listed first; 0 for none
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QList<int>>("positions");
    // Names of small letters follow the capitals in the grid, so "alpha" is the fourth tile.
    QTest::newRow("rows as shown") << QStringList{"Bravo", "alpha", "Zulu", "7 Seas"} << 0 << "7ABZaQ"
                                   << QList<int>{0, 3, 1, 2, 0, 0};
    QTest::newRow("first row of a letter kept")
        << QStringList{"Apex", "apple", "Zulu"} << 0 << "AZ" << QList<int>{0, 1};
    // The enabled game stands first in the grid: its letter jumps there, the others count it.
    QTest::newRow("enabled first") << QStringList{"Alpha", "Bravo", "Zulu", "Beta"} << 3 << "ZABY"
                                   << QList<int>{0, 1, 2, 0};
}

void AppsFilterModelTest::alphabeticalIndex() {
    QFETCH(QStringList, names);
    QFETCH(int, enabled);
    QFETCH(QString, letters);
    QFETCH(QList<int>, positions);
    AppsWorld world;
    for (int i = 0; i < names.size(); ++i) {
        world.addApp(i + 1, names[i]);
    }
    Page page(world);
    if (enabled) {
        world.enable(enabled);
        page.apps.reload(world.registry.get());
    }
    page.view.setSortRole(AppsModel::Enabled);
    QCOMPARE(page.view.getAlphabeticalIndex(QLatin1Char('A')), 0);
    page.view.updateAlphabeticalIndexes();
    for (int i = 0; i < letters.size(); ++i) {
        QCOMPARE(page.view.getAlphabeticalIndex(letters[i]), positions[i]);
    }
}

// A category change rebuilds the index over the rows it leaves, before it is announced, and
// clearing the category brings the full list's positions back.
void AppsFilterModelTest::categoryChangeRebuildsTheIndex() {
    AppsWorld world;
    world.addApp(1, QStringLiteral("Alpha"), {}, QStringLiteral("Sport"));
    world.addApp(2, QStringLiteral("Bravo"), {}, QStringLiteral("RPG"));
    world.addApp(3, QStringLiteral("Charlie"), {}, QStringLiteral("RPG"));
    Page page(world);
    page.view.updateAlphabeticalIndexes();
    QCOMPARE(page.view.getAlphabeticalIndex(QLatin1Char('C')), 2);
    int seen = -1;
    QObject::connect(&page.view, &AppsFilterModel::categoryChanged,
                     [&] { seen = page.view.getAlphabeticalIndex(QLatin1Char('C')); });
    page.view.setCategory(QStringLiteral("RPG"));
    QCOMPARE(seen, 1);
    page.view.setCategory(QString());
    QCOMPARE(seen, 2);
}

void AppsFilterModelTest::resetsAndWritesSignal() {
    AppsWorld world;
    world.addApp(1, QStringLiteral("One"));
    Page page(world);
    QSignalSpy tags(&page.view, &AppsFilterModel::filterSearchTagsChanged);
    QSignalSpy gamePing(&page.view, &AppsFilterModel::gamePingOnlyChanged);
    QSignalSpy ascending(&page.view, &AppsFilterModel::sortAscendingChanged);

    page.view.resetFilterSearchTags();
    QCOMPARE(tags.size(), 0);
    page.view.setFilterSearchTags(false);
    page.view.resetFilterSearchTags();
    QCOMPARE(tags.size(), 2);
    QCOMPARE(tags.at(1).at(0).toBool(), true);
    QVERIFY(page.view.filterSearchTags());

    page.view.resetGamePingOnly();
    QCOMPARE(gamePing.size(), 0);
    page.view.setProperty("gamePingOnly", true);
    QVERIFY(page.view.metaObject()
                ->property(page.view.metaObject()->indexOfProperty("gamePingOnly"))
                .reset(&page.view));
    QCOMPARE(gamePing.size(), 2);
    QVERIFY(!page.view.gamePingOnly());

    page.view.setSortAscending(true);
    QCOMPARE(ascending.size(), 1);
}

void AppsFilterModelTest::sourceResetRefilters() {
    AppsWorld world;
    world.addApp(1, QStringLiteral("Escort"));
    world.addApp(2, QStringLiteral("Paint"));
    Page page(world);
    page.view.setFilter(QStringLiteral("esc"));
    QCOMPARE(page.names(), QStringList{"Escort"});

    world.data.apps.clear();
    world.addApp(3, QStringLiteral("Escape"));
    world.addApp(4, QStringLiteral("Escort"));
    page.apps.reload(&world.load());
    QCOMPARE(page.names(), (QStringList{"Escape", "Escort"}));
}

QTEST_GUILESS_MAIN(AppsFilterModelTest)
#include "apps_filter_model_test.moc"

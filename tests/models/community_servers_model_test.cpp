/*
 * Exercises the list model of community servers against a small world of two applications with one
 * server each. A World sets up the servers and the stored favourites first; the model starts empty
 * and takes its rows from the registry in reload(). The tests then read rows through the model's
 * roles, edit favourites through setData() and compare what lands in the settings, or change the
 * applications underneath without a second reload. Rows of a particular server are found through
 * rowOf(), so those checks do not depend on the model's order.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPoint>
#include <QSignalSpy>
#include <QtTest>

#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "models/community_servers_model.h"
#include "tests/models/models_fixture.h"

using models_testing::AppsWorld;

namespace {

// Servers 1 (of application 7, online, made at 500) and 2 (of application 8) with the stored favourites.
struct World : AppsWorld {
    // The fields of first are all set before the second server is added, so the reference need not
    // outlive a change to the container behind it. Server 2 gets no creation time, genres or
    // image, which gives the tests a row with those left at their defaults.
    explicit World(const QString& favorites) {
        addApp(7, QStringLiteral("Seven"), {}, QStringLiteral("Shooter"));
        addApp(8, QStringLiteral("Eight"));
        auto& first = addCommunityServer(1, 7, "First");
        first.online_status = 1;
        first.created_at = 500;
        first.genres = {"Arena", "PvP"};
        first.image = std::pair<std::string, std::string>("https://img/1.png", "hash");
        // Status 2 reads as offline in the Online role while 1 reads as online, so that role is no
        // plain test for non-zero.
        addCommunityServer(2, 8, "Second").online_status = 2;
        load();
        (void)settings->community_servers.favorite.write(favorites);
    }
    QList<int> storedFavorites() {
        QList<int> ids;
        // array() returns by value, so the loop keeps the entries alive after the temporary
        // document is gone. Text that is not a JSON array gives an empty list, and toInt() turns
        // an entry that is not a whole number into 0.
        for (const auto& id :
             QJsonDocument::fromJson(settings->community_servers.favorite.read().toString().toUtf8())
                 .array()) {
            ids.append(id.toInt());
        }
        return ids;
    }
};

// Gives -1 when no row has the id.
int rowOf(const CommunityServersModel& model, quint32 id) {
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row).data(CommunityServersModel::Id).toUInt() == id) {
            return row;
        }
    }
    return -1;
}

}  // namespace

class CommunityServersModelTest : public QObject {
    Q_OBJECT
private slots:
    void rowsShowServerAndApplication();
    // Qt Test finds this by its _data suffix and runs storedFavorites() once for each row it adds.
    void storedFavorites_data();
    void storedFavorites();
    void favoriteEdits();
    void optimizedFollowsTheSelection();
    void releasedApplicationReadsAsNone();
};

void CommunityServersModelTest::rowsShowServerAndApplication() {
    // Braces, because World world(QString()) would declare a function.
    World world{QString()};
    CommunityServersModel model;
    // Attached while the model is still empty, so the change from no rows to two in reload() is
    // checked as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    model.reload(world.registry.get());
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex first = model.index(rowOf(model, 1));
    const QModelIndex second = model.index(rowOf(model, 2));
    QCOMPARE(first.data(CommunityServersModel::Name).toString(), QStringLiteral("First"));
    QCOMPARE(first.data(CommunityServersModel::CreatedAt).toLongLong(), 500LL);
    QCOMPARE(second.data(CommunityServersModel::CreatedAt).toLongLong(), 0LL);
    QCOMPARE(first.data(CommunityServersModel::Genres).toStringList(), (QStringList{"Arena", "PvP"}));
    // The role gives the first half of the stored pair, the address, and not the hash; a server
    // without an image gives an empty string.
    QCOMPARE(first.data(CommunityServersModel::Image).toString(), QStringLiteral("https://img/1.png"));
    QCOMPARE(second.data(CommunityServersModel::Image).toString(), QString());
    QCOMPARE(first.data(CommunityServersModel::AppIcon).toString(), QStringLiteral("image://appicon/7"));
    QCOMPARE(first.data(CommunityServersModel::AppCategory).toString(), QStringLiteral("Shooter"));
    QCOMPARE(first.data(CommunityServersModel::Region).toString(), QStringLiteral("TODO"));
    QCOMPARE(first.data(CommunityServersModel::Online).toBool(), true);
    QCOMPARE(second.data(CommunityServersModel::Online).toBool(), false);
    // Id is the first role and Favorite the last: the numbers just outside that range give no
    // value.
    QVERIFY(!first.data(CommunityServersModel::Favorite + 1).isValid());
    QVERIFY(!first.data(CommunityServersModel::Id - 1).isValid());
    // Genres answers in data() but has no role name, so a QML delegate cannot bind to it by name.
    // Adding a named role changes the count here.
    QCOMPARE(model.roleNames().size(), 18);
    QVERIFY(!model.roleNames().contains(CommunityServersModel::Genres));
}

void CommunityServersModelTest::storedFavorites_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<bool>>("favorite");  // of servers 1 and 2
    QTest::newRow("nothing stored") << "" << QList<bool>{false, false};
    // Server 1 stays false, so 1.5 is not cut down to 1. The plain 2 at the end makes server 2 a
    // favourite whatever becomes of the string before it.
    QTest::newRow("positive whole numbers only") << R"([0,-2,1.5,"2",2])" << QList<bool>{false, true};
    QTest::newRow("not an array") << R"({"1":true})" << QList<bool>{false, false};
    // A list that breaks off gives no favourites at all, not the entries before the break.
    QTest::newRow("not JSON") << "[1," << QList<bool>{false, false};
}

void CommunityServersModelTest::storedFavorites() {
    QFETCH(QString, stored);
    QFETCH(QList<bool>, favorite);
    World world(stored);
    CommunityServersModel model;
    model.reload(world.registry.get());
    QCOMPARE(model.index(rowOf(model, 1)).data(CommunityServersModel::Favorite).toBool(), favorite[0]);
    QCOMPARE(model.index(rowOf(model, 2)).data(CommunityServersModel::Favorite).toBool(), favorite[1]);
}

void CommunityServersModelTest::favoriteEdits() {
    World world(QStringLiteral("[77]"));  // a server that no longer exists stays a favourite
    CommunityServersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.reload(world.registry.get());
    QSignalSpy changed(&model, &CommunityServersModel::dataChanged);
    const QModelIndex first = model.index(rowOf(model, 1));

    // Three refusals follow: a role that cannot be edited, a value that does not convert to bool,
    // and a row beyond the two that exist. None of them may signal or touch the settings.
    QVERIFY(!model.setData(first, true, CommunityServersModel::Name));
    QVERIFY(!model.setData(first, QVariant::fromValue(QPoint()), CommunityServersModel::Favorite));
    QVERIFY(!model.setData(model.index(0).siblingAtRow(4), true, CommunityServersModel::Favorite));
    // The return value means accepted, not changed: setting the value already held gives true,
    // without a signal or a change to the stored list.
    QVERIFY(model.setData(first, false, CommunityServersModel::Favorite));  // already not a favourite
    QCOMPARE(changed.size(), 0);
    QCOMPARE(world.storedFavorites(), QList<int>{77});

    QVERIFY(model.setData(first, true, CommunityServersModel::Favorite));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{CommunityServersModel::Favorite});
    auto ids = world.storedFavorites();
    // Sorted first, since the order of the stored ids is left open; what counts is that 77
    // survives beside the new 1.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<int>{1, 77}));
    QVERIFY(!world.settings->community_servers.favorite.read().toString().contains(QLatin1Char(' ')));
}

// Optimized needs both the selection of this server and an enabled application. It is read afresh
// on each data() call, so the same index shows the change without a reload.
void CommunityServersModelTest::optimizedFollowsTheSelection() {
    World world{QString()};
    CommunityServersModel model;
    model.reload(world.registry.get());
    const QModelIndex first = model.index(rowOf(model, 1));
    QCOMPARE(first.data(CommunityServersModel::Optimized).toBool(), false);
    QVERIFY(world.app(7)->set_community_server(1));
    QCOMPARE(first.data(CommunityServersModel::Optimized).toBool(), false);  // not enabled yet
    world.app(7)->enable();
    QCOMPARE(first.data(CommunityServersModel::Optimized).toBool(), true);
    QCOMPARE(model.index(rowOf(model, 2)).data(CommunityServersModel::Optimized).toBool(), false);
}

void CommunityServersModelTest::releasedApplicationReadsAsNone() {
    World world{QString()};
    CommunityServersModel model;
    model.reload(world.registry.get());
    // Looked up while the registry still exists; the index itself is made again after the release.
    const int row = rowOf(model, 1);
    // Both hosts drop the registry before it is reset, so neither refers to it once the
    // applications are gone.
    world.host.registry = nullptr;
    world.modelHost.registry = nullptr;
    world.registry.reset();  // logout releases the applications; the rows stay until the next reload
    const QModelIndex first = model.index(row);
    // Fields that come from the application fall back to -1, an empty string or false, while the
    // server's own name stays readable.
    QCOMPARE(first.data(CommunityServersModel::AppId).toInt(), -1);
    QCOMPARE(first.data(CommunityServersModel::AppName).toString(), QString());
    QCOMPARE(first.data(CommunityServersModel::AppIcon).toString(), QString());
    QCOMPARE(first.data(CommunityServersModel::Optimized).toBool(), false);
    QCOMPARE(first.data(CommunityServersModel::Name).toString(), QStringLiteral("First"));
}

QTEST_GUILESS_MAIN(CommunityServersModelTest)
#include "community_servers_model_test.moc"

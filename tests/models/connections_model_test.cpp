/*
 * Exercises the tree of live connections: one line per application, showing its main connection,
 * with the application's other connections as children. Created and closed connections reach the
 * model through onConnectionCreated() and onConnectionClosed(), and updateTraffic() is the tick
 * that refreshes rates, moves the busiest connection to the line and feeds the application's
 * session. The tests drive these calls by hand and read the result through the tree and through
 * mainConnectionFlag on the connections. The survey test replaces the clock to step through
 * waiting times, and the last test covers connections that exist before the model does.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "model/app.h"
#include "model/connection.h"
#include "models/connections_model.h"
#include "models/last_session_data.h"
#include "tests/models/models_fixture.h"

using models_testing::AppsWorld;
using World = models_testing::TwoGamesWorld;
using Clock = std::chrono::steady_clock;

namespace {

// The model of one world, checked by the tester on every change.
struct Model {
    // Declared first because the tester and the spy below are built from its address, and are
    // destroyed before it.
    ConnectionsModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QSignalSpy empty{&model, &ConnectionsModel::connectionsModelEmptyChanged};

    QModelIndex line(int row) const { return model.index(row, 0); }
    int lineId(int row) const { return line(row).data(ConnectionsModel::Id).toInt(); }
    int childId(int line, int row) const {
        // The parameter hides the method of the same name, hence this->.
        return model.index(row, 0, this->line(line)).data(ConnectionsModel::Id).toInt();
    }
};

// Sends bytes until the connection's rate meter reports them (it counts whole seconds).
bool becomeBusy(Connection& connection, std::uint32_t bytes) {
    // The bytes are sent anew at every poll, so the total grows far beyond one call's worth; the
    // argument only sets how busy one connection is next to another. Gives false if no rate
    // appears within 4 seconds.
    return QTest::qWaitFor(
        [&] {
            connection.count_sent(bytes);
            return connection.upstream_rate.bytes_per_second() > 0;
        },
        4000);
}

}  // namespace

class ConnectionsModelTest : public QObject {
    Q_OBJECT
private slots:
    void firstConnectionStandsOnTheLine();
    void connectionTexts_data();
    void connectionTexts();
    void unknownPlaceFollowsALanguageSwitch();
    void closingTheMainPromotesTheBusiest();
    void busiestConnectionTakesTheLine();
    void mainConnectionOfAppAvoidsLaunchers();
    void surveyRules();
    void trafficFeedsTheSession();
    void scriptedSessionShowsItsFigures();
    void resetsAndTakesLiveConnections();
};

void ConnectionsModelTest::firstConnectionStandsOnTheLine() {
    World world;
    world.geolocation.locations["10.0.0.1"] = {"Nowhere", "Town"};
    Model m;
    // The arguments begin with application, connection id, remote address and port.
    const auto first = world.connection(7, 1, "10.0.0.1", 443, 1);
    m.model.onConnectionCreated(first);
    QCOMPARE(m.model.rowCount(), 1);
    // Connections counts the children only: 0 while the connection on the line is alone, 1 once a
    // second one joins.
    QCOMPARE(m.line(0).data(ConnectionsModel::Connections).toInt(), 0);
    QCOMPARE(m.model.rowCount(m.line(0)), 0);
    QVERIFY(first->mainConnectionFlag);
    QVERIFY(!m.model.connectionsModelEmpty());
    QCOMPARE(m.empty.size(), 1);

    const auto second = world.connection(7, 2, "10.0.0.2", 80, 2);
    m.model.onConnectionCreated(second);
    QCOMPARE(m.model.rowCount(), 1);
    QCOMPARE(m.line(0).data(ConnectionsModel::Connections).toInt(), 1);
    QCOMPARE(m.childId(0, 0), 2);
    QVERIFY(!second->mainConnectionFlag);
    QCOMPARE(m.empty.size(), 2);  // announced while there is one line, changed or not

    const QModelIndex line = m.line(0);
    // Makes a fresh index on every call, so it can show the line before and after the ping sample
    // below.
    const auto column = [&](int c) { return m.model.index(0, c).data(Qt::DisplayRole); };
    QCOMPARE(column(0).toString(), QStringLiteral("Seven"));
    QCOMPARE(column(1).toString(), QStringLiteral("FS 1"));
    QCOMPARE(column(2).toString(), QStringLiteral("Nowhere Town\n10.0.0.1:443"));
    QCOMPARE(column(3).toString(), QStringLiteral("TCP"));
    QCOMPARE(column(4).toList(), (QVariantList{0ULL, 0ULL}));
    // No ping sample yet. The first one turns this into 31 further down without any call to the
    // model, since the text is read from the connection.
    QCOMPARE(column(6).toString(), QStringLiteral("?"));
    QCOMPARE(column(7).toString(), QString());
    QVERIFY(column(8).isValid());
    // The columns are 0 to 8, so 9 gives an invalid index.
    QVERIFY(!m.model.index(0, 9).isValid());
    QCOMPARE(line.data(ConnectionsModel::AppIcon).toString(), QStringLiteral("image://appicon/7"));
    QCOMPARE(line.data(ConnectionsModel::CountryCode).toString(), QStringLiteral("C1"));
    QCOMPARE(m.model.index(0, 0, line).data(ConnectionsModel::CountryCode).toString(), QStringLiteral("C2"));
    first->add_ping_sample(31);
    QCOMPARE(column(6).toString(), QStringLiteral("31"));
}

void ConnectionsModelTest::connectionTexts_data() {
    QTest::addColumn<QString>("remote");
    QTest::addColumn<bool>("hasClient");
    QTest::addColumn<QString>("text");
    // A long address keeps its first seven and last seven characters, 2001:db and 70:7334, with
    // dots between. The brackets set an IPv6 address off from the port; ::1 is short enough to
    // stay whole.
    QTest::newRow("IPv6 without location")
        << "2001:db8:85a3::8a2e:370:7334" << true << "Unknown\n[2001:db...70:7334]:443";
    QTest::newRow("loopback IPv6") << "::1" << true << "Unknown\n[::1]:443";
    QTest::newRow("mapped IPv4") << "::ffff:10.0.0.1" << true << "Nowhere Town\n10.0.0.1:443";
    // Without a lookup the text stays empty, not even showing the address, and the log line
    // checked in the test appears.
    QTest::newRow("no relay client") << "10.0.0.1" << false << "";
}

void ConnectionsModelTest::connectionTexts() {
    QFETCH(QString, remote);
    QFETCH(bool, hasClient);
    QFETCH(QString, text);
    World world;
    world.geolocation.locations["10.0.0.1"] = {"Nowhere", "Town"};
    if (!hasClient) {
        // Cleared before the connection is announced, because the text is made at that moment.
        world.host.lookup = nullptr;
    }
    Model m;
    m.model.onConnectionCreated(world.connection(7, 1, remote.toStdString()));
    QCOMPARE(m.model.index(0, 2).data(Qt::DisplayRole).toString(), text);
    QCOMPARE(world.logged("[Connections] Client base not defined"), !hasClient);
}

// The text is made when the connection starts; a switch afterwards makes it again.
void ConnectionsModelTest::unknownPlaceFollowsALanguageSwitch() {
    World world;
    Model m;
    m.model.onConnectionCreated(world.connection(7, 1, "::1"));
    QCOMPARE(m.model.index(0, 2).data().toString(), QStringLiteral("Unknown\n[::1]:443"));
    QTranslator chinese;
    QVERIFY(chinese.load(QLocale(QStringLiteral("zh_CN")), "morvane", "_", translationCatalogues()));
    // Taken from the catalogue itself, so that a reworded translation does not break the test.
    const QString unknown = chinese.translate("ConnectionsModel", "Unknown");
    // Were the entry missing or left in English, the comparison after the switch would pass
    // without any switch.
    QVERIFY(!unknown.isEmpty() && unknown != u"Unknown");
    QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
    QCoreApplication::installTranslator(&chinese);
    // Runs the event loop until the text matches, so the model may learn of the new language after
    // installTranslator() has returned.
    QTRY_COMPARE(m.model.index(0, 2).data().toString(), unknown + QStringLiteral("\n[::1]:443"));
    QVERIFY(!changed.isEmpty());
    // Taking the translator away is a language switch too, and the English text must come back.
    QCoreApplication::removeTranslator(&chinese);
    QTRY_COMPARE(m.model.index(0, 2).data().toString(), QStringLiteral("Unknown\n[::1]:443"));
}

void ConnectionsModelTest::closingTheMainPromotesTheBusiest() {
    World world;
    Model m;
    // Makes connections 1, 2 and 3, so application 7 has 1 on its line with 2 as child, and
    // application 8 has a line of its own.
    const auto made = world.announce(m.model, {7, 7, 8});
    // std::tie gives references into made, so these names are valid only as long as that container
    // is.
    const auto& [first, second, other] = std::tie(made[0], made[1], made[2]);
    QSignalSpy removed(&m.model, &ConnectionsModel::rowsRemoved);
    // Drops the signals of the set-up, so that only those caused by closing are counted.
    m.empty.clear();

    m.model.onConnectionClosed(first);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).toModelIndex(), m.line(0));
    QCOMPARE(m.lineId(0), 2);
    QCOMPARE(m.model.rowCount(m.line(0)), 0);
    QVERIFY(!first->mainConnectionFlag);
    QVERIFY(second->mainConnectionFlag);

    m.model.onConnectionClosed(first);  // already gone: nothing
    QCOMPARE(removed.size(), 1);
    // The last connection of application 7 takes the whole line with it, and application 8 moves
    // up to row 0. With a line left, no change of emptiness is announced; that comes only with the
    // last one.
    m.model.onConnectionClosed(second);
    QCOMPARE(m.model.rowCount(), 1);
    QCOMPARE(m.line(0).data(ConnectionsModel::AppId).toInt(), 8);
    QCOMPARE(m.empty.size(), 0);
    m.model.onConnectionClosed(other);
    QVERIFY(m.model.connectionsModelEmpty());
    QCOMPARE(m.empty.size(), 1);
}

void ConnectionsModelTest::busiestConnectionTakesTheLine() {
    World world;
    Model m;
    const auto made = world.announce(m.model, {7, 7, 7});
    const auto& [first, second, third] = std::tie(made[0], made[1], made[2]);
    m.model.updateTraffic();  // all quiet: nothing moves
    QCOMPARE(m.lineId(0), 1);

    // The rate must be above zero before the tick, since updateTraffic() compares rates as they
    // stand at that moment.
    QVERIFY(becomeBusy(*second, 5000));
    QSignalSpy changed(&m.model, &ConnectionsModel::dataChanged);
    m.model.updateTraffic();
    QCOMPARE(m.lineId(0), 2);
    QVERIFY(second->mainConnectionFlag);
    QVERIFY(!first->mainConnectionFlag);
    // The children were 2 and 3. With 2 gone to the line, 3 moves up and 1 is added behind it.
    QCOMPARE(m.childId(0, 0), 3);
    QCOMPARE(m.childId(0, 1), 1);  // the old main comes back last, with fresh traffic fields
    QCOMPARE(m.model.index(1, 4, m.line(0)).data(Qt::DisplayRole).toList(), (QVariantList{0ULL, 0ULL}));
    QVERIFY(m.model.index(0, 4).data(Qt::DisplayRole).toList().at(0).toULongLong() > 0);

    // A child's traffic is announced in its columns 4 to 6 only.
    QVERIFY(becomeBusy(*third, 1));
    // Forgets the signals of the swap, so the search below sees only this tick.
    changed.clear();
    m.model.updateTraffic();
    QCOMPARE(m.lineId(0), 2);
    // A change whose index has a valid parent belongs to a child; changes of the lines themselves
    // are passed over. Row 0 below is connection 3, the child made busy above.
    const auto childChange = std::find_if(changed.begin(), changed.end(), [&](const QList<QVariant>& args) {
        return args.at(0).toModelIndex().parent().isValid();
    });
    QVERIFY(childChange != changed.end());
    QCOMPARE(childChange->at(0).toModelIndex().column(), 4);
    QCOMPARE(childChange->at(1).toModelIndex().column(), 6);
    QCOMPARE(childChange->at(0).toModelIndex().row(), 0);
}

// The main connection of an application is not always the one on its line. A launcher's connection
// is given only while there is nothing else, yet it keeps the line and its flag after the game's
// connection arrives.
void ConnectionsModelTest::mainConnectionOfAppAvoidsLaunchers() {
    World world;
    Model m;
    QVERIFY(!m.model.mainConnectionOfApp(7));
    // The final true marks the connection as a launcher's.
    const auto launcher = world.connection(7, 1, "10.0.0.1", 443, 1, true);
    m.model.onConnectionCreated(launcher);
    QCOMPARE(m.model.mainConnectionOfApp(7), launcher);
    const auto game = world.connection(7, 2, "10.0.0.2");
    m.model.onConnectionCreated(game);
    QCOMPARE(m.model.mainConnectionOfApp(7), game);
    QVERIFY(launcher->mainConnectionFlag);
}

void ConnectionsModelTest::surveyRules() {
    // The plain world, because the second application's description has to be replaced before
    // load().
    AppsWorld world;
    world.addApp(7, QStringLiteral("Seven"));
    AppInfo& fixed = world.addApp(9, QStringLiteral("Fixed"));
    // Changed in a copy that then takes the place of the old description.
    auto description = std::make_shared<libmorvane::AppDescription>(*fixed.description);
    description->routes_configurable = false;
    fixed.description = description;
    world.load();
    world.enable(7);
    world.enable(9);
    // The applications and the model all read this one variable by reference, so a single addition
    // moves time for all of them. It has to be declared before they use it and stay in scope.
    Clock::time_point now = Clock::now();
    for (int id : {7, 9}) {
        // Set before acquire_connection(), so that the session's start is taken from this clock.
        world.app(id)->set_clock([&now] { return now; });
        world.app(id)->acquire_connection(0);
    }
    Model m;
    m.model.setClock([&now] { return now; });
    const auto seven = world.connection(7, 1, "10.0.0.1");
    m.model.onConnectionCreated(seven);
    m.model.onConnectionCreated(world.connection(9, 2, "10.0.0.2"));
    const auto asked = [&] { return world.host.csatRequests.size(); };

    // A survey needs a session of 180 seconds: one second short gives none, the next second gives
    // one. Application 9 has been running just as long but is never asked about, because its
    // routes are not configurable.
    now += std::chrono::seconds(179);
    m.model.checkCsat();
    QCOMPARE(asked(), 0u);
    now += std::chrono::seconds(1);
    m.model.checkCsat();
    QCOMPARE(asked(), 1u);
    QCOMPARE(world.host.csatRequests[0], (std::vector<QString>{seven->uuid, QStringLiteral("Seven"),
                                                               QStringLiteral("image://appicon/7")}));
    QVERIFY(world.logged("[App session] show CSAT Seven: 7"));

    // The cooldown runs from the request just made, and one second before its end nothing is
    // asked.
    now += ConnectionsModel::CsatCooldown - std::chrono::seconds(1);
    m.model.checkCsat();
    QCOMPARE(asked(), 1u);
    now += std::chrono::seconds(1);
    // The cooldown is over here, so only this setting can hold the survey back. The text 1 counts
    // as true.
    QVERIFY(world.settings->state.dont_show_csat.write(QStringLiteral("1")));
    m.model.checkCsat();
    QCOMPARE(asked(), 1u);
    // Asking works at once when the setting is cleared, so the refused check did not start a new
    // cooldown.
    QVERIFY(world.settings->state.dont_show_csat.write(false));
    m.model.checkCsat();
    QCOMPARE(asked(), 2u);

    // Time would allow a third survey, but without a registry the check asks nothing.
    now += ConnectionsModel::CsatCooldown;
    world.host.registry = nullptr;
    m.model.checkCsat();
    QCOMPARE(asked(), 2u);
}

void ConnectionsModelTest::trafficFeedsTheSession() {
    World world;
    world.app(7)->acquire_connection(0);
    Model m;
    const auto first = world.connection(7, 1, "10.0.0.1");
    const auto second = world.connection(7, 2, "10.0.0.2");
    m.model.onConnectionCreated(first);
    m.model.onConnectionCreated(second);
    // The samples go to the child only, so the summary must take in the children's pings as well
    // as the line's.
    second->add_ping_sample(40);
    second->add_ping_sample(20);
    m.model.updateTraffic();
    const auto& summary = world.app(7)->session_summary();
    QVERIFY(summary.has_value());
    QCOMPARE(summary->min_ping, 20);
    QCOMPARE(summary->max_ping, 40);
    // The main connection stands for the session, named as the games model names it.
    QCOMPARE(summary->connection_id, QString::number(first->id));
}

// A session of known pings, ticked as the model ticks it, ends on the home card with a lowest ping
// no higher than its average: two connections to a nearby relay (0-3 ms, one all under 1 ms), and
// a farther one that joins for the second second.
void ConnectionsModelTest::scriptedSessionShowsItsFigures() {
    World world;
    world.app(7)->acquire_connection(0);
    Model m;
    const auto near = world.connection(7, 1, "10.0.0.1");
    const auto nearest = world.connection(7, 2, "10.0.0.2");
    m.model.onConnectionCreated(near);
    m.model.onConnectionCreated(nearest);
    for (const int ping : {0, 3, 1, 2}) {
        near->add_ping_sample(ping);  // mean 1 (1.5 truncated), jitter (3 + 2 + 1) / 3 = 2
    }
    for (int i = 0; i < 3; ++i) {
        nearest->add_ping_sample(0);
    }
    // The first tick takes one mean and one jitter from each of the two connections: 1 and 0, 2
    // and 0.
    m.model.updateTraffic();
    const auto far = world.connection(7, 3, "10.0.0.3");
    m.model.onConnectionCreated(far);
    far->add_ping_sample(34);
    far->add_ping_sample(36);  // mean 35, jitter 2
    // The second tick takes the same figures from the first two again and adds 35 and 2 from the
    // third.
    m.model.updateTraffic();
    world.app(7)->release_connection();
    world.app(7)->stop_session();
    QCOMPARE(world.modelHost.last_sessions.size(), size_t(1));

    LastSessionData last;
    last.setFromSession(world.modelHost.last_sessions.front());
    QVERIFY(last.available());
    // The extremes come from single samples, 0 and 36, and not from the means that make up the
    // average.
    QCOMPARE(last.minPing(), 0);
    QCOMPARE(last.maxPing(), 36);
    // Five means over two ticks: 37 / 5 is 7 in whole numbers.
    QCOMPARE(last.avgPing(), (1 + 0 + 1 + 0 + 35) / 5);
    // 6 / 5 is 1 in whole numbers.
    QCOMPARE(last.avgJitter(), (2 + 0 + 2 + 0 + 2) / 5);
    QVERIFY(last.minPing() <= last.avgPing() && last.avgPing() <= last.maxPing());
}

void ConnectionsModelTest::resetsAndTakesLiveConnections() {
    World world;
    // Given to the host before the model is made, because the constructor is what picks them up.
    // Applications 7, 8 and 7 make two lines, with connection 3 as the child of 1.
    world.host.connections = {world.connection(7, 1, "10.0.0.1"), world.connection(8, 2, "10.0.0.2"),
                              world.connection(7, 3, "10.0.0.3")};
    // On the heap, so that the test can destroy it at a chosen point and see instance() fall back
    // to null.
    auto model = std::make_unique<Model>();
    QCOMPARE(ConnectionsModel::instance(), &model->model);
    QCOMPARE(model->model.rowCount(), 2);
    QCOMPARE(model->childId(0, 0), 3);
    QSignalSpy reset(&model->model, &ConnectionsModel::modelReset);
    model->model.clear();  // the proxy stopped
    QCOMPARE(reset.size(), 1);
    QVERIFY(model->model.connectionsModelEmpty());
    // Clearing an already empty model still announces emptiness once more.
    const auto emptySignals = model->empty.size();
    model->model.clear();
    QCOMPARE(model->empty.size(), emptySignals + 1);
    model.reset();
    QCOMPARE(ConnectionsModel::instance(), nullptr);
}

QTEST_GUILESS_MAIN(ConnectionsModelTest)
#include "connections_model_test.moc"

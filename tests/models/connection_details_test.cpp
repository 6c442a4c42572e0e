/*
 * Exercises the details object that follows one connection. setConnectionId() binds it to a known
 * connection, once; from then on its texts, pings and route table come from that connection. The
 * route table starts with the sockets the host already lists and grows through the signals of the
 * SocketEvents singleton, which the tests emit by hand. Counters move only when refresh() is
 * called, so the tests change the connection first, then refresh, then count signals.
 */
#include <QSignalSpy>
#include <QtTest>

#include "model/app.h"
#include "model/connection.h"
#include "model/socket.h"
#include "models/connection_details.h"
#include "models/socket_events.h"
#include "tests/models/models_fixture.h"

using World = models_testing::TwoGamesWorld;

class ConnectionDetailsTest : public QObject {
    Q_OBJECT
private slots:
    void tracksOnlyALiveConnectionOnce();
    void fixedTextsAndFrozenDuration_data();
    void fixedTextsAndFrozenDuration();
    void followsOnlyItsOwnSockets();
    void refreshFeedsTheSession();
};

// An id is accepted only while none is set and only if a connection has it. Refusals are seen in
// the log and in the missing signal.
void ConnectionDetailsTest::tracksOnlyALiveConnectionOnce() {
    World world;
    const auto connection = world.pooledConnection(7, "10.0.0.1");
    const int id = static_cast<int>(connection->id);
    ConnectionDetails details;
    QSignalSpy idChanged(&details, &ConnectionDetails::connectionIdChanged);

    QCOMPARE(details.connectionId(), -1);
    details.setConnectionId(id + 1000);
    QCOMPARE(details.connectionId(), -1);
    QVERIFY(world.logged("Connection #" + std::to_string(id + 1000) + " not found"));
    QCOMPARE(idChanged.size(), 0);

    // The failed attempt did not use up the single assignment, so the first valid id is still
    // taken.
    details.setConnectionId(id);
    QCOMPARE(details.connectionId(), id);
    QCOMPARE(idChanged.size(), 1);
    QCOMPARE(idChanged.at(0).at(0).toInt(), id);

    const auto other = world.pooledConnection(7, "10.0.0.2");
    // Another id, the same id again and a reset are all refused, each with its own log line, which
    // makes the 3 counted below.
    details.setConnectionId(static_cast<int>(other->id));
    details.setConnectionId(id);
    details.resetConnectionId();
    QCOMPARE(details.connectionId(), id);
    QCOMPARE(idChanged.size(), 1);
    QCOMPARE(std::count(world.lines.begin(), world.lines.end(), "Cannot change connection ID"), 3);
    QCOMPARE(details.packetLoss(), 0);
}

void ConnectionDetailsTest::fixedTextsAndFrozenDuration_data() {
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("gameServer");
    QTest::newRow("IPv6 without location") << "2001:db8::1"
                                           << "2001:db8::1 (Unknown)";
    QTest::newRow("IPv4 with location") << "10.0.0.1"
                                        << "10.0.0.1 (Nowhere Town)";
    QTest::newRow("mapped IPv4") << "::ffff:10.0.0.1"
                                 << "10.0.0.1 (Nowhere Town)";
}

void ConnectionDetailsTest::fixedTextsAndFrozenDuration() {
    QFETCH(QString, remote);
    QFETCH(QString, gameServer);
    World world;
    world.geolocation.locations["10.0.0.1"] = {"Nowhere", "Town"};
    const auto connection = world.pooledConnection(7, remote.toStdString(), 27015);
    // 90061 seconds are 86400 + 3600 + 60 + 1, that is one day, one hour, one minute and one
    // second. With closed_at set, the duration is the span between the two times and no longer
    // grows.
    connection->closed_at = connection->created_at + std::chrono::seconds(90061);
    ConnectionDetails details;
    details.setConnectionId(static_cast<int>(connection->id));

    QCOMPARE(details.gameServer(), gameServer);
    QCOMPARE(details.morvaneServer(), QStringLiteral("FS 1"));
    QCOMPARE(details.protocol(), QStringLiteral("UDP"));
    QCOMPARE(details.port(), 27015);
    QCOMPARE(details.duration(), QStringLiteral("1 days, 01:01:01"));
    // The spy starts after the id is set, so it would count only a change made by refresh().
    QSignalSpy duration(&details, &ConnectionDetails::durationChanged);
    details.refresh();
    QCOMPARE(duration.size(), 0);
    QCOMPARE(details.duration(), QStringLiteral("1 days, 01:01:01"));
}

void ConnectionDetailsTest::followsOnlyItsOwnSockets() {
    World world;
    world.addBridgeServer(5, QStringLiteral("Bridge Five"));
    models_testing::SocketFactory sockets;
    const auto mine = world.pooledConnection(7, "10.0.0.1");
    const auto other = world.pooledConnection(8, "10.0.0.2");
    // Listed with the host before the id is set, so that binding to the connection finds this
    // socket and makes it row 0.
    world.host.sockets[static_cast<int>(mine->id)] = {sockets.make(*mine, 4, 5)};
    ConnectionDetails details;
    details.setConnectionId(static_cast<int>(mine->id));
    RoutesDetailsModel& routes = *details.routes();
    QCOMPARE(routes.rowCount(), 1);
    // The last argument of make() is the bridge server's id: 5 resolves to the name added above,
    // and 6 below has none.
    QCOMPARE(routes.getRouteName(0), QStringLiteral("Bridge Five"));
    QVERIFY(routes.pingSeries());
    QCOMPARE(routes.chartRoutesIndexes(), QList<int>{0});

    QSignalSpy changed(&routes, &RoutesDetailsModel::dataChanged);
    QSignalSpy inserted(&routes, &RoutesDetailsModel::rowsInserted);
    // The application object's announcements reach every open details object.
    SocketEvents& events = SocketEvents::instance();
    // Carries the same two numbers as the tracked socket, so the connection it belongs to is the
    // only thing that can tell them apart.
    const auto foreign = sockets.make(*other, 4, 5);
    emit events.socketCreated(foreign);
    // The flag is set before the signal, so a receiver that reads the socket finds it closed.
    foreign->closed = true;
    emit events.socketClosed(foreign);
    QCOMPARE(routes.rowCount(), 1);
    QCOMPARE(changed.size(), 0);

    // The new socket shows up at row 0, ahead of the one already there. Its unknown bridge costs
    // only the name: the row is still added, with an empty name and a log line.
    const auto unknownBridge = sockets.make(*mine, 2, 6);
    emit events.socketCreated(unknownBridge);
    QCOMPARE(inserted.size(), 1);
    QVERIFY(world.logged("BS #6 not found"));
    QCOMPARE(routes.getRouteName(0), QString());
    unknownBridge->closed = true;
    emit events.socketClosed(unknownBridge);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(routes.index(0, 1).data(Qt::DisplayRole).toString(), QStringLiteral("Lost"));
}

void ConnectionDetailsTest::refreshFeedsTheSession() {
    World world;
    world.app(7)->acquire_connection(0);
    const auto connection = world.pooledConnection(7, "10.0.0.1");
    // Both samples exist before the connection is tracked, and the pings are right without a
    // refresh: setConnectionId() reads the current state itself and also hands it to the
    // application's session summary.
    connection->add_ping_sample(30);
    connection->add_ping_sample(50);
    ConnectionDetails details;
    details.setConnectionId(static_cast<int>(connection->id));
    QCOMPARE(details.minPing(), 30);
    QCOMPARE(details.maxPing(), 50);
    QCOMPARE(details.lastPing(), 50);
    const auto& summary = world.app(7)->session_summary();
    QVERIFY(summary.has_value());
    QCOMPARE(summary->max_ping, 50);
    QVERIFY(summary->connection_id.isEmpty());  // the details name no main connection

    QSignalSpy sent(&details, &ConnectionDetails::bytesSentChanged);
    connection->count_sent(1200);
    // One signal in all for the new bytes and this refresh. The second refresh finds the same
    // total and stays silent, because only a changed value is announced.
    details.refresh();
    QCOMPARE(details.bytesSent(), 1200ULL);
    QCOMPARE(sent.size(), 1);
    details.refresh();
    QCOMPARE(sent.size(), 1);
}

QTEST_GUILESS_MAIN(ConnectionDetailsTest)
#include "connection_details_test.moc"

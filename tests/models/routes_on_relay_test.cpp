// A connection's details and routes over a real bridge pool through the local service's bridges.
#include <QtTest>

#include "model/connection.h"
#include "model/socket.h"
#include "models/connection_details.h"
#include "platform/libmorvane/c_api.h"
#include "tests/models/models_fixture.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/pool_events.h"
#include "tests/platform/relay_test_peers.h"

namespace {

using PoolPtr = std::shared_ptr<libmorvane::BridgePool>;

// The signed-in relay library with a UDP pool to a loopback echo server through bridge 201.
struct Relay {
    Relay() {
        const auto& data = local.service().data();
        auto options =
            testing_support::signInOptions(data.demo_email, libmorvane::login::Password{data.demo_password});
        options.restricted_bridge_ids = {201};
        signedIn = !client.start(options).failed();
    }
    PoolPtr startUdpPool(const std::string& first) {
        libmorvane::CreateConnectionArgs args;
        args.app_id = {7, false};
        args.protocol = libmorvane::protocol_udp;
        args.udp_routes = 1;
        args.final_server = {301, libmorvane::fs_static};
        args.destination = libmorvane::AddressSlot::from_ipv4(0x7f000001);
        args.destination_port = echo.udp_port();
        args.process =
            std::make_shared<libmorvane::ProcessInformation>(libmorvane::ProcessInformation{"game.exe", 42});
        auto result = client.on_io([&] { return client.api()->create_bridge_pool(args); });
        auto* pool = std::get_if<PoolPtr>(&result);
        if (!pool || client.on_io([&] { return (*pool)->start(first.data(), first.size()); }) != MORVANE_OK) {
            return nullptr;
        }
        return *pool;
    }
    bool send(const PoolPtr& pool, const std::string& bytes) {
        return client.on_io([&] { return pool->send_payload(bytes.data(), bytes.size()); }) == MORVANE_OK;
    }

    testing_support::LibraryWithLocalService local;
    testing_support::EchoServers echo;
    testing_support::ApiOnThread client;
    testing_support::PoolEvents recorded;
    bool signedIn = false;
};

// The application object's record of a socket the library reported.
std::shared_ptr<Socket> recordOf(const testing_support::PoolEvents::Socket& reported, const PoolPtr& pool,
                                 QObject& seriesOwner) {
    auto socket = std::make_shared<Socket>();
    socket->librarySocket = reported.socket;
    socket->bridgePool = pool;
    socket->protocol = reported.protocol;
    std::memcpy(socket->route.data(), &reported.first_bridge, sizeof reported.first_bridge);
    if (const auto library = reported.socket.lock()) {
        socket->createdAt = library->created_at_ms();
    }
    socket->rttGenerator = new RTT_SamplesGenerator(&seriesOwner, std::chrono::seconds(0), false);
    return socket;
}

}  // namespace

class RoutesOnRelayTest : public QObject {
    Q_OBJECT
private slots:
    void routeRowFollowsTheLibrarySocket();
};

void RoutesOnRelayTest::routeRowFollowsTheLibrarySocket() {
    Relay relay;
    QVERIFY(relay.signedIn);
    const PoolPtr pool = relay.startUdpPool("hello");
    QVERIFY(pool);
    QVERIFY(relay.recorded.wait(pool->id(), [](const auto& record) { return record.received == "hello"; }));

    models_testing::TwoGamesWorld world;
    world.addBridgeServer(201, QStringLiteral("Bridge 201"));
    world.host.interfaceNames = {QStringLiteral("Ethernet")};
    BridgePoolFacts facts;
    facts.id = pool->id();
    facts.fs_id = 301;
    facts.protocol = 4;
    auto connection =
        std::make_shared<Connection>(facts, pool, world.app(7), nullptr, false, false, std::nullopt);
    connection->set_endpoints(boost::asio::ip::make_address("127.0.0.1"), 50000,
                              boost::asio::ip::make_address("127.0.0.1"), relay.echo.udp_port());
    world.host.connections.push_back(connection);
    QObject seriesOwner;
    const auto reported = relay.recorded.sockets_of(pool->id());
    QCOMPARE(reported.size(), 1u);
    const auto socket = recordOf(reported[0], pool, seriesOwner);
    world.host.sockets[static_cast<int>(pool->id())] = {socket};

    ConnectionDetails details;
    details.setConnectionId(static_cast<int>(pool->id()));
    RoutesDetailsModel& routes = *details.routes();
    QCOMPARE(routes.rowCount(), 1);
    QCOMPARE(routes.getRouteName(0), QStringLiteral("Bridge 201"));
    QCOMPARE(routes.index(0, 2).data(Qt::DisplayRole).toString(), QStringLiteral("UDP"));
    QCOMPARE(routes.index(0, 3).data(Qt::DisplayRole).toString(), QStringLiteral("Ethernet"));

    QVERIFY(relay.send(pool, "again"));
    QVERIFY(
        relay.recorded.wait(pool->id(), [](const auto& record) { return record.received == "helloagain"; }));
    details.refresh();
    QCOMPARE(routes.index(0, 5).data(Qt::DisplayRole).toULongLong(), 10ULL);
    QCOMPARE(routes.index(0, 6).data(Qt::DisplayRole).toULongLong(), 10ULL);

    // The library lets the socket go with its pool: the row keeps its numbers.
    relay.client.on_io([&] { pool->close("Local server stopped"); });
    QVERIFY(relay.recorded.wait_for_event(pool->id(), "closed"));
    socket->closed = true;
    details.onSocketClosed(socket);
    QCOMPARE(routes.index(0, 1).data(Qt::DisplayRole).toString(), QStringLiteral("Lost"));
    QCOMPARE(routes.index(0, 5).data(Qt::DisplayRole).toULongLong(), 10ULL);
    QVERIFY(relay.local.service().recorder().unexpected().empty());
}

QTEST_GUILESS_MAIN(RoutesOnRelayTest)
#include "routes_on_relay_test.moc"

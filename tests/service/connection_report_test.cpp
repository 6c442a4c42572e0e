#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <boost/json.hpp>
#include <cstring>

#include "latency/icmp/scripted_icmp_backend.h"
#include "model/app.h"
#include "model/connection.h"
#include "model/socket.h"
#include "platform/libmorvane/bridge_pool_socket.h"
#include "platform/libmorvane/network_map.h"
#include "platform/libmorvane/world.h"
#include "service/connection_report.h"
#include "service/event_service.h"
#include "tests/latency/measurement_test_host.h"
#include "tests/service/service_test_host.h"
#include "tests/service/web_service_fixture.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/log_lines.h"

namespace {

using namespace std::chrono_literals;
using latency_testing::DirectMapAccess;

// Bridges 1, 2 and 4 answer the client; 1 and 2 are 30 ms apart; the final server 10
// stands in datacenter 100, 60 ms behind bridge 1 and 5 ms behind bridge 2.
const char* const kWorld = R"({
  "bridges": [
    {"id": 1, "ipv4": "127.20.1.1", "udp_port": 1, "continent": "EU"},
    {"id": 2, "ipv4": "127.20.2.1", "udp_port": 1, "continent": "EU"},
    {"id": 3, "ipv4": "127.20.3.1", "udp_port": 1, "continent": "EU"},
    {"id": 4, "ipv4": "127.20.4.1", "udp_port": 1, "continent": "EU"}
  ],
  "bridge_pings": [{"from": 1, "to": 2, "ms": 30}],
  "datacenters": [
    {"id": 100, "city_id": 1, "subnets": ["127.10.1.0/24"], "remote_pings": [{"bridge": 1, "ms": 60}, {"bridge": 2, "ms": 5}]}
  ],
  "final_servers": [{"id": 10, "continent": "EU", "datacenter": 100}]
})";

constexpr libmorvane::FinalServerID kFinalServer = 10;
constexpr std::uint32_t kConnectionId = 77;

class ConnectionReportTest : public WebServiceTest {
protected:
    ConnectionReportTest() {
        pointEventsHere();
        access->map = std::make_shared<libmorvane::NetworkMap>(
            std::make_shared<boost::asio::io_context>(),
            libmorvane::detail::read_world(boost::json::parse(kWorld).as_object()),
            std::make_shared<libmorvane::detail::RouteSettings>(), 100ms);
        access->map->record_client_ping(1, false, 40);
        access->map->record_client_ping(1, true, 35);
        access->map->record_client_ping(2, false, 20);
        access->map->record_client_ping(4, false, 12);
        host.access = access;
        host.signedIn = signedInUser();
        host.signedIn->location.countryName = QStringLiteral("Germany");
        events = std::make_unique<EventService>(host.signedIn.get(), QStringLiteral("session-1"), QString());
    }
    ~ConnectionReportTest() override { events.reset(); }

    std::unique_ptr<App> makeApp(bool sendDirectRtt) {
        auto description = std::make_shared<libmorvane::AppDescription>();
        description->id = 5;
        description->send_direct_rtt = sendDirectRtt;
        AppInfo info;
        info.description = description;
        info.id = 5;
        return std::make_unique<App>(info, nullptr, std::nullopt, nullptr);
    }
    std::shared_ptr<Connection> makeConnection(App* app, int protocol, const char* destination,
                                               std::uint16_t port, bool community = false) {
        BridgePoolFacts facts;
        facts.id = kConnectionId;
        facts.uuid = {0x12, 0x34};
        facts.fs_id = kFinalServer;
        facts.protocol = protocol;
        facts.selection = FsSelectionKind::Region;
        facts.app.id = 5;
        facts.app.is_community_server = community;
        auto made = std::make_shared<Connection>(facts, nullptr, app, nullptr, false, false, std::nullopt);
        made->set_endpoints(boost::asio::ip::make_address("127.0.0.1"), 50000,
                            boost::asio::ip::make_address(destination), port);
        return made;
    }
    // A relay socket of the connection over the given bridges; its library socket lives while kept.
    std::shared_ptr<Socket> addSocket(std::uint32_t protocol, libmorvane::BridgeServerID first,
                                      libmorvane::BridgeServerID second = 0, bool keepAlive = true) {
        libmorvane::BridgePoolSocketStartupInfo info;
        info.socket = std::make_shared<libmorvane::BridgePoolSocket>(libmorvane::NetworkInterface{}, 0);
        info.protocol = protocol;
        std::memcpy(info.route.data(), &first, sizeof first);
        std::memcpy(info.route.data() + 4, &second, sizeof second);
        auto socket = Socket::fromStartupInfo(info);
        if (keepAlive) {
            librarySockets.push_back(info.socket);
        }
        host.sockets[kConnectionId].push_back(socket);
        return socket;
    }
    // Runs one report to its end; the body it posted, or none.
    std::optional<QJsonObject> report(const Connection& connection, std::int32_t kind,
                                      int* finishedCount = nullptr) {
        auto* made = new ConnectionReport(events.get(), kind, &host.owner);
        made->directPingTimeout = 300ms;
        QSignalSpy finished(made, &ConnectionReport::finished);
        QObject::connect(made, &ConnectionReport::finished, made, &QObject::deleteLater);
        made->create_and_send(&connection, {});
        EXPECT_TRUE(finished.count() > 0 || finished.wait(5000));
        // The post may reach the service a while after the report finished on a loaded machine;
        // once it is there (or surely is not coming), nothing more may follow.
        QElapsedTimer waited;
        waited.start();
        while (service.recorder().sink_bodies("events").empty() && waited.elapsed() < 2000) {
            QTest::qWait(50);
        }
        QTest::qWait(300);
        if (finishedCount != nullptr) {
            *finishedCount = finished.count();
        } else {
            EXPECT_EQ(finished.count(), 1);
        }
        const auto bodies = service.recorder().sink_bodies("events");
        if (bodies.empty()) {
            return std::nullopt;
        }
        EXPECT_EQ(bodies.size(), 1u);
        return QJsonDocument::fromJson(QByteArray::fromStdString(bodies.back())).object();
    }
    TestServiceHost host;
    std::shared_ptr<DirectMapAccess> access = std::make_shared<DirectMapAccess>();
    std::unique_ptr<EventService> events;
    std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> librarySockets;
};

QStringList keysOf(const QJsonObject& object) {
    auto keys = object.keys();
    keys.sort();
    return keys;
}

TEST_F(ConnectionReportTest, EachKindCarriesItsKeys) {
    auto app = makeApp(false);
    struct Case {
        std::int32_t kind;
        std::optional<int> relayedPing;
        QStringList extra;
    };
    const Case cases[] = {
        {ConnectionReport::connection_start, 25, {}},
        {ConnectionReport::connection_end,
         std::nullopt,
         {"bytes_received", "bytes_sent", "conn_lifetime_seconds"}},
        {ConnectionReport::connection_end,
         25,
         {"bytes_received", "bytes_sent", "conn_lifetime_seconds", "prox_avg_rtt", "prox_max_rtt",
          "prox_min_rtt"}},
    };
    for (const auto& given : cases) {
        service.recorder().reset();
        auto connection = makeConnection(app.get(), 2, "::ffff:127.0.0.1", 27015);
        if (given.relayedPing) {
            connection->add_ping_sample(*given.relayedPing);
        }
        connection->count_sent(1200);
        const auto body = report(*connection, given.kind);
        ASSERT_TRUE(body);
        QStringList expected{"app_id",
                             "connection_id",
                             "ds_ip",
                             "ds_port",
                             "ds_proto",
                             "fs_id",
                             "fs_selection_mode",
                             "is_conn_end",
                             "routes",
                             "session",
                             "user_country_name"};
        expected.append(given.extra);
        expected.sort();
        EXPECT_EQ(keysOf(*body), expected) << "kind " << given.kind;
        EXPECT_EQ(body->value("is_conn_end").toBool(), given.kind == ConnectionReport::connection_end);
        EXPECT_EQ(body->value("ds_ip").toString(), "127.0.0.1");
        EXPECT_EQ(body->value("ds_proto").toString(), "tcp");
        EXPECT_EQ(body->value("fs_selection_mode").toInt(), 4);
        EXPECT_EQ(body->value("user_country_name").toString(), "Germany");
        EXPECT_EQ(body->value("session").toObject().value("authentication_session_id").toString(),
                  "session-1");
        if (given.kind == ConnectionReport::connection_end) {
            EXPECT_EQ(body->value("bytes_sent").toInteger(), 1200);
        }
    }
}

TEST_F(ConnectionReportTest, RoutesCarryTheirLegsFromTheNetworkMap) {
    auto app = makeApp(false);
    addSocket(4, 1);            // one bridge, every leg known
    addSocket(2, 1, 2);         // two bridges
    addSocket(4, 4);            // no ping from bridge 4 to the final server
    addSocket(4, 2, 3);         // no ping between bridges 2 and 3
    addSocket(4, 3);            // bridge 3 never answered the client
    addSocket(4, 0);            // no bridge at all
    addSocket(4, 1, 0, false);  // its library socket is gone
    auto connection = makeConnection(app.get(), 4, "127.0.0.1", 3074, true);
    const auto body = report(*connection, ConnectionReport::connection_start);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->value("community_server_id").toInt(), 5);
    const auto routes = body->value("routes").toArray();
    const QJsonArray expected{
        QJsonObject{
            {"bridges_id", QJsonArray{1}}, {"ping", 35}, {"pings", QJsonArray{35, 60}}, {"protocol", "udp"}},
        QJsonObject{{"bridges_id", QJsonArray{1, 2}},
                    {"ping", 65},
                    {"pings", QJsonArray{35, 30, 5}},
                    {"protocol", "tcp"}},
        QJsonObject{{"bridges_id", QJsonArray{4}}, {"ping", 12}, {"protocol", "udp"}},
        QJsonObject{{"bridges_id", QJsonArray{2, 3}}, {"protocol", "udp"}},
        QJsonObject{{"bridges_id", QJsonArray{3}}, {"protocol", "udp"}},
        QJsonObject{{"protocol", "udp"}},
    };
    EXPECT_EQ(routes, expected);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[ConnectionReport] Route ping is undefined"), 3);
}

TEST_F(ConnectionReportTest, DirectTcpPingsGiveTheOriginalRoundTrips) {
    auto app = makeApp(true);
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int accepted = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (auto* socket = server.nextPendingConnection()) {
            ++accepted;
            socket->deleteLater();
        }
    });
    auto connection = makeConnection(app.get(), 2, "127.0.0.1", server.serverPort());
    const auto body = report(*connection, ConnectionReport::connection_start);
    ASSERT_TRUE(body);
    EXPECT_EQ(accepted, 3);
    EXPECT_TRUE(body->contains("orig_min_rtt"));
    EXPECT_LE(body->value("orig_min_rtt").toInt(), body->value("orig_avg_rtt").toInt());
    EXPECT_LE(body->value("orig_avg_rtt").toInt(), body->value("orig_max_rtt").toInt());
}

TEST_F(ConnectionReportTest, AFailedDirectPingEndsTheExperiment) {
    auto app = makeApp(true);
    testing_support::RefusingTcpPort refusing;
    auto connection = makeConnection(app.get(), 2, "127.0.0.1", refusing.port());
    const auto body = report(*connection, ConnectionReport::connection_start);
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->contains("orig_min_rtt"));
    EXPECT_TRUE(logged("[ConnectionReport] Ping experiment done"));
}

TEST_F(ConnectionReportTest, DirectIcmpPingsOfAUdpConnection) {
    auto app = makeApp(true);
    auto icmp = std::make_shared<ScriptedIcmpBackend>();
    std::vector<int> delays{10, 11, 11};
    icmp->setResponder([&](const IcmpEchoRequest&) {
        ScriptedIcmpAnswer answer;
        answer.delay = std::chrono::milliseconds(delays.at(icmp->requests().size() - 1));
        return answer;
    });
    ScopedIcmpEchoBackend installed(icmp);
    auto connection = makeConnection(app.get(), 4, "127.0.0.1", 3074);
    const auto body = report(*connection, ConnectionReport::connection_start);
    ASSERT_TRUE(body);
    EXPECT_EQ(icmp->requests().size(), 3u);
    EXPECT_GE(body->value("orig_min_rtt").toInt(), 10);
    EXPECT_GE(body->value("orig_max_rtt").toInt(), 11);
}

// An attempt that cannot start ends the experiment; the report is still posted, once.
// The quality measurement runs over the interfaces of the live routes; its result fills the
// direct and datacenter keys when the experiment gave none.
TEST_F(ConnectionReportTest, TheQualityMeasurementCompletesTheReport) {
    latency_testing::TestMeasurementHost measurement;
    measurement.access = access;
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = 100;
    const auto subnet = QHostAddress(QStringLiteral("127.10.1.0")).toIPv4Address();
    datacenter->subnets = {{0xFFFFFF00u, subnet}};
    datacenter->lowest_address = subnet;
    datacenter->highest_address = subnet + 255;
    datacenter->linked_ids = {1};
    datacenter->final_servers = {{kFinalServer, 15}};
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = 5;
    AppInfo info;
    info.description = description;
    info.id = 5;
    info.datacenters = {datacenter};
    info.quality_measurement_enabled = true;
    info.quality_rules = {QualityRule{1, {{3074, 3074}}}};
    App app(info, nullptr, std::nullopt, nullptr);
    addSocket(4, 1);
    auto connection = makeConnection(&app, 4, "127.10.1.5", 3074);
    connection->add_ping_sample(50);
    const auto body = report(*connection, ConnectionReport::connection_start);
    ASSERT_TRUE(body);
    EXPECT_TRUE(logged("[ConnectionReport] Quality measurement prepared"));
    EXPECT_EQ(body->value("fs_to_datacenter_latency").toInt(), 15);
    EXPECT_EQ(body->value("orig_min_rtt").toInt(), 35) << "the best client ping to the datacenter's bridge";
    EXPECT_TRUE(body->contains("improvement_rtt"));
}

TEST_F(ConnectionReportTest, AnExperimentThatCannotStartStillPostsOnce) {
    auto app = makeApp(true);
    auto connection = makeConnection(app.get(), 1, "127.0.0.1", 3074);
    int finished = 0;
    const auto body = report(*connection, ConnectionReport::connection_start, &finished);
    EXPECT_TRUE(body);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(logged("[ConnectionReport] Unknown connection protocol"));
    EXPECT_FALSE(logged("[ConnectionReport] Already sent"));
}

TEST_F(ConnectionReportTest, WithoutANetworkMapNothingIsPosted) {
    auto app = makeApp(false);
    access->mode = DirectMapAccess::Mode::NoMap;
    auto connection = makeConnection(app.get(), 4, "127.0.0.1", 3074);
    EXPECT_FALSE(report(*connection, ConnectionReport::connection_start));
    EXPECT_TRUE(logged("Pointer to the network map is undefined"));
}

TEST_F(ConnectionReportTest, AStoppingClientLeavesTheRoutesUnmeasured) {
    auto app = makeApp(false);
    addSocket(4, 1);
    access->mode = DirectMapAccess::Mode::Stopping;
    auto connection = makeConnection(app.get(), 4, "127.0.0.1", 3074);
    const auto body = report(*connection, ConnectionReport::connection_start);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->value("routes").toArray(),
              (QJsonArray{QJsonObject{{"bridges_id", QJsonArray{1}}, {"protocol", "udp"}}}));
}

TEST_F(ConnectionReportTest, AReportWhoseSenderIsGoneFinishesUnposted) {
    auto app = makeApp(false);
    auto connection = makeConnection(app.get(), 4, "127.0.0.1", 3074);
    auto* made = new ConnectionReport(events.get(), ConnectionReport::connection_start, &host.owner);
    QSignalSpy finished(made, &ConnectionReport::finished);
    made->create_and_send(connection.get(), {});
    events.reset();  // the session ends before the routes are in
    ASSERT_TRUE(finished.wait(5000));
    QTest::qWait(200);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(service.recorder().sink_bodies("events").empty());
    delete made;
}

TEST_F(ConnectionReportTest, ASecondInitiationIsRefused) {
    auto app = makeApp(false);
    auto connection = makeConnection(app.get(), 4, "127.0.0.1", 3074);
    ConnectionReport made(events.get(), ConnectionReport::connection_start);
    QSignalSpy finished(&made, &ConnectionReport::finished);
    made.create_and_send(connection.get(), {});
    made.create_and_send(connection.get(), {});
    EXPECT_TRUE(logged("[ConnectionReport] Already initiated"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.recorder().sink_bodies("events").empty(); }, 5000));
    EXPECT_EQ(finished.count(), 1);
}

}  // namespace

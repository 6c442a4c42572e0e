#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <deque>

#include "controllers/games_ping_controller.h"
#include "core/settings/disk_storage.h"
#include "latency/icmp/scripted_icmp_backend.h"
#include "latency/pinger.h"
#include "model/datacenter.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/controllers/scripted_pinger.h"
#include "tests/models/models_fixture.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/udp_test_servers.h"

using namespace std::chrono_literals;
namespace continent = libmorvane::continent;

namespace {

constexpr std::uint32_t Loopback = 0x0100007f;  // 127.0.0.1 in network order

using controllers_testing::ScriptedPinger;

const GamesPingController::Timings Fast{1ms, 30ms, 200ms};

}  // namespace

class GamesPingControllerTest : public QObject {
    Q_OBJECT

    // Game 40 "Forty" with pingable datacenters in the cities the host knows (1 Frankfurt EU,
    // 2 Dallas NA, 3 Tokyo AS), its regions, and game 41 "Forty-one".
    struct World {
        World() {
            host.settings = &apps.settings.storage();
            host.isp = QStringLiteral("Loopback Networks");
            host.cities = {{1, {1, "Frankfurt", "DE", continent::europe}},
                           {2, {2, "Dallas", "US", continent::north_america}},
                           {3, {3, "Tokyo", "JP", continent::asia}}};
        }
        // A datacenter of the game in the city, pinged by the method on 127.0.0.1.
        std::shared_ptr<Datacenter> datacenter(std::uint32_t id, std::uint32_t city, std::uint32_t method = 1,
                                               std::uint16_t port = 0, QByteArray payload = {}) {
            auto record = std::make_shared<Datacenter>();
            record->id = id;
            record->tag = static_cast<std::int32_t>(city);
            record->name = "dc-" + std::to_string(id);
            record->ping_address = Loopback;
            record->ping_method = method;
            record->ping_port = port;
            record->ping_payload.assign(payload.begin(), payload.end());
            (*apps.data.datacenters)[id] = record;
            return record;
        }
        AppInfo& game(std::int32_t id, const QString& name,
                      const std::vector<std::shared_ptr<Datacenter>>& list) {
            auto& info = apps.addApp(id, name, {}, {}, 0, true);
            info.datacenters = list;
            return info;
        }
        void load() {
            apps.load();
            host.registry = apps.registry.get();
        }
        models_testing::AppsWorld apps;
        controllers_testing::TestControllersHost host;
    };

    // A game of n ICMP datacenters in Frankfurt, loaded.
    static void icmpGame(World& world, int n) {
        std::vector<std::shared_ptr<Datacenter>> list;
        for (int i = 0; i < n; ++i) {
            list.push_back(world.datacenter(500 + static_cast<std::uint32_t>(i), 1));
        }
        world.game(40, QStringLiteral("Forty"), list);
        world.load();
    }

    static QJsonObject serverOf(const QJsonObject& record, int index) {
        return record.value("servers").toArray().at(index).toObject();
    }

private slots:
    void sevenServersInBatchesOfFive() {
        World world;
        icmpGame(world, 7);
        auto backend = std::make_shared<ScriptedIcmpBackend>();
        ScopedIcmpEchoBackend scoped(backend);
        GamesPingController controller({}, Fast);
        QSignalSpy progress(&controller, &GamesPingController::progressChanged);
        QSignalSpy finished(&controller, &GamesPingController::finished);
        QSignalSpy servers(&controller, &GamesPingController::numServersChanged);

        QVERIFY(controller.pingContinents(40, {"EU"}));
        QVERIFY(controller.isRunning());
        QVERIFY(!controller.pingContinents(40, {"EU"}));  // one run at a time
        QCOMPARE(servers.count(), 1);
        QCOMPARE(controller.numServers(), 7);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!controller.isRunning());

        QList<int> seen;
        for (const auto& arguments : progress) {
            seen << arguments.at(0).toInt();
        }
        QCOMPARE(seen, QList<int>({14, 28, 42, 57, 71, 85, 100}));
        QCOMPARE(backend->requests().size(), std::size_t(35));  // five pings for each of the seven
        // The last tick waited for late replies, then the run stopped.
        const std::vector<std::string> ending(world.apps.lines.end() - 2, world.apps.lines.end());
        QCOMPARE(ending, (std::vector<std::string>{"[GamesPing] Waiting for the remaining pings...",
                                                   "[GamesPing] Stop"}));
        const auto record = finished.at(0).at(0).toJsonObject();
        QCOMPARE(record.value("appId").toInt(), 40);
        QCOMPARE(record.value("appName").toString(), QStringLiteral("Forty"));
        QCOMPARE(record.value("isp").toString(), QStringLiteral("Loopback Networks"));
        QVERIFY(record.value("duration").toInt() >= 30);
        QVERIFY(qAbs(record.value("timestamp").toInteger() - QDateTime::currentSecsSinceEpoch()) < 60);
        QCOMPARE(record.value("servers").toArray().size(), 7);
        const auto first = serverOf(record, 0);
        QCOMPARE(first.value("dcId").toInt(), 500);
        QCOMPARE(first.value("city").toString(), QStringLiteral("Frankfurt"));
        QCOMPARE(first.value("country").toString(), QStringLiteral("DE"));
        QCOMPARE(first.value("region").toString(), QString());
        QCOMPARE(first.value("alias").toString(), QStringLiteral("dc-500"));
        QVERIFY(first.value("maxPing").toInt() >= first.value("minPing").toInt());
    }

    void minimumMaximumAndTruncatedAverage() {
        World world;
        icmpGame(world, 2);
        std::map<std::uint32_t, std::deque<std::optional<int>>> scripts{{500, {10, 11, std::nullopt}},
                                                                        {501, {}}};
        GamesPingController controller(
            [&](const Datacenter& datacenter, QObject* parent) {
                return new ScriptedPinger(scripts[datacenter.id], parent);
            },
            Fast);
        QSignalSpy finished(&controller, &GamesPingController::finished);
        QVERIFY(controller.pingContinents(40, {"EU", "XX"}));
        QTRY_COMPARE(finished.count(), 1);
        const auto record = finished.at(0).at(0).toJsonObject();
        const auto answered = serverOf(record, 0);
        QCOMPARE(answered.value("minPing").toInt(), 10);
        QCOMPARE(answered.value("maxPing").toInt(), 11);
        QCOMPARE(answered.value("avgPing").toInt(), 10);
        const auto silent = serverOf(record, 1);  // never answered, still listed
        QCOMPARE(silent.value("dcId").toInt(), 501);
        for (const auto* key : {"minPing", "maxPing", "avgPing"}) {
            QCOMPARE(silent.value(key).toInt(-1), 0);
        }
    }

    void eachPingMethodReachesItsPeer() {
        World world;
        QTcpServer tcp;
        QVERIFY(tcp.listen(QHostAddress::LocalHost));
        testing_support::RefusingTcpPort refused;
        testing_support::UdpEchoServer udp;
        auto backend = std::make_shared<ScriptedIcmpBackend>();
        ScopedIcmpEchoBackend scoped(backend);
        world.game(40, QStringLiteral("Forty"),
                   {world.datacenter(1, 1, 1), world.datacenter(2, 2, 2, tcp.serverPort()),
                    world.datacenter(3, 3, 3, udp.port(), "probe"), world.datacenter(4, 1, 2, refused.port()),
                    world.datacenter(5, 1, 7, 80, "x")});
        world.load();
        GamesPingController controller({}, Fast);
        QSignalSpy finished(&controller, &GamesPingController::finished);
        QVERIFY(controller.pingContinents(40, {"EU", "NA", "AS"}));
        QCOMPARE(controller.numServers(), 4);  // method 7 has nothing to ping
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        const auto record = finished.at(0).at(0).toJsonObject();
        QCOMPARE(backend->requests().size(), std::size_t(5));
        QCOMPARE(udp.received().size(), std::size_t(5));
        QCOMPARE(udp.received().front(), QByteArray("probe"));
        for (int i : {0, 1, 2}) {
            QVERIFY2(serverOf(record, i).value("maxPing").toInt(-1) >= 0, qPrintable(QString::number(i)));
        }
        QCOMPARE(serverOf(record, 1).value("city").toString(), QStringLiteral("Dallas"));
        QCOMPARE(serverOf(record, 3).value("maxPing").toInt(-1), 0);  // refused: no reply
    }

    void choicesByContinentAndRegion() {
        World world;
        const auto frankfurt = world.datacenter(1, 1);
        const auto dallas = world.datacenter(2, 2);
        const auto tokyo = world.datacenter(3, 3);
        const auto unknownCity = world.datacenter(4, 9);
        const auto silent = world.datacenter(5, 1, 0);  // no ping method
        auto& game = world.game(40, QStringLiteral("Forty"), {frankfurt, dallas, tokyo, unknownCity, silent});
        game.regions = {{11, "West", continent::europe, {}, {1, 2}},
                        {12, "East", continent::asia, {}, {3, 1}},
                        {0, "Nowhere", continent::oceania, {}, {4}}};
        world.game(41, QStringLiteral("Forty-one"), {world.datacenter(6, 1)});
        world.apps.addApp(42, QStringLiteral("No game ping"));
        world.load();
        GamesPingController controller({}, Fast);

        QVERIFY(controller.hasCustomRegions(40));
        QVERIFY(!controller.hasCustomRegions(41));
        QVERIFY(!controller.hasCustomRegions(99));
        const auto continents = QJsonDocument(controller.getContinents(40)).toJson(QJsonDocument::Compact);
        QCOMPARE(continents, QByteArray(R"([{"cities":["Dallas"],"continent":"NA"},)"
                                        R"({"cities":["Frankfurt"],"continent":"EU"},)"
                                        R"({"cities":["Tokyo"],"continent":"AS"}])"));
        const auto regions = QJsonDocument(controller.getCustomRegions(40)).toJson(QJsonDocument::Compact);
        QCOMPARE(regions,
                 QByteArray(R"([{"cities":["Frankfurt","Dallas"],"continent":"EU","id":11,"name":"West"},)"
                            R"({"cities":["Tokyo","Frankfurt"],"continent":"AS","id":12,"name":"East"},)"
                            R"({"cities":[],"continent":"OC","id":0,"name":"Nowhere"}])"));
        QVERIFY(controller.getContinents(42).isEmpty());
        QVERIFY(controller.getCustomRegions(99).isEmpty());

        QVERIFY(!controller.pingContinents(40, {"eu", "XX"}));
        QVERIFY(world.apps.logged("[GamesPing] No servers to ping (continent filter)"));
        QVERIFY(!controller.pingCustomRegions(40, {0, 13}));
        QVERIFY(world.apps.logged("[GamesPing] No servers to ping (custom regions filter)"));
        QVERIFY(!controller.pingContinents(42, {"EU"}));

        // Frankfurt belongs to both requested regions: it is measured twice, once under each name.
        QSignalSpy finished(&controller, &GamesPingController::finished);
        QVERIFY(controller.pingCustomRegions(40, {12, 11}));
        QCOMPARE(controller.numServers(), 4);
        controller.stop();
        QCOMPARE(finished.count(), 1);
        QStringList seen;
        for (const auto& server : finished.at(0).at(0).toJsonObject().value("servers").toArray()) {
            seen << server.toObject().value("region").toString() + "/" +
                        server.toObject().value("city").toString();
        }
        QCOMPARE(seen, QStringList({"West/Frankfurt", "West/Dallas", "East/Tokyo", "East/Frankfurt"}));
    }

    void stopEndsTheRunAtOnceAndOnlyOnce() {
        World world;
        icmpGame(world, 1);
        ScopedIcmpEchoBackend scoped(std::make_shared<ScriptedIcmpBackend>());
        GamesPingController controller;
        QSignalSpy finished(&controller, &GamesPingController::finished);
        controller.stop();
        QCOMPARE(finished.count(), 0);
        bool runningWhileFinished = true;
        connect(&controller, &GamesPingController::finished, this,
                [&] { runningWhileFinished = controller.isRunning(); });
        QVERIFY(controller.pingContinents(40, {"EU"}));
        controller.stop();
        controller.stop();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!runningWhileFinished);
        QCOMPARE(serverOf(finished.at(0).at(0).toJsonObject(), 0).value("maxPing").toInt(-1), 0);
    }

    void historyKeepsTheLastRunOfEachGame() {
        World world;
        world.game(40, QStringLiteral("Forty"), {world.datacenter(1, 1)});
        world.game(41, QStringLiteral("Forty-one"), {world.datacenter(2, 1)});
        world.load();
        ScopedIcmpEchoBackend scoped(std::make_shared<ScriptedIcmpBackend>());
        auto& stored = world.apps.settings.storage().internet_diagnostic.games_ping;

        // What is stored is not a list: the history reads as empty and is replaced by the next save.
        QVERIFY(stored.write(QStringLiteral(R"({"appId": 40})")));
        GamesPingController controller;
        QVERIFY(controller.getHistory().isEmpty());
        QVERIFY(world.apps.logged("[GamesPing] Invalid history data"));

        QSignalSpy finished(&controller, &GamesPingController::finished);
        for (int game : {40, 41, 40}) {
            QVERIFY(controller.pingContinents(game, {"EU"}));
            controller.stop();
        }
        QCOMPARE(finished.count(), 3);
        const auto history = controller.getHistory();
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.at(0).toObject().value("appId").toInt(), 41);
        QCOMPARE(history.at(1).toObject(), finished.at(2).at(0).toJsonObject());
        QVERIFY(world.apps.logged("[GamesPing] Overwriting existing history record"));
        QVERIFY(!stored.read().toString().contains('\n'));  // compact

        // A run given up on is reported but does not replace the game's last complete one.
        const auto before = stored.read().toString();
        QVERIFY(controller.pingContinents(41, {"EU"}));
        controller.cancel();
        QCOMPARE(finished.count(), 4);
        QCOMPARE(finished.at(3).at(0).toJsonObject().value("appId").toInt(), 41);
        QVERIFY(!controller.isRunning());
        QCOMPARE(stored.read().toString(), before);
        controller.cancel();
        QCOMPARE(finished.count(), 4);
    }
};

QTEST_GUILESS_MAIN(GamesPingControllerTest)
#include "games_ping_controller_test.moc"

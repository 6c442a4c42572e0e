/*
 * Exercises the list of final servers and their pings. Rows are made from a server map with a
 * starting ping each; updatePings() patches in measured values, and estimatePings() fills the
 * unmeasured rows from the routes an application could use. RealMap builds a small network of
 * bridges and servers for this, in which every link has a known time, so the estimates can be
 * added up by hand. The estimate needs an application and a host map that knows routes; without
 * them it leaves the model alone.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <boost/asio/io_context.hpp>
#include <boost/json.hpp>

#include "latency/route_network_map.h"
#include "model/app.h"
#include "models/fs_list_model.h"
#include "platform/libmorvane/network_map.h"
#include "platform/libmorvane/world.h"
#include "tests/latency/measurement_test_host.h"
#include "tests/models/models_fixture.h"

using World = models_testing::TwoGamesWorld;

namespace {

// Bridges 1 and 2 in Europe 30 ms apart, 3 in North America; final server 10 (Europe) is 5 ms
// behind bridge 2, 20 (North America) 9 ms behind bridge 3.
const char* const kWorld = R"({
  "bridges": [
    {"id": 1, "ipv4": "127.20.1.1", "udp_port": 1, "continent": "EU"},
    {"id": 2, "ipv4": "127.20.2.1", "udp_port": 1, "continent": "EU"},
    {"id": 3, "ipv4": "127.20.3.1", "udp_port": 1, "continent": "NA"}
  ],
  "bridge_pings": [{"from": 1, "to": 2, "ms": 30}, {"from": 2, "to": 3, "ms": 70}],
  "datacenters": [
    {"id": 100, "city_id": 1, "subnets": ["127.10.1.0/24"], "remote_pings": [{"bridge": 2, "ms": 5}, {"bridge": 1, "ms": 60}]},
    {"id": 200, "city_id": 2, "subnets": ["127.10.2.0/24"], "remote_pings": [{"bridge": 3, "ms": 9}]}
  ],
  "final_servers": [{"id": 10, "continent": "EU", "datacenter": 100}, {"id": 20, "continent": "NA", "datacenter": 200}]
})";

// The route layer's map over the relay library's map of that world, measured from here.
struct RealMap {
    // The members have their initialisers, so access and map already exist when the body runs. It
    // fills the same small network in twice: from kWorld for the relay library, and as InitialData
    // for the route layer. The ids, addresses and continents of the two have to agree.
    RealMap() {
        auto world = libmorvane::detail::read_world(boost::json::parse(kWorld).as_object());
        access->map = std::make_shared<libmorvane::NetworkMap>(
            std::make_shared<boost::asio::io_context>(), world,
            std::make_shared<libmorvane::detail::RouteSettings>(), std::chrono::milliseconds(100));
        // Entered by hand, so nothing needs to be sent. Bridge 3 gets no ping from here and can be
        // reached only through another bridge.
        access->map->record_client_ping(1, false, 12);
        access->map->record_client_ping(2, false, 20);
        InitialData data;
        for (const auto& [id, where] :
             {std::pair{1u, libmorvane::continent::europe}, std::pair{2u, libmorvane::continent::europe},
              std::pair{3u, libmorvane::continent::north_america}}) {
            BridgeServerDescription bridge;
            bridge.id = id;
            bridge.ipv4 = libmorvane::AddressSlot::from_ipv4(0x7f140001u + (id << 8));
            bridge.continent = where;
            data.bridge_servers.push_back(bridge);
        }
        // Server 30 is known here but not to the relay library: it has no routes.
        for (const auto& [id, where] : {std::pair{10u, libmorvane::continent::europe},
                                        std::pair{20u, libmorvane::continent::north_america},
                                        std::pair{30u, libmorvane::continent::europe}}) {
            FinalServer server;
            server.id = id;
            server.name = QStringLiteral("FS %1").arg(id);
            server.country_code = id == 10 ? "DE" : "US";
            server.continent = where;
            data.final_servers.push_back(server);
        }
        map->buildServerMaps(data);
    }

    // Declared before map, as analysed is, because map is built from both and keeps to the order
    // of declaration. Moving map up would hand it members that are not yet constructed.
    std::shared_ptr<latency_testing::DirectMapAccess> access =
        std::make_shared<latency_testing::DirectMapAccess>();
    std::atomic<MORVANE_CONTINENT> analysed{libmorvane::continent::europe |
                                            libmorvane::continent::north_america};
    std::shared_ptr<RouteNetworkMap> map = std::make_shared<RouteNetworkMap>(access, &analysed);
};

// Makes one row for each pair of server id and starting ping. The same server may appear more than
// once, which lets a test put it in different ping states side by side.
std::vector<FsListModel::Row> rows(const NetworkMap& map, std::initializer_list<std::pair<int, int>> pings) {
    std::vector<FsListModel::Row> made;
    for (const auto& [id, ping] : pings) {
        made.push_back({map.findFinalServer(static_cast<libmorvane::FinalServerID>(id)), ping});
    }
    return made;
}

}  // namespace

class FsListModelTest : public QObject {
    Q_OBJECT
private slots:
    void pingTexts();
    void updatePingsKeepsMissingServers();
    void estimatesOnTheRouteMap();
    void estimateRefusals();
};

void FsListModelTest::pingTexts() {
    RealMap real;
    // The three states of a ping: 0 is not measured and shows a dash with the measure button, -1
    // shows a dash without the button, and a positive value shows as its number.
    FsListModel model(rows(*real.map, {{10, 0}, {20, -1}, {10, 35}}));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto cell = [&](int row, int role) { return model.index(row).data(role); };
    QCOMPARE(cell(0, FsListModel::Ping).toString(), QStringLiteral("-"));
    QCOMPARE(cell(0, FsListModel::IsUpdatePingButton).toBool(), true);
    QCOMPARE(cell(1, FsListModel::Ping).toString(), QStringLiteral("-"));
    QCOMPARE(cell(1, FsListModel::IsUpdatePingButton).toBool(), false);
    QCOMPARE(cell(2, FsListModel::Ping).toString(), QStringLiteral("35"));
    QCOMPARE(cell(2, FsListModel::RawPing).toInt(), 35);
    QCOMPARE(cell(0, Qt::DisplayRole).toString(), QStringLiteral("FS 10"));
    QCOMPARE(cell(1, FsListModel::CountryCode).toString(), QStringLiteral("US"));
    QCOMPARE(cell(1, FsListModel::RawContinent).toInt(),
             static_cast<int>(libmorvane::continent::north_america));
    QVERIFY(!cell(0, 1).isValid());
    // Row 3 is one past the last.
    QVERIFY(!model.index(0).siblingAtRow(3).data(FsListModel::Id).isValid());
}

void FsListModelTest::updatePingsKeepsMissingServers() {
    RealMap real;
    FsListModel model(rows(*real.map, {{10, 0}, {20, 44}}));
    QSignalSpy changed(&model, &FsListModel::dataChanged);
    // Only server 10 is in the update. Server 20 keeps its 44, since a missing entry means no news
    // and not a lost ping.
    model.updatePings({{10, 18}});
    QCOMPARE(model.index(0).data(FsListModel::RawPing).toInt(), 18);
    QCOMPARE(model.index(1).data(FsListModel::RawPing).toInt(), 44);
    QCOMPARE(changed.size(), 1);
    // One signal covers the rows down to the last, although only the first has a new value.
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{FsListModel::Ping});
}

void FsListModelTest::estimatesOnTheRouteMap() {
    World world;
    RealMap real;
    world.host.map = real.map;
    QVERIFY(world.app(7)->set_udp_connection_routes(0, 2));
    // One row for each outcome: a server behind a single bridge, one behind two, one without a
    // route, and one marked -1.
    FsListModel model(rows(*real.map, {{10, 0}, {20, 0}, {30, 0}, {10, -1}}));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &FsListModel::modelReset);
    // All rows are filled in one go with a single reset. For server 10 the way over bridge 2 wins
    // with 20 + 5 = 25: bridge 1 is nearer to the client, but costs 12 + 60 = 72 directly and 12 +
    // 30 + 5 = 47 by way of bridge 2.
    model.estimatePings(world.app(7));
    QCOMPARE(reset.size(), 1);
    // The client reaches bridge 2 in 20 ms and it is 5 ms from the server.
    QCOMPARE(model.index(0).data(FsListModel::RawPing).toInt(), 25);
    QCOMPARE(model.index(1).data(FsListModel::RawPing).toInt(),
             99);  // 20 to bridge 2, 70 on to 3, 9 to the server
    QCOMPARE(model.index(2).data(FsListModel::RawPing).toInt(), 0);  // no route: the measure button stays
    QCOMPARE(model.index(2).data(FsListModel::IsUpdatePingButton).toBool(), true);
    // The same server got 25 in row 0, so -1 is not for want of a route: only rows at 0 are
    // estimated.
    QCOMPARE(model.index(3).data(FsListModel::RawPing).toInt(), -1);
}

// Nothing may change, not even by a reset, when the map has no routes, the application is null or
// the host has no map.
void FsListModelTest::estimateRefusals() {
    World world;
    RealMap real;
    FsListModel model(rows(*real.map, {{10, 0}}));
    QSignalSpy reset(&model, &FsListModel::modelReset);
    model.estimatePings(world.app(7));  // the host's map is a bare server table
    world.host.map = real.map;
    model.estimatePings(nullptr);
    world.host.map = nullptr;
    model.estimatePings(world.app(7));
    QCOMPARE(reset.size(), 0);
    QCOMPARE(model.index(0).data(FsListModel::RawPing).toInt(), 0);

    // No row stands at 0, so there is nothing to estimate: 12 is already measured and -1 is left
    // as it is.
    FsListModel measured(rows(*real.map, {{10, 12}, {20, -1}}));
    QSignalSpy measuredReset(&measured, &FsListModel::modelReset);
    // Restored so that the rows, and not a missing map, are the reason nothing happens.
    world.host.map = real.map;
    measured.estimatePings(world.app(7));
    QCOMPARE(measuredReset.size(), 0);
}

QTEST_GUILESS_MAIN(FsListModelTest)
#include "fs_list_model_test.moc"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "model/connection.h"
#include "model/socket.h"
#include "models/routes_details_model.h"
#include "tests/models/models_fixture.h"

using World = models_testing::TwoGamesWorld;

namespace {

// The routes of one pooled connection over interfaces 1 "eth0" and 2 "wlan0".
struct Routes {
    explicit Routes(World& world) : connection(world.pooledConnection(7, "10.0.0.1")) {
        world.host.interfaceNames = {QString(), QStringLiteral("eth0"), QStringLiteral("wlan0")};
    }
    std::shared_ptr<Socket> add(std::uint32_t protocol = 4, std::int32_t interfaceIndex = 1,
                                std::uint8_t ipVersion = 4) {
        auto socket = sockets.make(*connection, protocol, 5, interfaceIndex, ipVersion);
        model.addSocket(socket);
        return socket;
    }

    std::shared_ptr<Connection> connection;
    models_testing::SocketFactory sockets;
    RoutesDetailsModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

}  // namespace

class RoutesDetailsModelTest : public QObject {
    Q_OBJECT
private slots:
    void newestSocketIsRowZeroAndChartRenumbers();
    void interfaceChoiceFiltersTheChart();
    void goneLibrarySocket();
    void protocolTexts_data();
    void protocolTexts();
    void rowValuesAndClosedRoutes();
};

void RoutesDetailsModelTest::newestSocketIsRowZeroAndChartRenumbers() {
    World world;
    Routes routes(world);
    routes.add();
    routes.add();
    routes.model.rebuildChartSeries();
    QCOMPARE(routes.model.chartRoutesIndexes(), (QList<int>{0, 1}));
    QSignalSpy chart(&routes.model, &RoutesDetailsModel::chartRoutesIndexesChanged);
    const auto newest = routes.add();
    QCOMPARE(routes.model.chartRoutesIndexes(), (QList<int>{0, 1, 2}));
    QCOMPARE(chart.size(), 1);
    QCOMPARE(routes.model.getRouteSeries(0), newest->rttGenerator);
    QCOMPARE(routes.model.getRouteSeries(-1), nullptr);
    QCOMPARE(routes.model.getRouteSeries(3), nullptr);

    // The running chart takes the new route's samples.
    const auto now = std::chrono::time_point_cast<RTT_Sample::ticks>(std::chrono::system_clock::now());
    std::optional<RTT_Sample::time_point> earlier = now - std::chrono::seconds(2);
    std::optional<RTT_Sample::time_point> later = now;
    newest->rttGenerator->samples.add(25, earlier);
    newest->rttGenerator->samples.add(30, later);
    int lowest = 0;
    routes.model.pingSeries()->samples.forEach([&](const RTT_Sample& sample) {
        lowest = sample.value;
        return false;
    });
    QCOMPARE(lowest, 25);
}

void RoutesDetailsModelTest::interfaceChoiceFiltersTheChart() {
    World world;
    Routes routes(world);
    QSignalSpy names(&routes.model, &RoutesDetailsModel::networkInterfacesChanged);
    routes.add(4, 1);
    routes.add(4, 2);
    routes.add(4, 1);
    QCOMPARE(names.size(), 2);
    QCOMPARE(routes.model.networkInterfaces(), (QStringList{"All", "eth0", "wlan0"}));
    QCOMPARE(routes.model.index(1, 3).data(Qt::DisplayRole).toString(), QStringLiteral("wlan0"));
    QSignalSpy series(&routes.model, &RoutesDetailsModel::pingSeriesChanged);

    routes.model.setNetworkInterfaceListIndex(2);
    QCOMPARE(routes.model.chartRoutesIndexes(), QList<int>{1});
    routes.model.setNetworkInterfaceListIndex(1);
    QCOMPARE(routes.model.chartRoutesIndexes(), (QList<int>{0, 2}));
    routes.model.setNetworkInterfaceListIndex(7);  // beyond the list: every open route
    QCOMPARE(routes.model.networkInterfaceListIndex(), 7);
    QCOMPARE(routes.model.chartRoutesIndexes(), (QList<int>{0, 1, 2}));
    QCOMPARE(series.size(), 3);
    routes.model.setNetworkInterfaceListIndex(7);
    QCOMPARE(series.size(), 3);
    routes.model.setNetworkInterfaceListIndex(-1);
    QCOMPARE(routes.model.chartRoutesIndexes(), (QList<int>{0, 1, 2}));
}

void RoutesDetailsModelTest::goneLibrarySocket() {
    World world;
    Routes routes(world);
    auto socket = routes.sockets.make(*routes.connection, 4, 5, 2);
    routes.sockets.librarySockets.back()->bytes_sent = 99;
    routes.sockets.librarySockets.clear();
    routes.model.addSocket(socket);
    routes.add(4, 2);
    routes.model.refreshAll();
    QCOMPARE(routes.model.index(1, 3).data(Qt::DisplayRole).toString(), QString());
    QCOMPARE(routes.model.index(1, 5).data(Qt::DisplayRole).toULongLong(), 0ULL);
    QCOMPARE(routes.model.networkInterfaces(), (QStringList{"All", "wlan0"}));
    routes.model.rebuildChartSeries();
    QCOMPARE(routes.model.chartRoutesIndexes(), (QList<int>{0, 1}));
    routes.model.setNetworkInterfaceListIndex(1);
    QCOMPARE(routes.model.chartRoutesIndexes(), QList<int>{0});
}

void RoutesDetailsModelTest::protocolTexts_data() {
    QTest::addColumn<uint>("protocol");
    QTest::addColumn<int>("ipVersion");
    QTest::addColumn<QString>("text");
    QTest::newRow("UDP") << 4u << 4 << "UDP";
    QTest::newRow("TCP6") << 2u << 6 << "TCP6";
    QTest::newRow("ICMP6") << 1u << 6 << "ICMP6";
    QTest::newRow("unknown") << 3u << 4 << "";
    QTest::newRow("unknown over IPv6") << 3u << 6 << "6";
}

void RoutesDetailsModelTest::protocolTexts() {
    QFETCH(uint, protocol);
    QFETCH(int, ipVersion);
    QFETCH(QString, text);
    World world;
    Routes routes(world);
    routes.add(protocol, 1, static_cast<std::uint8_t>(ipVersion));
    QCOMPARE(routes.model.index(0, 2).data(Qt::DisplayRole).toString(), text);
}

void RoutesDetailsModelTest::rowValuesAndClosedRoutes() {
    World world;
    Routes routes(world);
    const auto socket = routes.add();
    socket->createdAt -= 7000;
    for (int rtt : {34, 35, 35, 35, 40}) {
        socket->addRtt(rtt);
    }
    routes.sockets.librarySockets.back()->bytes_sent = 1500;
    QSignalSpy changed(&routes.model, &RoutesDetailsModel::dataChanged);
    routes.model.refreshAll();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().column(), 4);
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 12);
    const auto cell = [&](int column) { return routes.model.index(0, column).data(Qt::DisplayRole); };
    QCOMPARE(cell(1).toString(), QStringLiteral("Established"));
    QCOMPARE(cell(4).toString(), QStringLiteral("00:00:07"));
    QCOMPARE(cell(5).toULongLong(), 1500ULL);
    QCOMPARE(cell(7).toInt(), 5);  // |40 - 35|, the mean 35.8 cut to 35
    QCOMPARE(cell(8).toInt(), 35);
    QCOMPARE(cell(9).toInt(), 34);
    QCOMPARE(cell(10).toInt(), 40);
    QCOMPARE(cell(11).toInt(), 40);
    QCOMPARE(cell(12).toString(), QStringLiteral("0%"));
    QVERIFY(!routes.model.index(0, 13).isValid());
    QVERIFY(!routes.model.index(0, 0).data(Qt::UserRole + 1).isValid());
    QCOMPARE(routes.model.roleNames().value(RoutesDetailsModel::Established), QByteArray("established"));

    socket->closed = true;
    routes.model.updateSocket(socket);
    QCOMPARE(cell(1).toString(), QStringLiteral("Lost"));
    for (int column = 0; column < RoutesDetailsModel::ColumnCount; ++column) {
        QCOMPARE(routes.model.index(0, column).data(RoutesDetailsModel::Established).toBool(), false);
    }
    routes.sockets.librarySockets.back()->bytes_sent = 3000;
    routes.model.refreshAll();
    QCOMPARE(cell(5).toULongLong(), 1500ULL);  // a closed route keeps its last numbers
    QVERIFY(routes.model.chartRoutesIndexes().isEmpty());
}

QTEST_GUILESS_MAIN(RoutesDetailsModelTest)
#include "routes_details_model_test.moc"

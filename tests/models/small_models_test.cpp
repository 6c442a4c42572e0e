// The discovered applications, the game page's interface list and the DNS server record.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "model/app.h"
#include "model/dns_server.h"
#include "models/discovered_apps_model.h"
#include "models/game_page_network_interfaces_model.h"
#include "network/network_interfaces_model.h"
#include "tests/models/models_fixture.h"
#include "tests/support/network_interfaces.h"

using World = models_testing::TwoGamesWorld;
using Role = DiscoveredAppsModel::ModelRoles;

namespace {

QVariant cell(const QAbstractItemModel& model, int row, Role role) {
    return model.index(row, 0).data(static_cast<int>(role));
}

using testing_support::makeAdapter;

QStringList names(const QAbstractItemModel& model) {
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        result.append(
            model.index(row, 0).data(GamePageNetworkInterfacesModel::ConnectionNameRole).toString());
    }
    return result;
}

}  // namespace

class SmallModelsTest : public QObject {
    Q_OBJECT
private slots:
    void discoveredAppsReadThroughTheApplication();
    void discoveredAppsSkipGoneRows();
    void interfacesFollowUseAndOnlineState();
    void interfacesLeaveWhenDestroyed();
    void dnsGrades_data();
    void dnsGrades();
    void dnsDefaultsAndOnlyChangesSignal();
};

void SmallModelsTest::discoveredAppsReadThroughTheApplication() {
    World world;
    scanner_helper::DiscoveredApp steam;
    steam.type = 1;
    steam.uri = "steam://rungameid/730";
    world.app(7)->discovery_info = steam;
    world.app(8)->discovery_info = scanner_helper::DiscoveredApp{};  // generic, no launch address
    DiscoveredAppsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &DiscoveredAppsModel::modelReset);
    model.setApps({world.app(7), world.app(8)});
    QCOMPARE(reset.size(), 1);

    QCOMPARE(cell(model, 0, Role::Id).toInt(), 7);
    QCOMPARE(cell(model, 0, Role::Name).toString(), QStringLiteral("Seven"));
    QCOMPARE(cell(model, 0, Role::Provider).toUInt(), 1u);
    QCOMPARE(cell(model, 0, Role::Uri).toString(), QStringLiteral("steam://rungameid/730"));
    QVERIFY(cell(model, 1, Role::Uri).isValid());
    QCOMPARE(cell(model, 1, Role::Uri).toString(), QString());
    QCOMPARE(cell(model, 0, Role::Ping).toInt(), 0);
    world.app(7)->boosted_ping.ping = 42;
    QCOMPARE(cell(model, 0, Role::Ping).toInt(), 42);
    QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());

    world.app(8)->discovery_info.reset();
    QVERIFY(!cell(model, 1, Role::Name).isValid());
    QVERIFY(world.logged("[DiscoveredAppsModel] Discovered app has no discovery info"));

    model.setApps({});
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.size(), 2);
}

void SmallModelsTest::discoveredAppsSkipGoneRows() {
    World world;
    for (int id : {7, 8}) {
        world.app(id)->discovery_info = scanner_helper::DiscoveredApp{};
    }
    DiscoveredAppsModel model;
    model.setApps({world.app(7), world.app(8)});
    delete world.app(7);
    QVERIFY(!cell(model, 0, Role::Id).isValid());
    QVERIFY(world.logged("[DiscoveredAppsModel] Discovered app is null pointer"));
    QList<int> visited;
    model.forEachApp([&](QPointer<App> app) { visited.append(app->id()); });
    QCOMPARE(visited, QList<int>{8});
    QCOMPARE(std::count(world.lines.begin(), world.lines.end(),
                        "[DiscoveredAppsModel] Discovered app is null pointer"),
             2);
}

void SmallModelsTest::interfacesFollowUseAndOnlineState() {
    NetworkInterfacesModel source;
    GamePageNetworkInterfacesModel model(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(names(model), QStringList{"All"});

    const auto ethernet = makeAdapter(3, QStringLiteral("Ethernet"), false, true);
    const auto offline = makeAdapter(4, QStringLiteral("Cellular"), true, false, false);
    const auto wifi = makeAdapter(5, QStringLiteral("Wi-Fi"), true, false, true);
    for (const auto& iface : {ethernet, offline, wifi}) {
        emit source.interfaceFound(iface);
    }
    QCOMPARE(names(model), (QStringList{"All", "Wi-Fi"}));
    ethernet->setUseInMultiInternet(true);
    QCOMPARE(names(model), (QStringList{"All", "Wi-Fi", "Ethernet"}));
    wifi->setUseInMultiInternet(false);
    wifi->setUseInMultiInternet(true);
    QCOMPARE(names(model), (QStringList{"All", "Ethernet", "Wi-Fi"}));

    // A later discovery's object for the same adapter takes over its row.
    const auto ethernetAgain = makeAdapter(3, QStringLiteral("Ethernet 2"), true, true);
    emit source.interfaceFound(ethernetAgain);
    QCOMPARE(names(model), (QStringList{"All", "Ethernet 2", "Wi-Fi"}));

    QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());
    QVERIFY(!model.item(-1) && !model.item(model.rowCount()));
    QVERIFY(std::holds_alternative<GamePageNetworkInterfacesModel::AllInterfaces>(*model.item(0)));
    QCOMPARE(std::get<std::weak_ptr<NetworkInterface>>(*model.item(2)).lock(), wifi);
}

void SmallModelsTest::interfacesLeaveWhenDestroyed() {
    NetworkInterfacesModel source;
    GamePageNetworkInterfacesModel model(&source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto wifi = makeAdapter(5, QStringLiteral("Wi-Fi"), true, true);
    emit source.interfaceFound(wifi);
    QCOMPARE(model.rowCount(), 2);
    wifi.reset();  // the last holder lets go: gone before the event loop deletes it
    QVERIFY(!model.index(1, 0).data(GamePageNetworkInterfacesModel::ConnectionNameRole).isValid());
    QTRY_COMPARE(model.rowCount(), 1);
}

void SmallModelsTest::dnsGrades_data() {
    QTest::addColumn<int>("responseTime");
    QTest::addColumn<DnsServer::Status>("status");
    QTest::newRow("0") << 0 << DnsServer::Status::Good;
    QTest::newRow("50") << 50 << DnsServer::Status::Good;
    QTest::newRow("51") << 51 << DnsServer::Status::Fair;
    QTest::newRow("100") << 100 << DnsServer::Status::Fair;
    QTest::newRow("101") << 101 << DnsServer::Status::Poor;
    QTest::newRow("200") << 200 << DnsServer::Status::Poor;
    QTest::newRow("201") << 201 << DnsServer::Status::Unresponsive;
    QTest::newRow("not measured") << -1 << DnsServer::Status::NotMeasured;
    QTest::newRow("other negative") << -7 << DnsServer::Status::Good;
}

void SmallModelsTest::dnsGrades() {
    QFETCH(int, responseTime);
    QFETCH(DnsServer::Status, status);
    DnsServer server;
    server.setResponseTimeMs(5);
    server.setResponseTimeMs(responseTime);
    QCOMPARE(server.status(), status);
}

void SmallModelsTest::dnsDefaultsAndOnlyChangesSignal() {
    DnsServer server;
    QCOMPARE(server.status(), DnsServer::Status::Unresponsive);
    QCOMPARE(server.responseTimeMs(), 201);
    QCOMPARE(server.index(), -1);
    QVERIFY(server.name().isEmpty() && !server.isFastest());
    QSignalSpy name(&server, &DnsServer::nameChanged);
    QSignalSpy status(&server, &DnsServer::statusChanged);
    QSignalSpy time(&server, &DnsServer::responseTimeMsChanged);
    server.setName(QStringLiteral("Resolver"));
    server.setName(QStringLiteral("Resolver"));
    QCOMPARE(name.size(), 1);
    server.setResponseTimeMs(201);
    QCOMPARE(time.size(), 0);
    QCOMPARE(status.size(), 0);
    server.setResponseTimeMs(202);  // still unresponsive: no status signal
    QCOMPARE(status.size(), 0);
    server.setResponseTimeMs(30);
    QCOMPARE(status.size(), 1);
}

QTEST_GUILESS_MAIN(SmallModelsTest)
#include "small_models_test.moc"

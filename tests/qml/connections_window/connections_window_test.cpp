// The connections page in the real client's window: the demo account signs in to the local
// service in this process through the sign-in page, Counter-Strike 2 is optimised on
// "Frankfurt #1", and the socket-filter kit's simulated sockets play the game ("cs2.exe")
// talking to an echo server inside Frankfurt's subnet. Its datagrams are relayed through the
// service's bridges, shaped to a known latency, and the page shows them live.
#include <QAbstractItemModel>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <boost/asio/ip/udp.hpp>

#include "app/error_interface.h"
#include "controllers/app_controller.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "models/connections_model.h"
#include "platform/nfapi/driver_service.h"
#include "platform/nfapi/simulation.h"
#include "platform/win/file_versions.h"
#include "platform/win/known_folders.h"
#include "relay/login_controller.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/proxy/netfilter_test_peer.h"
#include "tests/qml/client_window.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
#include "tests/support/udp_test_servers.h"
#include "tools/devservice/bridge_network.h"

namespace {

namespace simulation = nfapi::simulation;

const QHostAddress gameServer{QStringLiteral("127.10.1.5")};  // inside Frankfurt's 127.10.1.0/24
constexpr std::uint16_t gamePort = 27015;                     // in the game's relayed UDP range
constexpr libmorvane::FinalServerID frankfurt1 = 301;
constexpr int bridgeLatencyMs = 40;

using client_window::evaluate;
using client_window::findObject;

// The game as the kit sees it: a process named cs2.exe with UDP sockets of its own.
class SimulatedGame : public QObject {
public:
    SimulatedGame() : server_(boost::asio::ip::make_address(gameServer.toString().toStdString()), gamePort) {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] {
            static const std::uint8_t payload[] = {'p', 'i', 'n', 'g'};
            for (const auto& socket : sockets_) {
                socket->send_to(server_, payload);
                while (socket->receive(std::chrono::milliseconds(0)))
                    ++echoes_;
            }
        });
        timer_.start();
    }
    bool openSocket() {
        auto socket = simulation::UdpSocket::open(simulation::Process{4242, L"C:\\Games\\cs2\\cs2.exe"});
        if (!socket)
            return false;
        sockets_.push_back(std::move(socket));
        return true;
    }
    void closeAll() {
        timer_.stop();
        for (const auto& socket : sockets_)
            socket->close();
        sockets_.clear();
    }
    int echoes() const { return echoes_; }

private:
    boost::asio::ip::udp::endpoint server_;
    QTimer timer_;
    std::vector<std::shared_ptr<simulation::UdpSocket>> sockets_;
    int echoes_ = 0;
};

}  // namespace

class ConnectionsWindowTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;

    QQuickWindow* window_ = nullptr;

    QQuickItem* page() const { return client_window::page(window_); }
    QString currentPage() const { return client_window::currentPage(window_); }
    QObject* onPage(const QString& name) const { return findObject(page(), name); }
    QString textOf(QObject* cell, const QString& name) const {
        QObject* text = findObject(cell, name);
        return text ? text->property("text").toString() : QString();
    }
    void hover(QObject* object) { client_window::hover(window_, object); }
    // A press and release in the middle of the item (or at a point of it), as the pointer does.
    void click(QObject* object, QPointF at = QPointF(-1, -1)) {
        auto* item = qobject_cast<QQuickItem*>(object);
        QVERIFY(item);
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        const QPoint point = item->mapToScene(at).toPoint();
        QTest::mouseMove(window_, point);
        QTest::qWait(50);
        QTest::mousePress(window_, Qt::LeftButton, {}, point);
        QTest::qWait(50);
        QTest::mouseRelease(window_, Qt::LeftButton, {}, point);
    }
    // Popups that a first sign-in opens over the window (onboarding, tour): closed as their user would.
    void closeOpenPopups() {
        for (QObject* object : window_->findChildren<QObject*>()) {
            if (object->inherits("QQuickPopup") && object->property("opened").toBool() &&
                object->property("modal").toBool()) {
                QMetaObject::invokeMethod(object, "close");
            }
        }
    }

private slots:
    void cleanup() {
        printLogLinesOnFailure(lines_);
        simulation::reset();
        nfapi::driver_service::reset();
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    void liveConnectionsShowExpandAndOpenTheirDetails() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("the window test runs on an X server (xvfb-run)");
        startTestCase(lines_);
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        useSocketFilterKitAlone();

        testing_support::LibraryWithLocalService local;
        auto* bridges = local.service().bridges();
        QVERIFY(bridges);
        for (const auto& [bridge, ports] : bridges->ports()) {
            QVERIFY(bridges->shape(bridge, std::chrono::milliseconds(bridgeLatencyMs), 0));
        }

        testing_support::TempSettings settings;
        MorvaneApp app(args_.argc, args_.argv, localServiceCommandLine(local));
        initAndWaitForStart(app, settings.storage());
        // After the application object: its socket needs the GUI thread's event dispatcher.
        std::unique_ptr<testing_support::UdpEchoServer> echo;
        try {
            echo = std::make_unique<testing_support::UdpEchoServer>(gameServer, gamePort);
        } catch (const std::exception& error) {
            QFAIL(error.what());  // named, rather than an exception the test runner cannot place
        }

        std::unique_ptr<QQmlApplicationEngine> engine;
        QString failure;
        window_ = client_window::show(app, engine, failure);
        QVERIFY2(window_, qPrintable(failure));
        auto* connections = qobject_cast<ConnectionsModel*>(
            engine->rootContext()->contextProperty(QStringLiteral("connectionsModel")).value<QObject*>());
        QVERIFY(connections);
        QVERIFY(client_window::pagesLoader(window_));

        // A returning user: the first-run survey is behind them.
        client_window::singleton<AppController>(*engine, "AppController")->setGeneralOnboardingState(2);
        // The demo account signs in through the window's controller; the sign-in page carries on
        // with the network map and the loading screen starts the proxy on the socket-filter kit.
        auto* login = client_window::singleton<LoginController>(*engine, "LoginController");
        QVERIFY(login);
        const auto& data = local.service().data();
        QSignalSpy proxyStarted(&app, &MorvaneApp::proxy_started);
        QVERIFY(login->startLogin(QString::fromStdString(data.demo_email),
                                  QString::fromStdString(data.demo_password), false));
        QTRY_COMPARE_WITH_TIMEOUT(static_cast<int>(app.status()), static_cast<int>(AppStatus::running),
                                  60000);
        QTRY_COMPARE_WITH_TIMEOUT(proxyStarted.count(), 1, 30000);
        QCOMPARE(proxyStarted.at(0).at(0).value<DivertDriver>(), DivertDriver::NetFilterSdk);
        // Loopback addresses play the game's servers here: only the local servers' own stay direct.
        QVERIFY(app.winpkFilterThread());
        NetFilterTestPeer::relay_loopback(*app.winpkFilterThread());

        // Counter-Strike 2's routes applied on "Frankfurt #1".
        App* game = findApp(*app.appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game);
        game->switch_to_static_fs(frankfurt1);
        game->enable();
        QVERIFY(game->is_enabled());

        QTRY_VERIFY_WITH_TIMEOUT(!currentPage().isEmpty() && currentPage() != QLatin1String("Login") &&
                                     currentPage() != QLatin1String("LoadingScreen"),
                                 30000);
        // The tour's welcome may open over the home page; a returning user explores alone.
        if (QObject* tour =
                findObject(window_->contentItem(), QStringLiteral("guidedTourModalLoader"), false))
            tour->setProperty("active", false);
        closeOpenPopups();
        client_window::navigate(window_, QStringLiteral("views/ConnectionPage/ConnectionPage.qml"),
                                QStringLiteral("ConnectionPage"));
        QTRY_VERIFY(onPage(QStringLiteral("connectionsWaitingLoader")) &&
                    onPage(QStringLiteral("connectionsWaitingLoader"))->property("active").toBool());
        QVERIFY(onPage(QStringLiteral("fallingIcons")));

        // The game sends a datagram every 100 ms: the table replaces the waiting card.
        SimulatedGame cs2;
        QVERIFY(cs2.openSocket());
        QTRY_VERIFY_WITH_TIMEOUT(
            onPage(QStringLiteral("connectionsTableLoader")) &&
                onPage(QStringLiteral("connectionsTableLoader"))->property("active").toBool(),
            15000);
        QVERIFY(!onPage(QStringLiteral("connectionsWaitingLoader")));
        QTRY_VERIFY(onPage(QStringLiteral("cell_0_6")));
        QCOMPARE(textOf(onPage(QStringLiteral("cell_0_0")), QStringLiteral("appName")),
                 QStringLiteral("Counter-Strike 2"));
        QCOMPARE(textOf(onPage(QStringLiteral("cell_0_1")), QStringLiteral("serverName")),
                 QStringLiteral("Frankfurt #1"));
        QVERIFY2(textOf(onPage(QStringLiteral("cell_0_2")), QStringLiteral("cellValue"))
                     .endsWith(QStringLiteral("\n127.10.1.5:27015")),
                 qPrintable(textOf(onPage(QStringLiteral("cell_0_2")), QStringLiteral("cellValue"))));
        QCOMPARE(textOf(onPage(QStringLiteral("cell_0_3")), QStringLiteral("cellValue")),
                 QStringLiteral("UDP"));

        // Totals rise between two refreshes, and the ping is at least what the bridges add.
        const auto total = [&](int column) {
            return connections->data(connections->index(0, column), Qt::DisplayRole)
                .toList()
                .value(0)
                .toULongLong();
        };
        QTRY_VERIFY_WITH_TIMEOUT(total(4) > 0 && total(5) > 0, 10000);
        const quint64 sent = total(4);
        const quint64 received = total(5);
        QTRY_VERIFY_WITH_TIMEOUT(total(4) > sent && total(5) > received, 5000);
        QVERIFY(!textOf(onPage(QStringLiteral("cell_0_4")), QStringLiteral("trafficValue")).isEmpty());
        QVERIFY(!textOf(onPage(QStringLiteral("cell_0_5")), QStringLiteral("trafficValue")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(textOf(onPage(QStringLiteral("cell_0_6")), QStringLiteral("cellValue"))
                                     .endsWith(QStringLiteral(" ms")),
                                 15000);
        const QString ping = textOf(onPage(QStringLiteral("cell_0_6")), QStringLiteral("cellValue"));
        QVERIFY2(ping.section(' ', 0, 0).toInt() >= bridgeLatencyMs, qPrintable(ping));
        QVERIFY(cs2.echoes() > 0);

        // A second socket: the badge counts one further connection, and a click expands the row.
        QVERIFY(cs2.openSocket());
        QTRY_VERIFY_WITH_TIMEOUT(
            findObject(onPage(QStringLiteral("cell_0_0")), QStringLiteral("countBadge")) &&
                findObject(onPage(QStringLiteral("cell_0_0")), QStringLiteral("countBadge"))
                    ->property("visible")
                    .toBool(),
            15000);
        QCOMPARE(evaluate(findObject(onPage(QStringLiteral("cell_0_0")), QStringLiteral("countBadge")),
                          QStringLiteral("children[0].text"))
                     .toString(),
                 QStringLiteral("1"));
        // Notices of the service (alerts, messages) may have opened over the window meanwhile.
        closeOpenPopups();
        click(onPage(QStringLiteral("cell_0_3")));
        QTRY_VERIFY(onPage(QStringLiteral("cell_1_0")));
        QTRY_COMPARE(findObject(onPage(QStringLiteral("cell_0_8")), QStringLiteral("expandChevron"))
                         ->property("rotation")
                         .toInt(),
                     180);

        // Switching the card off now asks first; "Cancel" keeps it on.
        QObject* cardSwitch = onPage(QStringLiteral("cardSwitch"));
        QVERIFY(cardSwitch);
        QTRY_VERIFY(cardSwitch->property("enabled").toBool());
        QVERIFY(cardSwitch->property("checked").toBool());
        closeOpenPopups();
        click(cardSwitch);
        // The dialog's loader stays out of sight while inactive: looked up among all objects.
        QObject* warning =
            findObject(window_->contentItem(), QStringLiteral("modalDisconnectionWarningDialog"), false);
        QVERIFY(warning);
        QTRY_VERIFY(warning->property("active").toBool());
        QObject* dialog = qvariant_cast<QObject*>(warning->property("item"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QObject* cancel = findObject(qvariant_cast<QObject*>(dialog->property("contentItem")),
                                     QStringLiteral("modalLeftButton"));
        if (!cancel)
            cancel = findObject(dialog, QStringLiteral("modalLeftButton"));
        QVERIFY(cancel);
        click(cancel);
        QTRY_VERIFY(!warning->property("active").toBool());
        QVERIFY(game->is_enabled());
        QTRY_VERIFY(onPage(QStringLiteral("cardSwitch")) &&
                    onPage(QStringLiteral("cardSwitch"))->property("checked").toBool());
        // The card's click reported its one "app_enabled" to the analytics sink.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const auto& body : local.service().recorder().sink_bodies("analytics")) {
                    if (body.find("app_enabled") != std::string::npos)
                        return true;
                }
                return false;
            }(),
            20000);

        // The eye opens the details of the application's main connection.
        // The pointer rests on the eye first, which tells its cell that a click means the details.
        hover(findObject(onPage(QStringLiteral("cell_0_7")), QStringLiteral("detailsEye")));
        QTRY_VERIFY(onPage(QStringLiteral("cell_0_7"))->property("details").toBool());
        click(findObject(onPage(QStringLiteral("cell_0_7")), QStringLiteral("detailsEye")));
        QTRY_COMPARE(currentPage(), QStringLiteral("ConnectionDetails"));
        QObject* general = onPage(QStringLiteral("generalStatusCard"));
        QVERIFY(general);
        const auto rows = [&](QObject* card) {
            return evaluate(card, QStringLiteral("cardDetails")).toList();
        };
        const auto valueOf = [&](QObject* card, int row) {
            return rows(card).value(row).toMap().value("auxText").toString();
        };
        QTRY_COMPARE(valueOf(general, 0), QStringLiteral("Frankfurt #1"));
        QCOMPARE(valueOf(general, 3), QStringLiteral("UDP / 27015"));
        QTRY_VERIFY_WITH_TIMEOUT(valueOf(general, 2) != QLatin1String("-"), 5000);
        QObject* pingCard = onPage(QStringLiteral("pingCard"));
        QTRY_VERIFY_WITH_TIMEOUT(valueOf(pingCard, 0).endsWith(QStringLiteral(" ms")), 5000);
        QVERIFY2(valueOf(pingCard, 0).section(' ', 0, 0).toInt() >= bridgeLatencyMs,
                 qPrintable(valueOf(pingCard, 0)));
        QObject* dataCard = onPage(QStringLiteral("dataCard"));
        QTRY_VERIFY(valueOf(dataCard, 0) != QLatin1String("-") && valueOf(dataCard, 1) != QLatin1String("-"));
        QObject* tab = onPage(QStringLiteral("tabLoader"));
        QObject* chart = qvariant_cast<QObject*>(tab->property("item"));
        QVERIFY(chart);
        QObject* chartView = findObject(chart, QStringLiteral("chartView"));
        QVERIFY(chartView);
        QTRY_VERIFY(evaluate(chartView, QStringLiteral("series(\"Actual ping\") !== null")).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluate(chartView, QStringLiteral("series(\"Actual ping\").count > 0")).toBool(), 10000);

        // The route table: every route of the connection established.
        // The tab's own clicks are covered by the details page's tests; here the page is told.
        page()->setProperty("isPingChartSelected", false);
        QTRY_VERIFY(onPage(QStringLiteral("routesTable")));
        QObject* routes =
            evaluate(onPage(QStringLiteral("routesTable")), QStringLiteral("model")).value<QObject*>();
        auto* routesModel = qobject_cast<QAbstractItemModel*>(routes);
        QVERIFY(routesModel);
        QTRY_VERIFY_WITH_TIMEOUT(routesModel->rowCount() > 0, 10000);
        for (int row = 0; row < routesModel->rowCount(); ++row) {
            QCOMPARE(routesModel->data(routesModel->index(row, 1)).toString(), QStringLiteral("Established"));
        }
        QTRY_VERIFY(onPage(QStringLiteral("statusIndicator")));

        // The game closes its sockets: the routes turn "Lost".
        cs2.closeAll();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int row = 0; row < routesModel->rowCount(); ++row) {
                    if (routesModel->data(routesModel->index(row, 1)).toString() != QLatin1String("Lost"))
                        return false;
                }
                return true;
            }(),
            15000);

        // Back on the connections page the waiting card returns once the connections are gone.
        QMetaObject::invokeMethod(client_window::pagesLoader(window_), "goBack");
        QTRY_COMPARE(currentPage(), QStringLiteral("ConnectionPage"));
        QTRY_VERIFY_WITH_TIMEOUT(
            onPage(QStringLiteral("connectionsWaitingLoader")) &&
                onPage(QStringLiteral("connectionsWaitingLoader"))->property("active").toBool(),
            20000);

        QVERIFY(local.service().recorder().unexpected().empty());
        game->disable();
        window_ = nullptr;
        dismissAllDialogs(*ErrorInterface::instance());
    }
};

QTEST_APPLESS_MAIN(ConnectionsWindowTest)
#include "connections_window_test.moc"

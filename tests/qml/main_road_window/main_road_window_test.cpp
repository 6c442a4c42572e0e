// The main road through the real client's window as a new user walks it, with the local
// service in this process: an empty data directory, the onboarding, the sign-in form with the
// demo account, the loading screen, the home page, the search, the game page of Counter-Strike 2,
// a manual route applied, the game's traffic relayed and listed with its details, the game
// switched off and its session on the home page, log out, and the quit.
// MORVANE_ROAD_KIT chooses the packet kit: "frame" (default) puts the test in a network namespace
// whose TAP adapter the frame-filter kit takes, and a real program named cs2.exe plays the game;
// "capture" runs in the same network on the socket-filter kit's real backend, which captures that
// program's sockets (the frame-filter kit's adapter only carries the frames there); "socket" runs
// on the socket-filter kit, whose simulated sockets play it.
// Each step is a test function run in order; once one fails the rest are skipped, since they
// stand on it. A picture of each step goes to artefacts/main-road/.
#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include "morvane_test_paths.h"

#include "app/account.h"
#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "app/socket_filter_kit.h"
#include "controllers/app_controller.h"
#include "controllers/game_page_controller.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/connection.h"
#include "platform/ndisapi/tap_adapter.h"
#include "platform/nfapi/driver_service.h"
#include "platform/nfapi/simulation.h"
#include "platform/win/file_versions.h"
#include "platform/win/known_folders.h"
#include "proxy/proxy_conn_owner.h"
#include "relay/login_controller.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/proxy/e2e/e2e_network.h"
#include "tests/proxy/netfilter_test_peer.h"
#include "tests/qml/main_road_window/road_games.h"
#include "tests/qml/signed_in_window.h"
#include "tests/support/service_data_copy.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
#include "tools/devservice/bridge_network.h"
#include "tools/devservice/greeting_check.h"

namespace {

using client_window::evaluate;
using client_window::findObject;
using client_window::findShown;
using client_window::findShownText;

// The names of this process's threads, as the system lists them. Qt's D-Bus connection thread,
// once the tray asked for it, stays to the end of the process whatever the program does.
QStringList threadNames() {
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    names.removeAll(QStringLiteral("QDBusConnection"));
    names.sort();
    return names;
}

// "table:name" of every stored setting, and "table" of every table, read through a connection
// of its own beside the store's.
QSet<QString> storedRows(const QString& file) {
    QSet<QString> rows;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("main-road-check"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery tables(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), db);
            QStringList names;
            while (tables.next())
                names << tables.value(0).toString();
            for (const QString& table : names) {
                rows.insert(table);
                QSqlQuery entries(db);
                if (!entries.exec(QStringLiteral("SELECT name FROM \"%1\"").arg(table)))
                    continue;
                while (entries.next())
                    rows.insert(table + QLatin1Char(':') + entries.value(0).toString());
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("main-road-check"));
    return rows;
}

// Stored settings rows only: "table:name" entries.
QStringList settingRows(const QSet<QString>& rows) {
    QStringList found;
    for (const QString& row : rows) {
        if (row.contains(QLatin1Char(':')))
            found << row;
    }
    found.sort();
    return found;
}

// The packet kit the road runs on.
enum class Kit { Frame, Capture, Socket };

Kit kitOfThisRun() {
    const QByteArray kit = qgetenv("MORVANE_ROAD_KIT");
    return kit == "socket" ? Kit::Socket : kit == "capture" ? Kit::Capture : Kit::Frame;
}

// The game servers behind the bridges. The frame-filter kit's game talks to namespace B's echo
// servers, whose subnet a copy of the service's data adds to Counter-Strike 2's rules; the
// socket-filter kit's to loopback addresses inside the rules' own IP group and datacenter.
constexpr std::chrono::milliseconds bridgeLatency{40};
constexpr quint16 tcpGamePort = 7000;   // any port: the TCP rule goes by IP group
constexpr quint16 udpGamePort = 27020;  // inside the UDP rule's ports
const QHostAddress simulatedTcpServer{QStringLiteral("127.30.1.5")};  // IP group 1
const QHostAddress simulatedUdpServer{QStringLiteral("127.10.1.5")};  // datacenter 101 (Frankfurt)

// Every page the window's page loader shows, in order, however briefly.
class PageWatcher : public QObject {
    Q_OBJECT
public:
    explicit PageWatcher(QObject* loader) : loader_(loader) {
        QQmlProperty(loader, QStringLiteral("currentPage")).connectNotifySignal(this, SLOT(changed()));
    }
    QStringList pages;

private slots:
    void changed() { pages << loader_->property("currentPage").toString(); }

private:
    QObject* loader_;
};

}  // namespace

class MainRoadWindowTest : public QObject {
    Q_OBJECT
    const Kit kit_ = kitOfThisRun();
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;
    // The frame-filter kit's network: this thread in the game's namespace, the game servers in
    // the other, the TAP adapter between them; why not, when they cannot be made here.
    std::unique_ptr<e2e::Network> network_;
    std::unique_ptr<e2e::EchoServers> echo_;
    std::shared_ptr<ndisapi::TapAdapter> adapter_;
    std::unique_ptr<SocketFilterKit> socketFilterKit_;  // the capture's driver, with "capture"
    QString noNetwork_;
    std::unique_ptr<testing_support::ServiceDataCopy> serviceData_;
    ClientParts client_;
    QQuickWindow* window_ = nullptr;
    App* game_ = nullptr;
    QTemporaryDir games_;
    std::unique_ptr<RoadGame> player_;
    QStringList threadsBeforeStart_;
    client_window::Pictures pictures_{QStringLiteral("main-road/") + kitName()};
    bool roadBroken_ = false;

    template <typename T>
    T* singleton(const char* name) {
        return client_window::singleton<T>(*client_.engine, name);
    }
    QQuickItem* root() const { return window_->contentItem(); }
    QQuickItem* named(const char* name) const {
        return client_window::findNamed(root(), QString::fromLatin1(name));
    }
    QQuickItem* shown(const char* name) const { return findShown(root(), QString::fromLatin1(name)); }
    QQuickItem* pagesLoader() const { return client_window::pagesLoader(window_); }
    QString currentPage() const { return client_window::currentPage(window_); }
    QQuickItem* page() const { return client_window::page(window_); }
    QObject* onPage(const char* name) const { return findObject(page(), QString::fromLatin1(name)); }
    // The text of the item named `text` inside the connections table's cell `cell`.
    QString cellText(const char* cell, const char* text) const {
        QObject* found = findObject(onPage(cell), QString::fromLatin1(text));
        return found ? found->property("text").toString() : QString();
    }
    QString storageFile() const { return client_.settings->folder() + QStringLiteral("/storage.db"); }
    QString kitName() const {
        return kit_ == Kit::Frame     ? QStringLiteral("frame")
               : kit_ == Kit::Capture ? QStringLiteral("capture")
                                      : QStringLiteral("socket");
    }
    bool relayed() const { return player_ != nullptr; }
    // A real program plays the game in the test's network namespaces.
    bool realGame() const { return kit_ != Kit::Socket; }

    void click(QQuickItem* item) { client_window::click(window_, item); }
    void click(QObject* object) { click(qobject_cast<QQuickItem*>(object)); }
    void hover(QObject* object) { client_window::hover(window_, object); }
    void typeText(const QString& text) { client_window::typeText(window_, text); }
    void typeInto(const char* field, const QString& text) {
        QQuickItem* item = nullptr;
        QTRY_VERIFY2((item = shown(field)) != nullptr, field);
        click(item);
        QTRY_VERIFY(item->hasActiveFocus());
        client_window::replaceText(window_, item, text);
    }
    void shoot(const char* step) { pictures_.take(window_, QString::fromLatin1(step)); }
    // Whatever notice or welcome covers the window goes the way a user sends it: by its close
    // mark, or "Explore on my own".
    // Such a notice may also go by itself at any moment, so each is clicked where it is found,
    // without waiting for it to rest.
    void closeWhatCovers() {
        QTest::qWait(1000);
        for (const char* name : {"exploreButton", "closeMark"}) {
            if (QQuickItem* item = shown(name)) {
                QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier,
                                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
                QTest::qWait(300);
            }
        }
        QTRY_VERIFY(!shown("exploreButton"));
    }
    // The right-hand button of an open modal dialog (its "yes"), clicked.
    void clickRightButtonOf(QObject* dialog) {
        QObject* button = nullptr;
        QTRY_VERIFY((button = findObject(dialog->property("footer").value<QObject*>(),
                                         QStringLiteral("modalRightButton"))) != nullptr);
        click(button);
    }
    // "Counter" typed into the navigation bar's search, and its result clicked.
    void openTheGamePageBySearch() {
        click(shown("navbarSearch"));
        QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("Counter"));
        QQuickItem* result = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((result = shown("searchResult_Counter-Strike 2")) != nullptr, 10000);
        click(result);
        QTRY_COMPARE(currentPage(), QStringLiteral("GamePage"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("gamePage"));
    }
    // The connections model's sent (column 4) or received (column 5) bytes of the first row.
    quint64 total(int column) const {
        auto* model = qvariant_cast<QAbstractItemModel*>(
            client_.engine->rootContext()->contextProperty(QStringLiteral("connectionsModel")));
        return model ? model->data(model->index(0, column), Qt::DisplayRole).toList().value(0).toULongLong()
                     : 0;
    }

private slots:
    void initTestCase() {
        startTestCase(lines_);
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        auto options = testing_support::localServiceOptions();
        if (realGame()) {
            // Before anything starts a thread or opens a socket: they belong to the namespace
            // their thread was in.
            std::string whyNot;
            network_ = e2e::Network::create(&whyNot);
            if (network_) {
                echo_ = e2e::EchoServers::start(network_->sandbox().peer_path(), &whyNot, tcpGamePort,
                                                udpGamePort);
                QVERIFY2(echo_, whyNot.c_str());
                serviceData_ = std::make_unique<testing_support::ServiceDataCopy>(
                    QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR));
                options.data_dir = serviceData_->path().toStdString();
                options.bridge_limits.allowed_destinations = {
                    *devservice::parse_destination_prefix("11.77.0.0/24")};
            } else {
                noNetwork_ = QStringLiteral(
                                 "network namespaces cannot be made here (%1); the relayed part of the "
                                 "road needs root, ip and /dev/net/tun")
                                 .arg(QString::fromStdString(whyNot));
                qWarning("%s", qPrintable(noNetwork_));
            }
        }
        client_.local = testing_support::LibraryWithLocalService::withOptions(std::move(options));
        // Every bridge adds a known latency, so the pings the window shows are the bridges'.
        auto* bridges = client_.local->service().bridges();
        QVERIFY(bridges);
        for (const auto& [bridge, ports] : bridges->ports())
            QVERIFY(bridges->shape(bridge, bridgeLatency, 0));
        if (realGame()) {
            useFrameFilterKit(true);
            if (network_) {
                std::string error;
                adapter_ = e2e::attach_tap_adapter(*network_, ndisapi::Driver::find(WinpkFilter::DriverName),
                                                   &error);
                QVERIFY2(adapter_, error.c_str());
                if (kit_ == Kit::Capture)
                    socketFilterKit_ = SocketFilterKit::install();
            }
        } else {
            useSocketFilterKitAlone();
        }
        client_.settings = std::make_unique<testing_support::TempSettings>();
        threadsBeforeStart_ = threadNames();
        client_.app = std::make_unique<MorvaneApp>(client_.args.argc, client_.args.argv,
                                                   localServiceCommandLine(*client_.local));
    }
    void init() {
        if (roadBroken_)
            QSKIP("an earlier step of the road failed");
    }
    void cleanup() {
        if (QTest::currentTestFailed()) {
            roadBroken_ = true;
            printLogLinesOnFailure(lines_);
            if (player_)
                qWarning("game: %s", qPrintable(player_->output()));
            if (window_)
                shoot("failed");
        }
    }
    void cleanupTestCase() {
        player_.reset();
        client_.stop();
        socketFilterKit_.reset();
        if (adapter_)
            adapter_->detach();
        adapter_.reset();
        useFrameFilterKit(false);
        nfapi::simulation::reset();
        echo_.reset();
        network_.reset();
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    // The first start opens on the onboarding's first page; the store holds only what the start
    // itself writes, since reading a setting writes nothing.
    void firstStartShowsTheOnboarding() {
        // As the program starts: the window is loaded between the application's init and its
        // queued start, whose signal the window waits for.
        QString failure;
        window_ = client_window::start(*client_.app, client_.settings->storage(), client_.engine, failure);
        QVERIFY2(window_, qPrintable(failure));
        QQuickItem* onboarding = named("modalGeneralOnboarding");
        QVERIFY(onboarding);
        QTRY_VERIFY(onboarding->property("active").toBool());
        QTRY_COMPARE(named("onboardingStackLayout")->property("currentIndex").toInt(), 0);
        shoot("onboarding");

        const QStringList rows = settingRows(storedRows(storageFile()));
        QCOMPARE(rows, (QStringList{QStringLiteral("general__integer:autostart_default_applied"),
                                    QStringLiteral("general__integer:window_size")}));
    }

    // Through the onboarding's pages to "Login", which hands over to the sign-in form.
    void onboardingLeadsToTheSignInForm() {
        QQuickItem* stack = named("onboardingStackLayout");
        click(named("nextPageButton"));
        QTRY_COMPARE(stack->property("currentIndex").toInt(), 1);
        click(named("nextPageButton"));
        QTRY_COMPARE(stack->property("currentIndex").toInt(), 2);
        shoot("survey");
        click(named("nextPageButton"));
        QTRY_VERIFY(!named("modalGeneralOnboarding")->property("active").toBool());
        QTRY_COMPARE(currentPage(), QStringLiteral("Login"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldEmail") != nullptr, 30000);
        QVERIFY(shown("buttonLogin"));
        shoot("sign-in-form");
    }

    // The demo account typed in and sent: the loading screen while the network map runs, then
    // the home page with its sidebar and navigation bar, and the proxy running on the run's kit.
    void demoAccountSignsIn() {
        const auto& data = client_.local->service().data();
        typeInto("textFieldEmail", QString::fromStdString(data.demo_email));
        typeInto("textFieldPassword", QString::fromStdString(data.demo_password));
        QSignalSpy proxyStarted(client_.app.get(), &MorvaneApp::proxy_started);
        // The loading screen shows while the network map runs. Against the local service that
        // may end before the screen has slid in, so it is watched for, and pictured only once it
        // rests in the window and counts the network map's progress.
        PageWatcher pages(pagesLoader());
        QImage loadingPicture;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (currentPage() != QStringLiteral("LoadingScreen"))
                return;
            QQuickItem* percentage = shown("percentageLabel");
            if (loadingPicture.isNull() && percentage && pagesLoader()->x() == 0 &&
                percentage->property("text").toString().endsWith(QLatin1Char('%')) &&
                findShownText(page(), QStringLiteral("Analyzing routes")))
                loadingPicture = window_->grabWindow();
        });
        watch.start();
        click(shown("buttonLogin"));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("HomePage"), 90000);
        watch.stop();
        QVERIFY2(pages.pages.contains(QStringLiteral("LoadingScreen")), qPrintable(pages.pages.join(',')));
        if (!loadingPicture.isNull())
            pictures_.keep(loadingPicture, QStringLiteral("loading"));
        QTRY_VERIFY_WITH_TIMEOUT(singleton<AppController>("AppController")->proxyRunning(), 30000);
        QCOMPARE(proxyStarted.count(), 1);
        // The client takes the kit this machine could install: without root the capture's
        // socket-filter kit is not there, and the frame-filter kit serves alone.
        const bool socketKitInstalled = kit_ == Kit::Socket || (kit_ == Kit::Capture && socketFilterKit_);
        QCOMPARE(proxyStarted.at(0).at(0).value<DivertDriver>(),
                 socketKitInstalled ? DivertDriver::NetFilterSdk : DivertDriver::WinpkFilter);
        if (adapter_ && kit_ == Kit::Frame) {
            const auto driver = ndisapi::Driver::find(WinpkFilter::DriverName);
            QTRY_VERIFY_WITH_TIMEOUT(driver->mode(adapter_->handle()) == WinpkFilterAdapter::TunnelMode &&
                                         driver->has_packet_event(adapter_->handle()),
                                     10000);
        }
        if (kit_ == Kit::Socket) {
            // Loopback addresses play the game's servers here: only the local servers' own stay direct.
            NetFilterTestPeer::relay_loopback(*client_.app->winpkFilterThread());
        }
        closeWhatCovers();
        QTRY_VERIFY(shown("sidebar_home") != nullptr);
        QTRY_VERIFY(shown("navbarSearch") != nullptr);
        shoot("home");

        // The session's tables are made, the registry's one-time check and the service's banners
        // are stored, and no secret is readable in the store or the log.
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                const QSet<QString> rows = storedRows(storageFile());
                return rows.contains(QStringLiteral("apps")) && rows.contains(QStringLiteral("icons")) &&
                       rows.contains(QStringLiteral("state__integer:oceania_migration_done")) &&
                       rows.contains(QStringLiteral("state__text:remote_banners"));
            }(),
            20000);
        const QString token = client_.app->account() ? client_.app->account()->authToken : QString();
        QVERIFY(!token.isEmpty());
        const QByteArray password = QByteArray::fromStdString(data.demo_password);
        QFile file(storageFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY(!stored.contains(password));
        QVERIFY(!stored.contains(token.toUtf8()));
        const std::vector<std::string> lines = lines_;
        for (const auto& line : lines) {
            QVERIFY2(line.find(data.demo_password) == std::string::npos, line.c_str());
            QVERIFY2(line.find(token.toStdString()) == std::string::npos, line.c_str());
        }
    }

    // "Counter" in the navigation bar's search finds the game; its result opens the game page.
    void searchOpensTheGamePage() {
        click(shown("navbarSearch"));
        typeText(QStringLiteral("Counter"));
        QQuickItem* result = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((result = shown("searchResult_Counter-Strike 2")) != nullptr, 10000);
        shoot("search");
        click(result);
        QTRY_COMPARE(currentPage(), QStringLiteral("GamePage"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("gamePage"));
        QTRY_VERIFY(findShownText(page(), QStringLiteral("Counter-Strike 2")));
        game_ = findApp(*client_.app->appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game_);
        QVERIFY(!game_->is_enabled());
        shoot("game-page");
    }

    // Manual → Europe → "Frankfurt #1": back on the game page with the route diagram, its first
    // legs measured to the bridges.
    void manualServerDrawsTheRoutes() {
        click(findShown(page(), QStringLiteral("step2")));
        QTRY_COMPARE(currentPage(), QStringLiteral("RegionSelection"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("regionSelection"));
        click(findShown(page(), QStringLiteral("card_manual")));
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = findShown(page(), QStringLiteral("serversDropdownManual"))) && list->width() > 0);
        shoot("manual");
        client_window::pickManualServer(window_, QStringLiteral("Europe"), QStringLiteral("Frankfurt #1"));

        auto* controller = singleton<GamePageController>("GamePageController");
        QTRY_VERIFY_WITH_TIMEOUT(controller->diagramVisible() && !controller->routes().isEmpty(), 30000);
        QTRY_VERIFY(findShownText(page(), QStringLiteral("Frankfurt #1")));
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                QQuickItem* leg = findShown(page(), QStringLiteral("pingLeftSide"));
                bool number = false;
                if (leg)
                    leg->property("ping").toString().toInt(&number);
                return number;
            }(),
            30000);
        shoot("routes");
    }

    // "Apply routes": the game on, the proxy running, the connections page opened.
    void applyRoutesTurnsTheGameOn() {
        click(findShown(page(), QStringLiteral("applyRoutesButton")));
        QTRY_VERIFY_WITH_TIMEOUT(game_->is_enabled(), 10000);
        QVERIFY(singleton<AppController>("AppController")->proxyRunning());
        QTRY_COMPARE(currentPage(), QStringLiteral("ConnectionPage"));
        shoot("applied");
    }

    // The game plays behind the bridges: the waiting card gives way to its row with the server,
    // the protocol, traffic that rises and a ping, and the engine holds the relayed connections
    // of cs2.exe for the game.
    void relayedGameIsListedWithItsTraffic() {
        if (realGame() && !network_)
            QSKIP(qPrintable(noNetwork_));
        QTRY_VERIFY_WITH_TIMEOUT(onPage("connectionsWaitingLoader") &&
                                     onPage("connectionsWaitingLoader")->property("active").toBool(),
                                 10000);
        shoot("waiting-for-the-game");
        player_ = realGame()
                      ? makeProcessGame(QStringLiteral(MORVANE_ROAD_GAME), games_.path(),
                                        QString::fromLatin1(e2e::PeerAddress), tcpGamePort, udpGamePort)
                      : makeSimulatedGame(simulatedTcpServer, tcpGamePort, simulatedUdpServer, udpGamePort);
        // UDP first, so that the game's row and its details show the datagrams the bridges carry;
        // then TCP, the row's further connection. The simulated TCP connection has no row of its
        // own in the system's TCP table, which the zombie closer takes for a vanished game, so
        // the socket-filter kit's game plays UDP only.
        const std::vector<bool> flows =
            realGame() ? std::vector<bool>{false, true} : std::vector<bool>{false};
        for (const bool tcp : flows) {
            QString why;
            QVERIFY2(player_->start(tcp, &why), qPrintable(why));
            QTRY_VERIFY2_WITH_TIMEOUT(player_->echoed(tcp), qPrintable(player_->output()), 30000);
        }

        QTRY_COMPARE_WITH_TIMEOUT(client_.app->liveConnections().size(), flows.size(), 15000);
        QSet<QString> protocols;
        for (const auto& connection : client_.app->liveConnections()) {
            QVERIFY(connection->owner);
            QCOMPARE(QString::fromStdWString(connection->owner->process_file_name).toLower(),
                     QStringLiteral("cs2.exe"));
            QCOMPARE(connection->app, game_);
            protocols.insert(connection->protocol == 2 ? QStringLiteral("TCP") : QStringLiteral("UDP"));
        }
        QCOMPARE(protocols.contains(QStringLiteral("TCP")), realGame());
        QVERIFY(protocols.contains(QStringLiteral("UDP")));

        QTRY_VERIFY_WITH_TIMEOUT(
            onPage("connectionsTableLoader") && onPage("connectionsTableLoader")->property("active").toBool(),
            15000);
        QVERIFY(!onPage("connectionsWaitingLoader"));
        QTRY_VERIFY(onPage("cell_0_6"));
        QCOMPARE(cellText("cell_0_0", "appName"), QStringLiteral("Counter-Strike 2"));
        QCOMPARE(cellText("cell_0_1", "serverName"), QStringLiteral("Frankfurt #1"));
        QCOMPARE(cellText("cell_0_3", "cellValue"), QStringLiteral("UDP"));
        const QString address = cellText("cell_0_2", "cellValue");
        QVERIFY2(address.endsWith(QLatin1Char('\n') + player_->server(false)), qPrintable(address));
        // The game's further connection counts on the row's badge.
        if (flows.size() > 1) {
            QTRY_VERIFY_WITH_TIMEOUT(findObject(onPage("cell_0_0"), QStringLiteral("countBadge")), 15000);
            QCOMPARE(evaluate(findObject(onPage("cell_0_0"), QStringLiteral("countBadge")),
                              QStringLiteral("children[0].text"))
                         .toString(),
                     QStringLiteral("1"));
        }

        // The totals rise between two refreshes, and the ping shows.
        QTRY_VERIFY_WITH_TIMEOUT(total(4) > 0 && total(5) > 0, 10000);
        const quint64 sent = total(4);
        const quint64 received = total(5);
        QTRY_VERIFY_WITH_TIMEOUT(total(4) > sent && total(5) > received, 10000);
        QVERIFY(!cellText("cell_0_4", "trafficValue").isEmpty());
        QVERIFY(!cellText("cell_0_5", "trafficValue").isEmpty());
        // The ping is at least what the bridges add.
        QTRY_VERIFY2_WITH_TIMEOUT(
            cellText("cell_0_6", "cellValue").endsWith(QStringLiteral(" ms")) &&
                cellText("cell_0_6", "cellValue").section(QLatin1Char(' '), 0, 0).toInt() >=
                    bridgeLatency.count(),
            qPrintable(cellText("cell_0_6", "cellValue")), 60000);
        closeWhatCovers();
        shoot("connections");
    }

    // The eye opens the details of the game's connection: server and protocol, the ping and the
    // data, and the ping chart drawing; the header's back arrow returns to the table.
    void detailsShowThePingChart() {
        if (!relayed())
            QSKIP("no game was relayed on this run");
        // The pointer rests on the eye first, which tells its cell that a click means the details.
        hover(findObject(onPage("cell_0_7"), QStringLiteral("detailsEye")));
        QTRY_VERIFY(onPage("cell_0_7")->property("details").toBool());
        click(findObject(onPage("cell_0_7"), QStringLiteral("detailsEye")));
        QTRY_COMPARE(currentPage(), QStringLiteral("ConnectionDetails"));
        const auto valueOf = [](QObject* card, int row) {
            return evaluate(card, QStringLiteral("cardDetails"))
                .toList()
                .value(row)
                .toMap()
                .value("auxText")
                .toString();
        };
        QObject* general = nullptr;
        QTRY_VERIFY((general = onPage("generalStatusCard")) != nullptr);
        QTRY_COMPARE(valueOf(general, 0), QStringLiteral("Frankfurt #1"));
        QCOMPARE(valueOf(general, 3), QStringLiteral("UDP / %1").arg(udpGamePort));
        QTRY_VERIFY_WITH_TIMEOUT(valueOf(onPage("pingCard"), 0).endsWith(QStringLiteral(" ms")), 10000);
        QVERIFY2(
            valueOf(onPage("pingCard"), 0).section(QLatin1Char(' '), 0, 0).toInt() >= bridgeLatency.count(),
            qPrintable(valueOf(onPage("pingCard"), 0)));
        QTRY_VERIFY(valueOf(onPage("dataCard"), 0) != QLatin1String("-"));
        QObject* chartView = nullptr;
        QTRY_VERIFY((chartView = findObject(qvariant_cast<QObject*>(onPage("tabLoader")->property("item")),
                                            QStringLiteral("chartView"))) != nullptr);
        // A few points, so that the picture shows a line.
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluate(chartView,
                     QStringLiteral("series(\"Actual ping\") !== null && series(\"Actual ping\").count > 2"))
                .toBool(),
            30000);
        shoot("details");
        click(onPage("backButton"));
        QTRY_COMPARE(currentPage(), QStringLiteral("ConnectionPage"));
    }

    // Back on the game page through the search, its power button switches the game off; while the
    // game has live connections it asks first, and "Yes, turn off" turns it off.
    void powerButtonSwitchesTheGameOff() {
        openTheGamePageBySearch();
        QQuickItem* power = nullptr;
        QTRY_VERIFY((power = findShown(page(), QStringLiteral("disableButtonMouseArea"))) != nullptr);
        shoot("running");
        click(power);
        if (relayed()) {
            QQuickItem* warning = named("modalDisconnectionWarningDialog");
            QVERIFY(warning);
            QTRY_VERIFY(warning->property("active").toBool());
            QObject* dialog = qvariant_cast<QObject*>(warning->property("item"));
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->property("opened").toBool());
            QCOMPARE(dialog->property("headerText").toString(),
                     QStringLiteral("Turn off optimization for [Counter-Strike 2]"));
            QVERIFY(game_->is_enabled());
            shoot("confirm-switch-off");
            clickRightButtonOf(dialog);
            QTRY_VERIFY(!warning->property("active").toBool());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!game_->is_enabled(), 10000);
        QTRY_VERIFY(findShownText(root(), QStringLiteral("Routes disabled successfully.")));
        shoot("switched-off");
        // What the relay carried of the game ends with it, while the game plays on directly.
        QTRY_VERIFY_WITH_TIMEOUT(client_.app->liveConnections().empty(), 10000);
        if (player_)
            player_->stop();
    }

    // The switched-off game's session is the home page's last session: its lowest and average ping
    // are the bridges' latency, whichever of the game's connections reported last.
    void homeShowsTheLastSession() {
        if (!relayed())
            QSKIP("no game was relayed on this run");
        click(shown("sidebar_home"));
        QTRY_COMPARE(currentPage(), QStringLiteral("HomePage"));
        QTRY_COMPARE_WITH_TIMEOUT(client_window::readText(onPage("lastSessionAppName")),
                                  QStringLiteral("Counter-Strike 2"), 10000);
        for (const char* figure : {"metricValue0", "metricValue1"}) {
            QObject* value = onPage(figure);
            QVERIFY2(value, figure);
            const QString text = value->property("text").toString();
            QVERIFY2(text.endsWith(QStringLiteral(" ms")) &&
                         text.section(QLatin1Char(' '), 0, 0).toInt() >= bridgeLatency.count(),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(figure), text)));
        }
        shoot("last-session");
    }

    // The sidebar's Profile shows the account's data and "Log Out", which asks first; "Confirm"
    // signs out: the sign-in form again, no toast over it, the proxy and the game's connections gone.
    void logOutReturnsToTheSignInForm() {
        click(shown("sidebar_profile"));
        QTRY_COMPARE(currentPage(), QStringLiteral("Profile"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("profilePage"));
        QTRY_COMPARE(onPage("emailText") ? onPage("emailText")->property("text").toString() : QString(),
                     QString::fromStdString(client_.local->service().data().demo_email));
        QVERIFY(findShownText(page(), QStringLiteral("My data")));
        shoot("profile");
        click(onPage("buttonLogOutMouseArea"));
        QObject* dialog = onPage("logoutDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(window_->property("overlay").toBool());
        QCOMPARE(dialog->property("headerText").toString(), QStringLiteral("Log out"));
        shoot("confirm-log-out");
        clickRightButtonOf(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldEmail") != nullptr, 30000);
        // The switch-off's snack bar, still on its way out, went with the session.
        QVERIFY(!window_->property("isSnackBarComponentVisible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!singleton<AppController>("AppController")->proxyRunning(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(client_.app->liveConnections().empty(), 10000);
        for (const char* notice : {"toastMessage", "toastMessageAutoHide", "snackBarComponent"}) {
            QQuickItem* loader = named(notice);
            QTRY_VERIFY2(!loader->isVisible() || !loader->property("active").toBool(), notice);
        }
        QVERIFY(!window_->property("overlay").toBool());
        shoot("logged-out");
        QVERIFY(client_.local->service().recorder().unexpected().empty());
    }

    // Quit: the window and the application object go, and every thread they started with them.
    void quitLeavesNothingRunning() {
        player_.reset();
        client_.engine.reset();
        window_ = nullptr;
        dismissAllDialogs(*ErrorInterface::instance());
        client_.app.reset();
        QTRY_VERIFY2_WITH_TIMEOUT(
            threadNames() == threadsBeforeStart_,
            qPrintable(threadNames().join(',') + QStringLiteral(" now, before the start: ") +
                       threadsBeforeStart_.join(',')),
            40000);
    }
};

QTEST_APPLESS_MAIN(MainRoadWindowTest)
#include "main_road_window_test.moc"

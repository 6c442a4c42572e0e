// A windowless session whose enabled game is relayed for real: the game runs as
// "cs2.exe" in a network namespace behind a TAP adapter, the proxy on the
// frame-filter kit captures its TCP and UDP flows and hands them to bridges of
// the local service, which carry them to echo servers in a second namespace.
// Needs root (namespaces, /dev/net/tun); skipped with a message elsewhere.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtEndian>
#include "morvane_test_paths.h"
#include "tests/support/proc_tables.h"

#include "app/morvane_app.h"
#include "controllers/network_map_controller.h"
#include "model/connection.h"
#include "model/socket.h"
#include "platform/ndisapi/tap_adapter.h"
#include "proxy/proxy.h"
#include "proxy/proxy_conn_owner.h"
#include "relay/client_base.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/proxy/e2e/e2e_network.h"
#include "tests/support/service_data_copy.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
#include "tools/devservice/bridge_network.h"
#include "tools/devservice/greeting_check.h"

namespace {

// Inside the range the game's own UDP rule relays.
constexpr std::uint16_t udpEchoPort = 27020;
// One second of a report's lifetime, shortened: the start reports come after 60 and 90 "seconds".
constexpr std::chrono::milliseconds reportSecond{10};

// Bound or listening ports of this process's network namespace ("tcp:port", "udp:port").
QSet<QString> boundPorts() {
    QSet<QString> ports;
    for (const char* table : {"tcp", "tcp6", "udp", "udp6"}) {
        const bool tcp = table[0] == 't';
        for (const QStringList& fields :
             testing_support::procTableRows(QStringLiteral("/proc/net/") + QLatin1String(table))) {
            if (fields.size() < 4 || (tcp && fields[3] != QLatin1String("0A")))
                continue;
            const QString port = fields[1].section(':', -1);
            ports.insert(QLatin1String(tcp ? "tcp:" : "udp:") + QString::number(port.toUInt(nullptr, 16)));
        }
    }
    return ports;
}

// Sockets of this namespace whose remote end is the echo servers' side (the bridges' last hop);
// a TCP connection's TIME_WAIT is the kernel's, held by nobody.
int socketsToPeer() {
    const quint32 peer = qToBigEndian(0x0b4d0001u);  // 11.77.0.1 as /proc/net prints it
    const QString remote = QStringLiteral("%1:").arg(peer, 8, 16, QLatin1Char('0')).toUpper();
    int count = 0;
    for (const char* table : {"tcp", "udp"}) {
        for (const QStringList& fields :
             testing_support::procTableRows(QStringLiteral("/proc/net/") + QLatin1String(table))) {
            if (fields.size() > 3 && fields[2].startsWith(remote) && fields[3] != QLatin1String("06"))
                ++count;
        }
    }
    return count;
}

// This process's threads that nobody named (std::thread keeps the process's name), by id.
QSet<QString> unnamedThreads() {
    QFile self(QStringLiteral("/proc/self/comm"));
    self.open(QIODevice::ReadOnly);
    const QByteArray processName = self.readAll().trimmed();
    QSet<QString> found;
    for (const QString& tid :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == processName)
            found.insert(tid);
    }
    return found;
}

QString threadStacks(const QSet<QString>& tids) {
    QString text;
    for (const QString& tid : tids) {
        QFile wchan(QStringLiteral("/proc/self/task/%1/wchan").arg(tid));
        wchan.open(QIODevice::ReadOnly);
        text += tid + QLatin1Char(' ') + QString::fromLatin1(wchan.readAll()) + QLatin1Char(';');
    }
    return text;
}

bool workerTookAdapter(const ndisapi::Driver& driver, const ndisapi::TapAdapter& adapter) {
    return driver.mode(adapter.handle()) == WinpkFilterAdapter::TunnelMode &&
           driver.has_packet_event(adapter.handle()) && driver.has_filter_table();
}

}  // namespace

// One session of the client signed in and running, the frame-filter kit's TAP adapter between this
// thread's network namespace (the game's) and the echo servers' (the bridges' last hop).
struct RelayedSession {
    std::unique_ptr<e2e::Network> network;
    std::unique_ptr<e2e::EchoServers> echo;
    std::unique_ptr<testing_support::ServiceDataCopy> data;
    std::unique_ptr<testing_support::LibraryWithLocalService> local;
    std::shared_ptr<ndisapi::Driver> driver;
    std::shared_ptr<ndisapi::TapAdapter> adapter;
    std::unique_ptr<testing_support::TempSettings> settings;
    std::unique_ptr<MorvaneApp> app;
    std::unique_ptr<LoginController> controller;
    QTemporaryDir games;

    ~RelayedSession() {
        controller.reset();
        app.reset();
        if (adapter)
            adapter->detach();
        Log::resetForTesting();
        resetCommandLineForTesting();
    }
    // The game program named cs2.exe echoing SIZE bytes once with the echo server of the protocol, then
    // as the mode says (e2e_game.cpp).
    std::unique_ptr<QProcess> runGame(const char* protocol, std::uint16_t port, const QStringList& mode) {
        return e2e::start_program_as(QStringLiteral(MORVANE_E2E_GAME), games.path(),
                                     QStringLiteral("cs2.exe"),
                                     QStringList{QLatin1String(protocol), QLatin1String(e2e::PeerAddress),
                                                 QString::number(port), QStringLiteral("1200")} +
                                         mode);
    }
    // The TCP and the UDP game: each echoes once, holds its socket until released, then echoes again.
    void startHoldingGames() {
        const QString signal = games.filePath(QStringLiteral("go"));
        tcpGame = runGame("tcp", e2e::TcpEchoPort, {QStringLiteral("again"), signal});
        udpGame = runGame("udp", udpEchoPort, {QStringLiteral("again"), signal});
        QVERIFY(tcpGame && udpGame);
        QTRY_VERIFY_WITH_TIMEOUT((readGames(), tcpOutput.contains("echoed") && udpOutput.contains("echoed")),
                                 20000);
    }
    void releaseGames() {
        QFile(games.filePath(QStringLiteral("go"))).open(QIODevice::WriteOnly);
        QVERIFY(tcpGame->waitForFinished(30000) && udpGame->waitForFinished(30000));
        readGames();
    }
    void readGames() {
        tcpOutput += QString::fromLocal8Bit(tcpGame->readAll());
        udpOutput += QString::fromLocal8Bit(udpGame->readAll());
    }
    std::unique_ptr<QProcess> tcpGame;
    std::unique_ptr<QProcess> udpGame;
    QString tcpOutput;
    QString udpOutput;

    // Every bridge of the service adds that latency to what it sends back.
    void shapeBridges(std::chrono::milliseconds latency) {
        auto* bridges = local->service().bridges();
        QVERIFY(bridges);
        for (const auto& [bridge, ports] : bridges->ports())
            QVERIFY(bridges->shape(bridge, latency, 0));
    }
};

class RelayedSessionE2eTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;

    // Signed in with the demo account and running (check QTest::currentTestFailed() afterwards); null,
    // with the reason, where network namespaces cannot be made.
    std::unique_ptr<RelayedSession> signedInSession(QString& whyNot) {
        auto session = std::make_unique<RelayedSession>();
        std::string reason;
        session->network = e2e::Network::create(&reason);
        if (!session->network) {
            whyNot = QStringLiteral(
                         "network namespaces cannot be made here (%1); the relayed session needs root, ip "
                         "and /dev/net/tun")
                         .arg(QString::fromStdString(reason));
            return nullptr;
        }
        signIn(*session);
        return session;
    }

    void signIn(RelayedSession& s) {
        std::string whyNot;
        s.echo =
            e2e::EchoServers::start(s.network->sandbox().peer_path(), &whyNot, e2e::TcpEchoPort, udpEchoPort);
        QVERIFY2(s.echo, whyNot.c_str());
        startTestCase(lines_);
        // The service's own Counter-Strike 2 rules match namespace B's network, and its bridges may reach it.
        s.data =
            std::make_unique<testing_support::ServiceDataCopy>(QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR));
        auto options = testing_support::localServiceOptions();
        options.data_dir = s.data->path().toStdString();
        options.bridge_limits.allowed_destinations = {*devservice::parse_destination_prefix("11.77.0.0/24")};
        s.local = testing_support::LibraryWithLocalService::withOptions(std::move(options));

        useFrameFilterKit(true);
        s.driver = ndisapi::Driver::find(WinpkFilter::DriverName);
        s.adapter = e2e::attach_tap_adapter(*s.network, s.driver, &whyNot);
        QVERIFY2(s.adapter, whyNot.c_str());

        s.settings = std::make_unique<testing_support::TempSettings>();
        s.app = std::make_unique<MorvaneApp>(args_.argc, args_.argv, localServiceCommandLine(*s.local));
        MorvaneApp::Timings timings;
        timings.reportSecond = reportSecond;
        s.app->setTimings(timings);
        initAndWaitForStart(*s.app, s.settings->storage());
        s.controller = std::make_unique<LoginController>();
        signInToRunning(*s.app, *s.local, *s.controller);
    }

    // The proxy on the frame-filter kit, its worker holding the TAP adapter.
    void startProxy(RelayedSession& s) {
        QSignalSpy proxyStarted(s.app.get(), &MorvaneApp::proxy_started);
        QVERIFY(s.app->startProxy());
        QCOMPARE(proxyStarted.at(0).at(0).value<DivertDriver>(), DivertDriver::WinpkFilter);
        QTRY_VERIFY_WITH_TIMEOUT(workerTookAdapter(*s.driver, *s.adapter), 10000);
    }

private slots:
    // The session's own requests (remote configuration, banners, icons) trust the local service;
    // without it they retried until the network map gave up waiting for the configuration.
    void initTestCase() { QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile()))); }

    void cleanup() {
        useFrameFilterKit(false);
        printLogLinesOnFailure(lines_);
    }

    void gameTrafficIsRelayedReportedAndGoneAfterLogout() {
        QString whyNot;
        const auto session = signedInSession(whyNot);
        if (!session)
            QSKIP(qPrintable(whyNot));
        if (QTest::currentTestFailed())
            return;
        RelayedSession& s = *session;
        MorvaneApp& app = *s.app;
        const auto& local = s.local;
        // After the sign-in, which sets up the session's own reporting.
        SessionReportsRecorder& recorder = installRecorder(app);
        App* game = enableCounterStrike(app);
        QVERIFY(game && game->is_enabled());

        const QSet<QString> portsBefore = boundPorts();
        const QSet<QString> threadsBefore = unnamedThreads();
        startProxy(s);
        if (QTest::currentTestFailed())
            return;

        // Each connection is counted when it comes; no start report is due yet then.
        std::vector<std::pair<std::shared_ptr<Connection>, std::size_t>> created;
        std::vector<std::pair<std::shared_ptr<Connection>, qint64>> removed;
        QElapsedTimer clock;
        clock.start();
        const auto onCreated =
            connect(&app, &MorvaneApp::connection_created, this,
                    [&](std::shared_ptr<Connection> c) { created.emplace_back(c, recorder.reports.size()); });
        const auto onClosed =
            connect(&app, &MorvaneApp::connection_closed, this,
                    [&](std::shared_ptr<Connection> c) { removed.emplace_back(c, clock.elapsed()); });
        QSignalSpy socketsCreated(&app, &MorvaneApp::socket_created);

        // Both games echo once, hold their connection until released, then echo again.
        s.startHoldingGames();
        if (QTest::currentTestFailed())
            return;

        // Both relayed connections live, each with its bridge sockets, owned by the game.
        QTRY_COMPARE(app.liveConnections().size(), std::size_t(2));
        QCOMPARE(created.size(), std::size_t(2));
        std::shared_ptr<Connection> tcp;
        std::shared_ptr<Connection> udp;
        for (const auto& [c, reportsThen] : created) {
            QCOMPARE(reportsThen, std::size_t(0));
            QVERIFY(c->owner);
            QCOMPARE(c->owner->process_file_name, std::wstring(L"cs2.exe"));
            QCOMPARE(c->app, game);
            (c->remote_port() == e2e::TcpEchoPort ? tcp : udp) = c;
        }
        QVERIFY(tcp && udp);
        QCOMPARE(udp->remote_port(), udpEchoPort);
        QTRY_VERIFY(!app.socketsOfConnection(tcp->id).empty() && !app.socketsOfConnection(udp->id).empty());
        QVERIFY(socketsCreated.count() >= 2);
        QVERIFY(boundPorts().size() > portsBefore.size());
        QVERIFY(socketsToPeer() >= 2);
        const QSet<QString> sessionThreads = unnamedThreads() - threadsBefore;

        // The start reports come once each connection has lived its required time.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.reports.size(), std::size_t(2), 5000);
        for (const auto& report : recorder.reports)
            QCOMPARE(report.kind, 0);

        // The games end: the TCP connection's end report carries its sockets, and it goes a second later.
        s.releaseGames();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(s.tcpGame->exitCode(), 0);
        QVERIFY2(s.tcpOutput.count("echoed") == 2, qPrintable(s.tcpOutput));
        QCOMPARE(s.udpGame->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.reports.size() >= 3, 10000);
        const auto& end = recorder.reports.at(2);
        QCOMPARE(end.kind, 1);
        QCOMPARE(end.connection, tcp);
        QVERIFY(end.sockets > 0);
        const qint64 endAt = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!removed.empty(), 5000);
        QCOMPARE(removed.front().first, tcp);
        QVERIFY2(removed.front().second - endAt >= 800,
                 qPrintable(QString::number(removed.front().second - endAt)));
        QCOMPARE(app.liveConnections().size(), std::size_t(1));

        // Logout leaves nothing of the proxy, its connections or the relay.
        QSignalSpy restarted(&app, &MorvaneApp::restarted);
        const std::uint32_t tcpId = tcp->id;
        const std::uint32_t udpId = udp->id;
        disconnect(onCreated);
        disconnect(onClosed);
        created.clear();
        removed.clear();
        // The session's reporting goes back to its own; the recorder would keep the last connection.
        app.setSessionReports(nullptr);
        tcp.reset();
        udp.reset();
        socketsCreated.clear();
        app.logout(false);
        QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 1, 20000);
        QVERIFY(!app.proxy() && !app.winpkFilterThread());
        QCOMPARE(Proxy::live_count(), 0u);
        QTRY_COMPARE(Connection::instance_count(), 0u);
        QVERIFY(app.liveConnections().empty());
        QVERIFY(app.socketsOfConnection(tcpId).empty() && app.socketsOfConnection(udpId).empty());
        QCOMPARE(boundPorts(), portsBefore);
        QTRY_COMPARE_WITH_TIMEOUT(socketsToPeer(), 0, 10000);
        QThreadPool::globalInstance()->waitForDone();
        QTRY_VERIFY2_WITH_TIMEOUT((unnamedThreads() & sessionThreads).isEmpty(),
                                  qPrintable(threadStacks(unnamedThreads() & sessionThreads)), 5000);

        app.requestClose(false);
        QVERIFY(app.quitting());
        QVERIFY(local->service().recorder().unexpected().empty());
    }

    // Turning the game off ("Yes, turn off") while it plays: its relayed flows end at once, and the
    // same sockets go on talking to their servers directly, both ways.
    void turningTheGameOffHandsItsFlowsToTheDirectPath() {
        QString whyNot;
        const auto session = signedInSession(whyNot);
        if (!session)
            QSKIP(qPrintable(whyNot));
        if (QTest::currentTestFailed())
            return;
        RelayedSession& s = *session;
        MorvaneApp& app = *s.app;
        App* game = enableCounterStrike(app);
        QVERIFY(game);
        startProxy(s);
        if (QTest::currentTestFailed())
            return;

        s.startHoldingGames();
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(app.liveConnections().size(), std::size_t(2));
        const auto relayed = app.liveConnections();
        QSignalSpy created(&app, &MorvaneApp::connection_created);

        game->disable();
        // The UDP flow's bridge pool would otherwise idle for a minute; the game's TCP connection is
        // reset, and the zombie closer's sweep ends its relayed half.
        for (const auto& connection : relayed) {
            QTRY_VERIFY2_WITH_TIMEOUT(connection->closed.load(), connection->protocol == 4 ? "UDP" : "TCP",
                                      connection->protocol == 4 ? 3000 : 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(app.liveConnections().empty(), 5000);

        s.releaseGames();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(s.udpGame->exitCode() == 0 && s.udpOutput.count("echoed") == 2, qPrintable(s.udpOutput));
        QVERIFY2(s.tcpGame->exitCode() == 0 && s.tcpOutput.contains("reconnected"), qPrintable(s.tcpOutput));
        // The servers heard the game's own sockets, the UDP one on the port it had all along.
        const auto udpEndpoints = e2e::game_endpoints(s.udpOutput);
        const auto tcpEndpoints = e2e::game_endpoints(s.tcpOutput);
        QCOMPARE(udpEndpoints.size(), std::size_t(1));
        QCOMPARE(s.echo->udp_senders().back(), udpEndpoints.back());
        QCOMPARE(tcpEndpoints.size(), std::size_t(2));
        QCOMPARE(s.echo->tcp_clients().back(), tcpEndpoints.back());
        QCOMPARE(created.count(), 0);
    }

    // A measurement during which the bridges answered later than the network map waits leaves no route:
    // the game's first datagram finds none, the user is told, and the routes are measured again once,
    // after which the game's retries are relayed.
    void connectionsWithoutARouteHaveTheRoutesMeasuredAgain() {
        QString whyNot;
        const auto session = signedInSession(whyNot);
        if (!session)
            QSKIP(qPrintable(whyNot));
        if (QTest::currentTestFailed())
            return;
        RelayedSession& s = *session;
        MorvaneApp& app = *s.app;
        NetworkMapController networkMap;
        App* game = enableCounterStrike(app);
        QVERIFY(game);
        QSignalSpy completed(&networkMap, &NetworkMapController::networkMapCompleted);
        s.shapeBridges(std::chrono::milliseconds(1500));
        networkMap.schedule_ping_for_app(RoutesOptimizationReason::optimize_routes, game);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 60000);
        s.shapeBridges(std::chrono::milliseconds(0));
        startProxy(s);
        if (QTest::currentTestFailed())
            return;

        QSignalSpy toasts(ErrorInterface::instance(), &ErrorInterface::displayToast);
        QSignalSpy measured(&networkMap, &NetworkMapController::networkMapStarted);
        const auto udpGame = s.runGame("udp", udpEchoPort, {QStringLiteral("retry")});
        QVERIFY(udpGame);
        // The failures reach the application object through the event loop, which this wait runs.
        QTRY_VERIFY_WITH_TIMEOUT(udpGame->state() == QProcess::NotRunning, 40000);
        const QString output = QString::fromLocal8Bit(udpGame->readAll());
        QVERIFY2(udpGame->exitCode() == 0 && output.contains("echoed"), qPrintable(output));
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Counter-Strike 2 is not optimized"));
        QCOMPARE(toasts.at(0).at(2).toString(), QStringLiteral("warning"));
        QCOMPARE(measured.count(), 1);
        QCOMPARE(app.liveConnections().size(), std::size_t(1));
        // What reached the echo server came from the bridge.
        const auto endpoints = e2e::game_endpoints(output);
        QCOMPARE(endpoints.size(), std::size_t(1));
        const auto senders = s.echo->udp_senders();
        QVERIFY(!senders.empty());
        QVERIFY(std::find(senders.begin(), senders.end(), endpoints.front()) == senders.end());
    }
};

QTEST_APPLESS_MAIN(RelayedSessionE2eTest)
#include "relayed_session_e2e_test.moc"

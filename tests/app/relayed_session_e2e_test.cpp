// A windowless session whose enabled game is relayed for real: the game runs as
// "cs2.exe" in a network namespace behind a TAP adapter, the proxy on the
// frame-filter kit captures its TCP and UDP flows and hands them to bridges of
// the local service, which carry them to echo servers in a second namespace.
// Needs root (namespaces, /dev/net/tun); skipped with a message elsewhere.
#include "morvane_test_paths.h"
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

#include "app/morvane_app.h"
#include "model/connection.h"
#include "model/socket.h"
#include "platform/ndisapi/tap_adapter.h"
#include "proxy/proxy.h"
#include "proxy/proxy_conn_owner.h"
#include "relay/client_base.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/proxy/e2e/e2e_network.h"
#include "tests/support/service_data_copy.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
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
        QFile file(QStringLiteral("/proc/net/") + QLatin1String(table));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const bool tcp = table[0] == 't';
        file.readLine();
        while (!file.atEnd()) {
            const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(' ');
            if (fields.size() < 4 || (tcp && fields[3] != QLatin1String("0A"))) continue;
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
        QFile file(QStringLiteral("/proc/net/") + QLatin1String(table));
        if (!file.open(QIODevice::ReadOnly)) continue;
        file.readLine();
        while (!file.atEnd()) {
            const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(' ');
            if (fields.size() > 3 && fields[2].startsWith(remote) && fields[3] != QLatin1String("06")) ++count;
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
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == processName) found.insert(tid);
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
    return driver.mode(adapter.handle()) == WinpkFilterAdapter::TunnelMode && driver.has_packet_event(adapter.handle()) &&
           driver.has_filter_table();
}

}  // namespace

class RelayedSessionE2eTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;

private slots:
    void cleanup() {
        useFrameFilterKit(false);
        printLogLinesOnFailure(lines_);
    }

    void gameTrafficIsRelayedReportedAndGoneAfterLogout() {
        std::string whyNot;
        const auto network = e2e::Network::create(&whyNot);
        if (!network) {
            QSKIP(qPrintable(QStringLiteral("network namespaces cannot be made here (%1); the relayed session "
                                            "needs root, ip and /dev/net/tun")
                                 .arg(QString::fromStdString(whyNot))));
        }
        const auto echo = e2e::EchoServers::start(network->sandbox().peer_path(), &whyNot, e2e::TcpEchoPort, udpEchoPort);
        QVERIFY2(echo, whyNot.c_str());
        startTestCase(lines_);
        // The service's own Counter-Strike 2 rules match namespace B's network, and its bridges may reach it.
        testing_support::ServiceDataCopy data(QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR));
        auto options = testing_support::localServiceOptions();
        options.data_dir = data.path().toStdString();
        options.bridge_limits.allowed_destinations = {*devservice::parse_destination_prefix("11.77.0.0/24")};
        const auto local = testing_support::LibraryWithLocalService::withOptions(std::move(options));

        useFrameFilterKit(true);
        const auto driver = ndisapi::Driver::find(WinpkFilter::DriverName);
        const auto adapter = e2e::attach_tap_adapter(*network, driver, &whyNot);
        QVERIFY2(adapter, whyNot.c_str());

        testing_support::TempSettings settings;
        {
            MorvaneApp app(args_.argc, args_.argv, localServiceCommandLine(*local));
            MorvaneApp::Timings timings;
            timings.reportSecond = reportSecond;
            app.setTimings(timings);
            initAndWaitForStart(app, settings.storage());
            LoginController controller;
            signInToRunning(app, *local, controller);
            if (QTest::currentTestFailed()) return;
            // After the sign-in, which sets up the session's own reporting.
            SessionReportsRecorder& recorder = installRecorder(app);
            App* game = enableCounterStrike(app);
            QVERIFY(game && game->is_enabled());

            const QSet<QString> portsBefore = boundPorts();
            const QSet<QString> threadsBefore = unnamedThreads();
            QSignalSpy proxyStarted(&app, &MorvaneApp::proxy_started);
            QVERIFY(app.startProxy());
            QCOMPARE(proxyStarted.at(0).at(0).value<DivertDriver>(), DivertDriver::WinpkFilter);
            QTRY_VERIFY_WITH_TIMEOUT(workerTookAdapter(*driver, *adapter), 10000);

            // Each connection is counted when it comes; no start report is due yet then.
            std::vector<std::pair<std::shared_ptr<Connection>, std::size_t>> created;
            std::vector<std::pair<std::shared_ptr<Connection>, qint64>> removed;
            QElapsedTimer clock;
            clock.start();
            const auto onCreated = connect(&app, &MorvaneApp::connection_created, this,
                    [&](std::shared_ptr<Connection> c) { created.emplace_back(c, recorder.reports.size()); });
            const auto onClosed = connect(&app, &MorvaneApp::connection_closed, this,
                    [&](std::shared_ptr<Connection> c) { removed.emplace_back(c, clock.elapsed()); });
            QSignalSpy socketsCreated(&app, &MorvaneApp::socket_created);

            // Both games echo once, hold their connection until the signal file appears, then echo again.
            QTemporaryDir games;
            const QString signal = games.filePath(QStringLiteral("go"));
            const auto run = [&](const char* protocol, std::uint16_t port) {
                return e2e::start_program_as(QStringLiteral(MORVANE_E2E_GAME), games.path(), QStringLiteral("cs2.exe"),
                                             {QLatin1String(protocol), QLatin1String(e2e::PeerAddress),
                                              QString::number(port), QStringLiteral("1200"), QStringLiteral("again"),
                                              signal});
            };
            const auto tcpGame = run("tcp", e2e::TcpEchoPort);
            const auto udpGame = run("udp", udpEchoPort);
            QVERIFY(tcpGame && udpGame);
            QString tcpOutput;
            QString udpOutput;
            QTRY_VERIFY_WITH_TIMEOUT((tcpOutput += QString::fromLocal8Bit(tcpGame->readAll()),
                                      udpOutput += QString::fromLocal8Bit(udpGame->readAll()),
                                      tcpOutput.contains("echoed") && udpOutput.contains("echoed")),
                                     20000);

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
            for (const auto& report : recorder.reports) QCOMPARE(report.kind, 0);

            // The games end: the TCP connection's end report carries its sockets, and it goes a second later.
            QFile(signal).open(QIODevice::WriteOnly);
            QVERIFY(tcpGame->waitForFinished(30000) && udpGame->waitForFinished(30000));
            tcpOutput += QString::fromLocal8Bit(tcpGame->readAll());
            QCOMPARE(tcpGame->exitCode(), 0);
            QVERIFY2(tcpOutput.count("echoed") == 2, qPrintable(tcpOutput));
            QCOMPARE(udpGame->exitCode(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(recorder.reports.size() >= 3, 10000);
            const auto& end = recorder.reports.at(2);
            QCOMPARE(end.kind, 1);
            QCOMPARE(end.connection, tcp);
            QVERIFY(end.sockets > 0);
            const qint64 endAt = clock.elapsed();
            QTRY_VERIFY_WITH_TIMEOUT(!removed.empty(), 5000);
            QCOMPARE(removed.front().first, tcp);
            QVERIFY2(removed.front().second - endAt >= 800, qPrintable(QString::number(removed.front().second - endAt)));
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
            QTRY_VERIFY2_WITH_TIMEOUT((unnamedThreads() & sessionThreads).isEmpty(), qPrintable(threadStacks(unnamedThreads() & sessionThreads)), 5000);

            app.requestClose(false);
            QVERIFY(app.quitting());
            QVERIFY(local->service().recorder().unexpected().empty());
        }
        adapter->detach();
        Log::resetForTesting();
        resetCommandLineForTesting();
    }
};

QTEST_APPLESS_MAIN(RelayedSessionE2eTest)
#include "relayed_session_e2e_test.moc"

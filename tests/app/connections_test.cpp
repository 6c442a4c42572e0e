#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <thread>

#include "app/hosts/app_controllers_host.h"
#include "app/morvane_app.h"
#include "core/command_line.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/app_info.h"
#include "model/connection.h"
#include "model/socket.h"
#include "platform/libmorvane/app_descriptions.h"
#include "platform/libmorvane/bridge_pool.h"
#include "proxy/local_server.h"
#include "proxy/proxy_conn_owner.h"
#include "tests/app/app_test_support.h"
#include "tests/support/log_lines.h"
#include "tests/support/stub_bridge_pool.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

namespace {

libmorvane::BridgePoolSocketStartupInfo socketOf(const Connection& connection,
                                                 std::shared_ptr<libmorvane::BridgePoolSocket> socket) {
    libmorvane::BridgePoolSocketStartupInfo info;
    info.socket = std::move(socket);
    info.pool = connection.bridge_pool;
    info.protocol = 4;
    return info;
}

std::shared_ptr<libmorvane::BridgePoolSocket> librarySocket() {
    return std::make_shared<libmorvane::BridgePoolSocket>(libmorvane::NetworkInterface{}, 0);
}

int countLines(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

}  // namespace

class ConnectionsTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::unique_ptr<MorvaneApp> app_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<App> game_;
    SessionReportsRecorder* reports_ = nullptr;
    std::vector<std::string> lines_;
    QDateTime now_ = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

    void makeApp() {
        app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, CommandLineInterface());
        reports_ = &installRecorder(*app_);
        MorvaneApp::Timings timings;
        timings.connectionCloseDelay = std::chrono::milliseconds(30);
        timings.reportSecond = std::chrono::milliseconds(10);
        timings.now = [this] { return now_; };
        app_->setTimings(timings);
        app_->init(&settings_->storage());
    }

    void signIn(std::uint32_t userId) {
        auto account = std::make_shared<Account>();
        account->userId = userId;
        account->fingerprint = "fp";
        app_->setAccount(account);
    }

private slots:
    void init() {
        startTestCase(lines_);
        settings_ = std::make_unique<testing_support::TempSettings>();
        AppInfo info;
        info.id = 730;
        info.name = "Counter-Strike 2";
        info.category = "game";
        game_ = std::make_unique<App>(info, std::make_shared<Datacenters>(), std::nullopt, nullptr);
        makeApp();
    }
    void cleanup() {
        app_.reset();
        game_.reset();
        settings_.reset();
        resetCommandLineForTesting();
        Log::resetForTesting();
    }

    void firstAndLastPerProcessInOrder() {
        QSignalSpy created(app_.get(), &MorvaneApp::connection_created);
        QSignalSpy closed(app_.get(), &MorvaneApp::connection_closed);
        QSignalSpy first(app_.get(), &MorvaneApp::first_app_connection_created);
        QSignalSpy last(app_.get(), &MorvaneApp::last_app_connection_closed);
        const auto a = makeConnection(game_.get(), 100);
        const auto b = makeConnection(game_.get(), 100);
        const auto c = makeConnection(nullptr, 200);
        for (const auto& connection : {a, b, c})
            app_->onConnectionCreated(connection);
        QCOMPARE(app_->liveConnections(), (std::vector{a, b, c}));
        QCOMPARE(first.count(), 2);
        QCOMPARE(app_->processConnectionCount(100), 2);
        QCOMPARE(app_->totalConnections(), 3);
        QCOMPARE(app_->findConnection(static_cast<int>(b->id)), b);

        app_->onConnectionClosed(a);
        QCOMPARE(app_->liveConnections(), (std::vector{b, c}));
        QCOMPARE(last.count(), 0);
        app_->onConnectionClosed(b);
        QCOMPARE(last.count(), 1);
        QCOMPARE(last.at(0).at(0).toUInt(), 100u);
        QVERIFY(!app_->findConnection(static_cast<int>(b->id)));

        // A close for a connection that is not live: a log line and no signal.
        app_->onConnectionClosed(a);
        QCOMPARE(closed.count(), 2);
        QCOMPARE(
            countLines(lines_, "[Connections] Closed connection " + std::to_string(a->id) + " not found"), 1);
        QCOMPARE(created.count(), 3);
    }

    // What the controllers hear of the relayed processes: the first and last connection of each, and
    // whether the service describes its application (a game) or the client added it (a tool).
    void relayedProcessesReachTheirFollowers() {
        AppInfo info;
        info.id = 570;
        info.name = "Dota 2";
        info.description = std::make_shared<libmorvane::AppDescription>();
        App described(info, std::make_shared<Datacenters>(), std::nullopt, nullptr);
        AppControllersHost host(*app_);
        QList<QPair<std::uint32_t, bool>> firsts;
        QList<std::uint32_t> lasts;
        {
            QObject follower;
            host.followRelayedProcesses(
                &follower,
                [&](std::uint32_t process, bool isGame) {
                    firsts.append({process, isGame});
                },
                [&](std::uint32_t process) { lasts.append(process); });
            const auto a = makeConnection(&described, 100);
            const auto b = makeConnection(&described, 100);
            const auto c = makeConnection(game_.get(), 200);
            for (const auto& connection : {a, b, c})
                app_->onConnectionCreated(connection);
            QCOMPARE(firsts, (QList<QPair<std::uint32_t, bool>>{{100, true}, {200, false}}));
            app_->onConnectionClosed(a);
            app_->onConnectionClosed(c);
            QCOMPARE(lasts, QList<std::uint32_t>{200});
            app_->onConnectionClosed(b);
            QCOMPARE(lasts, (QList<std::uint32_t>{200, 100}));
        }
        // A follower gone hears nothing more.
        app_->onConnectionCreated(makeConnection(&described, 300));
        QCOMPARE(firsts.size(), 2);
    }

    void reportsFollowTheRequiredLifetime() {
        const auto reported = makeConnection(game_.get(), 1, 2);  // the rule says 2 s
        const auto early = makeConnection(game_.get(), 1, 2);
        app_->onConnectionCreated(reported);
        app_->onConnectionCreated(early);
        early->closed = true;  // closed before its lifetime
        QTRY_COMPARE(reports_->reports.size(), std::size_t{1});
        QCOMPARE(reports_->reports[0].kind, 0);
        QCOMPARE(reports_->reports[0].connection, reported);

        app_->sendConnectionEndReport(early, {librarySocket()});
        QCOMPARE(reports_->reports.size(), std::size_t{1});
        app_->sendConnectionEndReport(reported, {librarySocket(), librarySocket()});
        QCOMPARE(reports_->reports.size(), std::size_t{2});
        QCOMPARE(reports_->reports[1].kind, 1);
        QCOMPARE(reports_->reports[1].sockets, std::size_t{2});
    }

    void withoutEventSenderReportsAreLogged() {
        reports_->eventSender = false;
        const auto c = makeConnection(game_.get(), 1, 0);
        app_->onConnectionCreated(c);
        QTRY_COMPARE(
            countLines(lines_, "Cannot send connection start report because event sender does not exist"), 1);
        c->start_report_sent = true;
        app_->sendConnectionEndReport(c, {});
        QCOMPARE(countLines(lines_, "Cannot send connection end report because event sender does not exist"),
                 1);
        QVERIFY(reports_->reports.empty());
    }

    void requiredLifetime_data() {
        QTest::addColumn<bool>("debugReport");
        QTest::addColumn<qint64>("rule");  // -1: none
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("rule") << false << qint64(5) << qint64(5);
        QTest::newRow("no rule") << false << qint64(-1) << qint64(60);
        QTest::newRow("debug-report wins") << true << qint64(5) << qint64(10);
    }
    void requiredLifetime() {
        QFETCH(bool, debugReport);
        QFETCH(qint64, rule);
        QFETCH(qint64, seconds);
        if (debugReport) {
            const char* options[] = {"test", "--debug-report"};
            resetCommandLineForTesting();
            parseCommandLine(2, options);
        }
        const auto c =
            makeConnection(game_.get(), 1, rule < 0 ? std::nullopt : std::optional<std::int64_t>(rule));
        QCOMPARE(app_->requiredReportLifetime(*c), seconds);
    }

    // A lifetime beyond what a millisecond timer holds must not wrap into an early report.
    void hugeLifetimeIsCappedNotWrapped() {
        MorvaneApp::Timings timings;
        timings.reportSecond = std::chrono::milliseconds(1000);
        app_->setTimings(timings);
        const auto c = makeConnection(game_.get(), 1, std::int64_t{4'294'968});  // wraps to 704 ms in 32 bits
        app_->onConnectionCreated(c);
        QTest::qWait(900);
        QVERIFY(reports_->reports.empty());
    }

    void closeArrivesAfterTheDelay() {
        QSignalSpy started(app_.get(), &MorvaneApp::started);
        QTRY_COMPARE(started.count(), 1);
        auto server = std::make_shared<LocalServer>(DivertDriver::WinpkFilter, nullptr,
                                                    RelayClient::of(app_->clientBase()));
        app_->installLocalServerCallbacks(server);
        const auto c = makeConnection(game_.get(), 1);
        server->connection_created(c);
        QTRY_COMPARE(app_->liveConnections().size(), std::size_t{1});
        QSignalSpy closed(app_.get(), &MorvaneApp::connection_closed);
        server->connection_closed(c);
        QTest::qWait(5);
        QCOMPARE(closed.count(), 0);
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(app_->liveConnections().empty());
    }

    void socketsTrackTheirConnectionAndStatistics() {
        const auto c = makeConnection(game_.get(), 1);
        const auto other = makeConnection(game_.get(), 1);
        const auto s1 = librarySocket();
        const auto s2 = librarySocket();
        const auto s3 = librarySocket();
        // Receivers may ask for the sockets while the signal runs (a held table lock would deadlock).
        std::vector<std::size_t> seenInReceiver;
        connect(app_.get(), &MorvaneApp::socket_created, this, [&](const std::shared_ptr<Socket>& socket) {
            seenInReceiver.push_back(app_->socketsOfConnection(socket->connectionId()).size());
        });
        QSignalSpy closedSpy(app_.get(), &MorvaneApp::socket_closed);
        app_->onSocketCreated(socketOf(*c, s1));
        app_->onSocketCreated(socketOf(*c, s2));
        app_->onSocketCreated(socketOf(*other, s3));
        QCOMPARE(seenInReceiver, (std::vector<std::size_t>{1, 2, 1}));
        QCOMPARE(app_->socketsOfConnection(c->id).size(), std::size_t{2});

        // The relay thread asks while the GUI thread works on the table.
        std::size_t fromRelayThread = 0;
        std::thread relay([&] { fromRelayThread = app_->socketsOfConnection(other->id).size(); });
        relay.join();
        QCOMPARE(fromRelayThread, std::size_t{1});

        for (std::uint16_t rtt : {40, 20, 30})
            app_->onSocketRttMeasured(s1.get(), rtt);
        app_->onSocketRttMeasured(reinterpret_cast<const void*>(0x1), 5);  // unknown: ignored
        const auto recorded = app_->socketsOfConnection(c->id);
        const auto first = std::find_if(recorded.begin(), recorded.end(),
                                        [&](const auto& s) { return s->librarySocket.lock() == s1; });
        QVERIFY(first != recorded.end());
        QCOMPARE((*first)->rttMin, 20);
        QCOMPARE((*first)->rttMax, 40);
        QCOMPARE((*first)->rttCount, 3);
        QCOMPARE((*first)->lastRtt, 30);
        QVERIFY((*first)->rttGenerator);

        app_->onSocketClosed(s1.get());
        app_->onSocketClosed(s1.get());  // closed, then deleted: the second finds nothing
        QCOMPARE(closedSpy.count(), 1);
        const auto closed = closedSpy.at(0).at(0).value<std::shared_ptr<Socket>>();
        QVERIFY(closed->closed);
        QVERIFY(!closed->rttGenerator);
        QCOMPARE(app_->socketsOfConnection(c->id).size(), std::size_t{1});
    }

    void connectionStartedOncePerDayAcrossRestarts() {
        app_->sendConnectionStartedEvent(game_.get(), 0);
        now_ = now_.addSecs(23 * 3600 + 3599);
        app_->sendConnectionStartedEvent(game_.get(), 12);
        QCOMPARE(reports_->events.size(), std::size_t{1});
        QCOMPARE(reports_->events[0].first, "connection_started");
        QCOMPARE(reports_->events[0].second.value("app_id").toInt(), 730);
        QCOMPARE(reports_->events[0].second.value("app_name").toString(), "Counter-Strike 2");
        QVERIFY(!reports_->events[0].second.contains("community_server_id"));

        // A restart within the day: the stored time still holds.
        app_.reset();
        makeApp();
        app_->loadConnectionStartedEvents();
        app_->sendConnectionStartedEvent(game_.get(), 12);
        QVERIFY(reports_->events.empty());

        now_ = now_.addSecs(1);  // 24 whole hours
        app_->sendConnectionStartedEvent(game_.get(), 12);
        QCOMPARE(reports_->events.size(), std::size_t{1});
        QCOMPARE(reports_->events[0].second.value("community_server_id").toString(), "12");
    }

    void storedJsonThatIsNotUsableGivesNothing() {
        QVERIFY((*settings_)->state.last_connection_started_events.write("[[730, -5], [0, 10], \"x\", {"));
        app_->loadConnectionStartedEvents();
        app_->sendConnectionStartedEvent(game_.get(), 0);
        QCOMPARE(reports_->events.size(), std::size_t{1});
        QVERIFY((*settings_)->state.total_connections_json.write("[1,2]"));
        signIn(5);
        app_->loadTotalConnections();
        QCOMPARE(app_->totalConnections(), 0);
    }

    void totalsAreKeptPerAccount() {
        signIn(5);
        app_->loadTotalConnections();
        app_->onConnectionCreated(makeConnection(nullptr, 1));
        app_->onConnectionCreated(makeConnection(nullptr, 1));
        app_->saveTotalConnections();
        signIn(6);
        app_->loadTotalConnections();
        QCOMPARE(app_->totalConnections(), 0);
        app_->onConnectionCreated(makeConnection(nullptr, 1));
        app_->saveTotalConnections();
        signIn(5);
        app_->loadTotalConnections();
        QCOMPARE(app_->totalConnections(), 2);
        QCOMPARE((*settings_)->state.total_connections_json.read().toString(), R"({"5@fp":2,"6@fp":1})");
    }

    void rejections() {
        app_->onConnectionRejected(nullptr, "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}");
        app_->onConnectionRejected(nullptr, "Bridge refused");
        QCOMPARE(countLines(lines_, "BS notified that used FS is offline"), 1);
        QCOMPARE(countLines(lines_, "Notification [error]: Connected rejected - Bridge refused"), 1);
        QCOMPARE(countLines(lines_, "Notification"), 1);
    }
};

QTEST_APPLESS_MAIN(ConnectionsTest)
#include "connections_test.moc"

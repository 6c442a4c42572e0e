#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>
#include <csignal>
#include <thread>

#include "controllers/game_request_controller.h"
#include "controllers/process_picker.h"
#include "core/reply_limit.h"
#include "proxy/protocol_control_blocks.h"
#include "proxy/proxy_conn_owner.h"
#include "proxy/winpkfilter_thread.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/latency/monitor_service.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/endless_tls_peer.h"
#include "tests/support/log_lines.h"

using Status = GameRequestController::Status;

namespace {

ConnectionInfo connection(std::uint32_t protocol, const char* local, std::uint16_t localPort,
                          const char* remote, std::uint16_t remotePort) {
    return ConnectionInfo::from_endpoints(protocol, localPort, remotePort,
                                          boost::asio::ip::make_address(local),
                                          boost::asio::ip::make_address(remote));
}

// A second process of this test's program, which the process list shows (it leaves its own process out).
struct ChildProcess {
    ChildProcess() : pid(::fork()) {
        if (pid == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~ChildProcess() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    const pid_t pid;
};

}  // namespace

class GameRequestControllerTest : public QObject {
    Q_OBJECT

    // The local service with a live token, a real packet-filter worker, the log.
    struct World {
        World() {
            captureLogLines(lines);
            host.filterThread = worker;
            host.webService = peer.url();
            host.token = peer.token.toUtf8();
        }
        ~World() { Log::resetForTesting(); }
        bool logged(const std::string& line) const {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        }
        // Notifications as the worker's own threads send them.
        void packet(bool outbound, const ConnectionInfo& conn, std::uint32_t pid, int size) {
            const auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{pid, L"game", {}});
            std::thread([&] {
                if (outbound) {
                    emit worker->outbound_packet_intercepted(conn, owner, size);
                } else {
                    emit worker->inbound_packet_intercepted(conn, owner, size);
                }
            }).join();
        }
        QJsonObject sent() {
            const auto bodies = peer.service().recorder().sink_bodies("game_requests");
            return bodies.empty()
                       ? QJsonObject()
                       : QJsonDocument::fromJson(QByteArray::fromStdString(bodies.back())).object();
        }
        bool nothingUnexpected() { return peer.service().recorder().unexpected().empty(); }

        std::vector<std::string> lines;
        MonitorService peer;
        std::shared_ptr<WinpkFilterThread> worker = std::make_shared<WinpkFilterThread>(
            DivertDriver::WinpkFilter, std::make_shared<ProtocolControlBlocks>());
        controllers_testing::TestControllersHost host;
    };

    // Ticks the row of the program that runs as this test (shown by its other process).
    static bool tickOurselves(GameRequestController& controller) {
        auto* model = qobject_cast<QAbstractItemModel*>(controller.model());
        const auto self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto index = model->index(row, 0);
            if (index.data(ProcessPickerModel::ExePath).toString() == self) {
                return model->setData(index, Qt::Checked, Qt::CheckStateRole);
            }
        }
        return false;
    }

private slots:
    void initTestCase() {
        auto config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificates(QString::fromStdString(testing_support::devCaFile()));
        QSslConfiguration::setDefaultConfiguration(config);
    }

    void monitoringFollowsTheProxy() {
        World world;
        ChildProcess child;
        world.host.filterThread = nullptr;
        GameRequestController controller;
        controller.startMonitor();
        QVERIFY(world.logged("[GameRequest] The proxy is not running, cannot start"));
        QVERIFY(!controller.processPicker()->isMonitoring());

        world.host.filterThread = world.worker;
        controller.startMonitor();
        QVERIFY(controller.processPicker()->isMonitoring());
        QVERIFY(world.logged("[GameRequest] Monitoring started"));
        QVERIFY(world.logged("[Proxy] Notifications about intercepted packets is enabled"));
        QVERIFY(tickOurselves(controller));
        QCOMPARE(controller.numSelected(), 1);
        controller.startMonitor();  // already monitoring: the tick stays
        QCOMPARE(controller.numSelected(), 1);
        controller.stopMonitor();
        QVERIFY(!controller.processPicker()->isMonitoring());
        QCOMPARE(controller.numSelected(), 1);
        controller.clear();
        QCOMPARE(controller.numSelected(), 0);
    }

    void tickedProcessesCarryTheirConnections() {
        World world;
        // Two processes of the ticked program with traffic: one object per process id.
        ChildProcess other;
        const auto child = other.pid;
        GameRequestController controller;
        controller.startMonitor();
        QVERIFY(tickOurselves(controller));
        const auto game = connection(17, "192.0.2.10", 50000, "198.51.100.7", 3074);
        const auto web = connection(6, "::1", 50001, "2001:db8::1", 443);
        const auto childs = connection(6, "192.0.2.10", 50002, "198.51.100.8", 443);
        world.packet(true, game, ::getpid(), 100);
        world.packet(true, game, ::getpid(), 20);
        world.packet(false, game, ::getpid(), 60);
        world.packet(true, web, ::getpid(), 10);
        world.packet(true, childs, static_cast<std::uint32_t>(child), 5);
        world.packet(true, connection(17, "192.0.2.10", 1, "198.51.100.9", 2), 1, 7);  // another program
        QCoreApplication::processEvents();

        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        QVERIFY(controller.requestOfficialGame("Game", "https://game.example", "true"));
        QVERIFY(!controller.processPicker()->isMonitoring());  // the counts froze
        world.packet(true, game, ::getpid(), 999);
        QTRY_COMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).at(0).value<Status>(), Status::Success);
        QCOMPARE(completed.at(0).at(1).toString(), QString());
        QVERIFY(world.nothingUnexpected());

        const auto body = world.sent();
        QCOMPARE(body.value("official_game_name").toString(), QStringLiteral("Game"));
        QCOMPARE(body.value("regional_block").toString(), QStringLiteral("true"));
        const auto processes = body.value("processes").toArray();
        QCOMPARE(processes.size(), 2);
        const auto self = processes.at(0).toObject();
        QCOMPARE(self.value("PID").toInteger(), ::getpid());
        QCOMPARE(self.value("name").toString(),
                 QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section('/', -1));
        QCOMPARE(processes.at(1).toObject().value("PID").toInteger(), child);
        QCOMPARE(processes.at(1).toObject().value("name"), self.value("name"));
        const auto connections = self.value("connections").toArray();
        QCOMPARE(connections.size(), 2);
        const auto first = connections.at(0).toObject();
        QCOMPARE(first.value("protocol").toString(), QStringLiteral("IPv4"));
        QCOMPARE(first.value("transport").toString(), QStringLiteral("UDP"));
        QCOMPARE(first.value("remote_address").toString(), QStringLiteral("198.51.100.7"));
        QCOMPARE(first.value("remote_port").toInt(), 3074);
        QCOMPARE(first.value("local_port").toInt(), 50000);
        QCOMPARE(first.value("sent_packets").toInt(), 2);
        QCOMPARE(first.value("sent_bytes").toInt(), 120);
        QCOMPARE(first.value("received_packets").toInt(), 1);
        QCOMPARE(first.value("received_bytes").toInt(), 60);
        QVERIFY(qAbs(first.value("timestamp").toInteger() - QDateTime::currentMSecsSinceEpoch()) < 60000);
        const auto second = connections.at(1).toObject();
        QCOMPARE(second.value("protocol").toString(), QStringLiteral("IPv6"));
        QCOMPARE(second.value("transport").toString(), QStringLiteral("TCP"));
        QCOMPARE(second.value("received_packets").toInt(), 0);  // one way only
    }

    void requestsWithoutTrafficOrTicks() {
        World world;
        GameRequestController controller;
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        QVERIFY(controller.requestPrivateServer("Game", "Friends", "https://friends.example"));
        QTRY_COMPARE(completed.count(), 1);
        QCOMPARE(world.sent().value("processes").toArray(), QJsonArray());
        QVERIFY(!world.sent().contains("regional_block"));

        ChildProcess child;
        controller.startMonitor();
        QVERIFY(tickOurselves(controller));
        QVERIFY(controller.requestOfficialGame("Game", "https://game.example"));
        QTRY_COMPARE(completed.count(), 2);
        const auto processes = world.sent().value("processes").toArray();
        QCOMPARE(processes.size(), 1);
        QCOMPARE(processes.at(0).toObject().value("PID").toInteger(), child.pid);
        QCOMPARE(processes.at(0).toObject().value("connections").toArray(), QJsonArray());
        QVERIFY(world.nothingUnexpected());
    }

    void missingFieldsSendNothing() {
        World world;
        GameRequestController controller;
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        QVERIFY(!controller.requestOfficialGame("", "https://game.example"));
        QVERIFY(world.logged("[GameRequest] Official game request has invalid parameters"));
        QVERIFY(!controller.requestPrivateServer("Game", "", "https://friends.example"));
        QTest::qWait(100);
        QCOMPARE(completed.count(), 0);
        QVERIFY(world.peer.service().recorder().requests().empty());
    }

    void failures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("expected");
        QTest::newRow("too many") << 429 << int(Status::TooManyRequests);
        QTest::newRow("server error") << 500 << int(Status::OtherError);
        QTest::newRow("no server") << 0 << int(Status::OtherError);
        // Ends near the small limit of an answer whose body nobody reads.
        QTest::newRow("an endless answer") << -1 << int(Status::OtherError);
    }
    void failures() {
        QFETCH(int, status);
        World world;
        testing_support::RefusingTcpPort refused;
        std::unique_ptr<testing_support::EndlessHttpPeer> endless;
        if (status == 0) {
            world.host.webService = QStringLiteral("https://127.0.0.1:%1").arg(refused.port());
        } else if (status == -1) {
            endless = testing_support::endlessTlsPeer();
            world.host.webService = endless->url();
        } else {
            world.peer.service().recorder().script("POST", "/v1/game_requests",
                                                   {devservice::DevResponse{status, "{}"}});
        }
        GameRequestController controller;
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        QVERIFY(controller.requestOfficialGame("Game", "https://game.example"));
        QTRY_COMPARE(completed.count(), 1);
        QTEST(int(completed.at(0).at(0).value<Status>()), "expected");
        QVERIFY(!completed.at(0).at(1).toString().isEmpty());
        if (endless) {
            QCOMPARE(completed.at(0).at(1).toString(), QString("body limit exceeded"));
            QVERIFY(world.logged("[GameRequest] Reply larger than " + std::to_string(reply_limit::receipt) +
                                 " bytes: body limit exceeded"));
            const std::string stopped = testing_support::stoppedReadingNear(*endless, reply_limit::receipt);
            QVERIFY2(stopped.empty(), stopped.c_str());
        }
    }

    void aTokenTheServiceDoesNotKnowIsRefused() {
        World world;
        world.host.token = "not-a-live-token";
        GameRequestController controller;
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        QVERIFY(controller.requestOfficialGame("Game", "https://game.example"));
        QTRY_COMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).at(0).value<Status>(), Status::OtherError);
        QCOMPARE(world.peer.service().recorder().unexpected().size(), std::size_t(1));
        QVERIFY(world.sent().isEmpty());
    }

    void filterOfTheProcessList() {
        World world;
        GameRequestController controller;
        QSignalSpy filter(&controller, &GameRequestController::filterChanged);
        controller.resetFilter();
        QCOMPARE(filter.count(), 0);
        controller.setFilter("a.b");
        controller.setFilter("a.b");
        QCOMPARE(filter.count(), 2);
        QCOMPARE(controller.filter(), QStringLiteral("a\\.b"));
        controller.resetFilter();
        QCOMPARE(controller.filter(), QString());
    }
};

QTEST_GUILESS_MAIN(GameRequestControllerTest)
#include "game_request_controller_test.moc"

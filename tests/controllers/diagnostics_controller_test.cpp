#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controllers/diagnostics_controller.h"
#include "core/settings/disk_storage.h"
#include "diagnostics/diagnostics_targets.h"
#include "latency/gateway_finder.h"
#include "latency/icmp/scripted_icmp_backend.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_settings.h"

namespace {

// A gateway search that never ends unless the test fails it; how a server becomes unreachable here.
class HeldGatewayFinder : public GatewayFinder {
public:
    using GatewayFinder::GatewayFinder;
    void find_default(QString host, std::uint16_t port, AllowIPv6) override {
        probe = host + QLatin1Char(':') + QString::number(port);
    }
    void fail() { emit failed(QStringLiteral("no route")); }
    QString probe;  // where the search was sent
};

QString hostsAndMethods(const QList<DiagnosticServer*>& servers) {
    QStringList parts;
    for (const DiagnosticServer* server : servers) {
        parts << server->host() + QLatin1Char('/') + server->pingMethod() +
                     (server->isPersistent() ? QString() : QStringLiteral("/builtin"));
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

class DiagnosticsControllerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::shared_ptr<ScriptedIcmpBackend> backend_ = std::make_shared<ScriptedIcmpBackend>();
    std::unique_ptr<ScopedIcmpEchoBackend> scoped_;
    std::vector<QPointer<HeldGatewayFinder>> finders_;
    std::vector<std::string> logLines_;

    DiagnosticsControllerConfig config() {
        DiagnosticsControllerConfig c;
        c.server.pingInterval = c.server.pingTimeout = std::chrono::milliseconds(5);
        c.server.makeGatewayFinder = [this](QObject* parent) {
            auto* finder = new HeldGatewayFinder(parent);
            finders_.emplace_back(finder);
            return finder;
        };
        return c;
    }
    std::unique_ptr<DiagnosticsController> make() {
        return std::make_unique<DiagnosticsController>(&settings_->storage(), config());
    }
    QString stored() { return settings_->storage().internet_diagnostic.custom_servers.read().toString(); }
    void store(const QString& text) {
        QVERIFY(settings_->storage().internet_diagnostic.custom_servers.write(text));
    }

private slots:
    void init() {
        settings_ = std::make_unique<testing_support::TempSettings>();
        scoped_ = std::make_unique<ScopedIcmpEchoBackend>(backend_);
        finders_.clear();
        logLines_.clear();
        captureLogLines(logLines_);
    }
    void cleanup() {
        // Timers and objects a destroyed server left for deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Log::resetForTesting();
        scoped_.reset();
        settings_.reset();
    }

    // Only own servers are stored, compactly, host and method alone; built-in ones never touch the list.
    void addRenameAndRemove() {
        auto controller = make();
        DiagnosticServer* internet =
            controller->addServer(QStringLiteral("127.0.0.1"), QStringLiteral("ICMP"), false);
        QCOMPARE(stored(), QString());
        DiagnosticServer* own =
            controller->addServer(QStringLiteral("127.0.0.2"), QStringLiteral("TCP"), true, 8080);
        QCOMPARE(stored(), QStringLiteral(R"([{"host":"127.0.0.2","method":"TCP"}])"));
        QCOMPARE(controller->addServer(QStringLiteral("127.0.0.1"), QStringLiteral("UDP"), true), internet);
        QCOMPARE(internet->pingMethod(), QStringLiteral("ICMP"));
        QCOMPARE(stored(), QStringLiteral(R"([{"host":"127.0.0.2","method":"TCP"}])"));

        QVERIFY(!controller->changeServerHost(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.2")));
        QVERIFY(!controller->changeServerHost(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1")));
        QVERIFY(!controller->changeServerHost(QStringLiteral("127.0.0.9"), QStringLiteral("127.0.0.8")));
        QVERIFY(controller->changeServerHost(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.5")));
        QCOMPARE(stored(), QStringLiteral(R"([{"host":"127.0.0.2","method":"TCP"}])"));
        QVERIFY(controller->changeServerHost(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")));
        QCOMPARE(own->host(), QStringLiteral("127.0.0.3"));
        QCOMPARE(stored(), QStringLiteral(R"([{"host":"127.0.0.3","method":"TCP"}])"));

        QVERIFY(controller->removeServer(QStringLiteral("127.0.0.5")));
        QCOMPARE(stored(), QStringLiteral(R"([{"host":"127.0.0.3","method":"TCP"}])"));
        QVERIFY(!controller->removeServer(QStringLiteral("127.0.0.5")));
        QVERIFY(controller->removeServer(QStringLiteral("127.0.0.3")));
        QCOMPARE(stored(), QStringLiteral("[]"));
        QVERIFY(controller->getServers().isEmpty());
    }

    void restore_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("servers");
        QTest::addColumn<int>("warnings");
        QTest::newRow("two") << R"([{"host":"127.0.0.2","method":"UDP"},{"host":"127.0.0.3","method":"TCP"}])"
                             << "127.0.0.2/UDP 127.0.0.3/TCP" << 0;
        QTest::newRow("method missing") << R"([{"host":"127.0.0.2"}])"
                                        << "127.0.0.2/ICMP" << 0;
        QTest::newRow("host missing") << R"([{"method":"TCP"},{"host":"127.0.0.2","method":"TCP"},7])"
                                      << "127.0.0.2/TCP" << 1;
        QTest::newRow("not json") << "[{"
                                  << "" << 0;
        QTest::newRow("not an array") << R"({"host":"127.0.0.2"})"
                                      << "" << 0;
        QTest::newRow("same host twice") << R"([{"host":"127.0.0.2"},{"host":"127.0.0.2"}])"
                                         << "127.0.0.2/ICMP 127.0.0.2/ICMP" << 0;
    }
    void restore() {
        QFETCH(QString, text);
        QFETCH(QString, servers);
        QFETCH(int, warnings);
        store(text);
        auto controller = make();
        QCOMPARE(hostsAndMethods(controller->getServers()), servers);
        const std::string warning = "[Diagnostics] Invalid JSON: " + text.toStdString();
        QCOMPARE(static_cast<int>(std::count(logLines_.begin(), logLines_.end(), warning)), warnings);
        for (const DiagnosticServer* server : controller->getServers()) {
            QVERIFY(!server->isStarted());  // monitoring starts off
        }
    }

    // The page drops its own server when it is unreachable; a restored one may just not be reachable
    // yet, so it stays stored for the next run, while one added now, or a reachable one, is forgotten.
    void unreachableOwnServer_data() {
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<bool>("forget");
        QTest::addColumn<QString>("storedAfter");
        const QString kept = QStringLiteral(R"([{"host":"gateway","method":"ICMP"}])");
        QTest::newRow("restored, unreachable") << true << true << false << kept;
        QTest::newRow("restored, reachable") << true << false << false << "[]";
        QTest::newRow("added now, unreachable") << false << true << false << "[]";
        // The user's delete of a restored server that is down forgets it.
        QTest::newRow("restored, unreachable, deleted") << true << true << true << "[]";
    }
    void unreachableOwnServer() {
        QFETCH(bool, restored);
        QFETCH(bool, unreachable);
        QFETCH(bool, forget);
        QFETCH(QString, storedAfter);
        if (restored) {
            store(QStringLiteral(R"([{"host":"gateway","method":"ICMP"}])"));
        }
        auto controller = make();
        controller->setEnabled(true);
        if (!restored) {
            controller->addServer(QStringLiteral("gateway"), QStringLiteral("ICMP"), true);
        }
        QCOMPARE(finders_.size(), std::size_t{1});
        if (unreachable) {
            finders_[0]->fail();
        }
        QCOMPARE(controller->isRestored(QStringLiteral("gateway")), restored);
        QVERIFY(controller->removeServer(QStringLiteral("gateway"), forget));
        QCOMPARE(stored(), storedAfter);
        // Saving again for another server keeps what was kept; adding the host back stores it once.
        controller->addServer(QStringLiteral("gateway"), QStringLiteral("ICMP"), true);
        QCOMPARE(stored(), QStringLiteral(R"([{"host":"gateway","method":"ICMP"}])"));
        controller->removeAllServers();
        QCOMPARE(stored(), QStringLiteral("[]"));
    }

    void monitoringSwitchAndLog() {
        DiagnosticsControllerConfig c = config();
        c.now = [] { return QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)); };
        DiagnosticsController controller(&settings_->storage(), c);
        DiagnosticServer* early =
            controller.addServer(QStringLiteral("127.0.0.2"), QStringLiteral("ICMP"), false);
        QSignalSpy enabled(&controller, &DiagnosticsController::enabledChanged);
        QList<int> sizesSeen;
        connect(&controller, &DiagnosticsController::logMessage, &controller,
                [&] { sizesSeen << static_cast<int>(controller.log().size()); });
        controller.setEnabled(true);
        controller.setEnabled(true);
        QCOMPARE(enabled.count(), 1);
        QVERIFY(early->isStarted());
        DiagnosticServer* late =
            controller.addServer(QStringLiteral("127.0.0.3"), QStringLiteral("ICMP"), false);
        QVERIFY(late->isStarted());
        late->setEnabled(false);
        controller.resetEnabled();
        QVERIFY(!controller.enabled());
        QVERIFY(!early->isStarted());
        QVERIFY(late->isStarted());  // a disabled server is the page's to stop
        QCOMPARE(sizesSeen, (QList<int>{0, 1}));
        const QList<DiagnosticsLogLine*> log = controller.log();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[0]->message(), QStringLiteral("Monitoring started"));
        QCOMPARE(log[1]->message(), QStringLiteral("Monitoring stopped"));
        QCOMPARE(log[1]->server(), QString());
        QCOMPARE(log[1]->time(), QStringLiteral("05/03/2025  14:07:09"));
        QCOMPARE(controller.internetHost(), QStringLiteral("127.0.0.1"));
    }

    // The service's targets move the built-in servers: the Internet card's server to the new host,
    // the cloud server to the same region of the new pattern, the gateway's next search to the new
    // probe; own servers stay where they are.
    void serviceTargetsMoveTheBuiltInServers() {
        DiagnosticsControllerConfig c = config();
        c.cloudRegionHost = QStringLiteral("{region}.old.test");
        auto controller = std::make_unique<DiagnosticsController>(&settings_->storage(), c);
        controller->setEnabled(true);
        controller->addServer(QStringLiteral("127.0.0.1"), QStringLiteral("ICMP"), false);
        DiagnosticServer* gateway =
            controller->addServer(QStringLiteral("gateway"), QStringLiteral("ICMP"), false);
        controller->setAwsEndpoint(controller->cloudEndpoint(QStringLiteral("eu-west-1")));
        controller->addServer(QStringLiteral("eu-west-1.old.test"), QStringLiteral("TCP"), false, 443);
        controller->addServer(QStringLiteral("127.0.0.9"), QStringLiteral("UDP"), true);
        QSignalSpy internetMoved(controller.get(), &DiagnosticsController::internetHostChanged);
        QSignalSpy cloudMoved(controller.get(), &DiagnosticsController::cloudRegionHostChanged);

        DiagnosticsControllerConfig targets = c;
        targets.internetHost = QStringLiteral("10.79.0.1");
        targets.cloudRegionHost = QStringLiteral("cloud-{region}.new.test");
        targets.server.gatewayProbeHost = QStringLiteral("10.79.0.2");
        targets.server.gatewayProbePort = 8443;
        controller->setTargets(targets);
        QCOMPARE(internetMoved.count(), 1);
        QCOMPARE(cloudMoved.count(), 1);
        QCOMPARE(controller->internetHost(), QStringLiteral("10.79.0.1"));
        QCOMPARE(controller->awsEndpoint(), QStringLiteral("cloud-eu-west-1.new.test"));
        QCOMPARE(
            hostsAndMethods(controller->getServers()),
            QStringLiteral("10.79.0.1/ICMP/builtin gateway/ICMP/builtin cloud-eu-west-1.new.test/TCP/builtin "
                           "127.0.0.9/UDP"));
        QVERIFY(!finders_.empty());
        QCOMPARE(finders_[0]->probe, QStringLiteral("127.0.0.1:443"));
        // The search in progress ends on the old probe; the next one takes the new.
        gateway->stop();
        gateway->start();
        QCOMPARE(finders_.back()->probe, QStringLiteral("10.79.0.2:8443"));
        // The same targets again change nothing.
        controller->setTargets(targets);
        QCOMPARE(internetMoved.count(), 1);
        QCOMPARE(cloudMoved.count(), 1);
    }

    void awsEndpointIsStored() {
        {
            auto controller = make();
            QSignalSpy changed(controller.get(), &DiagnosticsController::awsEndpointChanged);
            controller->resetAwsEndpoint();
            controller->setAwsEndpoint(QStringLiteral("127.0.0.4"));
            controller->setAwsEndpoint(QStringLiteral("127.0.0.4"));
            QCOMPARE(changed.count(), 1);
        }
        QCOMPARE(settings_->storage().internet_diagnostic.aws_endpoint2.read().toString(),
                 QStringLiteral("127.0.0.4"));
        auto controller = make();
        QCOMPARE(controller->awsEndpoint(), QStringLiteral("127.0.0.4"));
        controller->resetAwsEndpoint();
        QCOMPARE(settings_->storage().internet_diagnostic.aws_endpoint2.read().toString(), QString());
    }

    // The service's targets replace the built-in ones and an earlier service's, never targets
    // given on purpose, even when those happen to be what a former service named: a second
    // program in one process (a test's) starts from what it was given, not from what the first
    // one's service said.
    void serviceTargetsGiveWayOnlyToTargetsGivenOnPurpose() {
        const QString serviceHost = QStringLiteral("127.0.0.9");
        DiagnosticsTargets targets;
        targets.internetHost = serviceHost;
        const auto singletonHost = [] {
            std::unique_ptr<DiagnosticsController> instance{DiagnosticsController::create(nullptr, nullptr)};
            return instance->internetHost();
        };
        setDiagnosticsControllerConfig(config());
        applyDiagnosticsControllerTargets(&targets);
        QCOMPARE(singletonHost(), serviceHost);
        applyDiagnosticsControllerTargets(nullptr);
        QCOMPARE(singletonHost(), DiagnosticsControllerConfig{}.internetHost);

        applyDiagnosticsControllerTargets(&targets);
        DiagnosticsControllerConfig given = config();
        given.internetHost = serviceHost;
        setDiagnosticsControllerConfig(given);
        applyDiagnosticsControllerTargets(nullptr);
        QCOMPARE(singletonHost(), serviceHost);
        setDiagnosticsControllerConfig({});
    }
};

QTEST_GUILESS_MAIN(DiagnosticsControllerTest)
#include "diagnostics_controller_test.moc"

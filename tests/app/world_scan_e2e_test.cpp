// The client's own diagnostics in the small internet of namespaces that ./run.sh makes as root:
// signed in to a local service that hands out the world's targets, the client's scan shows the
// world's hops with their delays, its three resolvers in their order and a speed near the world's
// rate, and the monitor's gateway reads the first router's delay. tests/scripts/run_sh_world_test.sh
// makes the world (scripts/world.sh) and runs this program in its game namespace; run alone, it
// skips.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

#include "app/morvane_app.h"
#include "controllers/diagnostics_controller.h"
#include "controllers/scanner_controller.h"
#include "service/remote_config.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

namespace {

// What a busy machine may add to a round trip over the world's user-space links, in ms.
constexpr double Slack = 6;

QString environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

// The world as scripts/world.sh made it, from the environment the world's test sets.
struct World {
    QString target;
    // One way, in ms: game to hop 1, hop 1 to hop 2, hop 2 to the servers.
    QList<int> delays;
    QList<QPair<QString, int>> resolvers;  // address, the delay it adds
    double rateMbit = 0;
    QString dataDir;  // the client's local service's data, with the world's block

    static std::optional<World> fromEnvironment() {
        World world;
        world.target = environment("MORVANE_WORLD_TARGET");
        world.dataDir = environment("MORVANE_WORLD_DATA");
        for (const QString& delay :
             environment("MORVANE_WORLD_DELAYS_MS").split(QLatin1Char(' '), Qt::SkipEmptyParts))
            world.delays << delay.toInt();
        for (const QString& entry :
             environment("MORVANE_WORLD_RESOLVERS").split(QLatin1Char(' '), Qt::SkipEmptyParts))
            world.resolvers << qMakePair(entry.section(QLatin1Char('='), 0, 0),
                                         entry.section(QLatin1Char('='), 1).toInt());
        world.rateMbit = environment("MORVANE_WORLD_RATE_MBIT").toDouble();
        if (world.target.isEmpty() || world.dataDir.isEmpty() || world.delays.size() != 3 ||
            world.resolvers.size() != 3 || world.rateMbit <= 0)
            return std::nullopt;
        return world;
    }
    // The round trip to the end of link `links` (1: the gateway, 3: the servers' network).
    int roundTrip(int links) const {
        int sum = 0;
        for (int i = 0; i < links; ++i)
            sum += delays[i];
        return 2 * sum;
    }
};

QJsonObject resultOf(const QJsonObject& report, const QString& test) {
    for (const auto& row : report.value(QStringLiteral("tests")).toArray()) {
        if (row.toObject().value(QStringLiteral("test")).toString() == test)
            return row.toObject().value(QStringLiteral("result")).toObject();
    }
    return {};
}

QByteArray text(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A figure the world's delays set: never below them (a delay can only add), at most the slack above.
bool near(double measured, double expected) {
    return measured >= expected - 1 && measured <= expected + Slack;
}

}  // namespace

class WorldScanE2eTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;
    std::optional<World> world_;

private slots:
    void initTestCase() {
        world_ = World::fromEnvironment();
        if (!world_)
            QSKIP("runs in the world of namespaces that tests/scripts/run_sh_world_test.sh makes");
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
    }
    void init() { startTestCase(lines_); }
    void cleanup() {
        printLogLinesOnFailure(lines_);
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    void theClientMeasuresTheWorldTheServiceNames() {
        const World& world = *world_;
        auto options = testing_support::localServiceOptions();
        options.data_dir = world.dataDir.toStdString();
        auto local = testing_support::LibraryWithLocalService::withOptions(std::move(options));
        testing_support::TempSettings settings;
        MorvaneApp app(args_.argc, args_.argv, localServiceCommandLine(*local));
        initAndWaitForStart(app, settings.storage());
        LoginController login;
        signInToRunning(app, *local, login);
        if (QTest::currentTestFailed())
            return;

        // The local service handed out the world's block, and the client took it.
        QVERIFY(app.remoteConfig() && app.remoteConfig()->diagnosticsTargets());
        const DiagnosticsConfig config = app.diagnosticsConfig();
        QCOMPARE(config.scanTargetHost, world.target);
        QCOMPARE(config.routeProbeHost, world.target);
        QCOMPARE(config.dnsServices.size(), 3);

        // The monitor's gateway, as the Gateway card registers it: the first router, at its delay.
        std::unique_ptr<DiagnosticsController> monitor(DiagnosticsController::create(nullptr, nullptr));
        QCOMPARE(monitor->internetHost(), world.target);
        DiagnosticServer* gateway =
            monitor->addServer(QStringLiteral("gateway"), QStringLiteral("ICMP"), false);
        QSignalSpy replies(gateway, &DiagnosticServer::rttMeasured);
        QSignalSpy unreachable(gateway, &DiagnosticServer::unreacheable);
        monitor->setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(replies.count() >= 5, 20000);
        QCOMPARE(gateway->resolvedIp(), QStringLiteral("10.78.1.1"));
        QVERIFY2(near(gateway->avgPing(), world.roundTrip(1)),
                 qPrintable(QStringLiteral("gateway %1 ms, the link makes %2 ms")
                                .arg(gateway->avgPing())
                                .arg(world.roundTrip(1))));
        QCOMPARE(unreachable.count(), 0);
        monitor->setEnabled(false);

        // The scanner's four tests, as the page starts them.
        std::unique_ptr<ScannerController> scanner(ScannerController::create(nullptr, nullptr));
        QSignalSpy finished(scanner.get(), &ScannerController::finished);
        QVERIFY(scanner->start(true, true, true, true));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 150000);
        const QJsonObject report = finished.first().first().toJsonObject();
        QVERIFY2(report.value(QStringLiteral("error")).toString().isEmpty(), text(report));
        qInfo("the scan: %s", text(report).constData());

        // The route: the two routers and the target, each at the delay of the links before it.
        const QJsonArray hops =
            resultOf(report, QStringLiteral("mtr")).value(QStringLiteral("hops")).toArray();
        const QStringList expectedHops{QStringLiteral("10.78.1.1"), QStringLiteral("10.78.2.2"),
                                       world.target};
        QCOMPARE(hops.size(), expectedHops.size());
        for (int i = 0; i < hops.size(); ++i) {
            const QJsonObject hop = hops.at(i).toObject();
            QCOMPARE(hop.value(QStringLiteral("ip")).toString(), expectedHops.at(i));
            QCOMPARE(hop.value(QStringLiteral("error")).toInt(), 0);
            // The routers answer every probe that ends at them; the one still under way at the end
            // may go unanswered.
            QVERIFY2(
                hop.value(QStringLiteral("recv")).toInt() >= hop.value(QStringLiteral("sent")).toInt() - 1,
                text(hop));
            QVERIFY2(near(hop.value(QStringLiteral("rtt")).toDouble(), world.roundTrip(i + 1)), text(hop));
        }

        // The ping test: every probe of the three methods answered, at the target's delay.
        const QJsonObject ping = resultOf(report, QStringLiteral("ping"));
        for (const char* method : {"icmp", "tcp", "udp"}) {
            const QJsonObject stats = ping.value(QLatin1String(method)).toObject();
            QVERIFY2(stats.value(QStringLiteral("sent")).toInt() > 0, text(ping));
            QVERIFY2(stats.value(QStringLiteral("received")) == stats.value(QStringLiteral("sent")),
                     text(ping));
            QVERIFY2(near(stats.value(QStringLiteral("rtt")).toDouble(), world.roundTrip(3)), text(stats));
        }

        // The DNS test: the world's resolvers, ranked by their delays, beside the system's (the
        // target, through the game namespace's resolv.conf).
        const QJsonObject dns = resultOf(report, QStringLiteral("dns"));
        const QJsonArray rows = dns.value(QStringLiteral("servers")).toArray();
        QStringList ranked;
        bool systemRow = false;
        for (const auto& value : rows) {
            const QJsonObject row = value.toObject();
            if (row.value(QStringLiteral("isSystemDns")).toBool()) {
                systemRow = row.value(QStringLiteral("address")).toString() == world.target;
                continue;
            }
            ranked << row.value(QStringLiteral("address")).toString();
            const auto resolver = std::find_if(world.resolvers.begin(), world.resolvers.end(),
                                               [&](const auto& r) { return r.first == ranked.last(); });
            QVERIFY2(resolver != world.resolvers.end(), text(row));
            QVERIFY2(row.value(QStringLiteral("queriesSuccess")).toInt() > 0, text(row));
            QVERIFY2(near(row.value(QStringLiteral("rtt")).toDouble(), world.roundTrip(3) + resolver->second),
                     text(row));
        }
        QVERIFY2(systemRow, text(dns));
        QCOMPARE(ranked,
                 (QStringList{world.resolvers[0].first, world.resolvers[1].first, world.resolvers[2].first}));

        // The speed test, both ways within the world's rate limit.
        const QJsonObject speed = resultOf(report, QStringLiteral("speedtest"));
        for (const char* direction : {"downloadSpeed", "uploadSpeed"}) {
            const double mbit = speed.value(QLatin1String(direction)).toDouble();
            QVERIFY2(mbit >= 0.8 * world.rateMbit && mbit <= 1.05 * world.rateMbit,
                     qPrintable(QStringLiteral("%1 %2 Mbit/s over a %3 Mbit/s link")
                                    .arg(QLatin1String(direction))
                                    .arg(mbit)
                                    .arg(world.rateMbit)));
        }
    }
};

QTEST_APPLESS_MAIN(WorldScanE2eTest)
#include "world_scan_e2e_test.moc"

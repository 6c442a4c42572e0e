// Records what the real scanner emits on loopback, in order, as the QML fake replays it: a whole
// scan of the four tests (resolvers at set delays, the local service's speed test, ping and trace
// to 127.0.0.1) and a scan whose system DNS cannot be determined. Writes JSON to argv[1].
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "controllers/scanner_controller.h"
#include "diagnostics/speedtest.h"
#include "service/web_api_config.h"
#include "tests/devservice/service_fixture.h"
#include "tests/diagnostics/speedtest_service_settings.h"
#include "tests/support/dns_test_server.h"
#include "tests/support/temp_settings.h"

using namespace std::chrono_literals;
using Test = ScannerController::Test;

// Runs one scan to its end and returns its signals as arrays, each the signal's name followed by
// its arguments with enums as integers: a finished event has two elements, a testDone event three.
QJsonArray record(ScannerController& scanner, bool dns, bool ping, bool speed, bool mtr) {
    QJsonArray events;
    bool done = false;
    // Ties the connections to this call. It is declared after the locals the lambdas capture, so
    // it is destroyed first and disconnects them; the next scan on the same scanner cannot write
    // into a dead array.
    QObject context;
    QObject::connect(&scanner, &ScannerController::testDone, &context,
                     [&](Test test, const QJsonObject& row) {
                         events.append(QJsonArray{"testDone", int(test), row});
                     });
    QObject::connect(&scanner, &ScannerController::currentTestChanged, &context, [&](Test test) {
        events.append(QJsonArray{"currentTestChanged", int(test)});
    });
    QObject::connect(&scanner, &ScannerController::speedtestStateChanged, &context, [&](int state) {
        events.append(QJsonArray{"speedtestStateChanged", state});
    });
    QObject::connect(&scanner, &ScannerController::finished, &context, [&](const QJsonObject& report) {
        events.append(QJsonArray{"finished", report});
        done = true;
    });
    QObject::connect(&scanner, &ScannerController::errorOccurred, &context,
                     [&](Test test, const QString& error) {
                         events.append(QJsonArray{"errorOccurred", int(test), error});
                     });
    // Started only after all the connections are made, so signals emitted from within start() are
    // recorded too.
    if (!scanner.start(dns, ping, speed, mtr)) {
        // An empty array stands for a scan that did not start, and main() turns it into a nonzero
        // exit code.
        return {};
    }
    QTest::qWaitFor([&] { return done; }, 120000);
    QTest::qWait(100);  // an error comes after the end
    return events;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    installServiceCa(QString::fromStdString(testing_support::devCaFile()));
    devservice::DevService service(testing_support::localServiceOptions());
    setSpeedtestSettings(
        speedtestSettingsAt(QStringLiteral("https://127.0.0.1:%1").arg(service.port()), 1000, 3));

    testing_support::DnsTestServer fast{QHostAddress(QStringLiteral("127.0.0.2"))};
    // The configuration holds one DNS port for all resolvers, so the first server's port is reused
    // on the other loopback addresses; that server has to be created first.
    testing_support::DnsTestServer system{QHostAddress(QStringLiteral("127.0.0.3")), fast.port()};
    testing_support::DnsTestServer slow{QHostAddress(QStringLiteral("127.0.0.4")), fast.port()};
    for (auto* server : {&fast, &system, &slow}) {
        // The length is given because the bytes contain zeros: without it the array would end
        // after the first byte.
        server->setAnswers({{1, QByteArray("\x7f\x00\x00\x01", 4)}});
    }
    // These delays put the system's resolver between the other two, which keeps the order of the
    // answers predictable.
    system.setDelay(12ms);
    slow.setDelay(30ms);
    QTemporaryDir dir;
    DiagnosticsConfig config;
    config.dnsPort = fast.port();
    config.tcpPort = service.port();
    config.dnsServices = {
        {QHostAddress(QStringLiteral("127.0.0.2")),
         {},
         QStringLiteral("Local resolver A"),
         QStringLiteral("Loopback")},
        {QHostAddress(QStringLiteral("127.0.0.4")),
         {},
         QStringLiteral("Local resolver B"),
         QStringLiteral("Loopback")},
    };
    config.resolvConf = dir.filePath(QStringLiteral("resolv.conf"));
    config.resolveHopNames = false;
    {
        // The inner scope closes the file, so its contents are flushed before the scan reads it.
        QFile file(config.resolvConf);
        file.open(QIODevice::WriteOnly);
        file.write("nameserver 127.0.0.3\n");
    }
    testing_support::TempSettings settings;
    ScannerController scanner(&settings.storage());
    // The factory holds the configuration by reference, which therefore has to outlive the
    // scanner; being declared earlier, it does.
    scanner.setTestFactory(
        [&](Test kind, QObject* parent) { return ScannerController::makeTest(kind, parent, config); });
    const QJsonArray whole = record(scanner, true, true, true, true);
    // The configuration still points at this path, so removing the file between the scans is what
    // leaves the second one without a system resolver.
    QFile::remove(config.resolvConf);
    const QJsonArray failed = record(scanner, true, true, false, false);
    QFile out(argv[1]);
    out.open(QIODevice::WriteOnly);
    out.write(QJsonDocument(QJsonObject{{"wholeScan", whole}, {"noSystemDns", failed}}).toJson());
    // Converts to exit code 0 when both scans recorded events and 1 when either array is empty;
    // the JSON is written in both cases.
    return whole.isEmpty() || failed.isEmpty();
}

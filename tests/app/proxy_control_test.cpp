#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/conflicting_drivers.h"
#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "core/command_line.h"
#include "core/settings/disk_storage.h"
#include "platform/ndisapi/driver.h"
#include "platform/nfapi/driver_service.h"
#include "platform/win/named_mutex.h"
#include "platform/win/shell_execute.h"
#include "platform/win/standin_state.h"
#include "proxy/packet_filter_drivers.h"
#include "proxy/proxy.h"
#include "proxy/winpkfilter.h"
#include "tests/app/app_test_support.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

Q_DECLARE_METATYPE(std::optional<DivertDriver>)

namespace {

const char* const NfsdkService = "nfmorvane";

struct Kits {
    bool winpkf = false;
    bool nfsdk = false;
};

void installKits(Kits kits) {
    resetPacketFilterProbeForTesting();
    nfapi::driver_service::reset();
    ndisapi::Driver::uninstall(WinpkFilter::DriverName);
    if (kits.winpkf) {
        ndisapi::Driver::install(WinpkFilter::DriverName);
    }
    if (kits.nfsdk) {
        nfapi::driver_service::install(NfsdkService, nfapi::driver_service::StateRunning);
    }
}

int countLines(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

}  // namespace

class ProxyControlTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    std::unique_ptr<MorvaneApp> app_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::vector<std::string> lines_;
    SessionReportsRecorder* reports_ = nullptr;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    // The stand-in state (the firewall's rules) of this run alone, never the user's own profile's.
    testing_support::ScopedDataDir dataDir_;

    void makeApp(Kits kits, const QString& stored = QStringLiteral("auto"),
                 const QString& remote = QString()) {
        installKits(kits);
        settings_ = std::make_unique<testing_support::TempSettings>();
        QVERIFY((*settings_)->packet_redirection.method2.write(stored));
        (*settings_)->setRemoteDefaultMethodProvider([remote] { return remote; });
        app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, CommandLineInterface());
        reports_ = &installRecorder(*app_);
        app_->init(&settings_->storage());
    }

    void startClient() {
        QSignalSpy started(app_.get(), &MorvaneApp::started);
        QTRY_COMPARE(started.count(), 1);
    }

private slots:
    void init() { startTestCase(lines_); }
    void cleanup() {
        dismissAllDialogs(*ErrorInterface::instance());
        app_.reset();
        settings_.reset();
        installKits({});
        resetCommandLineForTesting();
        Log::resetForTesting();
    }

    void kitChoice_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("winpkf");
        QTest::addColumn<bool>("nfsdk");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("expected");  // -1: no kit
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<int>("changes");
        const int wp = static_cast<int>(DivertDriver::WinpkFilter);
        const int nf = static_cast<int>(DivertDriver::NetFilterSdk);
        QTest::newRow("auto, both, no remote: NetFilter")
            << "auto" << true << true << "" << nf << "auto" << 0;
        QTest::newRow("auto, both, remote winpkf") << "auto" << true << true << "winpkf" << wp << "auto" << 0;
        QTest::newRow("auto stays auto on a fall-back")
            << "auto" << true << false << "nfsdk" << wp << "auto" << 0;
        QTest::newRow("auto, remote unparsable: NetFilter")
            << "auto" << false << true << "x" << nf << "auto" << 0;
        QTest::newRow("winpkf missing: rewritten") << "winpkf" << false << true << "" << nf << "nfsdk" << 1;
        QTest::newRow("nfsdk missing: rewritten") << "nfsdk" << true << false << "" << wp << "winpkf" << 1;
        QTest::newRow("explicit and present") << "winpkf" << true << true << "nfsdk" << wp << "winpkf" << 0;
        QTest::newRow("unparsable choice means NetFilter")
            << "NFSDK" << true << false << "" << wp << "winpkf" << 1;
        QTest::newRow("no kit") << "winpkf" << false << false << "" << -1 << "winpkf" << 0;
    }
    void kitChoice() {
        QFETCH(QString, stored);
        QFETCH(bool, winpkf);
        QFETCH(bool, nfsdk);
        QFETCH(QString, remote);
        QFETCH(int, expected);
        QFETCH(QString, storedAfter);
        QFETCH(int, changes);
        makeApp({winpkf, nfsdk}, stored, remote);
        QSignalSpy changed(app_.get(), &MorvaneApp::divertDriverChanged);
        for (int call = 0; call < 2; ++call) {
            const auto kit = app_->selectDivertDriver();
            QCOMPARE(kit ? static_cast<int>(*kit) : -1, expected);
        }
        QCOMPARE((*settings_)->packet_redirection.method2.read().toString(), storedAfter);
        // A rewritten choice is announced once: the second call finds it present.
        QCOMPARE(changed.count(), changes);
    }

    void noKitTellsWhy() {
        makeApp({});
        auto* hub = ErrorInterface::instance();
        QSignalSpy dialogs(hub, &ErrorInterface::displayDialog);
        QVERIFY(!app_->startProxy());
        QVERIFY(!app_->proxy());
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Proxy error");
        QCOMPARE(dialogs.at(0).at(1).toString(), "No packet redirection methods available");
        QCOMPARE(countLines(lines_, "No packet redirection methods available"), 1);
    }

    void pendingRestartOffersOne() {
        // The driver is there but waits for a restart: the marker is held.
        NamedMutex marker(QStringLiteral("Global\\Morvane_IsRebootRequired"));
        QVERIFY(marker.owned());
        makeApp({true, false});
        QVERIFY(app_->isRebootRequired());
        auto* hub = ErrorInterface::instance();
        QSignalSpy dialogs(hub, &ErrorInterface::displayDialog);
        QVERIFY(!app_->startProxy());
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Restart needed");
        QCOMPARE(dialogs.at(0).at(1).toString(), "Please restart the system to use the NDIS driver");
        QCOMPARE(dialogs.at(0).at(2).toString(), "info");
    }

    void markRebootRequiredStartsTheHelperByItsFullPath() {
        makeApp({});
        auto launcher = std::make_shared<RecordingShellLauncher>();
        setShellLauncher(launcher);
        QVERIFY(!app_->isRebootRequired());
        QVERIFY(app_->markRebootRequired());
        setShellLauncher(nullptr);
        const auto requests = launcher->requests();
        QCOMPARE(requests.size(), std::size_t{1});
        QVERIFY(requests[0].elevated);
        QVERIFY(QDir::isAbsolutePath(requests[0].file));
        QVERIFY(requests[0].file.endsWith("/morvane_reboot_required.exe"));
    }

    // Without a relay client the local server cannot be made: the start fails
    // before the worker runs, and no stopped() will ever come.
    void failedStartHoldsNothingAndCanBeRetried() {
        makeApp({true, false});
        QSignalSpy started(app_.get(), &MorvaneApp::proxy_started);
        QVERIFY(!app_->startProxy());
        QVERIFY(!app_->proxy());
        QVERIFY(!app_->proxyStopping());
        QCOMPARE(Proxy::live_count(), 0u);
        startClient();
        QVERIFY(app_->startProxy());
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).value<DivertDriver>(), DivertDriver::WinpkFilter);
        QVERIFY(!app_->startProxy());  // one proxy at a time
        // Each start made the program's rules again: one pair, not one per start.
        const QJsonArray rules = StandInState::instance().value("firewall", "rules").toArray();
        QCOMPARE(rules.size(), 2);
        QCOMPARE(rules[0].toObject()["program"].toString(), QCoreApplication::applicationFilePath());
        QSignalSpy stopped(app_.get(), &MorvaneApp::proxy_stopped);
        app_->stopProxy(true);  // no connection: no question
        QVERIFY(app_->proxyStopping());
        QTRY_COMPARE(stopped.count(), 1);
        QVERIFY(!app_->proxy());
        QVERIFY(!app_->proxyStopping());
    }

    void startRefusedWhileLoggingOut_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("do_logout") << static_cast<int>(AppStatus::do_logout);
        QTest::newRow("logout") << static_cast<int>(AppStatus::logout);
    }
    void startRefusedWhileLoggingOut() {
        QFETCH(int, status);
        makeApp({true, true});
        startClient();
        app_->setStatus(static_cast<AppStatus>(status));
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        QVERIFY(!app_->startProxy());
        QVERIFY(!app_->proxy());
        QCOMPARE(dialogs.count(), 0);
    }

    void restartProxy_data() {
        QTest::addColumn<int>("state");  // 0 no proxy, 1 running, 2 stopping
        QTest::newRow("no proxy") << 0;
        QTest::newRow("running") << 1;
        QTest::newRow("stopping") << 2;
    }
    void restartProxy() {
        QFETCH(int, state);
        makeApp({true, false});
        startClient();
        if (state >= 1)
            QVERIFY(app_->startProxy());
        if (state == 2)
            app_->stopProxy(false);
        QSignalSpy started(app_.get(), &MorvaneApp::proxy_started);
        QSignalSpy stopped(app_.get(), &MorvaneApp::proxy_stopped);
        app_->restartProxy();
        QTRY_COMPARE(started.count(), 1);
        QCOMPARE(stopped.count(), state == 0 ? 0 : 1);
        QVERIFY(app_->proxy());
        QCOMPARE(countLines(lines_, "[Blur] Changing Packet Redirection to NDIS"), 1);
        // Inside a restart the proxy stops without its own cover.
        QCOMPARE(countLines(lines_, "[Blur] Stopping Proxy"), state == 2 ? 1 : 0);
    }

    void proxyErrors_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("winpkf");
        QTest::addColumn<bool>("nfsdk");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("shown");  // log lines of dialogs and notifications, in order
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("firewallDriver");  // empty: no firewall_block event
        const QString proxyError = "Error: Proxy error - Morvane driver is not installed";
        const QString badVersion = "Error: Proxy - A bad driver version was detected.";
        const QString switching = "Notification [warning]: Proxy is inactive - Seems that a Firewall";
        const QString blocked = "Notification [warning]: Proxy is inactive - Firewall blocked Morvane.";
        const QString blockedError = "Error: Proxy is inactive - Firewall blocked Morvane.";
        QTest::newRow("driver missing") << 0 << true << false << "auto" << QStringList{proxyError}
                                        << QStringList{"WinpkFilter is not loaded"} << "auto"
                                        << "";
        QTest::newRow("firewall on winpkf, nfsdk there")
            << 1 << true << true << "winpkf" << QStringList{switching}
            << QStringList{"Firewall blocks Proxy (winpktfilter)"} << "nfsdk"
            << "winpktfilter";
        QTest::newRow("firewall on winpkf alone")
            << 1 << true << false << "winpkf" << QStringList{blocked, blockedError} << QStringList{}
            << "winpkf"
            << "winpktfilter";
        QTest::newRow("firewall on nfsdk")
            << 1 << true << true << "nfsdk" << QStringList{blocked, blockedError}
            << QStringList{"Firewall blocks Proxy (nfsdk)"} << "nfsdk"
            << "nfsdk";
        QTest::newRow("firewall without kit")
            << 1 << false << false << "auto" << QStringList{} << QStringList{} << "auto"
            << "";
        QTest::newRow("bad version, winpkf there") << 2 << true << true << "nfsdk" << QStringList{badVersion}
                                                   << QStringList{"Bad driver version"} << "winpkf"
                                                   << "";
        QTest::newRow("bad version, no winpkf") << 2 << false << true << "nfsdk" << QStringList{badVersion}
                                                << QStringList{"Bad driver version"} << "nfsdk"
                                                << "";
        QTest::newRow("unknown code is logged")
            << 7 << true << true << "auto" << QStringList{} << QStringList{} << "auto"
            << "";
    }
    void proxyErrors() {
        QFETCH(int, code);
        QFETCH(bool, winpkf);
        QFETCH(bool, nfsdk);
        QFETCH(QString, stored);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, errors);
        QFETCH(QString, storedAfter);
        QFETCH(QString, firewallDriver);
        makeApp({winpkf, nfsdk}, stored);
        lines_.clear();
        app_->onProxyError(static_cast<ProxyErrorCode>(code));
        QStringList seen;
        for (const auto& line : lines_) {
            const QString text = QString::fromStdString(line);
            if (text.startsWith("Error: ") || text.startsWith("Notification "))
                seen << text;
        }
        QCOMPARE(seen.size(), shown.size());
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(seen[i].startsWith(shown[i]), qPrintable(seen[i]));
        QCOMPARE(QStringList(reports_->errors.begin(), reports_->errors.end()), errors);
        QCOMPARE((*settings_)->packet_redirection.method2.read().toString(), storedAfter);
        const bool tracked = !reports_->events.empty();
        QCOMPARE(tracked, !firewallDriver.isEmpty());
        if (tracked) {
            QCOMPARE(reports_->events[0].first, "firewall_block");
            QCOMPARE(reports_->events[0].second.value("driver").toString(), firewallDriver);
        }
        if (code == 7)
            QCOMPARE(countLines(lines_, "Unknown proxy error code: 7"), 1);
    }

    void firewallAfterBadVersionFallBackStaysOnWinpkf() {
        makeApp({true, true}, "nfsdk");
        app_->onProxyError(ProxyErrorCode::BadDriverVersion);
        QCOMPARE((*settings_)->packet_redirection.method2.read().toString(), "winpkf");
        reports_->errors.clear();
        app_->onProxyError(ProxyErrorCode::FirewallDetected);
        QCOMPARE((*settings_)->packet_redirection.method2.read().toString(), "winpkf");
        QCOMPARE(reports_->errors.size(), std::size_t{0});
    }

    void multiInternet() {
        makeApp({true, false}, "winpkf");
        QSignalSpy changed(app_.get(), &MorvaneApp::enableMultiInternetChanged);
        QVERIFY(!app_->setMultiInternetEnabled(true));
        QCOMPARE(countLines(lines_, "Cannot enable multi-internet without WFP"), 1);
        QVERIFY(!(*settings_)->replication.is_enabled.read().toBool());

        app_.reset();
        settings_.reset();
        makeApp({false, true});
        QSignalSpy changedOn(app_.get(), &MorvaneApp::enableMultiInternetChanged);
        QVERIFY(app_->setMultiInternetEnabled(true));
        QVERIFY(!app_->setMultiInternetEnabled(true));
        QCOMPARE(changedOn.count(), 1);
        QVERIFY((*settings_)->replication.is_enabled.read().toBool());
        QCOMPARE(changed.count(), 0);
    }

    void conflictingDrivers_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("modules");
        QTest::addColumn<bool>("winDivert");
        QTest::addColumn<bool>("drWeb");
        QTest::newRow("nothing") << "" << false << "ext4 1 0\n" << false << false;
        QTest::newRow("WinDivert service") << "WinDivert" << false << "" << true << false;
        QTest::newRow("WinDivert device") << "" << true << "" << true << false;
        QTest::newRow("Dr.Web service") << "DrWebLwf" << false << "" << false << true;
        QTest::newRow("Dr.Web driver loaded") << "" << false << "a 1 0\ndrweblwf.sys 2 0\n" << false << true;
        QTest::newRow("driver name is case-sensitive") << "" << false << "DrWebLwf.sys 2 0\n"
                                                       << false << false;
    }
    void conflictingDrivers() {
        QFETCH(QString, service);
        QFETCH(bool, device);
        QFETCH(QString, modules);
        QFETCH(bool, winDivert);
        QFETCH(bool, drWeb);
        QTemporaryDir proc;
        QFile file(proc.filePath("modules"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(modules.toUtf8());
        file.close();
        HostRoots roots;
        roots.proc = proc.path();
        setConflictingDriverRootsForTesting(roots);
        nfapi::driver_service::reset();
        if (!service.isEmpty())
            nfapi::driver_service::install(service.toStdString(), nfapi::driver_service::StateRunning);
        if (device)
            ndisapi::Driver::install("WinDivert");
        detectConflictingDrivers(false);
        QCOMPARE(isWinDivertRunning(), winDivert);
        QCOMPARE(isDrWebFirewallRunning(), drWeb);
        // Later calls keep the first answers unless forced.
        ndisapi::Driver::uninstall("WinDivert");
        nfapi::driver_service::reset();
        detectConflictingDrivers(false);
        QCOMPARE(isWinDivertRunning(), winDivert);
        detectConflictingDrivers(true);
        QCOMPARE(isWinDivertRunning(), false);
        setConflictingDriverRootsForTesting({});
    }
};

QTEST_APPLESS_MAIN(ProxyControlTest)
#include "proxy_control_test.moc"

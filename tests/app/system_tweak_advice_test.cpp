/*
 * Exercises MorvaneApp's check of the Delivery Optimization setting and the tweak states it
 * reports, with registry values written by the test and commands answered by a recording runner.
 * init builds and starts a fresh app before each test, and cleanup undoes the process-wide
 * overrides, so one test's values do not reach the next. Dialogs are counted through a signal of
 * ErrorInterface.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "core/settings/disk_storage.h"
#include "performance/system_tweaks.h"
#include "platform/win/command_runner.h"
#include "platform/win/registry_key.h"
#include "platform/win/standin_state.h"
#include "tests/app/app_test_support.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

namespace {
const wchar_t* const ConfigKey =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Config";
}

class SystemTweakAdviceTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<MorvaneApp> app_;
    std::shared_ptr<RecordingCommandRunner> runner_;
    std::vector<std::string> lines_;

    static void setDeliveryMode(std::uint32_t mode) {
        RegistryKey key;
        QVERIFY(key.create(0, ConfigKey));
        QVERIFY(key.setDword(L"DODownloadMode", mode));
    }
    // 99 stands for a key or value that could not be read, so a missing value cannot pass for 0,
    // the mode expected after switching off.
    static std::uint32_t deliveryMode() {
        RegistryKey key;
        std::uint32_t value = 99;
        return key.open(0, ConfigKey, false, 0) && key.queryDword(L"DODownloadMode", value) ? value : 99;
    }

private slots:
    void init() {
        startTestCase(lines_);
        StandInState::instance().setPath(dataDir_.path() + "/standin.json");
        StandInState::instance().clear();
        runner_ = std::make_shared<RecordingCommandRunner>();
        // Installed before the app exists, so commands run during its start are recorded too;
        // withoutDiagnosticsLinkStartProbesNothing depends on that.
        setCommandRunner(runner_);
        settings_ = std::make_unique<testing_support::TempSettings>();
        app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, CommandLineInterface());
        initAndWaitForStart(*app_, settings_->storage());
    }
    void cleanup() {
        dismissAllDialogs(*ErrorInterface::instance());
        // The app goes before the settings whose storage it was started with.
        app_.reset();
        settings_.reset();
        setCommandRunner(nullptr);
        setOperatingSystemVersionForTesting(std::nullopt);
        StandInState::instance().clear();
        StandInState::instance().setPath(QString());
        resetCommandLineForTesting();
        Log::resetForTesting();
    }

    void withoutDiagnosticsLinkStartProbesNothing() { QVERIFY(runner_->callsTo("fsutil").empty()); }

    void configCarriesTheFourStates() {
        QVERIFY((*settings_)->routes.high_udp_ports.write(false));
        // DisableLastAccess = 1 comes out inverted, as ntfs_last_access false, while mode 3 gives
        // true for delivery optimization. QJsonObject keeps its keys sorted, so the compact text
        // can be compared as a whole.
        runner_->queue("fsutil", CommandResult::exited(0, "DisableLastAccess = 1\r\n"));
        setDeliveryMode(3);
        const QJsonObject config = app_->systemTweaksConfig();
        QCOMPARE(QJsonDocument(config).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"high_udp_ports":false,"ntfs_last_access":false,"win_perf_counters":true,)"
                            R"("win_update_delivery_optimiz":true})"));
    }

    void deliveryOptimizationIsSwitchedOffOnce() {
        setOperatingSystemVersionForTesting(QOperatingSystemVersion::Windows10);
        setDeliveryMode(3);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        app_->adviseDeliveryOptimization();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Windows Update Settings");
        QVERIFY(dialogs.at(0).at(1).toString().startsWith("Delivery Optimization for Windows Updates"));
        QCOMPARE(deliveryMode(), 0u);
        // Closes the first dialog, so that one still open cannot be why the count stays at 1.
        ErrorInterface::instance()->dismissed();
        app_->adviseDeliveryOptimization();  // a later sign-in finds it off
        QCOMPARE(dialogs.count(), 1);
    }

    void olderSystemsAreLeftAlone() {
        setOperatingSystemVersionForTesting(QOperatingSystemVersion::Windows8_1);
        setDeliveryMode(3);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        // Drops the lines logged during start, so the check at the end covers this call alone.
        lines_.clear();
        app_->adviseDeliveryOptimization();
        QCOMPARE(dialogs.count(), 0);
        QCOMPARE(deliveryMode(), 3u);
        QVERIFY(lines_.empty());  // not even probed
    }
};

// This macro makes no application object, which leaves init free to build a MorvaneApp for each
// test.
QTEST_APPLESS_MAIN(SystemTweakAdviceTest)
#include "system_tweak_advice_test.moc"

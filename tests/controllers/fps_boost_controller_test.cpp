#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controllers/fps_boost_controller.h"
#include "core/settings/disk_storage.h"
#include "performance/core_parking.h"
#include "performance/energy_efficient_ethernet.h"
#include "performance/fast_keys.h"
#include "performance/power_plan.h"
#include "performance/system_tweaks.h"
#include "performance/tweak_journal.h"
#include "platform/win/network_adapters.h"
#include "platform/win/privileges.h"
#include "platform/win/process_handle.h"
#include "platform/win/registry_api.h"
#include "platform/win/standin_registry.h"
#include "platform/win/standin_seed.h"
#include "platform/win/standin_state.h"
#include "platform/win/standin_wmi.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/support/sleeping_child.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

// The performance boost's seams over the stand-in system state.
class FpsBoostControllerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing_support::ScopedDataDir> dataDir_;
    // Collects what the controller shows or asks, and lends it settings, filter keys and the
    // connection callbacks. It outlives the locals of a test, which is why tests that lend it
    // their settings set the pointer back to null at the end.
    std::unique_ptr<controllers_testing::TestControllersHost> host_;

    // A journal in the test's data folder.
    std::shared_ptr<TweakJournal> journal() const {
        // Each call builds a new journal object on the same path, so two controllers in one test
        // share the journal's file and not the object.
        return std::make_shared<TweakJournal>(dataDir_->path() + "/tweak-journal.json");
    }

    QJsonArray restarts() const {
        return StandInState::instance()
            .value(QStringLiteral("restart"), QStringLiteral("initiateSystemShutdown"))
            .toArray();
    }

private slots:
    // Runs before each test and before each data row. The path has to be set before the clear and
    // the seed, or these would work on a file other than this test's own.
    void init() {
        dataDir_ = std::make_unique<testing_support::ScopedDataDir>();
        StandInState::instance().setPath(dataDir_->path() + "/standin.json");
        StandInState::instance().clear();
        standin_seed::seedWindowsDefaults();
        power_config::forgetSchemesForTesting();
        host_ = std::make_unique<controllers_testing::TestControllersHost>();
        // One wired adapter with Energy-Efficient Ethernet on, as its driver keeps it.
        const QString adapter = dataDir_->path() + "/sys/class/net/enA";
        // Creating the nested folder also creates the adapter's own folder, which the two file
        // writes below need in order to open their files.
        QDir().mkpath(adapter + "/device");
        // The index 7 ties this folder to the registry key seeded below, which is also looked up
        // by 7.
        writeFile(adapter + "/ifindex", "7\n");
        writeFile(adapter + "/address", "aa:00:00:00:00:07\n");
        registry_standin::seedValue(0, networkAdapterClassKeyPath(7), "*EEE", registry_type::string,
                                    registry_standin::stringData("1"));
        // From here on adapters are looked up in the fake tree. cleanup() puts the default roots
        // back, because this setting is global and would otherwise point into a deleted folder.
        HostRoots roots;
        roots.sys = dataDir_->path() + "/sys";
        setNetworkAdapterRoots(roots);
    }
    void cleanup() {
        waitForNetworkAdapterRestarts();
        setNetworkAdapterRoots(HostRoots());
        host_.reset();
        StandInState::instance().clear();
        StandInState::instance().setPath(QString());
        dataDir_.reset();
    }

    // Qt Test runs only slots that return void and take no arguments, so the helpers in this
    // section are not taken for tests. A failed QVERIFY in here records the failure but returns
    // only from the helper, not from its caller.
    static void writeFile(const QString& path, const QByteArray& text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QString eee() {
        // The registry keeps the text as UTF-16 and no length is passed, so reading stops at the
        // terminating null, which the stored data must contain. A missing value gives an empty
        // string, distinct from both "0" and "1".
        const auto stored = registry_standin::storedValue(0, networkAdapterClassKeyPath(7), "*EEE");
        return stored ? QString::fromUtf16(reinterpret_cast<const char16_t*>(stored->data.constData()))
                      : QString();
    }
    static int adapterRestarts() {
        // Restarts run in the background; counting before they end could catch one half done.
        waitForNetworkAdapterRestarts();
        // One restart of the single adapter leaves two recorded calls, so 2 calls count as 1
        // restart and 4 as 2. The count adds up over the whole test.
        return StandInState::instance().value("networkAdapters", "calls").toArray().size() / 2;
    }

    // The stand-in section a tweak changes, byte for byte.
    static QByteArray section(const char* name) {
        // Qt's JSON objects keep their keys sorted, so equal contents give equal bytes whatever
        // the order in which the values were written.
        return QJsonDocument(StandInState::instance().section(QLatin1String(name))).toJson();
    }

    void readsAreLazyAndAWriteDuringAReadWins() {
        // Makes the true answer differ from the false that the first read returns, so that the
        // arrival of the answer shows as a signal.
        QVERIFY(setCoreParkingEnabled(false));
        FpsBoostController controller(nullptr, journal());
        QSignalSpy changed(&controller, &FpsBoostController::disableCoreParkingChanged);
        // The first read does not block: it returns false at once and starts the query, as
        // isReading confirms.
        QCOMPARE(controller.disableCoreParking(), false);
        QVERIFY(controller.isReading("disableCoreParking"));
        controller.disableCoreParking();  // one query in flight only
        // qWaitFor runs the event loop while it waits, which lets the background answer reach the
        // controller on this thread.
        QVERIFY(QTest::qWaitFor([&] { return changed.count() == 1; }, 5000));
        QCOMPARE(changed.takeFirst().at(0).toBool(), true);
        QCOMPARE(controller.disableCoreParking(), true);
        QVERIFY(QTest::qWaitFor([&] { return !controller.isReading("disableCoreParking"); }, 5000));
        // takeFirst() emptied the spy, so zero here means that neither the second read during the
        // query nor the one after it led to another signal.
        QCOMPARE(changed.count(), 0);

        // Game Bar is on; a write of "applied" while the query runs is not undone by its answer.
        QSignalSpy gameBar(&controller, &FpsBoostController::disableGameBarChanged);
        // This read is made only to start the query; the write on the next line then overtakes it.
        controller.disableGameBar();
        controller.setDisableGameBar(true);
        QVERIFY(QTest::qWaitFor([&] { return !controller.isReading("disableGameBar"); }, 5000));
        QCOMPARE(controller.disableGameBar(), true);
        // The single signal belongs to the write. If the late answer, "not disabled", were
        // applied, the value would be false and a second signal would be counted.
        QCOMPARE(gameBar.count(), 1);
    }

    void switchingOnAndResettingLeavesTheSystemAsItWas_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("section");
        QTest::newRow("core parking") << "disableCoreParking"
                                      << "registry";
        QTest::newRow("energy efficient ethernet") << "disableEnergyEffEthernet"
                                                   << "registry";
        QTest::newRow("game bar") << "disableGameBar"
                                  << "registry";
        QTest::newRow("performance counters") << "disableWinPerfCounters"
                                              << "registry";
        QTest::newRow("ntfs") << "disableNtfsLastAccess"
                              << "fsutil";
        QTest::newRow("superfetch") << "disableSuperFetch"
                                    << "services";
        QTest::newRow("windows search") << "disableWindowsSearch"
                                        << "services";
        QTest::newRow("power plan") << "enableUltimatePerfPlan"
                                    << "powerSchemes";
    }
    // Goes through the meta-object, as QML bindings do, so that one body covers the write, notify
    // and reset functions of all rows. The state is photographed, changed, reset and compared with
    // the photograph.
    void switchingOnAndResettingLeavesTheSystemAsItWas() {
        QFETCH(QString, property);
        QFETCH(QString, section);
        // The fetched variable hides the method of the same name, hence the explicit this.
        const QByteArray before = this->section(section.toLatin1().constData());
        FpsBoostController controller(nullptr, journal());
        const QByteArray name = property.toLatin1();
        const QMetaProperty meta =
            controller.metaObject()->property(controller.metaObject()->indexOfProperty(name));
        QSignalSpy changed(&controller, meta.notifySignal());
        // Returns false for a name that is not a declared property, so a misspelled row stops
        // here.
        QVERIFY(controller.setProperty(name, true));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst().at(0).toBool(), true);
        QVERIFY(this->section(section.toLatin1().constData()) != before);
        // False if the property declares no reset function.
        QVERIFY(meta.reset(&controller));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst().at(0).toBool(), false);
        // Byte equality is stricter than reading the switch back as off: a value that switching on
        // created must be gone again, not merely set to its default.
        QCOMPARE(this->section(section.toLatin1().constData()), before);
        // Off already: a reset changes nothing.
        QVERIFY(meta.reset(&controller));
        QCOMPARE(changed.count(), 0);
        QVERIFY(host_->calls.filter(QStringLiteral("showError")).isEmpty());
    }

    void aRefusedSwitchIsShownAndEmitsNothing_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("message");
        QTest::newRow("core parking") << "disableCoreParking"
                                      << "registry.set" << 1 << "Failed to switch state of Core Parking";
        QTest::newRow("energy efficient ethernet")
            << "disableEnergyEffEthernet"
            << "registry.set" << 1 << "Failed to switch Energy Efficient Ethernet state";
        QTest::newRow("game bar") << "disableGameBar"
                                  << "registry.create" << 1 << "Failed to switch state of Game Bar";
        QTest::newRow("counters") << "disableWinPerfCounters"
                                  << "registry.create" << 1
                                  << "Failed to switch state of Windows Performance Counters";
        // The tool fails to tell its value and then to set it.
        QTest::newRow("ntfs") << "disableNtfsLastAccess"
                              << "tools.fsutil" << 2 << "Failed to switch state of NTFS Last Access Update";
    }
    void aRefusedSwitchIsShownAndEmitsNothing() {
        QFETCH(QString, property);
        QFETCH(QString, failure);
        QFETCH(int, times);
        QFETCH(QString, message);
        FpsBoostController controller(nullptr, journal());
        const QByteArray name = property.toLatin1();
        const QMetaProperty meta =
            controller.metaObject()->property(controller.metaObject()->indexOfProperty(name));
        QSignalSpy changed(&controller, meta.notifySignal());
        // The two sections together cover the rows: four of them change the registry and one goes
        // through fsutil.
        const QByteArray before = section("registry") + section("fsutil");
        StandInState::instance().injectFailure(failure, 5, times);
        // True only says that the property exists and took the value's type. The refusal shows in
        // the missing signal and in the error.
        QVERIFY(controller.setProperty(name, true));
        QCOMPARE(changed.count(), 0);
        // Comparing the whole list also proves that the error is shown once. For the game bar row
        // it is "showError(Cannot switch state, Failed to switch state of Game Bar)".
        QCOMPARE(host_->calls.filter(QStringLiteral("showError")),
                 QStringList{QStringLiteral("showError(Cannot switch state, %1)").arg(message)});
        // A refused switch must not leave a half-made change behind.
        QCOMPARE(section("registry") + section("fsutil"), before);
    }

    // Service switches report a failure differently from the refused switches above: with three
    // failing sc calls there is one signal carrying false and no error message. The signal lets a
    // view that already shows "on" return to "off".
    void aStoppedServiceStaysOffWhenItCannotBeStopped() {
        StandInState::instance().injectFailure(QStringLiteral("tools.sc"), 5, 3);
        FpsBoostController controller(nullptr, journal());
        QSignalSpy changed(&controller, &FpsBoostController::disableSuperFetchChanged);
        controller.setDisableSuperFetch(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst().at(0).toBool(), false);
        QVERIFY(host_->calls.filter(QStringLiteral("showError")).isEmpty());
    }

    void settingsOfOurOwn() {
        testing_support::TempSettings settings;
        // The host only borrows this pointer to a local object.
        host_->settings = &settings.storage();
        FpsBoostController controller(nullptr, journal());
        QCOMPARE(controller.newFeatureAvailable(), true);
        controller.setNewFeatureAvailable(false);
        // Dismissing the new feature stores a number, not a flag; with 3 stored the property reads
        // false.
        QCOMPARE(settings->fps_boost.new_feature_id.read().toInt(), 3);
        QCOMPARE(controller.newFeatureAvailable(), false);
        controller.setMaxGamesPriority(true);
        QCOMPARE(controller.maxGamesPriority(), true);
        controller.resetMaxGamesPriority();
        QCOMPARE(controller.maxGamesPriority(), false);

        QSignalSpy lag(&controller, &FpsBoostController::enableInputLagReducerChanged);
        controller.setEnableInputLagReducer(true);
        // The repeated write changes nothing, so the count below stays at one.
        controller.setEnableInputLagReducer(true);
        QCOMPARE(lag.count(), 1);
        QCOMPARE(settings->fps_boost.input_lag_reducer.read().toBool(), true);
        controller.resetEnableInputLagReducer();
        QCOMPARE(controller.enableInputLagReducer(), false);

        QSignalSpy quick(&controller, &FpsBoostController::quickKeysChanged);
        controller.setQuickKeys(true);  // no filter keys yet: nothing happens
        QCOMPARE(quick.count(), 0);
        host_->quickKeys = std::make_shared<FastKeys>();
        controller.setQuickKeys(true);
        QCOMPARE(quick.takeFirst().at(0).toBool(), true);
        QCOMPARE(settings->general.quick_keys.read().toBool(), true);
        // The refused write still emits, but with the value that remains in force: asked for
        // false, it signals true, and the property reads true. A view bound to it is thereby
        // corrected.
        StandInState::instance().injectFailure(QStringLiteral("filterKeys.set"), 5);
        controller.setQuickKeys(false);
        QCOMPARE(quick.takeFirst().at(0).toBool(), true);
        QCOMPARE(controller.quickKeys(), true);
        // The injected failure has been used up by the write above, so this reset succeeds and
        // signals false.
        controller.resetQuickKeys();
        QCOMPARE(quick.takeFirst().at(0).toBool(), false);
        host_->quickKeys.reset();
        host_->settings = nullptr;
    }

    // The adapters restart when the switch is made and when it is undone.
    void energyEfficientEthernetRestartsTheAdapters() {
        FpsBoostController controller(nullptr, journal());
        // The property and the registry value run in opposite directions: disabling set to true
        // stores "0", and the reset brings back the seeded "1".
        controller.setDisableEnergyEffEthernet(true);
        QCOMPARE(eee(), QStringLiteral("0"));
        QCOMPARE(adapterRestarts(), 1);
        controller.resetDisableEnergyEffEthernet();
        QCOMPARE(eee(), QStringLiteral("1"));
        QCOMPARE(adapterRestarts(), 2);
    }

    // Two controllers over the same settings stand for two runs of the program. The first must ask
    // exactly once and the second not at all.
    void energyEfficientEthernetIsAskedAboutOncePerInstallation() {
        testing_support::TempSettings settings;
        host_->settings = &settings.storage();
        // Marks the feature as offered by the adapter that init() created; the name matches its
        // folder. Without this object the check finds it unsupported and asks nothing.
        wmi_standin::addObject("ROOT\\StandardCimv2", "MSFT_NetAdapterAdvancedPropertySettingData",
                               QJsonObject{{"Name", "enA"}, {"RegistryKeyword", "*EEE"}});
        {
            FpsBoostController controller(nullptr, journal());
            QSignalSpy switched(&controller, &FpsBoostController::disableEnergyEffEthernetChanged);
            QSignalSpy supported(&controller, &FpsBoostController::energyEffEthernetSupportedChanged);
            controller.checkEnergyEfficientEthernet();
            // The second check comes while the first may still be running and must not lead to a
            // second question.
            controller.checkEnergyEfficientEthernet();
            QVERIFY(QTest::qWaitFor([&] { return !host_->questions.empty(); }, 5000));
            // Gives a surplus question time to appear before the count is taken.
            QTest::qWait(50);
            QCOMPARE(host_->questions.size(), size_t(1));
            QCOMPARE(host_->questions[0].title, QStringLiteral("Energy Efficient Ethernet"));
            QCOMPARE(host_->questions[0].informative,
                     QStringLiteral("Disable EEE and restart network adapters now?"));
            QCOMPARE(supported.count(), 0);  // supported, as it read before the check
            // The setting is already stored while the question is open, so leaving it unanswered
            // counts as asked too.
            QCOMPARE(settings->fps_boost.user_asked_to_disabled_eee.read().toBool(), true);
            // Plays the user's consent; the switch follows within this call, as the signal is
            // there right after it.
            host_->questions[0].accepted();
            QCOMPARE(switched.count(), 1);
            QCOMPARE(switched.takeFirst().at(0).toBool(), true);
            QCOMPARE(eee(), QStringLiteral("0"));
            // Turns the feature on again for the second run. Otherwise that run could stay silent
            // because there is nothing to switch off, and would prove nothing about the setting.
            controller.resetDisableEnergyEffEthernet();
        }
        // A later run: the setting says it was asked.
        host_->questions.clear();
        {
            FpsBoostController controller(nullptr, journal());
            controller.checkEnergyEfficientEthernet();
            // There is no event to wait for when nothing should happen, so the test allows a fixed
            // time.
            QTest::qWait(200);
            QVERIFY(host_->questions.empty());
        }
        host_->settings = nullptr;
    }

    void energyEfficientEthernetOffOrUnsupportedAsksNothing_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("offered");
        QTest::newRow("off everywhere") << "0" << true;
        // No adapter offers it: a missing value reads as on, and still nothing is asked.
        QTest::newRow("not offered") << "1" << false;
    }
    // Covers the two ways in which the check ends without a question: the feature is offered but
    // already off, or no adapter offers it.
    void energyEfficientEthernetOffOrUnsupportedAsksNothing() {
        QFETCH(QString, value);
        QFETCH(bool, offered);
        testing_support::TempSettings settings;
        host_->settings = &settings.storage();
        // Replaces the "1" from init() with the row's value.
        registry_standin::seedValue(0, networkAdapterClassKeyPath(7), "*EEE", registry_type::string,
                                    registry_standin::stringData(value));
        if (offered) {
            wmi_standin::addObject("ROOT\\StandardCimv2", "MSFT_NetAdapterAdvancedPropertySettingData",
                                   QJsonObject{{"Name", "enA"}, {"RegistryKeyword", "*EEE"}});
        }
        FpsBoostController controller(nullptr, journal());
        QSignalSpy supported(&controller, &FpsBoostController::energyEffEthernetSupportedChanged);
        controller.checkEnergyEfficientEthernet();
        QTest::qWait(200);
        // The property starts as supported, so only the row without an offering adapter changes it
        // and signals.
        QCOMPARE(supported.count(), offered ? 0 : 1);
        QCOMPARE(controller.energyEffEthernetSupported(), offered);
        QVERIFY(host_->questions.empty());
        // The one question is not used up by a check that did not ask, so it can still come later.
        QCOMPARE(settings->fps_boost.user_asked_to_disabled_eee.read().toBool(), false);
        host_->settings = nullptr;
    }

    // The relayed processes reach the tweaker: a game is raised while it has connections.
    void aGamesRelayedConnectionsRaiseIt() {
        // Lowering a nice value takes a privilege that an ordinary user lacks, so the test is
        // skipped there rather than failed.
        if (!setPrivilege(L"SeIncreaseBasePriorityPrivilege", true)) {
            QSKIP("raising a priority needs CAP_SYS_NICE");
        }
        testing_support::TempSettings settings;
        host_->settings = &settings.storage();
        QVERIFY(settings->fps_boost.prioritize_games.write(true));
        testing_support::SleepingChild game(QStringLiteral("game.exe"));
        // Starts from 3 rather than the usual 0, so that the last comparison tells "restored to
        // what it was" from "set to the default".
        QCOMPARE(::setpriority(PRIO_PROCESS, game.id(), 3), 0);
        {
            FpsBoostController controller(nullptr, journal());
            // Building the controller is what installs both callbacks in the host.
            QVERIFY(host_->firstConnection && host_->lastConnection);
            // The flag tells whether the process is a game; with false the nice value has to stay
            // at 3.
            host_->firstConnection(game.id(), false);  // a tool
            QCOMPARE(::getpriority(PRIO_PROCESS, game.id()), 3);
            host_->firstConnection(game.id(), true);
            QCOMPARE(::getpriority(PRIO_PROCESS, game.id()), *niceOfPriorityClass(priority_class::high));
            host_->lastConnection(game.id());
            QCOMPARE(::getpriority(PRIO_PROCESS, game.id()), 3);
        }
        host_->settings = nullptr;
    }

    // A restart needs the shutdown privilege (CAP_SYS_BOOT here): with it the request is recorded,
    // never made; a normal user is told that it cannot be done.
    void restartIsRecordedNeverPerformed() {
        FpsBoostController controller(nullptr, journal());
        // Called before the privilege is probed, so the controller has to cope by itself in both
        // cases.
        controller.restartComputer();
        // Used as a probe: its result tells which of the two outcomes is right for the user
        // running the test.
        if (!setPrivilege(L"SeShutdownPrivilege", true)) {
            QVERIFY(restarts().isEmpty());
            QCOMPARE(host_->calls.filter(QStringLiteral("showError")),
                     QStringList{QStringLiteral("showError(Failed, Could not restart computer)")});
            return;
        }
        QCOMPARE(restarts().size(), 1);
        QVERIFY(host_->calls.filter(QStringLiteral("showError")).isEmpty());
    }

    // The injected refusal leads to the same error with and without the privilege, so no branch is
    // needed here.
    void refusedRestartIsShown() {
        FpsBoostController controller(nullptr, journal());
        StandInState::instance().injectFailure(QStringLiteral("restart.initiateSystemShutdown"), 1314);
        controller.restartComputer();
        QVERIFY(restarts().isEmpty());
        QCOMPARE(host_->calls.filter(QStringLiteral("showError")),
                 QStringList{QStringLiteral("showError(Failed, Could not restart computer)")});
    }
};

// The include of the .moc file after this line is needed because the Q_OBJECT class is declared in
// a .cpp file.
QTEST_MAIN(FpsBoostControllerTest)
#include "fps_boost_controller_test.moc"

/*
 * Exercises GeneralSettingsController through its setters, resets, Qt properties and signals, then
 * compares what it stored, emitted and asked of its surroundings. Each test gets a new temporary
 * settings store, and fake hosts that both supply state (driver kits, client, pending restart) and
 * record calls, errors and dialogs. A test normally prepares these fakes, creates the controller,
 * attaches signal spies and only then acts. Results fall into two groups: those visible as soon as
 * a setter returns, and those posted to the event loop, which need a QTRY macro or a wait.
 * Autostart entries are real files, kept inside a temporary configuration folder.
 */
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

#include "controllers/general_settings_controller.h"
#include "core/settings/disk_storage.h"
#include "platform/libmorvane/types.h"
#include "platform/win/command_runner.h"
#include "relay/client_base.h"
#include "tests/controllers/application_controllers_test_host.h"
#include "tests/controllers/controllers_test_host.h"
#include "tests/support/temp_settings.h"

using controllers_testing::TestApplicationControllersHost;
using controllers_testing::TestControllersHost;

namespace {

// Takes the first argument of each recorded emission, in order, so one comparison checks both the
// number of signals and their values. The spied signal must have at least one argument, as at(0)
// does not check for an empty list.
QStringList texts(const QSignalSpy& spy) {
    QStringList values;
    for (const QList<QVariant>& arguments : spy) {
        values << arguments.at(0).toString();
    }
    return values;
}

}  // namespace

class GeneralSettingsControllerTest : public QObject {
    Q_OBJECT
private:
    // Declared first because the other objects may refer to its storage: host_ keeps a raw pointer
    // to it. Members are destroyed in reverse order, which matches the order in cleanup().
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<TestControllersHost> host_;
    // Both input and output of a test: the test sets fields such as available, client or
    // rebootPending, and reads back calls, errors and dialogs. The network reset test empties this
    // pointer to run with no application at all.
    std::unique_ptr<TestApplicationControllersHost> app_;
    // One folder for the whole run. init() empties it between tests, while its path stays the
    // same, so the environment variable set in initTestCase() remains valid.
    QTemporaryDir config_;

    // The controller gets only a pointer to the storage, so it must be gone before cleanup() frees
    // settings_; tests keep it in a local variable for that reason. The fixed application
    // directory lets the installer tests compare complete paths.
    std::unique_ptr<GeneralSettingsController> makeController() {
        auto controller = std::make_unique<GeneralSettingsController>(&settings_->storage());
        controller->setApplicationDirectory(QStringLiteral("/opt/morvane"));
        return controller;
    }
    // Builds the path where the controller is expected to write its entry. For an application
    // named "app" run by user id 1000 it ends in /autostart/app-1000.desktop.
    QString autostartEntry() const {
        return config_.path() + QStringLiteral("/autostart/") + QCoreApplication::applicationName() +
               QLatin1Char('-') + QString::number(::getuid()) + QStringLiteral(".desktop");
    }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        // Must be set before the first controller touches autostart. Otherwise the entries would
        // be written to, and deleted from, the configuration folder of the user who runs the
        // tests.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    void init() {
        settings_ = std::make_unique<testing_support::TempSettings>();
        host_ = std::make_unique<TestControllersHost>();
        host_->settings = &settings_->storage();
        app_ = std::make_unique<TestApplicationControllersHost>();
        // Clears autostart entries, and the blocking file of the refused-entry test, left by an
        // earlier test. The call removes the folder itself too, so it has to be created again.
        QDir(config_.path()).removeRecursively();
        QDir().mkpath(config_.path());
    }

    void cleanup() {
        // Drops a runner that a test installed, so it cannot serve the next one. The
        // failed-installer row without its own runner relies on this: it expects to find the
        // default GuardedCommandRunner.
        setCommandRunner(nullptr);
        // The hosts go before the storage, since host_ still points into it.
        app_.reset();
        host_.reset();
        settings_.reset();
    }

    // Reads by property name rather than through the getters, so the names that a page binds to
    // are checked along with the values.
    void freshStoreReadsTheDefaults() {
        const auto controller = makeController();
        // The hot key is a single integer that joins modifier bits and key code;
        // hotkeyKeepsKeyCodeAndModifiersApart shows how it is split for storage.
        const std::vector<std::pair<const char*, QVariant>> expected = {
            {"activateWhenStart", true},
            {"minimizeMorvane", true},
            {"displayNotification", false},
            {"serverUnavailableAlerts", true},
            {"enableHighDPI", false},
            {"realTimeOptimization", false},
            {"smartOptimization", true},
            {"enableHighPriorityQoS", true},
            {"allowDualRoutes", true},
            {"enableHighUdpPorts", true},
            {"accuracyInRoute", QStringLiteral("high")},
            {"upperProtocolForRoutes", QStringLiteral("auto")},
            {"lowerProtocolForRoutes", QStringLiteral("auto")},
            {"packetRedirectionMethod", QStringLiteral("auto")},
            {"hotkeyToStop", false},
            {"hotkeyToStopAllConnections", 0x6000051},
            {"newFeatureAvailable", true},
            {"ndisInstalled", false},
            {"ndisInstallInProgress", false},
            {"ndisRequiresReboot", false},
        };
        for (const auto& [name, value] : expected) {
            QVERIFY2(controller->property(name) == value, name);
        }
    }

    // Pairs each property with the setting behind it, so a switch wired to the wrong setting fails
    // here. The rule under test is that a setter emits on each write, even when the value does not
    // change.
    void switchesStoreAndEmitEveryWrite() {
        const auto controller = makeController();
        DiskStorage& storage = settings_->storage();
        const std::vector<std::pair<const char*, Setting*>> switches = {
            {"activateWhenStart", &storage.general.activate_when_start},
            {"minimizeMorvane", &storage.general.minimize_on_close},
            {"displayNotification", &storage.general.display_notifications},
            {"serverUnavailableAlerts", &storage.general.server_unavailable_alerts},
            {"realTimeOptimization", &storage.routes.realtime_optimization},
            {"smartOptimization", &storage.routes.smart_optimization2},
            {"enableHighPriorityQoS", &storage.routes.high_qos},
            {"allowDualRoutes", &storage.routes.dual_bridge},
            {"enableHighUdpPorts", &storage.routes.high_udp_ports},
            {"hotkeyToStop", &storage.tunnel_kick.is_enabled},
        };
        for (const auto& [name, setting] : switches) {
            // The notify signal is looked up in the meta-object, which lets one loop serve all the
            // switches. A property without a notify signal would give an invalid spy and a count
            // of 0.
            const QMetaProperty property =
                controller->metaObject()->property(controller->metaObject()->indexOfProperty(name));
            QSignalSpy changed(controller.get(), property.notifySignal());
            // Starts from the current value, so the first write is a real change whatever the
            // default is. For displayNotification, false becomes true; the second write then
            // repeats true and must still emit.
            const bool flipped = !controller->property(name).toBool();
            QVERIFY(controller->setProperty(name, flipped));
            QVERIFY(controller->setProperty(name, flipped));
            QVERIFY2(changed.count() == 2, name);
            QCOMPARE(changed.at(1).at(0).toBool(), flipped);
            // Reads the setting directly as well as through the property, so a value held only in
            // the controller would not pass.
            QVERIFY2(setting->read().toBool() == flipped, name);
            QVERIFY2(controller->property(name).toBool() == flipped, name);
        }
    }

    // The attribute and the rounding policy belong to the whole process, not to the controller.
    // cleanup() does not restore them, so later tests run with them set.
    void highDpiSetsTheApplicationAttributes() {
        const auto controller = makeController();
        controller->setEnableHighDPI(true);
        // The attribute is deprecated in Qt 6; the warning is silenced for this one check only.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
        QT_WARNING_POP
        QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
                 Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
        QVERIFY(settings_->storage().general.enable_high_dpi.read().toBool());
    }

    void accuracyTakesOnlyTheThreeTexts() {
        const auto controller = makeController();
        QSignalSpy changed(controller.get(), &GeneralSettingsController::accuracyInRouteChanged);
        // Matching is case-sensitive. "Medium" is dropped without a signal, and the stored number
        // stays at its default of 100, which reads as "high".
        controller->setAccuracyInRoute(QStringLiteral("Medium"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(settings_->storage().routes.optimization_accuracy.read().toInt(), 100);
        controller->setAccuracyInRoute(QStringLiteral("medium"));
        QCOMPARE(settings_->storage().routes.optimization_accuracy.read().toInt(), 50);
        QCOMPARE(controller->accuracyInRoute(), QStringLiteral("medium"));
        controller->setAccuracyInRoute(QStringLiteral("low"));
        QCOMPARE(controller->accuracyInRoute(), QStringLiteral("low"));
        QCOMPARE(texts(changed), (QStringList{"medium", "low"}));
        // Writes a number that no text stands for, bypassing the setter. The getter maps 50 to
        // "medium" but 75 to "high", and it sees the new number at once, so it works from the
        // store and not from a remembered text.
        QVERIFY(settings_->storage().routes.optimization_accuracy.write(75));
        QCOMPARE(controller->accuracyInRoute(), QStringLiteral("high"));
    }

    void pingProtocolsStoreTheTextAndSetTheLibraryCode() {
        const auto controller = makeController();
        QSignalSpy upper(controller.get(), &GeneralSettingsController::upperProtocolForRoutesChanged);
        controller->setUpperProtocolForRoutes(QStringLiteral("tcp_udp"));
        // The library keeps this code in a static variable shared by the whole process, so the
        // setter's effect is visible without a client.
        QCOMPARE(libmorvane::UpperPingProtocols::m_user_protocols.load(),
                 libmorvane::UpperPingProtocols::tcp_udp);
        QCOMPARE(controller->upperProtocolForRoutes(), QStringLiteral("tcp_udp"));
        // An unknown text is treated differently in three places: the store and the signal keep
        // "quic" as written, the library code falls back to automatic, and the getter reports
        // "auto".
        controller->setUpperProtocolForRoutes(QStringLiteral("quic"));
        QCOMPARE(libmorvane::UpperPingProtocols::m_user_protocols.load(),
                 libmorvane::UpperPingProtocols::automatic);
        QCOMPARE(settings_->storage().routes.upper_ping_protocols.read().toString(), QStringLiteral("quic"));
        QCOMPARE(controller->upperProtocolForRoutes(), QStringLiteral("auto"));
        QCOMPARE(texts(upper), (QStringList{"tcp_udp", "quic"}));
        controller->setLowerProtocolForRoutes(QStringLiteral("ipv4_and_ipv6"));
        QCOMPARE(libmorvane::LowerPingProtocols::m_user_protocols.load(),
                 libmorvane::LowerPingProtocols::ipv4_and_ipv6);
        QCOMPARE(controller->lowerProtocolForRoutes(), QStringLiteral("ipv4_and_ipv6"));
        // The reset is checked through the getter, which must leave "ipv4_and_ipv6" and return to
        // "auto".
        controller->resetLowerProtocolForRoutes();
        QCOMPARE(controller->lowerProtocolForRoutes(), QStringLiteral("auto"));
    }

    void hotkeyKeepsKeyCodeAndModifiersApart() {
        const auto controller = makeController();
        // The combined value is 0x04000051. The setter must split it into key code 0x51 and
        // modifiers 0x04000000, and the getter must join the two stored halves into the same
        // integer.
        const int ctrlQ = 0x04000000 | 0x51;
        controller->setHotkeyToStopAllConnections(ctrlQ);
        QCOMPARE(settings_->storage().tunnel_kick.key_code.read().toInt(), 0x51);
        QCOMPARE(settings_->storage().tunnel_kick.modifiers.read().toLongLong(), 0x04000000LL);
        QCOMPARE(controller->hotkeyToStopAllConnections(), ctrlQ);
        // The hot-key service is called later, on the GUI thread.
        QVERIFY(app_->calls.isEmpty());
        // Runs the event loop until the posted call arrives. The host records key code and
        // modifiers as separate arguments, in the same split as the store.
        QTRY_COMPARE(app_->calls, QStringList{"hotkey(0x51,0x4000000)"});
        // Shift and Meta together set the top modifier bits; they survive as unsigned.
        const int metaShiftF1 = static_cast<int>(0x12000000u | 0x01000030u);
        // The value is 0x13000030: modifiers 0x12000000 plus key code 0x01000030. This key code is
        // far larger than a letter's, so a split that kept only the low bytes as the key would
        // lose part of it.
        controller->setHotkeyToStopAllConnections(metaShiftF1);
        QCOMPARE(controller->hotkeyToStopAllConnections(), metaShiftF1);
    }

    // A reset is not a return to the value of a fresh store. High DPI starts as false and resets
    // to true, the hot key starts as 0x6000051 and resets to 0, and newFeatureAvailable starts as
    // true and resets to false.
    void resetsThatDifferFromTheDefaults() {
        const auto controller = makeController();
        QSignalSpy dpi(controller.get(), &GeneralSettingsController::enableHighDPIChanged);
        QSignalSpy hotkey(controller.get(), &GeneralSettingsController::hotkeyToStopAllConnectionsChanged);
        QSignalSpy feature(controller.get(), &GeneralSettingsController::newFeatureAvailableChanged);
        controller->resetEnableHighDPI();
        controller->resetHotkeyToStopAllConnections();
        controller->resetNewFeatureAvailable();
        QVERIFY(controller->enableHighDPI());
        QCOMPARE(settings_->storage().tunnel_kick.key_code.read().toInt(), 0);
        QCOMPARE(settings_->storage().tunnel_kick.modifiers.read().toInt(), 0);
        // The stored marker runs opposite to the property: 1 reads as false, and 0, written
        // further down, reads as true.
        QCOMPARE(settings_->storage().general.new_feature_id.read().toInt(), 1);
        QVERIFY(!controller->newFeatureAvailable());
        // The signal carries the property's value, not the stored marker.
        QCOMPARE(feature.count(), 1);
        QCOMPARE(feature.at(0).at(0).toBool(), false);
        // A second reset finds the reset values and writes nothing.
        controller->resetEnableHighDPI();
        controller->resetHotkeyToStopAllConnections();
        controller->resetNewFeatureAvailable();
        // Resets compare before they write, so the counts stay at 1. This differs from the switch
        // setters, which emit again for an equal value.
        QCOMPARE(dpi.count(), 1);
        QCOMPARE(hotkey.count(), 1);
        QCOMPARE(feature.count(), 1);
        controller->setNewFeatureAvailable(true);
        QCOMPARE(settings_->storage().general.new_feature_id.read().toInt(), 0);
        QCOMPARE(feature.at(1).at(0).toBool(), true);
    }

    // A change reaches the library as a handler posted to the client's io_context. The test plays
    // the part of the library's thread by calling poll(), which runs the ready handlers and
    // returns how many ran.
    void libraryCallsArePostedUnlessTheClientStops() {
        app_->client = std::make_shared<ClientBase>();
        const auto controller = makeController();
        QSignalSpy changed(controller.get(), &GeneralSettingsController::allowDualRoutesChanged);
        controller->setAllowDualRoutes(false);
        // Posted, never run inline.
        QCOMPARE(app_->client->get_io_context()->poll(), std::size_t{1});
        QCOMPARE(app_->client->get_api()->set_multibridge_routes(false), false);
        // After join() the second write leads to no handler being run, yet the setting is stored
        // and the signal emitted, which brings the count to 2.
        app_->client->join();
        controller->setAllowDualRoutes(true);
        QCOMPARE(app_->client->get_io_context()->poll(), std::size_t{0});
        QCOMPARE(changed.count(), 2);
        QVERIFY(settings_->storage().routes.dual_bridge.read().toBool());
        // Without a client the setting is still stored and emitted.
        app_->client.reset();
        controller->setEnableHighUdpPorts(false);
        QVERIFY(!controller->enableHighUdpPorts());
    }

    void smartOptimizationSetsTheLibraryFilter() {
        app_->client = std::make_shared<ClientBase>();
        const auto controller = makeController();
        // Fetched once and kept, so the checks below show that the controller changes this same
        // filter object instead of replacing it.
        const auto filter =
            app_->client->get_api()->get_background_ping_smart_optimization_filter__threadsafe();
        QVERIFY(filter);
        controller->setSmartOptimization(true);
        // Unlike the dual-route switch, no poll() is needed: the flag has changed by the time the
        // setter returns.
        QVERIFY(filter->enabled.load());
        controller->setSmartOptimization(false);
        QVERIFY(!filter->enabled.load());
    }

    void asyncWritesRunTheSettersOnTheGuiThread() {
        const auto controller = makeController();
        QList<QThread*> threads;
        // With a direct connection the lambda runs in the thread that emits, so it records where
        // the setter ran. A queued connection would deliver to this object's own thread and hide a
        // setter running elsewhere.
        const auto record = [&threads] { threads << QThread::currentThread(); };
        connect(controller.get(), &GeneralSettingsController::activateWhenStartChanged, this, record,
                Qt::DirectConnection);
        connect(controller.get(), &GeneralSettingsController::enableHighDPIChanged, this, record,
                Qt::DirectConnection);
        QQuickItem item;
        controller->asyncSetProperty(QStringLiteral("activateWhenStart"), false, &item);
        // An invalid QVariant asks for the reset instead of a write. That is why enableHighDPI is
        // expected to be true afterwards, although its default is false.
        controller->asyncSetProperty(QStringLiteral("enableHighDPI"), QVariant(), &item);
        // pendingChanges() counts writes still under way. The results below are only meaningful
        // once it is back to 0, and the event loop must run for that to happen.
        QTRY_COMPARE(controller->pendingChanges(), 0);
        QVERIFY(!controller->activateWhenStart());
        QVERIFY(controller->enableHighDPI());
        QCOMPARE(threads, (QList<QThread*>{QThread::currentThread(), QThread::currentThread()}));
    }

    // The start with the session.

    void firstRunEnablesAutostartOnce() {
        {
            // The inner scope ends the first controller's life. The store and the folder outlive
            // it, so the next controller sees what a restarted application would see.
            const auto controller = makeController();
            controller->enableAutostartByDefault();
            // This stored flag makes the default a one-time action. Without it, the second
            // controller would create the entry that the user has just removed.
            QVERIFY(settings_->storage().general.autostart_default_applied.read().toBool());
            QFile entry(autostartEntry());
            QVERIFY(entry.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(entry.readAll());
            // The quotation marks are part of the expected text: the argument must stand quoted in
            // the entry.
            QVERIFY2(text.contains(QStringLiteral("\"--minimized\"")), qPrintable(text));
            QVERIFY(text.contains(QCoreApplication::applicationFilePath()));
            QVERIFY(controller->startAutomatically());
            // The user switches it off; later starts leave it off.
            controller->setStartAutomatically(false);
        }
        const auto restarted = makeController();
        restarted->enableAutostartByDefault();
        QVERIFY(!QFile::exists(autostartEntry()));
        QVERIFY(!restarted->startAutomatically());
    }

    void upgradeKeepsTheUsersChoice() {
        // A stored email marks the store as already in use. The default then counts as applied,
        // but no entry is created for a user who never asked for one.
        QVERIFY(settings_->storage().user.email.write(QStringLiteral("player@example.com")));
        const auto controller = makeController();
        controller->enableAutostartByDefault();
        QVERIFY(settings_->storage().general.autostart_default_applied.read().toBool());
        QVERIFY(!QFile::exists(autostartEntry()));
        QVERIFY(!controller->startAutomatically());
    }

    void refusedEntryShowsTheErrorAndKeepsTheState() {
        // A file where the autostart folder should be: the entry cannot be saved.
        QFile blocker(config_.path() + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto controller = makeController();
        QVERIFY(!controller->startAutomatically());
        QSignalSpy changed(controller.get(), &GeneralSettingsController::startAutomaticallyChanged);
        controller->setStartAutomatically(true);
        // The signal comes although nothing changed, and carries the real state, false, instead of
        // the requested true. A switch on the page that already shows "on" can then go back.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QCOMPARE(app_->errors.size(), 1);
        QVERIFY2(app_->errors.at(0).startsWith(QStringLiteral("Cannot modify startup: Cannot save the task")),
                 qPrintable(app_->errors.at(0)));
        QVERIFY(!controller->startAutomatically());
        // The same through the page's asynchronous write.
        controller->asyncSetProperty(QStringLiteral("startAutomatically"), true, nullptr);
        // The asynchronous route must end the same way as the direct one: one more signal with
        // false, and one more error.
        QTRY_COMPARE(controller->pendingChanges(), 0);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QCOMPARE(app_->errors.size(), 2);
    }

    void autostartStateIsCachedAndWritesUpdateIt() {
        const auto controller = makeController();
        // This first read fills the cache, so it has to come before the file is created from
        // outside.
        QVERIFY(!controller->startAutomatically());
        // A change made outside the client is not seen until the next start.
        QDir().mkpath(config_.path() + QStringLiteral("/autostart"));
        QFile outside(autostartEntry());
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        QVERIFY(!controller->startAutomatically());
        // Removes the outside file so that the existence check further down can only be met by an
        // entry the controller wrote.
        QVERIFY(QFile::remove(autostartEntry()));
        QList<QThread*> threads;
        connect(
            controller.get(), &GeneralSettingsController::startAutomaticallyChanged, this,
            [&threads] { threads << QThread::currentThread(); }, Qt::DirectConnection);
        // Two equal writes give two signals, both on the GUI thread, and the second one finding
        // the entry already there is not an error.
        controller->asyncSetProperty(QStringLiteral("startAutomatically"), true, nullptr);
        controller->asyncSetProperty(QStringLiteral("startAutomatically"), true, nullptr);
        QTRY_COMPARE(controller->pendingChanges(), 0);
        QVERIFY(QFile::exists(autostartEntry()));
        QVERIFY(controller->startAutomatically());
        QCOMPARE(threads, (QList<QThread*>{QThread::currentThread(), QThread::currentThread()}));
        QVERIFY(app_->errors.isEmpty());
    }

    // The packet-redirection kit.

    void unavailableKitIsRefused_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("ndis") << "winpkf"
                              << "Legacy - NDIS driver is not available";
        QTest::newRow("wfp") << "nfsdk"
                             << "Beta - WFP driver is not available";
    }
    // The kit written is the one marked unavailable, and the other is in use. In the "ndis" row,
    // "winpkf" is written while NetFilterSdk is available, so the store keeps "auto" and the page
    // is told "nfsdk".
    void unavailableKitIsRefused() {
        QFETCH(QString, written);
        QFETCH(QString, message);
        const bool wfp = written == QLatin1String("nfsdk");
        app_->effectiveKits = {wfp ? DivertDriver::WinpkFilter : DivertDriver::NetFilterSdk};
        app_->available = {{DivertDriver::WinpkFilter, wfp}, {DivertDriver::NetFilterSdk, !wfp}};
        const auto controller = makeController();
        QSignalSpy changed(controller.get(), &GeneralSettingsController::packetRedirectionMethodChanged);
        controller->setPacketRedirectionMethod(written);
        QCOMPARE(app_->errors, QStringList{"Cannot change packet redirection method: " + message});
        QCOMPARE(controller->packetRedirectionMethod(), QStringLiteral("auto"));
        // The correcting signal is posted, so it must not have been sent yet when the setter
        // returns; the next line waits for it.
        QCOMPARE(changed.count(), 0);
        QTRY_COMPARE(texts(changed), QStringList{wfp ? "winpkf" : "nfsdk"});
        QVERIFY(app_->calls.isEmpty());
    }

    // The driver is present but unusable until a restart, so the controller asks a question
    // instead of reporting an error. The two answers are tried in turn.
    void ndisWaitingForRestartOffersTheRestart() {
        app_->effectiveKits = {DivertDriver::NetFilterSdk};
        app_->available = {{DivertDriver::WinpkFilter, false}, {DivertDriver::NetFilterSdk, true}};
        app_->ndisPresent = true;
        app_->rebootPending = true;
        const auto controller = makeController();
        QVERIFY(controller->ndisRequiresReboot());
        QSignalSpy changed(controller.get(), &GeneralSettingsController::packetRedirectionMethodChanged);

        controller->setPacketRedirectionMethod(QStringLiteral("winpkf"));
        QCOMPARE(
            app_->dialogs,
            QStringList{"Restart needed|Please restart the system to use the NDIS driver|Cancel|Restart"});
        QVERIFY(app_->errors.isEmpty());
        // Declining keeps the stored "auto" and tells the page the kit in use, so its selection
        // returns to "nfsdk".
        app_->dismissAnswer();
        QCOMPARE(texts(changed), QStringList{"nfsdk"});
        QCOMPARE(controller->packetRedirectionMethod(), QStringLiteral("auto"));

        controller->setPacketRedirectionMethod(QStringLiteral("winpkf"));
        // Accepting stores the choice and asks for the restart. The dismissal that follows must
        // not be taken for a refusal, which would emit "nfsdk" a second time.
        app_->restartAnswer();
        app_->dismissAnswer();  // the hub closes the dialog after its button
        QCOMPARE(controller->packetRedirectionMethod(), QStringLiteral("winpkf"));
        QCOMPARE(app_->calls, QStringList{"restartSystem"});
        // Gives a wrongly posted signal time to arrive; checking at once could miss it.
        QTest::qWait(10);
        QCOMPARE(texts(changed), QStringList{"nfsdk"});
    }

    void storedChoiceAnnouncesTheKitAndRestartsTheProxyWhenItChanged_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("auto picks the other kit")
            << "auto" << QStringList{"divertDriverChanged(nfsdk)", "restartProxy"};
        QTest::newRow("kit already in use") << "winpkf" << QStringList{"divertDriverChanged(winpkf)"};
    }
    void storedChoiceAnnouncesTheKitAndRestartsTheProxyWhenItChanged() {
        QFETCH(QString, written);
        QFETCH(QStringList, calls);
        const bool changes = written == QLatin1String("auto");
        // Only the "auto" row has two different kits here, and only that row expects restartProxy.
        // When the kit stays the same, the choice is still announced but the proxy is left alone.
        app_->effectiveKits = {DivertDriver::WinpkFilter,
                               changes ? DivertDriver::NetFilterSdk : DivertDriver::WinpkFilter};
        app_->available = {{DivertDriver::WinpkFilter, true}, {DivertDriver::NetFilterSdk, true}};
        app_->proxy = true;
        QVERIFY(settings_->storage().packet_redirection.method2.write(QStringLiteral("winpkf")));
        const auto controller = makeController();
        QSignalSpy changed(controller.get(), &GeneralSettingsController::packetRedirectionMethodChanged);
        controller->setPacketRedirectionMethod(written);
        QCOMPARE(controller->packetRedirectionMethod(), written);
        QCOMPARE(texts(changed), QStringList{written});
        QCOMPARE(app_->calls, calls);
    }

    void ignoredChoices_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("anyKit");
        QTest::newRow("capital letters") << "WINPKF" << true;
        QTest::newRow("unknown text") << "divert" << true;
        QTest::newRow("no kit at all") << "auto" << false;
    }
    void ignoredChoices() {
        QFETCH(QString, written);
        QFETCH(bool, anyKit);
        // In the "no kit at all" row the list stays empty: "auto" is a valid text, but there is no
        // kit it could stand for, so the choice is ignored like the malformed ones.
        if (anyKit) {
            app_->effectiveKits = {DivertDriver::WinpkFilter};
        }
        app_->available = {{DivertDriver::WinpkFilter, true}, {DivertDriver::NetFilterSdk, true}};
        // Starts from a value that is neither the default nor one of the texts written, so both a
        // wrong write and a fall back to "auto" would show.
        QVERIFY(settings_->storage().packet_redirection.method2.write(QStringLiteral("nfsdk")));
        const auto controller = makeController();
        QSignalSpy changed(controller.get(), &GeneralSettingsController::packetRedirectionMethodChanged);
        controller->setPacketRedirectionMethod(written);
        QTest::qWait(10);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(controller->packetRedirectionMethod(), QStringLiteral("nfsdk"));
        QVERIFY(app_->errors.isEmpty());
        QVERIFY(app_->calls.isEmpty());
    }

    // A stored "auto" goes with whatever kit the proxy started, so nothing is emitted. With
    // "winpkf" stored and NetFilterSdk started, the two disagree and the page is told "nfsdk".
    void proxyStartTellsThePageTheKitInUse() {
        const auto controller = makeController();
        QSignalSpy changed(controller.get(), &GeneralSettingsController::packetRedirectionMethodChanged);
        controller->onProxyStarted(DivertDriver::NetFilterSdk);
        QCOMPARE(changed.count(), 0);
        QVERIFY(settings_->storage().packet_redirection.method2.write(QStringLiteral("winpkf")));
        controller->onProxyStarted(DivertDriver::NetFilterSdk);
        QCOMPARE(texts(changed), QStringList{"nfsdk"});
    }

    // The NDIS driver's installation.

    void installerRunsByAbsolutePathAndReportsInOrder() {
        auto runner = std::make_shared<RecordingCommandRunner>();
        setCommandRunner(runner);
        const auto controller = makeController();
        // One list for three signals, because separate spies would show the order within each
        // signal but not between them.
        QStringList events;
        connect(controller.get(), &GeneralSettingsController::ndisInstallInProgressChanged, this,
                [&events](bool value) {
                    events << QStringLiteral("inProgress(%1)").arg(value ? "true" : "false");
                });
        connect(controller.get(), &GeneralSettingsController::ndisInstalledChanged, this,
                [&events](bool value) {
                    events << QStringLiteral("installed(%1)").arg(value ? "true" : "false");
                });
        connect(controller.get(), &GeneralSettingsController::ndisInstallFinished, this,
                [&events](bool value) {
                    events << QStringLiteral("finished(%1)").arg(value ? "true" : "false");
                });
        QVERIFY(controller->installNdisDriver());
        QVERIFY(controller->ndisInstallInProgress());
        // Refused because the first installation is still running; the single recorded call
        // checked below confirms that no second process was started.
        QVERIFY(!controller->installNdisDriver());
        // Set after the start and before the event loop runs, as if the installer had just added
        // the driver. The controller looks for it once the command has succeeded.
        app_->ndisPresent = true;
        QTRY_VERIFY(!controller->ndisInstallInProgress());
        // No further wait follows, so all four events must be out by the time the progress flag is
        // seen as false.
        QCOMPARE(events,
                 (QStringList{"inProgress(true)", "inProgress(false)", "installed(true)", "finished(true)"}));
        const auto calls = runner->callsTo(QStringLiteral("snetcfg"));
        QCOMPARE(calls.size(), std::size_t{1});
        // The program is given by its full path, built from the application directory, so it does
        // not depend on the search path.
        QCOMPARE(calls[0].program, QStringLiteral("/opt/morvane/snetcfg.exe"));
        QCOMPARE(calls[0].arguments, (QStringList{"-v", "-l", "/opt/morvane/drivers/ndmorvane_lwf.inf", "-c",
                                                  "s", "-i", "nt_ndmorvane"}));
        QVERIFY(controller->ndisInstalled());
        // A successful installation sets this by itself and also has the host record the need for
        // a restart.
        QVERIFY(controller->ndisRequiresReboot());
        QVERIFY(app_->calls.contains(QStringLiteral("markRebootRequired")));
        // Installed now: no second installation.
        QVERIFY(!controller->installNdisDriver());
    }

    // Covers two ways to fail: the program runs and returns 1, or the default runner refuses to
    // run it. Both must look the same to the page.
    void failedInstallerKeepsTheFlags_data() {
        QTest::addColumn<bool>("recording");
        QTest::newRow("exit code 1") << true;
        QTest::newRow("refused by the default runner") << false;
    }
    void failedInstallerKeepsTheFlags() {
        QFETCH(bool, recording);
        auto runner = std::make_shared<RecordingCommandRunner>();
        if (recording) {
            runner->setDefault(QStringLiteral("snetcfg"), CommandResult::exited(1, QStringLiteral("failed")));
            setCommandRunner(runner);
        }
        const auto controller = makeController();
        QSignalSpy finished(controller.get(), &GeneralSettingsController::ndisInstallFinished);
        QSignalSpy progress(controller.get(), &GeneralSettingsController::ndisInstallInProgressChanged);
        // Makes the driver appear present while the command fails. ndisInstalled() must still stay
        // false, since presence alone does not count without a successful result.
        app_->ndisPresent = true;
        // True means only that the installation was started; its outcome comes later through
        // ndisInstallFinished.
        QVERIFY(controller->installNdisDriver());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(1).at(0).toBool(), false);
        QVERIFY(!controller->ndisInstalled());
        QVERIFY(!controller->ndisRequiresReboot());
        if (!recording) {
            // The default runner records what it refused, which proves that the controller got as
            // far as issuing the command.
            auto* guarded = dynamic_cast<GuardedCommandRunner*>(commandRunner().get());
            QVERIFY(guarded);
            const auto calls = guarded->calls();
            QVERIFY(!calls.empty());
            QCOMPARE(calls.back().program, QStringLiteral("/opt/morvane/snetcfg.exe"));
        }
        // A later installation may start again.
        QVERIFY(controller->installNdisDriver());
        QTRY_VERIFY(!controller->ndisInstallInProgress());
    }

    // A reset the application cannot run (no reset service, or none at all) ends in an error,
    // after the call has returned, as a real reset reports; nothing else is signalled.
    void networkResetWithoutAServiceFails_data() {
        QTest::addColumn<bool>("withHost");
        QTest::newRow("application without reset service") << true;
        QTest::newRow("no application") << false;
    }
    void networkResetWithoutAServiceFails() {
        QFETCH(bool, withHost);
        if (!withHost) {
            // Leaves no application registered. The later reset in cleanup() then acts on an empty
            // pointer, which does nothing.
            app_.reset();
        }
        const auto controller = makeController();
        QSignalSpy errors(controller.get(), &GeneralSettingsController::networkResetError);
        QSignalSpy progress(controller.get(), &GeneralSettingsController::networkResetProgress);
        QSignalSpy success(controller.get(), &GeneralSettingsController::networkResetSuccess);
        controller->resetNetwork();
        // Nothing may be emitted inside the call, so a caller that connects or updates its state
        // just after resetNetwork() still gets the error.
        QCOMPARE(errors.count(), 0);
        QVERIFY(errors.wait(1000));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(progress.count(), 0);
        QCOMPARE(success.count(), 0);
        if (withHost) {
            QCOMPARE(app_->calls, QStringList{QStringLiteral("startNetworkReset")});
        }
    }
};

// Supplies main() with an application object and runs the private slots, with init() and cleanup()
// around each test and each data row. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(GeneralSettingsControllerTest)
#include "general_settings_controller_test.moc"

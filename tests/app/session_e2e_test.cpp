// A whole session against the local service without a window: sign-in through
// the sign-in controller, the network map up to running, then logout and close.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>

#include "app/error_interface.h"
#include "app/hosts/app_models_host.h"
#include "app/morvane_app.h"
#include "app/quit_signals.h"
#include "model/apps_registry.h"
#include "model/connection.h"
#include "models/apps_model.h"
#include "models/connections_model.h"
#include "models/recent_apps.h"
#include "platform/win/standin_state.h"
#include "proxy/proxy.h"
#include "relay/client_base.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
#include "ui_support/updater_config.h"

namespace {

QModelIndex rowOfApp(const AppsModel& model, int appId) {
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        if (model.data(index, AppsModel::Id).toInt() == appId)
            return index;
    }
    return {};
}

App* mostRecentApp(const RecentApps& recent) {
    App* first = nullptr;
    recent.forEach([&](App* app) {
        first = app;
        return false;
    });
    return first;
}

}  // namespace

class SessionE2eTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;
    // The platform stand-in's state of this test object, left in place for the later cases.
    QTemporaryDir stateDir_;

    // Options without skip-update, the update check asking the local service, which the client trusts.
    CommandLineInterface updateCheckingCommandLine(testing_support::LibraryWithLocalService& local) {
        startTestCase(lines_);
        resetCommandLineForTesting();
        const char* options[] = {"test"};
        parseCommandLine(1, options);
        installServiceCa(QString::fromStdString(testing_support::devCaFile()));
        CommandLineInterface commandLine;
        commandLine.ws = "127.0.0.1:" + std::to_string(local.service().port());
        return commandLine;
    }
    // The update check's announcements and the start, in order, as they come.
    QStringList& watchStart(MorvaneApp& app) {
        seen_.clear();
        connect(&app, &MorvaneApp::checkUpdates, this,
                [this](bool done) { seen_ << (done ? "check:true" : "check:false"); });
        connect(&app, &MorvaneApp::started, this, [this] { seen_ << "started"; });
        return seen_;
    }
    QStringList seen_;

private slots:
    void cleanup() { useFrameFilterKit(false); }

    // Without --skip-update the client first asks the local service for an update; it offers none
    // by default, so the client starts.
    void updateCheckWithoutUpdateStartsTheClient() {
        testing_support::LibraryWithLocalService local;
        testing_support::TempSettings settings;
        MorvaneApp app(args_.argc, args_.argv, updateCheckingCommandLine(local));
        const QStringList& seen = watchStart(app);
        app.init(&settings.storage());
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{"check:false", "check:true", "started"}), 20000);
        const auto requests = local.service().recorder().requests();
        QVERIFY(std::any_of(requests.begin(), requests.end(), [](const auto& request) {
            return request.target.rfind("/check_update?", 0) == 0;
        }));
        QVERIFY(local.service().recorder().unexpected().empty());
        QVERIFY(app.clientBase() && !app.quitting());
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    // An offered update is downloaded, verified and handed on; the client closes without starting.
    void offeredUpdateIsHandedOnAndTheClientCloses() {
        testing_support::LibraryWithLocalService local;
        testing_support::ScopedEnvDir cacheHome("XDG_CACHE_HOME");
        StandInState::instance().setPath(stateDir_.filePath("standin.json"));
        StandInState::instance().clear();
        UpdaterConfig updater;
        updater.closeDelay = std::chrono::milliseconds(50);
        setUpdaterConfig(updater);
        const auto port = std::to_string(local.service().port());
        // Built, not a raw literal: moc cannot read a raw string with quotes inside.
        const QJsonObject offerObject{
            {"version", "5.21.0"},
            {"download_url",
             QString::fromStdString("https://127.0.0.1:" + port + "/updates/morvane-setup-5.21.0.exe")}};
        const std::string offer = QJsonDocument(offerObject).toJson(QJsonDocument::Compact).toStdString();
        local.service().recorder().script("GET", "/check_update", {devservice::DevResponse{200, offer}});
        testing_support::TempSettings settings;
        MorvaneApp app(args_.argc, args_.argv, updateCheckingCommandLine(local));
        const QStringList& seen = watchStart(app);
        app.init(&settings.storage());
        // The event loop ends only through the client's own close; the timer only guards the test.
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(app.quitting());
        QCOMPARE(seen, QStringList{"check:false"});
        QVERIFY(!app.clientBase());
        const QJsonObject installer = StandInState::instance().value("installer", "last").toObject();
        QVERIFY(installer.value("path").toString().endsWith("/morvane-setup-5.21.0.exe"));
        QCOMPARE(installer.value("parameters").toString(), QStringLiteral("/SILENT"));
        QVERIFY(local.service().recorder().unexpected().empty());
        setUpdaterConfig({});
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    // SIGTERM takes the window's own way out while a game is relayed: no question, the proxy and its
    // kit stopped, the session released and the application quitting, as the tray's Quit does.
    void quitSignalStopsTheProxyAndReleasesTheSession() {
        startTestCase(lines_);
        useFrameFilterKit(true);
        testing_support::LibraryWithLocalService local;
        testing_support::TempSettings settings;
        MorvaneApp app(args_.argc, args_.argv, localServiceCommandLine(local));
        initAndWaitForStart(app, settings.storage());
        LoginController controller;
        signInToRunning(app, local, controller);
        if (QTest::currentTestFailed())
            return;
        App* game = enableCounterStrike(app);
        QVERIFY(game);
        QVERIFY(app.startProxy());
        auto relayed = makeConnection(game, 4243);
        app.onConnectionCreated(relayed);
        QVERIFY(app.anyConnectionAlive());
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);

        const auto quitSignals = closeOnQuitSignals(app);
        QVERIFY(quitSignals->installed());
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(app.quitting() && app.status() == AppStatus::logout, 20000);
        QCOMPARE(dialogs.count(), 0);
        QVERIFY(!app.proxy() && !app.clientBase() && !app.account());
        QCOMPARE(Proxy::live_count(), 0u);
        QVERIFY(std::any_of(lines_.begin(), lines_.end(), [](const std::string& line) {
            return line.find("[Signals] SIGTERM: quitting") != std::string::npos;
        }));
        relayed.reset();
        QVERIFY(local.service().recorder().unexpected().empty());
    }

    void signInRunLogoutAndClose_data() {
        QTest::addColumn<bool>("kitAtFirst");
        QTest::newRow("frame-filter kit present") << true;
        QTest::newRow("no kit at first") << false;
    }
    void signInRunLogoutAndClose() {
        QFETCH(bool, kitAtFirst);
        startTestCase(lines_);
        useFrameFilterKit(kitAtFirst);
        testing_support::LibraryWithLocalService local;
        testing_support::TempSettings settings;
        MorvaneApp app(args_.argc, args_.argv, localServiceCommandLine(local));
        initAndWaitForStart(app, settings.storage());
        ConnectionsModel* connections = createConnectionsModel(app);
        QCOMPARE(ConnectionsModel::instance(), connections);
        LoginController controller;

        signInToRunning(app, local, controller);
        if (QTest::currentTestFailed())
            return;

        App* game = findApp(*app.appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game);
        // The item models follow the session's applications.
        AppsModel* apps = app.appsModel();
        QVERIFY(apps);
        QCOMPARE(apps->rowCount(), static_cast<int>(app.appsRegistry()->apps().size()));
        const QModelIndex gameRow = rowOfApp(*apps, game->id());
        QVERIFY(gameRow.isValid());
        QVERIFY(!apps->data(gameRow, AppsModel::Enabled).toBool());
        QVERIFY(app.communityServersModel());
        QCOMPARE(enableCounterStrike(app), game);
        QVERIFY(game->is_enabled());
        QVERIFY(apps->data(gameRow, AppsModel::Enabled).toBool());
        QVERIFY(apps->hasEnabledApps());

        auto relayed = makeConnection(game, 4242);
        app.onConnectionCreated(relayed);
        QCOMPARE(connections->rowCount(), 1);
        QCOMPARE(connections->mainConnectionOfApp(game->id()), relayed);
        QCOMPARE(mostRecentApp(*app.recentApps()), game);
        app.onConnectionClosed(relayed);
        QVERIFY(!connections->mainConnectionOfApp(game->id()));
        relayed.reset();
        QSignalSpy proxyStarted(&app, &MorvaneApp::proxy_started);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        if (!kitAtFirst) {
            QVERIFY(!app.startProxy());
            QCOMPARE(dialogs.count(), 1);
            QCOMPARE(dialogs.at(0).at(1).toString(), "No packet redirection methods available");
            QVERIFY(!app.proxy());
            QCOMPARE(Proxy::live_count(), 0u);
            dismissAllDialogs(*ErrorInterface::instance());
            useFrameFilterKit(true);  // installed later: the next start works
        }
        QVERIFY(app.startProxy());
        QCOMPARE(proxyStarted.count(), 1);
        QCOMPARE(proxyStarted.at(0).at(0).value<DivertDriver>(), DivertDriver::WinpkFilter);
        QVERIFY(app.winpkFilterThread());

        QSignalSpy restarted(&app, &MorvaneApp::restarted);
        const auto oldClient = app.clientBase();
        app.logout(false);
        QTRY_COMPARE(restarted.count(), 1);
        QVERIFY(!app.account());
        QVERIFY(app.clientBase() != oldClient);
        QCOMPARE(app.status(), AppStatus::started);
        // Nothing of the session is left.
        QVERIFY(!app.proxy() && !app.networkMap() && !app.appsRegistry() && !app.domainNameServer());
        QCOMPARE(Proxy::live_count(), 0u);
        QCOMPARE(Connection::instance_count(), 0u);
        QVERIFY(app.liveConnections().empty());
        QCOMPARE(connections->rowCount(), 0);

        app.requestClose(false);
        QVERIFY(app.quitting());
        QCOMPARE(app.status(), AppStatus::logout);
        QVERIFY(local.service().recorder().unexpected().empty());
        Log::resetForTesting();
        resetCommandLineForTesting();
    }
};

QTEST_APPLESS_MAIN(SessionE2eTest)
#include "session_e2e_test.moc"

// A whole session against the local service without a window: sign-in through
// the sign-in controller, the network map up to running, then logout and close.
#include <QSignalSpy>
#include <QTest>

#include "app/app_models_host.h"
#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "model/connection.h"
#include "proxy/proxy.h"
#include "model/apps_registry.h"
#include "models/apps_model.h"
#include "models/connections_model.h"
#include "models/recent_apps.h"
#include "relay/client_base.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

namespace {

QModelIndex rowOfApp(const AppsModel& model, int appId) {
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        if (model.data(index, AppsModel::Id).toInt() == appId) return index;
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

private slots:
    void cleanup() { useFrameFilterKit(false); }

    // Without --skip-update the client first asks the local service for an update; it offers none
    // by default, so the client starts.
    void updateCheckWithoutUpdateStartsTheClient() {
        startTestCase(lines_);
        resetCommandLineForTesting();
        const char* options[] = {"test"};
        parseCommandLine(1, options);
        testing_support::LibraryWithLocalService local;
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        testing_support::TempSettings settings;
        CommandLineInterface commandLine;
        commandLine.ws = "127.0.0.1:" + std::to_string(local.service().port());
        MorvaneApp app(args_.argc, args_.argv, commandLine);
        QStringList seen;
        connect(&app, &MorvaneApp::checkUpdates, this, [&](bool done) { seen << (done ? "check:true" : "check:false"); });
        connect(&app, &MorvaneApp::started, this, [&] { seen << "started"; });
        app.init(&settings.storage());
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{"check:false", "check:true", "started"}), 20000);
        const auto requests = local.service().recorder().requests();
        QVERIFY(std::any_of(requests.begin(), requests.end(),
                            [](const auto& request) { return request.target.rfind("/check_update?", 0) == 0; }));
        QVERIFY(local.service().recorder().unexpected().empty());
        QVERIFY(app.clientBase() && !app.quitting());
        Log::resetForTesting();
        resetCommandLineForTesting();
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
        MorvaneApp app(args_.argc, args_.argv, CommandLineInterface());
        initAndWaitForStart(app, settings.storage());
        ConnectionsModel* connections = createConnectionsModel(app);
        QCOMPARE(ConnectionsModel::instance(), connections);
        LoginController controller;

        signInToRunning(app, local, controller);
        if (QTest::currentTestFailed()) return;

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

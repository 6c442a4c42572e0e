#include <QFile>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <optional>
#include <utility>

#include "app/error_interface.h"
#include "app/instance_channel.h"
#include "app/morvane_app.h"
#include "app/service_addresses.h"
#include "controllers/application_controllers_host.h"
#include "controllers/controllers_host.h"
#include "controllers/shell_host.h"
#include "core/command_line.h"
#include "core/settings/disk_storage.h"
#include "latency/measurement_host.h"
#include "model/model_host.h"
#include "models/models_host.h"
#include "platform/win/named_mutex.h"
#include "proxy/proxy_host.h"
#include "relay/client_base.h"
#include "relay/login_host.h"
#include "service/service_host.h"
#include "tests/app/app_test_support.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
#include "ui_support/support_host.h"

// How the main window left the screen before a second start asked for it.
enum class Away { Hidden, Minimised, MinimisedThenHidden };

class MorvaneAppTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    std::unique_ptr<MorvaneApp> app_;
    std::unique_ptr<testing_support::TempSettings> settings_;

    static void giveOptions(std::vector<const char*> options) {
        resetCommandLineForTesting();
        options.insert(options.begin(), "test");
        parseCommandLine(static_cast<int>(options.size()), options.data());
    }

    // init with a fresh settings store; the queued start follows on the event loop.
    void initWithSettings() {
        settings_ = std::make_unique<testing_support::TempSettings>();
        app_->init(&settings_->storage());
    }

    void startAndWait() {
        QSignalSpy started(app_.get(), &MorvaneApp::started);
        initWithSettings();
        QTRY_COMPARE(started.count(), 1);
    }

private slots:
    void init() { app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, CommandLineInterface()); }
    void cleanup() {
        app_.reset();
        settings_.reset();
        resetCommandLineForTesting();
        Log::resetForTesting();
    }

    void appInstanceFollowsTheObjectsLife() {
        QCOMPARE(appInstance.load(), app_.get());
        app_.reset();
        QCOMPARE(appInstance.load(), nullptr);
    }

    // The seams the controllers and the interface support reach the object through are in place
    // while it lives, answer from the object, and are gone with it.
    void hostsFollowTheObjectsLife() {
        initWithSettings();
        auto* controllers = controllersHost();
        auto* applicationControllers = applicationControllersHost();
        auto* shell = shellHost();
        auto* support = uiSupportHost();
        QVERIFY(controllers && applicationControllers && shell && support);
        QCOMPARE(controllers->storage(), &settings_->storage());
        QCOMPARE(support->storage(), &settings_->storage());
        QVERIFY(!controllers->isNetworkMapStarted() && !controllers->isProxyRunning());
        QVERIFY(!applicationControllers->hasProxy() && !shell->proxyHeld() &&
                !applicationControllers->hasIconCache());
        QVERIFY(!support->iconCache() && !support->closing() && !shell->isQuitting());
        // The game page's connection list starts with its "All" row.
        QVERIFY(controllers->hasInterfaceChoices());
        QCOMPARE(controllers->interfaceChoice(0)->kind, InterfaceChoice::Kind::All);
        QVERIFY(!controllers->interfaceChoice(-1) && !controllers->interfaceChoice(1000));

        QVERIFY(!controllers->accountPlace() && !shell->account() && !shell->accountAddress());
        QCOMPARE(support->countryCode(), QString());
        auto account = std::make_shared<Account>();
        account->location.city = "Hanoi";
        account->location.countryCode = "VN";
        account->location.internetProvider = "Example ISP";
        account->authToken = "token-1";
        app_->setAccount(account);
        QCOMPARE(controllers->accountPlace()->city, QString("Hanoi"));
        QCOMPARE(controllers->accountPlace()->countryCode, QString("VN"));
        QCOMPARE(controllers->accountIsp(), QString("Example ISP"));
        QCOMPARE(controllers->authToken(), QByteArray("token-1"));
        QCOMPARE(support->countryCode(), QString("VN"));
        // The profile is one record per sign-in: kept while the account is, replaced with it.
        const auto profile = shell->account();
        QCOMPARE(profile->isp, QString("Example ISP"));
        QCOMPARE(shell->account(), profile);
        app_->setAccount(std::make_shared<Account>(*account));
        QVERIFY(shell->account() != profile);

        // The object's notices reach the shell.
        QSignalSpy loggedIn(shell->events(), &ShellEvents::loggedIn);
        QSignalSpy stats(shell->events(), &ShellEvents::statsJsonChanged);
        emit app_->loggedIn();
        emit app_->morvaneStatsJsonChanged(QStringLiteral("{\"users\":1}"));
        QCOMPARE(loggedIn.count(), 1);
        QCOMPARE(stats.count(), 1);
        QCOMPARE(shell->statsJson(), QStringLiteral("{\"users\":1}"));

        app_.reset();
        QVERIFY(!controllersHost() && !applicationControllersHost() && !shellHost() && !uiSupportHost());
    }

    // Every lower folder's slot holds an adapter from the object's construction to its destruction.
    void everyHostSlotFollowsTheObjectsLife() {
        const std::pair<const char*, std::function<bool()>> hostSlots[] = {
            {"login", [] { return loginHost() != nullptr; }},
            {"proxy", [] { return proxyHost() != nullptr; }},
            {"model", [] { return modelHost() != nullptr; }},
            {"models", [] { return modelsHost() != nullptr; }},
            {"measurement", [] { return measurementHost() != nullptr; }},
            {"controllers", [] { return controllersHost() != nullptr; }},
            {"application controllers", [] { return applicationControllersHost() != nullptr; }},
            {"shell", [] { return shellHost() != nullptr; }},
            {"interface support", [] { return uiSupportHost() != nullptr; }},
            {"service", [] { return serviceHost() != nullptr; }},
        };
        for (const auto& [name, filled] : hostSlots) {
            QVERIFY2(filled(), name);
        }
        app_.reset();
        for (const auto& [name, filled] : hostSlots) {
            QVERIFY2(!filled(), name);
        }
    }

    // Analytics are dropped while no sender exists and reach the sender as text pairs once one does.
    void analyticsGoThroughTheSessionReports() {
        QVERIFY(!applicationControllersHost()->trackEvent("opened", {{"page", "home"}}));
        QVERIFY(!uiSupportHost()->track("opened", {{"page", "home"}}));
        auto& recorder = installRecorder(*app_);
        QVERIFY(applicationControllersHost()->trackEvent("opened", {{"page", "home"}}));
        QVERIFY(uiSupportHost()->track("update_failed", {{"reason", "signature"}, {"step", "2"}}));
        QCOMPARE(recorder.events.size(), 2u);
        QCOMPARE(recorder.events[0].first, QString("opened"));
        QCOMPARE(recorder.events[0].second, (QVariantMap{{"page", "home"}}));
        QCOMPARE(recorder.events[1].second, (QVariantMap{{"reason", "signature"}, {"step", "2"}}));
    }

    // The restart question: only the right button restarts; any other end is a dismissal.
    void restartQuestionAnswersOnce_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("restart") << QStringList{"right", "dismiss"} << QStringList{"restart"};
        QTest::newRow("cancel") << QStringList{"left", "dismiss"} << QStringList{"dismissed"};
        QTest::newRow("closed") << QStringList{"dismiss"} << QStringList{"dismissed"};
    }
    void restartQuestionAnswersOnce() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, answers);
        auto* hub = ErrorInterface::instance();
        dismissAllDialogs(*hub);
        QSignalSpy dialogs(hub, &ErrorInterface::displayDialog);
        QStringList seen;
        applicationControllersHost()->askRestart(
            "Restart required", "Restart now?", "Cancel", "Restart", [&] { seen << "restart"; },
            [&] { seen << "dismissed"; });
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(2).toString(), QString("info"));
        QCOMPARE(dialogs.at(0).at(3).toString(), QString("Cancel"));
        QCOMPARE(dialogs.at(0).at(4).toString(), QString("Restart"));
        for (const QString& click : clicks) {
            if (click == "right")
                hub->rightButtonClicked();
            if (click == "left")
                hub->leftButtonClicked();
            if (click == "dismiss")
                hub->dismissed();
        }
        QCOMPARE(seen, answers);
    }

    void messagesGoThroughTheHubAndTheLog() {
        std::vector<std::string> lines;
        captureLogLines(lines);
        auto* hub = ErrorInterface::instance();
        QSignalSpy dialogs(hub, &ErrorInterface::displayDialog);
        QSignalSpy notifications(hub, &ErrorInterface::displayNotification);

        QVERIFY(app_->showError("Proxy error", "No packet redirection methods available") != nullptr);
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Proxy error");
        QCOMPARE(dialogs.at(0).at(2).toString(), "error");
        hub->dismissed();
        QVERIFY(app_->showInfo("Title", "Body") != nullptr);
        QCOMPARE(dialogs.count(), 2);
        QCOMPARE(dialogs.at(1).at(2).toString(), "info");
        hub->dismissed();

        app_->showNotification("T", "M", 2);
        app_->showNotification("T", "M", 17);
        QCOMPARE(notifications.count(), 2);
        QCOMPARE(notifications.at(0).at(2).toString(), "warning");
        QCOMPARE(notifications.at(1).at(2).toString(), "");
        const std::vector<std::string> expected = {
            "Error: Proxy error - No packet redirection methods available", "Info: Title - Body",
            "Notification [warning]: T - M", "Notification []: T - M"};
        QCOMPARE(lines, expected);
    }

    void initOnlyOnce() {
        app_->init(nullptr);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, app_->init(nullptr));
    }

    void statusWalkAnnouncesEachChangeOnce() {
        std::vector<std::string> lines;
        captureLogLines(lines);
        MorvaneApp& app = *app_;
        QCOMPARE(app.status(), AppStatus::started);
        QSignalSpy spy(&app, &MorvaneApp::statusChanged);

        app.setStatus(AppStatus::started);  // already there: nothing
        const QList<AppStatus> walk = {
            AppStatus::login,       AppStatus::loading_apps, AppStatus::waiting_remote_config,
            AppStatus::network_map, AppStatus::running,      AppStatus::running,
            AppStatus::do_logout,   AppStatus::logout,       AppStatus::started};
        for (AppStatus s : walk) {
            app.setStatus(s);
        }
        QCOMPARE(spy.count(), walk.size() - 1);  // the repeated "running" is silent
        QCOMPARE(spy.last().at(0).value<AppStatus>(), AppStatus::started);
        QCOMPARE(app.status(), AppStatus::started);
        QCOMPARE(lines.size(), size_t(walk.size() - 1));
        QCOMPARE(lines.front(), std::string("App status: login"));
        QCOMPARE(lines.back(), std::string("App status: started"));
    }

    void statusNames_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "initialized";
        QTest::newRow("4") << 4 << "discover_network_interfaces";
        QTest::newRow("9") << 9 << "logout";
        QTest::newRow("out of range") << 42 << "unknown";
    }
    void statusNames() {
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(QString(appStateName(static_cast<AppStatus>(value))), name);
    }

    // init ends with the update check, skipped with either option, then the first start.
    void updateCheckPrecedesTheFirstStart_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("update check") << QString() << QStringList{"check:false", "check:true", "started"};
        QTest::newRow("skip-update") << "--skip-update" << QStringList{"started"};
        QTest::newRow("debug-banners") << "--debug-banners" << QStringList{"started"};
    }
    void updateCheckPrecedesTheFirstStart() {
        QFETCH(QString, option);
        QFETCH(QStringList, events);
        const std::string text = option.toStdString();
        giveOptions(option.isEmpty() ? std::vector<const char*>{} : std::vector<const char*>{text.c_str()});
        QStringList seen;
        connect(app_.get(), &MorvaneApp::checkUpdates, this,
                [&](bool done) { seen << (done ? "check:true" : "check:false"); });
        connect(app_.get(), &MorvaneApp::started, this, [&] { seen << "started"; });
        connect(app_.get(), &MorvaneApp::restarted, this, [&] { seen << "restarted"; });
        QSignalSpy status(app_.get(), &MorvaneApp::statusChanged);
        QSignalSpy shaperLoaded(app_.get(), &MorvaneApp::trafficShaperLoaded);

        initWithSettings();
        QVERIFY(seen.isEmpty());  // nothing before the event loop runs
        QTRY_COMPARE(seen, events);
        QCOMPARE(shaperLoaded.count(), 1);
        QCOMPARE(status.count(), 0);  // the constructor already set "started"
        QVERIFY(app_->clientBase() && !app_->clientBase()->is_stopping());
        QCOMPARE(app_->api(), app_->clientBase()->get_api());
    }

    void startHandsTheStoredRouteSettingsToTheLibrary() {
        giveOptions({"--skip-update"});
        settings_ = std::make_unique<testing_support::TempSettings>();
        auto& routes = settings_->storage().routes;
        QVERIFY(routes.dual_bridge.write(false));
        QVERIFY(routes.high_udp_ports.write(false));
        QVERIFY(routes.high_qos.write(true));
        QVERIFY(routes.realtime_optimization.write(true));
        QVERIFY(routes.smart_optimization2.write(false));
        QSignalSpy started(app_.get(), &MorvaneApp::started);
        app_->init(&settings_->storage());
        QTRY_COMPARE(started.count(), 1);

        // Each switch returns the value it replaces, which is what the start stored.
        const auto applied = app_->clientBase()->run_and_wait([api = app_->api()] {
            return QList<bool>{
                api->set_multibridge_routes(true), api->set_high_udp_ports(true),
                api->set_qualitative_socket_qos(false), api->set_background_routes_update(false),
                api->get_background_ping_smart_optimization_filter__threadsafe()->enabled.load()};
        });
        QCOMPARE(applied, std::optional<QList<bool>>(QList<bool>{false, false, true, true, false}));
    }

    void startReadsTheCredentialsAfreshEachTime() {
        giveOptions({"--skip-update"});
        startAndWait();
        auto& email = settings_->storage().user.email;
        QVERIFY(email.write("first@example.test"));
        QCOMPARE(settings_->execute("UPDATE user_text SET value='second@example.test' WHERE name='email'"),
                 QString());
        QCOMPARE(email.read().toString(), QString("second@example.test"));
    }

    // After a logout the client starts again on a new relay client and says so.
    void restartAfterLogout() {
        giveOptions({"--skip-update"});
        startAndWait();
        const auto first = app_->clientBase();
        first->join();  // what the logout does
        app_->setStatus(AppStatus::logout);

        QSignalSpy restarted(app_.get(), &MorvaneApp::restarted);
        QSignalSpy status(app_.get(), &MorvaneApp::statusChanged);
        app_->start(false);
        QCOMPARE(restarted.count(), 1);
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).value<AppStatus>(), AppStatus::started);
        QVERIFY(app_->clientBase() != first);
        QCOMPARE(app_->clientBase()->run_and_wait([] { return 1; }), std::optional<int>(1));
    }

    // A start over a session that no logout ended stops the old relay client first.
    void startStopsAnUnendedSession() {
        giveOptions({"--skip-update"});
        startAndWait();
        const auto old = app_->clientBase();
        app_->start(false);
        QVERIFY(old->is_stopping());
        QVERIFY(!old->run_and_wait([] {}));
    }

    void accountValues() {
        QCOMPARE(app_->authToken(), QString());
        QCOMPARE(app_->totalConnectionsId(), QString());

        auto account = std::make_shared<Account>();
        account->fingerprint = std::string(64, 'A');
        account->authToken = "token-1";
        app_->setAccount(account);
        QCOMPARE(app_->authToken(), QString("token-1"));
        QCOMPARE(app_->totalConnectionsId(), "0@" + QString(64, 'A'));
        account->userId = static_cast<std::int32_t>(0xFFFFFFFFu);
        QCOMPARE(app_->totalConnectionsId(), "-1@" + QString(64, 'A'));
        account->userId = 123456;
        QCOMPARE(app_->totalConnectionsId(), "123456@" + QString(64, 'A'));
    }

    void webServiceEndpoints() {
        QString host;
        int port = 0;
        QCOMPARE(app_->webServiceUrl(), QString("https://127.0.0.1:18443"));  // the built-in default
        libmorvane::PingedWebServices pinged;
        pinged.push_back({"ws1.example.test", 8443, 12});
        pinged.push_back({"::1", 443, 30});
        app_->setWebServiceEndpoints(pinged);
        QCOMPARE(app_->webServiceUrl(), QString("https://ws1.example.test:8443"));
        app_->webServiceHostPort(host, port);
        QCOMPARE(host, QString("ws1.example.test"));
        QCOMPARE(port, 8443);

        pinged.erase(pinged.begin());
        app_->setWebServiceEndpoints(pinged);
        QCOMPARE(app_->webServiceUrl(), QString("https://[::1]:443"));
        app_->webServiceHostPort(host, port);
        QCOMPARE(host, QString("::1"));
        QCOMPARE(port, 443);
    }

    void datacentersByIdWhileATableExists() {
        QVERIFY(!app_->findDatacenter(7));
        auto table = std::make_shared<Datacenters>();
        auto datacenter = std::make_shared<Datacenter>();
        datacenter->id = 7;
        (*table)[7] = datacenter;
        app_->setDatacenterTable(table);
        QCOMPARE(app_->findDatacenter(7), (*table)[7]);
        QVERIFY(!app_->findDatacenter(8));
    }

    // The client trusts the local service through its CA file, which the build makes.
    void serviceCaIsTheBuildsLocalServiceCa() {
        const QString caFile = QString::fromStdString(relayServiceConfig().ca_file);
        QVERIFY2(caFile.endsWith("/devservice-certs/ca.pem") && QFile::exists(caFile), qPrintable(caFile));
    }

    // The probes' targets from the command line, each to its family; a family left out keeps
    // the service's own address, and what does not parse is left out with a warning.
    void connectivityTargetsFromTheCommandLine_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("ipv4");
        QTest::addColumn<QStringList>("ipv6");
        QTest::addColumn<int>("warnings");
        QTest::newRow("none") << "" << QStringList{"127.0.0.1 18443"} << QStringList{"::1 18443"} << 0;
        QTest::newRow("IPv4 with port")
            << "10.1.2.3:8443" << QStringList{"10.1.2.3 8443"} << QStringList{"::1 18443"} << 0;
        QTest::newRow("both, ports left out")
            << "fd00::1, 10.0.0.1" << QStringList{"10.0.0.1 443"} << QStringList{"fd00::1 443"} << 0;
        QTest::newRow("bracketed IPv6 first")
            << "[fd00::1]:99,10.0.0.1:1,10.0.0.2:2" << QStringList{"10.0.0.1 1", "10.0.0.2 2"}
            << QStringList{"fd00::1 99"} << 0;
        QTest::newRow("bad items") << "host.test,10.0.0.1:0,[fd00::1,10.0.0.2:70000,[fd00::2]x,10.0.0.3"
                                   << QStringList{"10.0.0.3 443"} << QStringList{"::1 18443"} << 5;
    }
    void connectivityTargetsFromTheCommandLine() {
        QFETCH(QString, option);
        QFETCH(QStringList, ipv4);
        QFETCH(QStringList, ipv6);
        QFETCH(int, warnings);
        std::vector<std::string> lines;
        captureLogLines(lines);
        const auto texts = [](const std::vector<ConnectivityProbe::Endpoint>& endpoints) {
            QStringList out;
            for (const auto& endpoint : endpoints)
                out << endpoint.address.toString() + ' ' + QString::number(endpoint.port);
            return out;
        };
        const auto settings = connectivitySettings(option.toStdString());
        QCOMPARE(texts(settings.ipv4Targets), ipv4);
        QCOMPARE(texts(settings.ipv6Targets), ipv6);
        QCOMPARE(std::count_if(lines.begin(), lines.end(),
                               [](const std::string& line) {
                                   return line.rfind("[NetworkInterfaces] Ignoring connectivity target '",
                                                     0) == 0;
                               }),
                 warnings);
        Log::resetForTesting();
    }

    // The shell reads the machine's reachability from the application object's probes, and hears
    // of its loss: here targets that refuse every connection.
    void shellFollowsTheConnectivityProbes() {
        testing_support::RefusingTcpPort ipv4;
        testing_support::RefusingTcpPort ipv6(true);
        CommandLineInterface commandLine;
        commandLine.connectivityTargets =
            "127.0.0.1:" + std::to_string(ipv4.port()) + ",[::1]:" + std::to_string(ipv6.port());
        app_.reset();
        app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, commandLine);
        initWithSettings();
        ShellHost* host = shellHost();
        QVERIFY(host);
        const auto before = host->networkFlags();
        QVERIFY(before && before->hasInternetConnection && before->ipv4Online && before->ipv6Online);
        QSignalSpy lost(host->events(), &ShellEvents::hasInternetConnectionChanged);
        QSignalSpy ipv4Lost(host->events(), &ShellEvents::ipv4OnlineChanged);
        QSignalSpy ipv6Lost(host->events(), &ShellEvents::ipv6OnlineChanged);
        // Three failed attempts three seconds apart.
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 15000);
        QCOMPARE(lost.first().first().toBool(), false);
        QCOMPARE(ipv4Lost.count(), 1);
        QCOMPARE(ipv6Lost.count(), 1);
        const auto after = host->networkFlags();
        QVERIFY(after && !after->hasInternetConnection && !after->ipv4Online && !after->ipv6Online);
    }

    void libraryVersionDropsTheLastZero() { QCOMPARE(app_->libraryVersion(), std::string("1.0.0")); }

    void showOverTheChannelBringsTheWindowBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Away>("away");
        // The window named "main" is the one, even behind an earlier Quick window.
        QTest::newRow("hidden") << "main" << Away::Hidden;
        QTest::newRow("minimised") << "main" << Away::Minimised;
        QTest::newRow("minimised, then hidden") << "main" << Away::MinimisedThenHidden;
        // Without one, the first Quick window stands in; a plain window never does.
        QTest::newRow("no window named main") << "" << Away::Hidden;
    }

    // A second start's "show" over the real channel, as the start-up wires it: the window is back
    // on the screen, restored, and has the input; no other window comes up with it.
    void showOverTheChannelBringsTheWindowBack() {
        QFETCH(QString, name);
        QFETCH(Away, away);
        testing_support::ScopedEnvDir runtime("XDG_RUNTIME_DIR");
        NamedMutex lock(QStringLiteral("Global\\{show-test}"));
        InstanceServer server;
        QVERIFY(server.listen(instanceServerPath(), lock));
        connect(&server, &InstanceServer::showRequested, app_.get(), &MorvaneApp::showMainWindow);

        QWindow plain;
        std::optional<QQuickWindow> earlier;
        if (!name.isEmpty()) {
            earlier.emplace();
            earlier->setObjectName(QStringLiteral("hud"));
        }
        QQuickWindow window;
        window.setObjectName(name);
        QQuickWindow later;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (away != Away::Hidden) {
            window.showMinimized();
            QCOMPARE(window.windowState(), Qt::WindowMinimized);
        }
        if (away != Away::Minimised) {
            window.hide();
            QVERIFY(!window.isVisible());
        }

        QVERIFY(sendShowToRunningInstance(instanceServerPath(), 2000, 2000));
        QTRY_COMPARE(window.visibility(), QWindow::Windowed);
        QCOMPARE(window.windowState(), Qt::WindowNoState);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(QGuiApplication::focusWindow(), &window);
        QVERIFY(!plain.isVisible() && !later.isVisible());
        QVERIFY(!earlier || !earlier->isVisible());
    }

    void sessionServicesAreEmptyOutsideASession() {
        QVERIFY(!MorvaneApp::eventService());
        QVERIFY(!MorvaneApp::pingRuleMonitor());
        QVERIFY(!app_->api());
        app_.reset();
        QVERIFY(!MorvaneApp::eventService());
    }
};

QTEST_APPLESS_MAIN(MorvaneAppTest)
#include "morvane_app_test.moc"

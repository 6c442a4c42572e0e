/*
 * Walks one application object through a session's life: sign-in, start of the network map and
 * proxy, logout, expiry, closing and destruction. Before each case init() resets the driver state,
 * builds a new application on temporary settings and waits for it to start; cleanup() takes it
 * down and clears the process-wide command line and log. Cases usually sign in first, then start
 * the map or proxy, and finally end the session in one of several ways. Much of that work is
 * finished by the event loop, so the checks either poll until it is done or, where a call must act
 * at once, look straight after it.
 */
#include <QSignalSpy>
#include <QTest>
#include <future>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "core/settings/disk_storage.h"
#include "latency/library_map_access.h"
#include "latency/measurement_host.h"
#include "latency/ping_monitor.h"
#include "model/app_info.h"
#include "model/apps_registry.h"
#include "model/connection.h"
#include "model/model_host.h"
#include "platform/ndisapi/driver.h"
#include "platform/nfapi/driver_service.h"
#include "proxy/packet_filter_drivers.h"
#include "proxy/proxy.h"
#include "proxy/proxy_host.h"
#include "proxy/winpkfilter.h"
#include "relay/client_base.h"
#include "service/service_host.h"
#include "tests/app/app_test_support.h"
#include "tests/support/stub_bridge_pool.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
#include "tests/support/timer_fence.h"

class SessionTest : public QObject {
    Q_OBJECT
    static constexpr std::chrono::milliseconds kLogoutDelay{50};
    // Short enough to keep the cases quick. With the logout delay, an expired session is expected
    // to tell of the reuse after about 50 + 20 = 70 ms.
    static constexpr std::chrono::milliseconds kReuseNoticeDelay{20};
    // Declared ahead of app_, so the argument storage that the application is built on is
    // destroyed after it.
    AppArguments args_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::unique_ptr<MorvaneApp> app_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    // Points at the recorder installed on the current application and is set anew by init(); this
    // class does not delete it.
    SessionReportsRecorder* reports_ = nullptr;
    // Handed to startTestCase() before each case; count() searches it for log messages.
    std::vector<std::string> lines_;

    // Counts matching lines, not matches: a line that holds the text twice adds one.
    int count(const std::string& part) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    // Enters a session directly, with no exchange with a service. The user id and fingerprint
    // matter beyond this helper: they form the key "7@fp" that the logout case expects in the
    // report and in the settings.
    void signIn() {
        auto account = std::make_shared<Account>();
        account->userId = 7;
        account->fingerprint = "fp";
        app_->setAccount(account);
        app_->startServicesAfterLogin("session-1");
    }

    // Builds a connection on a stub pool, with facts that carry the same id as that pool. The
    // caller decides how long it stays alive by holding the pointer or handing it to the
    // application.
    std::shared_ptr<Connection> liveConnection() {
        auto pool = std::make_shared<testing_support::StubBridgePool>();
        BridgePoolFacts facts;
        facts.id = pool->id();
        return std::make_shared<Connection>(facts, pool, nullptr, nullptr, false, false, std::nullopt);
    }

    // Polls while the event loop runs, so posted steps can move the status on. The casts make a
    // failure print numbers. A failed comparison returns from this helper only; the calling case
    // carries on with its next line.
    void waitStatus(AppStatus status) {
        QTRY_COMPARE(static_cast<int>(app_->status()), static_cast<int>(status));
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no case sees the
    // application or settings of another.
    void init() {
        startTestCase(lines_);
        resetPacketFilterProbeForTesting();
        nfapi::driver_service::reset();
        // The driver is installed before the application is built and started, so it is already
        // there when a case starts the proxy. cleanup() removes it again.
        ndisapi::Driver::install(WinpkFilter::DriverName);
        settings_ = std::make_unique<testing_support::TempSettings>();
        app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, CommandLineInterface());
        reports_ = &installRecorder(*app_);
        MorvaneApp::Timings timings;
        timings.authExpiredLogoutDelay = kLogoutDelay;
        timings.reuseNoticeDelay = kReuseNoticeDelay;
        // Set before the start, so the short delays hold from the beginning; a case that needs
        // other delays sets them again before its sign-in.
        app_->setTimings(timings);
        initAndWaitForStart(*app_, settings_->storage());
    }
    // Runs after a failed case too. A case may already have destroyed the application, and
    // resetting the empty pointer then does nothing.
    void cleanup() {
        dismissAllDialogs(*ErrorInterface::instance());
        // The application goes before the settings, because it was started on their storage.
        app_.reset();
        settings_.reset();
        ndisapi::Driver::uninstall(WinpkFilter::DriverName);
        resetPacketFilterProbeForTesting();
        // The ping monitor case parses options of its own; without this reset they would carry
        // over into the next case.
        resetCommandLineForTesting();
        Log::resetForTesting();
    }

    void sessionWalksToRunning() {
        // The spies are in place before the sign-in because loggedIn is expected during that call:
        // its count is checked straight after, without polling.
        QSignalSpy loggedIn(app_.get(), &MorvaneApp::loggedIn);
        QSignalSpy statuses(app_.get(), &MorvaneApp::statusChanged);
        QSignalSpy appsLoaded(app_.get(), &MorvaneApp::appsLoaded);
        QSignalSpy mapAfterLogin(app_.get(), &MorvaneApp::startNetworkMapAfterLogin);
        signIn();
        QCOMPARE(loggedIn.count(), 1);
        QCOMPARE(app_->sessionId(), "session-1");
        QVERIFY(app_->domainNameServer());

        QVERIFY(app_->startNetworkMap(QSharedPointer<InitialData>::create()));
        QVERIFY(app_->networkMap());
        QVERIFY(app_->appsRegistry());
        // A second start in the same session creates nothing.
        QVERIFY(!app_->startNetworkMap(QSharedPointer<InitialData>::create()));
        waitStatus(AppStatus::network_map);
        QTRY_VERIFY(!app_->networkMapTaskRunning());
        QCOMPARE(appsLoaded.count(), 1);
        QCOMPARE(mapAfterLogin.count(), 1);
        QVERIFY(app_->dnsOverride());
        // The case itself reports the end of the initial map, and the status must be running as
        // soon as the call returns.
        app_->onInitialNetworkMapDone(false);
        QCOMPARE(app_->status(), AppStatus::running);
        // Collects each status announced since before the sign-in, in order, so an extra or
        // repeated step fails the comparison just as a missing one does.
        std::vector<int> seen;
        for (const auto& args : statuses)
            seen.push_back(static_cast<int>(args.at(0).value<AppStatus>()));
        // The configuration counts as answered: never "waiting_remote_config".
        QCOMPARE(seen, (std::vector<int>{static_cast<int>(AppStatus::loading_apps),
                                         static_cast<int>(AppStatus::network_map),
                                         static_cast<int>(AppStatus::running)}));
    }

    // An application whose rules do not parse is left out; the others load and the chain goes on.
    void failingRulesDoNotStopTheChain() {
        // App 4 has rules that parse; app 5 has an unknown key and stray closing braces. Only 4
        // may end up in the registry, while the loading is still announced once and the status
        // still reaches network_map.
        auto data = QSharedPointer<InitialData>::create();
        for (const auto& [id, rules] : std::vector<std::pair<int, std::string>>{
                 {4, "proxify udp { file: good.exe; }\n"}, {5, "proxify udp { unknown_key: ; ; }}}\n"}}) {
            auto description = std::make_shared<libmorvane::AppDescription>();
            description->id = id;
            description->name = "App " + std::to_string(id);
            description->supports_udp = true;
            description->rules = rules;
            data->apps.push_back(make_app_info(description, Datacenters()));
        }
        signIn();
        QSignalSpy appsLoaded(app_.get(), &MorvaneApp::appsLoaded);
        QVERIFY(app_->startNetworkMap(data));
        waitStatus(AppStatus::network_map);
        QCOMPARE(appsLoaded.count(), 1);
        QVERIFY(app_->appsRegistry()->find_app(4));
        QVERIFY(!app_->appsRegistry()->find_app(5));
        QCOMPARE(count("Error parsing app #5 rules"), 1);
    }

    // The lower layers reach the session's objects through the hosts the application object installs.
    void hostsFollowTheApplicationObject() {
        signIn();
        QVERIFY(app_->startNetworkMap(QSharedPointer<InitialData>::create()));
        QVERIFY(modelHost() && proxyHost() && measurementHost());
        // Compares the objects themselves, so a host that handed out a copy or an object of an
        // earlier session would fail.
        QCOMPARE(modelHost()->network_map(), app_->networkMap());
        QCOMPARE(modelHost()->apps_registry(), app_->appsRegistry());
        QCOMPARE(proxyHost()->relay_client(), app_->clientBase());
        QVERIFY(proxyHost()->domain_name_server());
        QVERIFY(measurementHost()->libraryAccess());
        QCOMPARE(measurementHost()->optimizationAccuracy().toInt(), 100);
        QVERIFY(!modelHost()->is_closing());
        // Destroying the application must also take back its hosts; otherwise the lower layers
        // would keep pointers to an object that is gone.
        app_.reset();
        QVERIFY(!modelHost() && !proxyHost() && !measurementHost());
    }

    // Uses two sessions of one application: the first without the option, the second after the
    // command line was parsed again. The monitor therefore depends on the options in force at the
    // sign-in, not on those at construction.
    void pingMonitorOnlyWithItsOption() {
        signIn();
        QVERIFY(!app_->pingMonitor());
        app_->logout(false);
        QTRY_COMPARE(app_->status(), AppStatus::started);
        const char* options[] = {"test", "--skip-update", "--enable-ping-monitoring"};
        resetCommandLineForTesting();
        // The count covers the program name and both options.
        parseCommandLine(3, options);
        signIn();
        QVERIFY(app_->pingMonitor());
        // A QPointer turns null when its object is deleted, so the check after the logout proves
        // the monitor's destruction and not just that the getter was cleared.
        QPointer<PingMonitor> monitor(app_->pingMonitor());
        app_->logout(false);
        QTRY_VERIFY(!monitor);  // released with the session
        QVERIFY(!app_->pingMonitor());
    }

    void logoutReleasesInOrderAndStartsAgain() {
        // Stored so that logout(true) has something to erase; the next case shows that
        // logout(false) keeps the address.
        QVERIFY((*settings_)->user.email.write("a@b.c"));
        QVERIFY((*settings_)->user.jwt_token.write("jwt"));
        signIn();
        QVERIFY(app_->startNetworkMap(QSharedPointer<InitialData>::create()));
        waitStatus(AppStatus::network_map);
        QVERIFY(app_->startProxy());
        // This one connection is what the logout report and the stored totals count below.
        app_->onConnectionCreated(liveConnection());
        const auto oldClient = app_->clientBase();
        std::vector<std::string> order;
        // By the time onLogout is emitted the account is already gone, although loggedOut and the
        // release of the session's objects are still to come.
        connect(app_.get(), &MorvaneApp::onLogout, this, [&] {
            order.push_back("onLogout");
            QVERIFY(!app_->account());
        });
        // Here, between the tear-down and the restart, even the relay client is absent; the
        // restart then makes a new one, which is checked further down.
        connect(app_.get(), &MorvaneApp::loggedOut, this, [&] {
            order.push_back("loggedOut");
            QVERIFY(!app_->networkMap());
            QVERIFY(!app_->appsRegistry());
            QVERIFY(!app_->domainNameServer());
            QVERIFY(!app_->clientBase());
            QVERIFY(!app_->dnsOverride());
            QVERIFY(!app_->proxy());
        });
        connect(app_.get(), &MorvaneApp::restarted, this, [&] { order.push_back("restarted"); });

        app_->logout(true);
        QTRY_COMPARE(order, (std::vector<std::string>{"onLogout", "loggedOut", "restarted"}));
        QCOMPARE(app_->status(), AppStatus::started);
        QVERIFY(app_->clientBase() && app_->clientBase() != oldClient);
        QVERIFY(app_->liveConnections().empty());
        QCOMPARE(Proxy::live_count(), 0u);
        QCOMPARE((*settings_)->user.email.read().toString(), "");
        QCOMPARE((*settings_)->user.jwt_token.read().toString(), "");
        // Exactly one report is sent. Its id joins the user id and the fingerprint, 7 and "fp",
        // into "7@fp", and the count 1 is kept in the settings under that same key.
        QCOMPARE(reports_->events.size(), std::size_t{1});
        QCOMPARE(reports_->events[0].first, "logged_out");
        QCOMPARE(reports_->events[0].second.value("total_connections_id").toString(), "7@fp");
        QCOMPARE(reports_->events[0].second.value("total_connections").toString(), "1");
        QCOMPARE((*settings_)->state.total_connections_json.read().toString(), R"({"7@fp":1})");
    }

    void logoutWithoutAccountSendsNoEventAndKeepsCredentials() {
        QVERIFY((*settings_)->user.email.write("a@b.c"));
        QVERIFY(app_->startProxy());
        QSignalSpy restarted(app_.get(), &MorvaneApp::restarted);
        app_->logout(false);
        app_->logout(false);  // a stop is under way: the second returns at once
        QTRY_COMPARE(restarted.count(), 1);
        // Leaves time for a second restart to show itself, which the poll above would miss because
        // it stops at the first.
        QTest::qWait(50);
        QCOMPARE(restarted.count(), 1);
        QVERIFY(reports_->events.empty());
        QCOMPARE((*settings_)->user.email.read().toString(), "a@b.c");
    }

    // A sign-in still running on the relay thread publishes its tables while the logout joins it.
    void tablesPublishedDuringTheJoinAreReleased() {
        std::promise<void> running;
        // The posted handler gets the plain pointer by value, so it does not read the test's own
        // app_ member from the relay thread.
        MorvaneApp* app = app_.get();
        boost::asio::post(*app_->clientBase()->get_io_context(), [&running, app] {
            running.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            app->setDatacenterTable(std::make_shared<Datacenters>());
            app->setIpGroupTable(std::make_shared<IpGroupMap>());
        });
        // Blocks until the handler has begun. The logout then meets a running handler, asleep for
        // 200 ms, and the tables are set while the tear-down is already under way.
        running.get_future().wait();
        QSignalSpy loggedOut(app_.get(), &MorvaneApp::loggedOut);
        app_->logout(false);
        QTRY_COMPARE(loggedOut.count(), 1);
        QVERIFY(!app_->datacenterTable());
        QVERIFY(!app_->ipGroupTable());
    }

    // Logs out straight after starting the map, without waiting for any status, so steps of the
    // chain may still be pending.
    void logoutWhileTheChainRunsWaitsForIt() {
        signIn();
        QVERIFY(app_->startProxy());
        QVERIFY(app_->startNetworkMap(QSharedPointer<InitialData>::create()));
        QSignalSpy loggedOut(app_.get(), &MorvaneApp::loggedOut);
        app_->logout(false);
        QTRY_COMPARE(loggedOut.count(), 1);
        QVERIFY(!app_->networkMap());
        QVERIFY(!app_->appsRegistry() || app_->status() == AppStatus::started);
        QTest::qWait(50);  // the chain's posted steps find the session gone
        QCOMPARE(app_->status(), AppStatus::started);
    }

    void closeAsksFirstWithLiveConnections_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancel") << false;
        QTest::newRow("yes, turn off") << true;
    }
    void closeAsksFirstWithLiveConnections() {
        QFETCH(bool, accept);
        signIn();
        QVERIFY(app_->startProxy());
        // Held in a local so that the connection lives until the case ends, and with it the reason
        // to ask before closing.
        const auto connection = liveConnection();
        auto* hub = ErrorInterface::instance();
        QSignalSpy dialogs(hub, &ErrorInterface::displayDialog);
        QSignalSpy loggedOut(app_.get(), &MorvaneApp::loggedOut);
        // The question must be out when this call returns, and quitting() must stay false until
        // the user has answered.
        app_->requestClose(false);
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Turn off Morvane optimization");
        QVERIFY(!app_->quitting());
        // The right button stands for turning off and the left one for cancelling. No window is
        // shown here, so the case emits the click and reports the dialog's dismissal itself.
        if (accept) {
            emit hub->rightButtonClicked();
        } else {
            emit hub->leftButtonClicked();
        }
        hub->dismissed();
        if (!accept) {
            // After a cancel nothing should happen, so the case waits a moment to give an unwanted
            // logout the chance to appear.
            QTest::qWait(50);
            QVERIFY(app_->proxy());
            QCOMPARE(loggedOut.count(), 0);
            return;
        }
        QTRY_COMPARE(loggedOut.count(), 1);
        QVERIFY(app_->quitting());
        QCOMPARE(app_->status(), AppStatus::logout);  // quitting: no new start
        QCOMPARE(count("[Blur] Closing Morvane"), 1);
        app_->requestClose(true);  // after the tear-down nothing runs again
        QCOMPARE(loggedOut.count(), 1);
    }

    void quitWaitsForTheProxy() {
        signIn();
        QVERIFY(app_->startProxy());
        // Must block until the proxy is gone: the checks that follow do not poll.
        app_->onAboutToQuit();
        QVERIFY(!app_->proxy());
        QCOMPARE(Proxy::live_count(), 0u);
        QCOMPARE(app_->status(), AppStatus::logout);
        QCOMPARE(count("Waiting for proxy to stop..."), 1);
        app_->onAboutToQuit();  // the tear-down is over: returns at once
    }

    // No logout and no quit come first, so the destructor alone has to stop the proxy. The live
    // count covers all Proxy objects, not just this application's pointer.
    void destructionStopsARunningProxy() {
        QVERIFY(app_->startProxy());
        app_.reset();
        QCOMPARE(Proxy::live_count(), 0u);
    }

    void authenticationExpiredLogsOutThenTellsTheUser() {
        signIn();
        QSignalSpy notifications(ErrorInterface::instance(), &ErrorInterface::displayNotification);
        std::vector<std::string> order;
        // The connections go with this case: the error interface outlives it.
        QObject context;
        connect(ErrorInterface::instance(), &ErrorInterface::reuseDetected, &context,
                [&] { order.push_back("reuse"); });
        connect(app_.get(), &MorvaneApp::restarted, &context, [&] { order.push_back("restarted"); });
        app_->onAuthenticationExpired();
        app_->onAuthenticationExpired();  // one notice per session
        QCOMPARE(notifications.count(), 1);
        QCOMPARE(notifications.at(0).at(2).toString(), "warning");
        // Only the notice has come so far; the logout waits for its 50 ms delay, which leaves the
        // user time to read it.
        QVERIFY(order.empty());
        QTRY_COMPARE(order, (std::vector<std::string>{"restarted", "reuse"}));
        // The timer went with the session: had it stayed, it would have ended another session by
        // one more logout delay (a coarse timer's) and told of it a notice's delay later.
        QVERIFY(testing_support::waitPastTimersDue(2 * (kLogoutDelay + kReuseNoticeDelay)));
        // The wait above is 2 * (50 + 20) = 140 ms. A second restart or reuse signal within it
        // would make the list longer than two.
        QCOMPARE(order.size(), std::size_t{2});
    }

    // A request the service refused ends the session without the notice's pause: the pause is
    // made long here, and the restart and the reuse dialog come all the same, once, also while
    // the notice's pause of the library's expiry already runs.
    void aRefusedRequestEndsTheSessionAtOnce_data() {
        QTest::addColumn<bool>("noticeFirst");
        QTest::newRow("refused") << false;
        QTest::newRow("refused during the notice's pause") << true;
    }
    void aRefusedRequestEndsTheSessionAtOnce() {
        QFETCH(bool, noticeFirst);
        MorvaneApp::Timings timings;
        // With a pause of an hour, a session end that still waited for it would run into the time
        // limit of the polls below.
        timings.authExpiredLogoutDelay = std::chrono::hours(1);
        timings.reuseNoticeDelay = kReuseNoticeDelay;
        app_->setTimings(timings);
        signIn();
        QSignalSpy notifications(ErrorInterface::instance(), &ErrorInterface::displayNotification);
        QSignalSpy reuse(ErrorInterface::instance(), &ErrorInterface::reuseDetected);
        QSignalSpy restarted(app_.get(), &MorvaneApp::restarted);
        // The service ended it: no sign-out, so the sign-in form keeps the address.
        std::vector<bool> endedByService;
        QObject context;
        // The flag is sampled when loggedOut is emitted, because it is false again once the
        // restart is over, as checked below.
        connect(app_.get(), &MorvaneApp::loggedOut, &context,
                [&] { endedByService.push_back(app_->sessionEndedByService()); });
        if (noticeFirst)
            app_->onAuthenticationExpired();
        QVERIFY(serviceHost());
        serviceHost()->sessionRefused();
        serviceHost()->sessionRefused();
        // The reuse signal is the last to arrive, so the restart and the notice can be counted
        // right after it without polling. Both rows expect one notice, whether the expiry or the
        // refusal showed it.
        QTRY_COMPARE(reuse.count(), 1);
        QCOMPARE(restarted.count(), 1);
        QCOMPARE(notifications.count(), 1);
        QCOMPARE(endedByService, std::vector<bool>{true});
        QVERIFY(!app_->sessionEndedByService());
        // Signed out, a refusal (of a request still in flight) ends nothing more: ending the
        // session would show the notice at once, restart at the next turn of the event loop and
        // tell of the reuse a notice's delay later.
        serviceHost()->sessionRefused();
        QCOMPARE(notifications.count(), 1);
        QVERIFY(testing_support::waitPastTimersDue(2 * kReuseNoticeDelay));
        QCOMPARE(restarted.count(), 1);
        QCOMPARE(reuse.count(), 1);
    }

    void passwordExpiredIsAnnouncedOnceAfterTheRestart() {
        signIn();
        QSignalSpy expired(app_.get(), &MorvaneApp::passwordExpired);
        QSignalSpy restarted(app_.get(), &MorvaneApp::restarted);
        // Notes at each restart how many announcements had been made by then. The expected 0 and 1
        // mean that the first restart came before the announcement and the second after it, with
        // none added.
        std::vector<int> expiredAtRestart;
        connect(app_.get(), &MorvaneApp::restarted, this,
                [&] { expiredAtRestart.push_back(expired.count()); });
        app_->onPasswordExpired();
        QTRY_COMPARE(restarted.count(), 1);
        QCOMPARE(expired.count(), 1);
        // An ordinary logout follows to show that the announcement is not repeated at later
        // restarts.
        app_->logout(false);
        QTRY_COMPARE(restarted.count(), 2);
        QCOMPARE(expired.count(), 1);
        // Emitted right after the restart, not before it.
        QCOMPARE(expiredAtRestart, (std::vector<int>{0, 1}));
    }
};

// This main function creates no application object, which leaves init() free to build a new one
// for each case.
QTEST_APPLESS_MAIN(SessionTest)
#include "session_test.moc"

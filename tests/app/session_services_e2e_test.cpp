// The web service's features through the application object against the local
// service: made at sign-in and at the network map, fed by the session, released
// at logout, and waited for when the client closes.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <optional>

#include "app/error_interface.h"
#include "app/hosts/app_ping_rule_host.h"
#include "app/morvane_app.h"
#include "controllers/shell_host.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_rule_monitor.h"
#include "platform/libmorvane/api.h"
#include "proxy/dns/dns_override.h"
#include "relay/client_base.h"
#include "service/alerts_receiver.h"
#include "service/event_service.h"
#include "service/mixpanel_client.h"
#include "service/remote_banners.h"
#include "service/remote_config.h"
#include "service/service_host.h"
#include "service/user_messages_receiver.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
#include "ui_support/blur_interface.h"
#include "ui_support/icon_cache.h"

namespace {

bool anyRequestStartsWith(const devservice::Recorder& recorder, const std::string& target) {
    const auto requests = recorder.requests();
    return std::any_of(requests.begin(), requests.end(),
                       [&](const auto& request) { return request.target.rfind(target, 0) == 0; });
}

bool anySinkBodyHas(const devservice::Recorder& recorder, const std::string& sink, const std::string& text) {
    const auto bodies = recorder.sink_bodies(sink);
    return std::any_of(bodies.begin(), bodies.end(),
                       [&](const std::string& body) { return body.find(text) != std::string::npos; });
}

QList<qlonglong> addedIds(const QSignalSpy& added) {
    QList<qlonglong> ids;
    for (const auto& arguments : added) {
        ids << arguments.at(0).toLongLong();
    }
    return ids;
}

// What the service's sink holds of the reports of displayed messages.
QList<QJsonObject> shownReports(const devservice::Recorder& recorder) {
    QList<QJsonObject> reports;
    for (const auto& request : recorder.sink_requests("user_messages")) {
        if (request.target == "/v1/user_messages_shown") {
            reports << QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        }
    }
    return reports;
}

// Every thread of the process by id, with its name.
QHash<QString, QString> processThreads() {
    QHash<QString, QString> threads;
    for (const QString& tid :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (comm.open(QIODevice::ReadOnly))
            threads.insert(tid, QString::fromLatin1(comm.readAll().trimmed()));
    }
    return threads;
}

QString describeThreads(const QHash<QString, QString>& threads) {
    QStringList text;
    for (auto it = threads.cbegin(); it != threads.cend(); ++it)
        text << it.key() + QLatin1Char('=') + it.value();
    return text.join(QLatin1Char(' '));
}

// The session's services, as the application object holds them.
struct SessionServices {
    bool events, analytics, alerts, messages, remoteConfig, banners;

    static SessionServices of(const MorvaneApp& app) {
        return {MorvaneApp::eventService() != nullptr, app.mixpanelClient() != nullptr,
                app.alertsReceiver() != nullptr,       app.userMessagesReceiver() != nullptr,
                app.remoteConfig() != nullptr,         app.remoteBanners() != nullptr};
    }
    bool all() const { return events && analytics && alerts && messages && remoteConfig && banners; }
    bool none() const { return !events && !analytics && !alerts && !messages && !remoteConfig && !banners; }
};

}  // namespace

// A session signed in against its own local service, up to running; on its own settings
// store, or on one a test keeps from one run of the client to the next.
struct SignedInSession {
    explicit SignedInSession(AppArguments& args, testing_support::TempSettings* keptSettings = nullptr)
        : settings(keptSettings != nullptr ? *keptSettings : ownSettings.emplace()),
          app(args.argc, args.argv, localServiceCommandLine(local)) {
        initAndWaitForStart(app, settings.storage());
        controller = std::make_unique<LoginController>();
    }
    // Check QTest::currentTestFailed() afterwards.
    void signIn() { signInToRunning(app, local, *controller); }
    devservice::Recorder& recorder() { return local.service().recorder(); }

    testing_support::LibraryWithLocalService local;
    std::optional<testing_support::TempSettings> ownSettings;
    testing_support::TempSettings& settings;
    MorvaneApp app;
    std::unique_ptr<LoginController> controller;
};

class SessionServicesE2eTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;

private slots:
    void initTestCase() { QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile()))); }
    void init() { startTestCase(lines_); }
    void cleanup() {
        useFrameFilterKit(false);
        printLogLinesOnFailure(lines_);
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    void servicesRunForTheSessionAndGoAtLogout() {
        SignedInSession session(args_);
        MorvaneApp& app = session.app;
        QVERIFY(SessionServices::of(app).none());
        QSignalSpy stats(&app, &MorvaneApp::morvaneStatsJsonChanged);
        session.signIn();
        if (QTest::currentTestFailed())
            return;
        auto& recorder = session.recorder();
        QVERIFY(SessionServices::of(app).all());
        // The network map waited for the configuration, which arrived.
        QVERIFY(app.remoteConfig()->isAvailable());
        QVERIFY(app.readRemoteConfig([](const RemoteConfig&) {}));
        QVERIFY(anyRequestStartsWith(recorder, "/v1/remote_config"));
        QTRY_VERIFY(anyRequestStartsWith(recorder, "/v1/banners/"));
        // The user's messages are asked for once the main screen shows.
        QVERIFY(!anyRequestStartsWith(recorder, "/v1/user_messages/"));
        emit app.mainScreenShown();
        QTRY_VERIFY(anyRequestStartsWith(recorder, "/v1/user_messages/"));
        QVERIFY(app.alertsReceiver()->ready());
        QTRY_COMPARE(stats.count(), 1);
        QVERIFY(stats.at(0).at(0).toString().contains("users_online"));
        QCOMPARE(app.statsJson(), stats.at(0).at(0).toString());

        // The features see the signed-in session through the host.
        ServiceHost* host = serviceHost();
        QVERIFY(host);
        const auto user = host->user();
        QVERIFY(user);
        QCOMPARE(user->userId, app.account()->userId);
        QCOMPARE(host->sessionId(), app.sessionId());
        QVERIFY(!host->webServiceEndpoints().isEmpty());
        QVERIFY(host->libraryAccess());

        // The shell reads the session's configuration, banners and event host; profile updates reach
        // analytics.
        ShellHost* shell = shellHost();
        QVERIFY(shell);
        QCOMPARE(shell->homepageNewsblogJson(), app.remoteConfig()->homepageNewsblog());
        QTRY_VERIFY(!shell->remoteBannersConfig().isEmpty());
        QVERIFY(shell->isValidBannersConfig(shell->remoteBannersConfig()));
        QVERIFY(!shell->isValidBannersConfig(QStringLiteral("{}")));
        QCOMPARE(shell->eventServiceHost(), MorvaneApp::eventService()->host());
        QVERIFY(!shell->eventServiceHost().isEmpty());
        QVERIFY(shell->profileSet({{"plan", "free"}}));

        // Error events carry the session to the event sink.
        app.sessionReports().sendError(QStringLiteral("a session error"));
        QTRY_VERIFY(anySinkBodyHas(recorder, "events", "a session error"));
        QVERIFY(anySinkBodyHas(recorder, "events", "\"user_id\":" + std::to_string(app.account()->userId)));

        // Whatever the session made is deleted once the logout let go of it.
        const QList<QPointer<QObject>> made{MorvaneApp::eventService(),
                                            app.mixpanelClient(),
                                            app.alertsReceiver(),
                                            app.userMessagesReceiver(),
                                            MorvaneApp::pingRuleMonitor(),
                                            app.remoteConfig(),
                                            app.remoteBanners(),
                                            app.iconCache(),
                                            app.dnsOverride()};
        const auto gone = [](const QPointer<QObject>& object) { return object.isNull(); };
        QVERIFY(std::none_of(made.begin(), made.end(), gone));
        // A configuration request that reports after the logout let go of it, before its deletion,
        // belongs to no session: it makes nothing that the next session would find.
        QPointer<RemoteConfig> released = app.remoteConfig();
        connect(&app, &MorvaneApp::loggedOut, released.data(), [&released] {
            if (released)
                emit released->remote_config_available();
        });

        QSignalSpy restarted(&app, &MorvaneApp::restarted);
        app.logout(false);
        QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 1, 20000);
        // The logout's own event arrives although the session's analytics client was released.
        QTRY_VERIFY(anySinkBodyHas(recorder, "analytics", "logged_out"));
        QVERIFY(SessionServices::of(app).none());
        QVERIFY(!app.dnsOverride());
        QTRY_VERIFY(std::all_of(made.begin(), made.end(), gone));
        QVERIFY(!app.readRemoteConfig([](const RemoteConfig&) {}));
        QVERIFY(!host->user());
        QVERIFY(!host->eventService());
        QVERIFY(shell->remoteBannersConfig().isEmpty());
        QVERIFY(shell->eventServiceHost().isEmpty());
        QVERIFY(!shell->profileSet({{"plan", "free"}}));
        QVERIFY(recorder.unexpected().empty());
    }

    // The window's reports about the service's messages reach the session's receiver: a displayed
    // message is reported to the service, and one the user closed for good stays closed when the
    // client runs again on the same settings.
    void userMessagesShownAndClosedForGood() {
        ErrorInterface* hub = ErrorInterface::instance();
        QSignalSpy added(hub, &ErrorInterface::userMessageAdded);
        testing_support::TempSettings settings;
        {
            SignedInSession session(args_, &settings);
            MorvaneApp::Timings timings;
            timings.userMessages.shownBatch = std::chrono::milliseconds(100);
            session.app.setTimings(timings);
            hub->notifyUserMessageShown(1);  // no session yet: nowhere to go
            hub->dontShowUserMessageAnymore(1);
            session.signIn();
            if (QTest::currentTestFailed())
                return;
            emit session.app.mainScreenShown();
            QTRY_COMPARE(addedIds(added), (QList<qlonglong>{1, 2}));

            hub->notifyUserMessageShown(2);
            QTRY_COMPARE(shownReports(session.recorder()).size(), 1);
            const QJsonObject report = shownReports(session.recorder()).first();
            QCOMPARE(report.value("items").toArray(),
                     (QJsonArray{QJsonObject{{"message_id", 2}, {"timestamp", 1735689700}}}));
            QCOMPARE(report.value("session").toObject().value("auth_token").toString(),
                     session.app.authToken());

            hub->dontShowUserMessageAnymore(1);
            session.app.onAboutToQuit();
            QVERIFY(session.recorder().unexpected().empty());
        }
        settings.reopen();
        added.clear();
        SignedInSession next(args_, &settings);
        next.signIn();
        if (QTest::currentTestFailed())
            return;
        emit next.app.mainScreenShown();
        QTRY_COMPARE(addedIds(added), QList<qlonglong>{2});
        // The closed message is still held, unannounced: the receiver's list came in whole.
        QTRY_VERIFY(next.app.userMessagesReceiver()->messageIds().contains(1));
        QVERIFY(next.recorder().unexpected().empty());
    }

    // Each sign-in makes the session's ping-rule monitor, whose rule requests go through the web-API client.
    void pingRuleMonitorLivesForTheSession() {
        SignedInSession session(args_);
        MorvaneApp& app = session.app;
        QVERIFY(!MorvaneApp::pingRuleMonitor());
        session.signIn();
        if (QTest::currentTestFailed())
            return;
        PingRuleMonitor* monitor = MorvaneApp::pingRuleMonitor();
        QVERIFY(monitor);

        AppPingRuleHost host(app);
        QCOMPARE(host.authenticationToken(), std::optional<QString>(app.account()->authToken));
        QNetworkReply* reply = host.postPingRuleRequest("{\"os\":1}");
        reply->setParent(monitor);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        monitor->handlePingRuleBody(reply->readAll());
        QCOMPARE(monitor->threadsMax, std::optional<std::int32_t>(8));
        QVERIFY(anyRequestStartsWith(session.recorder(), "/v1/ping_rule"));

        // A second sign-in's monitor replaces the first, which says so.
        QVERIFY(app.replacePingRuleMonitor(std::nullopt));
        QVERIFY(MorvaneApp::pingRuleMonitor() != monitor);

        QSignalSpy restarted(&app, &MorvaneApp::restarted);
        app.logout(false);
        QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 1, 20000);
        QVERIFY(!MorvaneApp::pingRuleMonitor());
        // Without a session a rule request has no account to speak for.
        QVERIFY(!host.authenticationToken());
        QVERIFY(session.recorder().unexpected().empty());
    }

    // Closing sends the queued analytics and waits for them before the session is released.
    void closeWaitsForTheAnalyticsSend() {
        SignedInSession session(args_);
        MorvaneApp& app = session.app;
        session.signIn();
        if (QTest::currentTestFailed())
            return;

        QSignalSpy loggedOut(&app, &MorvaneApp::loggedOut);
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        app.requestClose(false);
        QVERIFY(app.quitting());
        QCOMPARE(app.status(), AppStatus::do_logout);
        QVERIFY(app.mixpanelClient());
        QVERIFY(std::any_of(lines_.begin(), lines_.end(), [](const std::string& line) {
            return line.find("Waiting for pending analytics send...") != std::string::npos;
        }));
        QTRY_COMPARE_WITH_TIMEOUT(loggedOut.count(), 1, 10000);
        QCOMPARE(app.status(), AppStatus::logout);
        // The window is covered while the client closes.
        QVERIFY(!blur.isEmpty());
        QCOMPARE(blur.first().at(0).toString(), QStringLiteral("Closing Morvane"));
        QVERIFY(anySinkBodyHas(session.recorder(), "analytics", "logged_out"));
        QVERIFY(SessionServices::of(app).none());
        QVERIFY(session.recorder().unexpected().empty());
    }

    // Qt's about-to-quit returns only once the session is released: the process ends right after.
    void aboutToQuitReturnsAfterTheRelease() {
        SignedInSession session(args_);
        MorvaneApp& app = session.app;
        session.signIn();
        if (QTest::currentTestFailed())
            return;

        app.onAboutToQuit();
        QCOMPARE(app.status(), AppStatus::logout);
        QVERIFY(!app.stopInProgress());
        QVERIFY(anySinkBodyHas(session.recorder(), "analytics", "logged_out"));
        QVERIFY(!app.clientBase());
        QVERIFY(session.recorder().unexpected().empty());
    }

    // A sign-in and its logout leave no thread of their own behind.
    void logoutLeavesNoThreadOfTheSession() {
        SignedInSession session(args_);
        MorvaneApp& app = session.app;
        const QHash<QString, QString> before = processThreads();
        session.signIn();
        if (QTest::currentTestFailed())
            return;

        QSignalSpy restarted(&app, &MorvaneApp::restarted);
        const std::weak_ptr<ClientBase> sessionClient = app.clientBase();
        const std::weak_ptr<libmorvane::API> sessionApi = app.api();
        app.logout(false);
        QTRY_COMPARE_WITH_TIMEOUT(restarted.count(), 1, 20000);
        QThreadPool::globalInstance()->waitForDone();
        // Whatever the session's relay client made lives as long as the client and its library object.
        QTRY_VERIFY(sessionClient.expired());
        QTRY_VERIFY(sessionApi.expired());
        QHash<QString, QString> left;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                left.clear();
                const auto now = processThreads();
                for (auto it = now.cbegin(); it != now.cend(); ++it) {
                    // Qt's own network thread stays for the process once a request was made.
                    if (!before.contains(it.key()) && it.value() != QLatin1String("QNetworkAccessM")) {
                        left.insert(it.key(), it.value());
                    }
                }
                // Only the relay thread of the new start is new.
                return left.size() == 1 && left.cbegin().value() == QLatin1String("morvane-relay");
            }(),
            qPrintable(describeThreads(left)), 10000);
        QVERIFY(session.recorder().unexpected().empty());
    }
};

QTEST_APPLESS_MAIN(SessionServicesE2eTest)
#include "session_services_e2e_test.moc"

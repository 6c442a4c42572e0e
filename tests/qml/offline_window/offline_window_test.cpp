// The offline views in the real client's window as the local service in this process stops and
// starts again on its port: the client's connectivity probes reach the service it talks to, so
// a stopped service is a lost internet. The sign-in form, then, signed in, the connections page,
// the no-internet toast and the help page's "Disconnected?" block must follow within 10 s each
// way. A service that comes back has forgotten the session, which ends at its first refusal.
// On a virtual X server, with pictures into artefacts/offline-window-<width>-*.png.
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "controllers/app_controller.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "relay/login_controller.h"
#include "service/mixpanel_client.h"
#include "service/user_messages_receiver.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/qml/client_window.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

using client_window::findNamed;
using client_window::findShown;
using client_window::findShownText;

namespace {

// The time the window has to follow the service either way.
constexpr int followLimitMs = 10000;

const QString offlineTitle = QStringLiteral("Oops! You're offline");
const QString noInternetToast = QStringLiteral("No internet connection detected.");

}  // namespace

class OfflineWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::uint16_t servicePort_ = 0;
    QElapsedTimer sinceServiceChange_;

public:
    // The width in the pictures' names tells the scales apart.
    OfflineWindowTest() : WindowTestCase({.prefix = "offline-window", .settleMs = 400}) {}

private:
    AppController* appController() { return client_.singleton<AppController>("AppController"); }
    QQuickItem* shownOnPage(const char* name) const { return findShown(page(), QString::fromLatin1(name)); }
    void navigate(const char* source, const char* name) {
        client_window::navigate(window(), QString::fromLatin1(source), QString::fromLatin1(name));
    }
    void stopService() {
        client_.stopService();
        sinceServiceChange_.start();
    }
    void startService() {
        auto options = testing_support::localServiceOptions();
        options.port = servicePort_;
        client_.startService(options);
        sinceServiceChange_.start();
    }
    bool offlineShown() const {
        return findShown(page(), QStringLiteral("offlineLoader")) && findShownText(page(), offlineTitle);
    }
    bool toastShown() const { return findShownText(root(), noInternetToast); }
    // Every file reads the window's scale from one theme, the one the window writes, also a page
    // made while the window was: the sign-in form's round buttons are round at the window's scale.
    void formDrawnAtTheWindowScale() {
        const double scale = window()->property("resizeAspectRatio").toDouble();
        QObject* theme = client_window::evaluate(window(), QStringLiteral("Theme")).value<QObject*>();
        QVERIFY(theme);
        QCOMPARE(theme->property("scale").toDouble(), scale);
        for (const char* name : {"googleLogin", "discordLogin"}) {
            QQuickItem* button = findShown(root(), QString::fromLatin1(name));
            QVERIFY2(button, name);
            QCOMPARE(client_window::evaluate(button, QStringLiteral("Theme")).value<QObject*>(), theme);
            QCOMPARE(button->width(), 44 * scale);
            QCOMPARE(button->height(), 44 * scale);
        }
    }
    // After a session the service ended: the sign-in form keeps the address, the expiry's dialog
    // closes, and the next sign-in shows the home page's banners again.
    void signInAfterTheEnd(const char* endedShot, const char* againShot) {
        const QString email = QString::fromStdString(client_.local().service().data().demo_email);
        QTRY_COMPARE(client_window::readText(findNamed(root(), QStringLiteral("textFieldEmail"))), email);
        shoot(endedShot);
        QQuickItem* close = nullptr;
        QTRY_VERIFY((close = findShownText(root(), QStringLiteral("Ok, close"))) != nullptr);
        click(close);
        QTRY_VERIFY(!findShownText(root(), QStringLiteral("Your session has expired")));
        client_.signIn();
        QVERIFY(client_.window());
        navigate("views/HomePage/HomePage.qml", "HomePage");
        QTRY_VERIFY_WITH_TIMEOUT(shownOnPage("bannerCarousel"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window()->property("blur").toBool(), 20000);
        shoot(againShot);
    }
    // The window followed the service in time; how long it took goes to the test's output.
    void followed(const char* what) {
        const qint64 took = sinceServiceChange_.elapsed();
        qInfo("%s after %lld ms", what, took);
        QVERIFY2(took <= followLimitMs, what);
    }

private slots:
    void initTestCase() {
        client_.open(lines_, testing_support::localServiceOptions(),
                     [](testing_support::LibraryWithLocalService&, testing_support::TempSettings& settings,
                        CommandLineInterface&) {
                         // A returning user: the first-run survey is behind them.
                         QVERIFY(settings.storage().state.general_onboarding_state.write(2));
                     });
        QVERIFY(window());
        servicePort_ = client_.local().service().port();
    }
    void init() { QVERIFY(window()); }
    void cleanup() {
        if (QTest::currentTestFailed() && window())
            shoot("failed");
        printLogLinesOnFailure(lines_);
    }

    // Before sign-in: the form gives way to the offline illustration and comes back with the service.
    void signInFormFollowsTheService() {
        QTRY_VERIFY_WITH_TIMEOUT(findShown(root(), QStringLiteral("textFieldEmail")), 30000);
        QVERIFY(appController()->hasInternetConnection());
        formDrawnAtTheWindowScale();
        if (QTest::currentTestFailed())
            return;

        stopService();
        QTRY_VERIFY_WITH_TIMEOUT(offlineShown(), followLimitMs + 1000);
        followed("offline sign-in form");
        QVERIFY(!findShown(root(), QStringLiteral("textFieldEmail")));
        QVERIFY(toastShown());
        QVERIFY(!appController()->hasInternetConnection());
        shoot("signin-offline");

        startService();
        QTRY_VERIFY_WITH_TIMEOUT(findShown(root(), QStringLiteral("textFieldEmail")) && !offlineShown(),
                                 followLimitMs + 1000);
        followed("sign-in form back");
        QTRY_VERIFY(!toastShown());
        formDrawnAtTheWindowScale();
        if (QTest::currentTestFailed())
            return;
        shoot("signin-back");
    }

    void signIn() {
        client_.signIn();
        QVERIFY(client_.window());
    }

    // A restart too short for the offline state, with no request of the session under way: the
    // probe's connection, held between its attempts, closes as the service goes, and the attempt
    // made at once is refused; the next one finds the service back, and the client asks it about
    // the session at once instead of at the next periodic request minutes later. Wait on the
    // probe's own lines, so that the restart is as short as the probe lets it be.
    void aShortRestartEndsTheSession() {
        navigate("views/HomePage/HomePage.qml", "HomePage");
        QTRY_VERIFY(shownOnPage("bannerCarousel"));
        // Idle: the session's first requests answered, so that none of them meets the restart.
        QTRY_VERIFY_WITH_TIMEOUT(loggedSince(lines_, 0, "[UserMessage] Received"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!client_.app().mixpanelClient()->hasPendingEvents(), 20000);
        const std::size_t before = logLineCount(lines_);
        stopService();
        QTRY_VERIFY(
            loggedSince(lines_, before, "[ConnectivityProbe] IPv4 refused: nothing listens at the target"));
        startService();
        QTRY_VERIFY_WITH_TIMEOUT(findShownText(root(), QStringLiteral("Your session has expired")),
                                 followLimitMs + 1000);
        followed("session of the briefly restarted service ended");
        const auto back = firstLoggedSince(lines_, before, "[ConnectivityProbe] IPv4 target listens again");
        QVERIFY2(back, "the probe did not find the service back");
        QVERIFY2(loggedSince(lines_, *back, "The service refused a request of the session: it ends now"),
                 "the session did not end on the request asked when the service was back");
        QCOMPARE(currentPage(), QStringLiteral("Login"));
        signInAfterTheEnd("short-restart-ended-session", "short-restart-signed-in-again");
    }

    // A service that comes back has forgotten the session: the first request it refuses ends the
    // session at once, the sign-in form keeps the address, and the next sign-in shows the home
    // page's banners again.
    void aRefusedRequestEndsTheSessionAtOnce() {
        navigate("views/HomePage/HomePage.qml", "HomePage");
        QTRY_VERIFY(shownOnPage("bannerCarousel"));
        stopService();
        startService();
        UserMessagesReceiver* messages = client_.app().userMessagesReceiver();
        QVERIFY(messages);
        const std::size_t before = logLineCount(lines_);
        messages->fetch_messages();  // as its poll does
        QTRY_VERIFY_WITH_TIMEOUT(findShownText(root(), QStringLiteral("Your session has expired")), 20000);
        // Ended by the refusal itself, not by the web client giving up after its attempts or by
        // the notice's pause: a cause, which a busy machine's clock cannot blur.
        QVERIFY2(loggedSince(lines_, before, "The service refused a request of the session: it ends now"),
                 "the session did not end on the refused request");
        QCOMPARE(currentPage(), QStringLiteral("Login"));
        signInAfterTheEnd("session-refused", "signed-in-again");
    }

    // Signed in: the connections page shows its offline card instead of its content, the toast
    // offers the help centre, whose page shows how to get help from another device; all of it
    // goes when the service is back. The service that came back has forgotten the session, and
    // the client asks it at once, with no request of the user's: the session ends within the
    // window's limit (not at the next look of the minute-long alerts poll), the sign-in form
    // keeps the address, and the next sign-in brings the home page's banners back.
    void pagesFollowTheService() {
        navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage");
        QTRY_VERIFY(!offlineShown());

        stopService();
        QTRY_VERIFY_WITH_TIMEOUT(offlineShown(), followLimitMs + 1000);
        followed("offline connections page");
        QVERIFY(toastShown());
        shoot("connections-offline");

        // A game's page shows its offline card instead of its routes.
        App* game = client_.app().appsRegistry()
                        ? findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"))
                        : nullptr;
        QVERIFY(game);
        client_window::openGame(window(), *game);
        QTRY_VERIFY(offlineShown());
        QVERIFY(!findNamed(page(), QStringLiteral("mainlyRect"))->isVisible());
        shoot("game-offline");

        navigate("views/Help/Help.qml", "Help");
        QTRY_VERIFY(shownOnPage("noInternetRow") && shownOnPage("qrCodeHelp"));
        QVERIFY(findShownText(page(), QStringLiteral("Disconnected?")));
        shoot("help-offline");

        startService();
        QTRY_VERIFY_WITH_TIMEOUT(!shownOnPage("noInternetRow"), followLimitMs + 1000);
        followed("help page back");
        QTRY_VERIFY(!toastShown());
        shoot("help-back");

        QTRY_VERIFY_WITH_TIMEOUT(findShownText(root(), QStringLiteral("Your session has expired")),
                                 followLimitMs + 1000);
        followed("session of the restarted service ended");
        QTRY_COMPARE(currentPage(), QStringLiteral("Login"));
        signInAfterTheEnd("restart-ended-session", "restart-signed-in-again");
        if (QTest::currentTestFailed())
            return;

        navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage");
        QVERIFY(!offlineShown());
        QTRY_VERIFY(shownOnPage("connectionsEmptyStateLoader"));
        shoot("connections-back");
    }
};

QTEST_APPLESS_MAIN(OfflineWindowTest)
#include "offline_window_test.moc"

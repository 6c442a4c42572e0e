// The first run in the real client's window: an empty data directory opens on the onboarding's
// first page; "Login" stores the survey and hands over to the sign-in view; "Create account"
// sends the browser to the registration page and leaves the onboarding due at the next start.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "app/qml_engine_setup.h"
#include "controllers/app_controller.h"
#include "core/settings/disk_storage.h"
#include "platform/win/shell_execute.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/qml/signed_in_window.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

namespace {

// Compared as text with the stored survey, so key order and the lack of spaces count as much as
// the values. The two raw literals join into one string; its true keys, lowFPS and highPing, match
// the two buttons the first test clicks.
const char* const firstAndFourthChosen =
    R"({"lowFPS":true,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":true,)"
    R"("lowestLatency":false,"unstableConnection":false})";

}  // namespace

// Both tests share one application and one settings storage, built once in initTestCase, and each
// opens its own window. They run in declaration order: the first needs the storage still untouched
// and leaves the onboarding state at 1, so the second puts back what it needs before opening its
// window.
class OnboardingWindowTest : public QObject {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    // Declared before client_, as dataDir_ is, so both scoped directories are set up before the
    // client's parts and torn down after them.
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;
    ClientParts client_;
    // Shared with the installed launcher, so the tests can read the requests back. Nothing here
    // clears it between tests: the second test's count of one also relies on the first having
    // opened nothing.
    std::shared_ptr<RecordingShellLauncher> browser_ = std::make_shared<RecordingShellLauncher>();
    // Null until openWindow() runs and replaced at each call; the helpers below dereference it, so
    // a test opens its window first.
    QQuickWindow* window_ = nullptr;
    client_window::Pictures pictures_{QStringLiteral("onboarding-window")};

    QQuickItem* root() const { return window_->contentItem(); }
    QQuickItem* named(const char* name) const {
        return client_window::findNamed(root(), QString::fromLatin1(name));
    }
    AppController* appController() const {
        return client_window::singleton<AppController>(*client_.engine, "AppController");
    }

    // A fresh window, as a start of the program shows it.
    void openWindow() {
        QString failure;
        window_ = client_window::show(*client_.app, client_.engine, failure);
        QVERIFY2(window_, qPrintable(failure));
    }

    void click(QQuickItem* item) { client_window::click(window_, item); }

    // Expects a window still on page 0 and ends on page 2, the survey, with its two buttons laid
    // out.
    void toSurveyPage() {
        QQuickItem* stack = named("onboardingStackLayout");
        QVERIFY(stack);
        QCOMPARE(stack->property("currentIndex").toInt(), 0);
        click(named("nextPageButton"));
        click(named("nextPageButton"));
        QTRY_COMPARE(stack->property("currentIndex").toInt(), 2);
        // "Create account" has taken its place left of "Login" before anything is clicked.
        QQuickItem* create = named("createAccountButton");
        QQuickItem* login = named("nextPageButton");
        // The width check matters because an item without a width yet could satisfy the position
        // check. With "Create account" at x 100 and 80 wide, its right edge is 180, so "Login"
        // must start at 180 or beyond.
        QTRY_VERIFY(create->width() > 0 && create->mapToScene(QPointF(create->width(), 0)).x() <=
                                               login->mapToScene(QPointF(0, 0)).x());
    }

    void shoot(const char* step) { pictures_.take(window_, QString::fromLatin1(step)); }

private slots:
    void initTestCase() {
        startTestCase(lines_);
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        client_.local =
            testing_support::LibraryWithLocalService::withOptions(testing_support::localServiceOptions());
        useFrameFilterKit(true);
        // Installed before the application is built, so an address it opens is recorded instead of
        // reaching a real browser.
        setShellLauncher(browser_);
        client_.settings = std::make_unique<testing_support::TempSettings>();
        client_.app = std::make_unique<MorvaneApp>(client_.args.argc, client_.args.argv,
                                                   localServiceCommandLine(*client_.local));
        // The application starts on the same storage the tests read, so their checks see what it
        // wrote.
        initAndWaitForStart(*client_.app, client_.settings->storage());
    }
    void cleanup() { printLogLinesOnFailure(lines_); }
    void cleanupTestCase() {
        // The client stops first, while the launcher and the filter kit it was started with are
        // still in place.
        client_.stop();
        setShellLauncher(nullptr);
        useFrameFilterKit(false);
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    void firstStartLoginStoresTheSurvey() {
        openWindow();
        QQuickItem* onboarding = named("modalGeneralOnboarding");
        QVERIFY(onboarding);
        QVERIFY(onboarding->property("active").toBool());
        QVERIFY(!named("pagesLoader")->property("active").toBool());
        // The page is drawn with the window's rounded corners: nothing at the very corner.
        QTest::qWait(300);
        const QImage first = window_->grabWindow();
        QCOMPARE(qAlpha(first.pixel(1, 1)), 0);
        QCOMPARE(qAlpha(first.pixel(first.width() - 2, first.height() - 2)), 0);
        // An opaque centre rules out a wholly transparent grab, which would pass both corner
        // checks. For 1000 by 600 pixels the samples are (1, 1), (998, 598) and (500, 300).
        QCOMPARE(qAlpha(first.pixel(first.width() / 2, first.height() / 2)), 255);
        shoot("first-page");
        toSurveyPage();
        click(named("lowFPSButton"));
        click(named("highPingButton"));
        shoot("survey");
        // On the survey page this same button is "Login".
        click(named("nextPageButton"));

        QTRY_VERIFY(!onboarding->property("active").toBool());
        // Read once, without retrying: the survey must be stored by the time the onboarding turns
        // inactive.
        QCOMPARE(client_.settings->storage().state.general_onboarding_survey.read().toString(),
                 QString::fromLatin1(firstAndFourthChosen));
        QCOMPARE(client_.settings->storage().state.general_onboarding_state.read().toInt(), 1);
        QCOMPARE(client_.settings->storage().state.general_onboarding_create_account_clicked.read().toBool(),
                 false);
        QTRY_VERIFY(named("pagesLoader")->property("active").toBool());
        QTRY_COMPARE(named("pagesLoader")->property("currentPage").toString(), QStringLiteral("Login"));
        QVERIFY(browser_->requests().empty());
        shoot("sign-in");
    }

    void createAccountOpensTheRegistrationPage() {
        // Set before the window opens, since the first test left the state at 1. Clearing the
        // clicked flag makes a later true the work of this test's click.
        appController()->setGeneralOnboardingState(0);
        appController()->setGeneralOnboardingCreateAccountClicked(false);
        openWindow();
        QVERIFY(named("modalGeneralOnboarding")->property("active").toBool());
        toSurveyPage();
        click(named("createAccountButton"));

        QTRY_VERIFY(!named("modalGeneralOnboarding")->property("active").toBool());
        QCOMPARE(client_.settings->storage().state.general_onboarding_create_account_clicked.read().toBool(),
                 true);
        QCOMPARE(client_.settings->storage().state.general_onboarding_state.read().toInt(), 0);
        const auto requests = browser_->requests();
        QCOMPARE(requests.size(), std::size_t{1});
        // Without a configured web site the registration page is the local service's.
        const QUrl portal(appController()->getPortalApiUrl());
        const QUrl opened(requests.front().file);
        QCOMPARE(opened.scheme(), portal.scheme());
        QCOMPARE(opened.host(), portal.host());
        QCOMPARE(opened.port(), portal.port());
        QCOMPARE(opened.path(), QStringLiteral("/register"));
        QCOMPARE(opened.query(QUrl::FullyEncoded),
                 QStringLiteral("utm_source=Software_V5&utm_medium=Login&utm_campaign=onboarding_register"
                                "&utm_content=alwayson"));
    }
};

// This macro creates no application object, so the fixture's members are constructed without one;
// initTestCase builds MorvaneApp from client_.args.
QTEST_APPLESS_MAIN(OnboardingWindowTest)
#include "onboarding_window_test.moc"

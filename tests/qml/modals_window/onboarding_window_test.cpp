// The first run in the real client's window: an empty data directory opens on the onboarding's
// first page; "Login" stores the survey and hands over to the sign-in view; "Create account"
// sends the browser to the registration page and leaves the onboarding due at the next start.
#include <QDir>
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
#include "tests/qml/client_window.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

namespace {

const char* const firstAndFourthChosen =
    R"({"lowFPS":true,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":true,)"
    R"("lowestLatency":false,"unstableConnection":false})";

// The local service in this process takes the client's events too.
CommandLineInterface commandLineFor(testing_support::LibraryWithLocalService& local) {
    CommandLineInterface commandLine;
    commandLine.eventservice = "127.0.0.1:" + std::to_string(local.service().port());
    return commandLine;
}

}  // namespace

class OnboardingWindowTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;
    std::unique_ptr<testing_support::LibraryWithLocalService> local_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<MorvaneApp> app_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::shared_ptr<RecordingShellLauncher> browser_ = std::make_shared<RecordingShellLauncher>();
    QQuickWindow* window_ = nullptr;

    QQuickItem* root() const { return window_->contentItem(); }
    QQuickItem* named(const char* name) const {
        return client_window::findNamed(root(), QString::fromLatin1(name));
    }
    AppController* appController() const {
        return engine_->singletonInstance<AppController*>(qmlTypeId("morvane", 1, 0, "AppController"));
    }

    // A fresh window, as a start of the program shows it.
    void openWindow() {
        engine_.reset();
        engine_ = std::make_unique<QQmlApplicationEngine>();
        QString failure;
        window_ = client_window::open(*app_, *engine_, failure);
        QVERIFY2(window_, qPrintable(failure));
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void click(QQuickItem* item) { client_window::click(window_, item); }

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
        QTRY_VERIFY(create->width() > 0 && create->mapToScene(QPointF(create->width(), 0)).x() <=
                                               login->mapToScene(QPointF(0, 0)).x());
    }

    void shoot(const char* step) {
        QTest::qWait(300);
        QDir().mkpath(QStringLiteral("artefacts"));
        window_->grabWindow().save(
            QStringLiteral("artefacts/onboarding-window-%1.png").arg(QLatin1String(step)));
    }

private slots:
    void initTestCase() {
        startTestCase(lines_);
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        local_ =
            testing_support::LibraryWithLocalService::withOptions(testing_support::localServiceOptions());
        useFrameFilterKit(true);
        setShellLauncher(browser_);
        settings_ = std::make_unique<testing_support::TempSettings>();
        app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, commandLineFor(*local_));
        initAndWaitForStart(*app_, settings_->storage());
        installInterfaceFonts();
    }
    void cleanup() {
        if (QTest::currentTestFailed()) {
            for (const auto& line : lines_)
                qWarning("log: %s", line.c_str());
        }
    }
    void cleanupTestCase() {
        engine_.reset();
        if (app_)
            dismissAllDialogs(*ErrorInterface::instance());
        app_.reset();
        settings_.reset();
        local_.reset();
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
        QCOMPARE(qAlpha(first.pixel(first.width() / 2, first.height() / 2)), 255);
        shoot("first-page");
        toSurveyPage();
        click(named("lowFPSButton"));
        click(named("highPingButton"));
        shoot("survey");
        click(named("nextPageButton"));

        QTRY_VERIFY(!onboarding->property("active").toBool());
        QCOMPARE(settings_->storage().state.general_onboarding_survey.read().toString(),
                 QString::fromLatin1(firstAndFourthChosen));
        QCOMPARE(settings_->storage().state.general_onboarding_state.read().toInt(), 1);
        QCOMPARE(settings_->storage().state.general_onboarding_create_account_clicked.read().toBool(), false);
        QTRY_VERIFY(named("pagesLoader")->property("active").toBool());
        QTRY_COMPARE(named("pagesLoader")->property("currentPage").toString(), QStringLiteral("Login"));
        QVERIFY(browser_->requests().empty());
        shoot("sign-in");
    }

    void createAccountOpensTheRegistrationPage() {
        appController()->setGeneralOnboardingState(0);
        appController()->setGeneralOnboardingCreateAccountClicked(false);
        openWindow();
        QVERIFY(named("modalGeneralOnboarding")->property("active").toBool());
        toSurveyPage();
        click(named("createAccountButton"));

        QTRY_VERIFY(!named("modalGeneralOnboarding")->property("active").toBool());
        QCOMPARE(settings_->storage().state.general_onboarding_create_account_clicked.read().toBool(), true);
        QCOMPARE(settings_->storage().state.general_onboarding_state.read().toInt(), 0);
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

QTEST_APPLESS_MAIN(OnboardingWindowTest)
#include "onboarding_window_test.moc"

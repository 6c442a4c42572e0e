// Signing in through the real client's window: the local service in this process, the form
// filled and pressed with the mouse and keyboard as a user would, on a virtual X server.
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app/app_models_host.h"
#include "app/controllers_wiring.h"
#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "app/qml_engine_setup.h"
#include "controllers/app_controller.h"
#include "models/connections_model.h"
#include "relay/login_controller.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/qml/client_window.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

using client_window::findNamed;
using client_window::findShown;

namespace {

// The first shown item whose text contains `text`: the form joins a failure's title and body
// into one text.
QQuickItem* findShownContaining(QQuickItem* item, const QString& text) {
    if (!item || !item->isVisible()) return nullptr;
    const QVariant value = item->property("text");
    if (value.isValid() && value.toString().contains(text)) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* hit = findShownContaining(child, text)) return hit;
    }
    return nullptr;
}

}  // namespace

class SignInWindowTest : public QObject {
    Q_OBJECT
    AppArguments args_;
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;
    std::unique_ptr<testing_support::LibraryWithLocalService> local_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<MorvaneApp> app_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    int shot_ = 0;

    template <typename T>
    T* singleton(const char* name) {
        return client_window::singleton<T>(*engine_, name);
    }
    QQuickItem* root() const { return window_->contentItem(); }
    QQuickItem* pagesLoader() const { return client_window::pagesLoader(window_); }
    QString currentPage() const { return client_window::currentPage(window_); }
    QQuickItem* shown(const char* name) const { return findShown(root(), QString::fromLatin1(name)); }

    void click(QQuickItem* item) { client_window::click(window_, item); }
    // Typed key by key into whatever has the focus, as a keyboard does.
    void typeText(const QString& text) {
        for (const QChar c : text) {
            QTest::keyClick(window_, c.toLatin1());
        }
    }
    void typeInto(const char* field, const QString& text) {
        QQuickItem* item = nullptr;
        QTRY_VERIFY2((item = shown(field)) != nullptr, field);
        click(item);
        item->forceActiveFocus();
        QTRY_VERIFY(item->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window_, Qt::Key_Backspace);
        typeText(text);
        QTRY_COMPARE(item->property("text").toString(), text);
    }
    // A picture of the window as it stands, for a person to look at.
    void shoot(const char* step) {
        QTest::qWait(300);
        QDir().mkpath(QStringLiteral("artefacts"));
        const QString name =
            QStringLiteral("artefacts/signin-window-%1-%2.png").arg(++shot_, 2, 10, QLatin1Char('0')).arg(step);
        window_->grabWindow().save(name);
    }
    void signInWithForm(const QString& email, const QString& password) {
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldEmail") != nullptr, 30000);
        typeInto("textFieldEmail", email);
        typeInto("textFieldPassword", password);
        click(shown("buttonLogin"));
    }
    void waitForMainWindow() {
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("HomePage"), 90000);
        // The tour's welcome may open over the home page; a returning user explores alone.
        if (QQuickItem* tour = findNamed(root(), QStringLiteral("guidedTourModalLoader"))) {
            tour->setProperty("active", false);
        }
        // The proxy starts under a cover that takes every click; the user waits for it too.
        QTRY_VERIFY_WITH_TIMEOUT(singleton<AppController>("AppController")->proxyRunning(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(findShownContaining(root(), QStringLiteral("Starting Proxy")) == nullptr, 45000);
        QTRY_VERIFY(shown("sidebar_home") != nullptr);
        QTRY_VERIFY(shown("navbarSearch") != nullptr);
    }
    void logout() {
        QVERIFY(QMetaObject::invokeMethod(singleton<LoginController>("LoginController"), "logout", Q_ARG(bool, true)));
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldEmail") != nullptr, 30000);
    }

private slots:
    void initTestCase() {
        startTestCase(lines_);
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        local_ = testing_support::LibraryWithLocalService::withOptions(testing_support::localServiceOptions());
        useFrameFilterKit(true);
        settings_ = std::make_unique<testing_support::TempSettings>();
        app_ = std::make_unique<MorvaneApp>(args_.argc, args_.argv, localServiceCommandLine(*local_));
        initAndWaitForStart(*app_, settings_->storage());

        installInterfaceFonts();
        engine_ = std::make_unique<QQmlApplicationEngine>();
        prepareQmlEngine(*engine_);
        wireControllers(*app_, *engine_);
        engine_->rootContext()->setContextProperty(QStringLiteral("connectionsModel"), createConnectionsModel(*app_));
        QString failure;
        const auto created = connect(engine_.get(), &QQmlApplicationEngine::objectCreated, this,
                                     [&](QObject* object, const QUrl& url) { failure = onRootObjectCreated(object, url, *app_); });
        engine_->load(qmlRootUrl);
        disconnect(created);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(!engine_->rootObjects().isEmpty());
        window_ = engine_->rootObjects().first()->findChild<QQuickWindow*>(QStringLiteral("main"));
        QVERIFY(window_);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        // A returning user: the first-run survey is behind them.
        singleton<AppController>("AppController")->setGeneralOnboardingState(2);
        // The application started before the window was there: tell the window as the start does,
        // the update check over and no saved credentials to sign in with.
        auto* login = singleton<LoginController>("LoginController");
        emit login->checkUpdates(true);
        emit login->appStarted();
    }
    void init() { QVERIFY(app_ && window_); }
    void cleanup() { printLogLinesOnFailure(lines_); }
    void cleanupTestCase() {
        engine_.reset();
        if (app_) dismissAllDialogs(*ErrorInterface::instance());
        app_.reset();
        settings_.reset();
        local_.reset();
        useFrameFilterKit(false);
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    // A wrong password: the form comes back with the service's refusal.
    void wrongPasswordShowsTheFailure() {
        const auto& data = local_->service().data();
        signInWithForm(QString::fromStdString(data.demo_email), QStringLiteral("not-the-password"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("errorCombinedText") != nullptr, 60000);
        shoot("wrong-password");
        QEXPECT_FAIL("", "the local service's refusal of a password reaches the form as an unknown reason", Continue);
        QVERIFY2(findShownContaining(root(), QStringLiteral("Login failed.")) != nullptr,
                 qPrintable(shown("errorCombinedText")->property("text").toString()));
        QVERIFY(shown("textFieldEmail"));
    }

    // The demo account: the progress panel, the loading page, then the main window with its
    // sidebar and navigation bar; logging out brings the form back.
    void demoAccountReachesTheMainWindow() {
        const auto& data = local_->service().data();
        signInWithForm(QString::fromStdString(data.demo_email), QString::fromStdString(data.demo_password));
        QTRY_VERIFY_WITH_TIMEOUT(shown("loadingProgress") != nullptr || currentPage() == QStringLiteral("HomePage"),
                                 30000);
        waitForMainWindow();
        shoot("main-window");

        logout();
        shoot("logged-out");
    }

    // The account with a temporary password sets a new one, which the service takes, and gets in.
    void temporaryPasswordIsReplacedFirst() {
        signInWithForm(QStringLiteral("temp@morvane.test"), QStringLiteral("Temp0rary!"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldNewPassword") != nullptr, 60000);
        shoot("password-change");
        typeInto("textFieldNewPassword", QStringLiteral("N3w!Passw0rd"));
        typeInto("textFieldConfirmNewPassword", QStringLiteral("N3w!Passw0rd"));
        click(shown("buttonChangePassword"));
        waitForMainWindow();
        logout();
    }
};

QTEST_APPLESS_MAIN(SignInWindowTest)
#include "sign_in_window_test.moc"

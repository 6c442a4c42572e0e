// Signing in through the real client's window: the local service in this process, the form
// filled and pressed with the mouse and keyboard as a user would, on a virtual X server. The
// browser is a recorder: the test opens what the client sent it to, as the user's browser would.
// The steps run in their order and share one service, whose accounts remember them.
#include <QClipboard>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>
#include <memory>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "controllers/app_controller.h"
#include "core/settings/disk_storage.h"
#include "platform/win/shell_execute.h"
#include "relay/login_controller.h"
#include "relay/sign_in_config.h"
#include "service/web_api_config.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/qml/signed_in_window.h"
#include "tests/support/held_port.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"

using client_window::findNamed;
using client_window::findShown;
using client_window::findShownContaining;
using client_window::findShownText;

namespace {

// What a browser got for one address, redirects not followed.
struct Fetched {
    int status = 0;
    QByteArray body;
    QUrl location;
};

const char* const temporaryEmail = "temp@morvane.test";
const char* const temporaryPassword = "Temp0rary!";

}  // namespace

class SignInWindowTest : public QObject {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::vector<std::string> lines_;
    ClientParts client_;
    std::shared_ptr<RecordingShellLauncher> browser_ = std::make_shared<RecordingShellLauncher>();
    // The client binds the reply port by number each time a flow starts; between flows it stays held.
    testing_support::HeldPort replyPort_;
    QQuickWindow* window_ = nullptr;
    client_window::Pictures pictures_{QStringLiteral("signin-window")};

    template <typename T>
    T* singleton(const char* name) {
        return client_window::singleton<T>(*client_.engine, name);
    }
    QQuickItem* root() const { return window_->contentItem(); }
    QString currentPage() const { return client_window::currentPage(window_); }
    QQuickItem* shown(const char* name) const { return findShown(root(), QString::fromLatin1(name)); }
    QQuickItem* named(const char* name) const { return findNamed(root(), QString::fromLatin1(name)); }
    const devservice::ServiceData& data() { return client_.local->service().data(); }

    void click(QQuickItem* item) { client_window::click(window_, item); }
    void typeInto(const char* field, const QString& text) {
        QQuickItem* item = nullptr;
        QTRY_VERIFY2((item = shown(field)) != nullptr, field);
        click(item);
        item->forceActiveFocus();
        QTRY_VERIFY(item->hasActiveFocus());
        client_window::replaceText(window_, item, text);
    }
    // A picture of the window as it stands, for a person to look at.
    void shoot(const char* step) { pictures_.take(window_, QString::fromLatin1(step)); }

    // The client as a start of the program makes it.
    void startClient() {
        client_.app = std::make_unique<MorvaneApp>(client_.args.argc, client_.args.argv,
                                                   localServiceCommandLine(*client_.local));
        QString failure;
        window_ = client_window::start(*client_.app, client_.settings->storage(), client_.engine, failure);
        QVERIFY2(window_, qPrintable(failure));
    }
    // The window and the application go, as a quit leaves them; the store is closed with them.
    void stopClient() {
        client_.engine.reset();
        window_ = nullptr;
        // What the window handed over for deletion goes before the application object does.
        QTest::qWait(200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        client_.stopClient();
        client_.settings->reopen();
    }

    void signInWithForm(const QString& email, const QString& password) {
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldEmail") != nullptr, 30000);
        typeInto("textFieldEmail", email);
        typeInto("textFieldPassword", password);
        click(shown("buttonLogin"));
    }
    // A sign-in that the service refuses: the form comes back with the message.
    void failedSignIn(const QString& email, const QString& password, const QString& message) {
        QSignalSpy failed(singleton<LoginController>("LoginController"), &LoginController::loginFailed);
        signInWithForm(email, password);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(shown("errorCombinedText") != nullptr && shown("textFieldEmail") != nullptr,
                                 60000);
        QVERIFY2(findShownContaining(root(), message) != nullptr,
                 qPrintable(shown("errorCombinedText")->property("text").toString()));
    }
    void waitForMainWindow() {
        // The proxy starts under a cover that takes every click; the user waits for it too.
        client_window::waitForHome(window_, *singleton<AppController>("AppController"));
        if (QTest::currentTestFailed())
            return;
        // The cover comes and goes on signals of its own, a little after the proxy runs: the
        // window has settled once it stayed away for a second.
        int clearPolls = 0;
        QTRY_VERIFY_WITH_TIMEOUT((clearPolls = coverShown() ? 0 : clearPolls + 1) >= 20, 45000);
        QTRY_VERIFY(shown("sidebar_home") != nullptr);
        QTRY_VERIFY(shown("navbarSearch") != nullptr);
    }
    bool coverShown() const {
        return window_->property("updateCoverActive").toBool() || window_->property("blur").toBool() ||
               findShownContaining(root(), QStringLiteral("Starting Proxy")) != nullptr;
    }
    void logout() {
        QVERIFY(QMetaObject::invokeMethod(singleton<LoginController>("LoginController"), "logout",
                                          Q_ARG(bool, true)));
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldEmail") != nullptr, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!singleton<AppController>("AppController")->proxyRunning(), 30000);
    }

    // The browser's side: one GET, its redirect left to the caller.
    void fetch(const QUrl& url, Fetched& fetched) {
        QNetworkAccessManager browser;
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(browser.get(request));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
        fetched.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        fetched.body = reply->readAll();
        fetched.location = QUrl::fromEncoded(reply->rawHeader("Location"));
        QVERIFY2(fetched.status != 0,
                 qPrintable(url.toString() + QStringLiteral(": ") + reply->errorString()));
    }
    // The last address the client handed the browser that starts with `prefix`.
    QUrl opened(const QString& prefix) const {
        const auto requests = browser_->requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->file.startsWith(prefix))
                return QUrl(it->file);
        }
        return {};
    }
    QQuickItem* recaptchaWait() const {
        return findShownText(root(), QStringLiteral("Waiting for reCAPTCHA..."));
    }
    // The wait for the browser that the button opened.
    QQuickItem* ssoWait(const char* button = "googleLogin") const {
        const QString service =
            qstrcmp(button, "discordLogin") == 0 ? QStringLiteral("Discord") : QStringLiteral("Google");
        return findShownText(root(), QStringLiteral("Connecting your %1 account...").arg(service));
    }

    // The provider's button, its consent page in the browser and the browser's way back to the
    // client's reply port; `back` is what the reply port answered.
    void consentInTheBrowser(const char* button, const QString& authorizationUrl, Fetched& back) {
        const auto before = browser_->requests().size();
        click(shown(button));
        QTRY_VERIFY(ssoWait(button) != nullptr);
        QTRY_VERIFY(browser_->requests().size() > before);
        const QUrl consent = opened(authorizationUrl);
        QVERIFY(consent.isValid());
        const QString state = QUrlQuery(consent).queryItemValue(QStringLiteral("state"));
        QVERIFY(!state.isEmpty());

        Fetched agreed;
        fetch(consent, agreed);
        QCOMPARE(agreed.status, 302);
        QCOMPARE(agreed.location.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(agreed.location.port(), int(signInConfig().ssoReplyPort));
        QCOMPARE(agreed.location.path(), QStringLiteral("/callback"));
        QCOMPARE(QUrlQuery(agreed.location).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded),
                 state);
        fetch(agreed.location, back);
    }
    // The client started again signs in by itself and never shows the form.
    void restartSignsInWithoutTheForm() {
        stopClient();
        startClient();
        QVERIFY(!QTest::currentTestFailed());
        bool formSeen = false;
        for (QDeadlineTimer limit(90000);
             !limit.hasExpired() && currentPage() != QStringLiteral("HomePage");) {
            formSeen = formSeen || shown("textFieldEmail") != nullptr;
            QTest::qWait(20);
        }
        QVERIFY(!formSeen);
        waitForMainWindow();
    }
    void replyPortIsFree() {
        QTcpServer replyPort;
        QTRY_VERIFY(replyPort.isListening() ||
                    replyPort.listen(QHostAddress::LocalHost, signInConfig().ssoReplyPort));
    }

private slots:
    void initTestCase() {
        startTestCase(lines_);
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        client_.local =
            testing_support::LibraryWithLocalService::withOptions(testing_support::localServiceOptions());
        useFrameFilterKit(true);
        setShellLauncher(browser_);
        // The providers' stand-ins are the local service's, on the port this run took.
        SignInConfig config;
        const QString service = QStringLiteral("https://127.0.0.1:%1").arg(client_.local->service().port());
        for (auto* provider : {&config.google, &config.discord}) {
            const QString name =
                provider == &config.google ? QStringLiteral("google") : QStringLiteral("discord");
            provider->authorizationUrl = service + QStringLiteral("/oauth2/%1/authorize").arg(name);
            provider->accessTokenUrl = service + QStringLiteral("/oauth2/%1/token").arg(name);
        }
        config.portalUrl = config.portalUrlStaging = service;
        QVERIFY(replyPort_.held());
        config.ssoReplyPort = replyPort_.port();
        setSignInConfig(config);
        client_.settings = std::make_unique<testing_support::TempSettings>();
        // A returning user: the first-run survey is behind them.
        QVERIFY(client_.settings->storage().state.general_onboarding_state.write(2));
        startClient();
    }
    void init() { QVERIFY(client_.app && window_); }
    void cleanup() {
        if (QTest::currentTestFailed() && window_)
            shoot("failed");
        printLogLinesOnFailure(lines_);
    }
    void cleanupTestCase() {
        client_.stop();
        setSignInConfig(SignInConfig());
        setShellLauncher(nullptr);
        useFrameFilterKit(false);
        Log::resetForTesting();
        resetCommandLineForTesting();
    }

    // A wrong password: the form comes back with the failure's message.
    void wrongPasswordShowsLoginFailed() {
        failedSignIn(QString::fromStdString(data().demo_email), QStringLiteral("not-the-password"),
                     QStringLiteral("Login failed."));
        shoot("wrong-password");
        QVERIFY(findShownContaining(root(), QStringLiteral("Email or password does not match.")));
    }

    // The demo account: the progress panel, the loading page, then the main window with its
    // sidebar and navigation bar; logging out brings the form back.
    void demoAccountReachesTheMainWindow() {
        signInWithForm(QString::fromStdString(data().demo_email),
                       QString::fromStdString(data().demo_password));
        QTRY_VERIFY_WITH_TIMEOUT(
            shown("loadingProgress") != nullptr || currentPage() == QStringLiteral("HomePage"), 30000);
        waitForMainWindow();
        shoot("main-window");

        logout();
        QCOMPARE(currentPage(), QStringLiteral("Login"));
        QVERIFY(!shown("errorCombinedText"));
        shoot("logged-out");
    }

    // "Keep me logged in": the client started again signs in by itself and never shows the form.
    void keptSignInSkipsTheFormAfterARestart() {
        QQuickItem* keep = nullptr;
        QTRY_VERIFY((keep = shown("rememberCredentials")) != nullptr);
        QVERIFY(keep->property("checked").toBool());
        signInWithForm(QString::fromStdString(data().demo_email),
                       QString::fromStdString(data().demo_password));
        waitForMainWindow();

        restartSignsInWithoutTheForm();
        if (QTest::currentTestFailed())
            return;
        shoot("signed-in-after-restart");
        logout();
    }

    // Five wrong passwords; the next attempt needs a reCAPTCHA, whose dialog waits over the
    // dimmed window while the page the client opened in the browser is solved.
    void fiveWrongPasswordsAskForARecaptcha() {
        const QString email = QString::fromStdString(data().demo_email);
        for (int attempt = 1; attempt <= data().sign_in.failed_attempts_before_recaptcha; ++attempt) {
            failedSignIn(email, QStringLiteral("wrong-%1").arg(attempt), QStringLiteral("Login failed."));
        }
        const auto before = browser_->requests().size();
        signInWithForm(email, QString::fromStdString(data().demo_password));
        QTRY_VERIFY_WITH_TIMEOUT(recaptchaWait() != nullptr, 60000);
        QTRY_VERIFY(window_->property("overlay").toBool());
        QTRY_VERIFY(findShownContaining(root(), QStringLiteral("Security check required.")));
        shoot("recaptcha-wait");

        QTRY_VERIFY(browser_->requests().size() > before);
        const QUrl page(browser_->requests().back().file);
        QVERIFY(page.path().endsWith(QStringLiteral("/recaptcha.html")));
        Fetched served;
        fetch(page, served);
        QCOMPARE(served.status, 200);
        QUrl solved = page.resolved(QUrl(QStringLiteral("callback")));
        QVERIFY(served.body.contains(solved.toString().toUtf8()));
        solved.setQuery(QStringLiteral("token=") +
                        QString::fromStdString(*data().sign_in.valid_recaptcha_tokens.begin()));
        Fetched answered;
        fetch(solved, answered);
        QCOMPARE(answered.status, 200);

        QTRY_VERIFY_WITH_TIMEOUT(!recaptchaWait(), 30000);
        QTRY_VERIFY(!named("modalRecaptcha")->property("active").toBool());
        waitForMainWindow();
        shoot("signed-in-after-recaptcha");
        logout();
    }

    // Google, then Cancel in the wait: the dialog closes and the reply port is free again.
    void googleCancelFreesTheReplyPort() {
        click(shown("googleLogin"));
        QTRY_VERIFY(ssoWait() != nullptr);
        QTRY_VERIFY(window_->property("overlay").toBool());
        shoot("google-wait");
        QVERIFY(opened(signInConfig().google.authorizationUrl).isValid());

        click(shown("mouseAreaCancel"));
        QTRY_VERIFY(!ssoWait());
        QTRY_VERIFY(!window_->property("overlay").toBool());
        replyPortIsFree();
        QVERIFY(shown("textFieldEmail"));
    }

    // Google: the consent page of the provider's stand-in sends the browser back to the client,
    // which buys the access token over TLS and signs in with it. The account's affiliate link on
    // the profile page is copied whole, however the card shortens it.
    void googleSignsInThroughTheProvider() {
        Fetched back;
        consentInTheBrowser("googleLogin", signInConfig().google.authorizationUrl, back);
        QCOMPARE(back.status, 200);
        QVERIFY2(back.body.contains("Authentication successful."), back.body.constData());

        QTRY_VERIFY_WITH_TIMEOUT(!ssoWait("googleLogin"), 60000);
        waitForMainWindow();
        QCOMPARE(client_.app->account()->email, QStringLiteral("google.player@morvane.test"));
        shoot("signed-in-with-google");

        click(shown("sidebar_profile"));
        QTRY_COMPARE(currentPage(), QStringLiteral("Profile"));
        QQuickItem* link = nullptr;
        QTRY_VERIFY((link = shown("referralLinkText")) != nullptr);
        const QString address = link->property("text").toString();
        QVERIFY2(address.startsWith(QStringLiteral("https://")) &&
                     address.endsWith(QStringLiteral("/aff.php?aff=20715")),
                 qPrintable(address));
        QGuiApplication::clipboard()->clear();
        click(shown("referralLinkButton"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), address);
        QTRY_VERIFY(findShownText(root(), QStringLiteral("Link copied to clipboard")));
        shoot("profile-link-copied");
        logout();
    }

    // Discord signs its account in the same way, and the token the service handed out signs in
    // again at the next start without the form.
    void discordSignsInAndARestartSkipsTheForm() {
        Fetched back;
        consentInTheBrowser("discordLogin", signInConfig().discord.authorizationUrl, back);
        QCOMPARE(back.status, 200);
        QTRY_VERIFY_WITH_TIMEOUT(!ssoWait("discordLogin"), 60000);
        waitForMainWindow();
        QCOMPARE(client_.app->account()->email, QStringLiteral("discord.player@morvane.test"));

        restartSignsInWithoutTheForm();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(client_.app->account()->email, QStringLiteral("discord.player@morvane.test"));
        shoot("signed-in-with-discord-after-restart");
        logout();
    }

    // The user refuses the consent: the provider's error reaches the client, which says so in a
    // snack bar and stops waiting for the browser.
    void deniedConsentShowsTheErrorAndClosesTheWait() {
        QVERIFY(client_.local->service().oauth().set_next_consent("google", {true, ""}));
        QSignalSpy snackBars(ErrorInterface::instance(), &ErrorInterface::displaySnackbar);
        Fetched back;
        consentInTheBrowser("googleLogin", signInConfig().google.authorizationUrl, back);
        QCOMPARE(back.status, 200);
        // The browser's page says the same, not that the sign-in succeeded.
        QVERIFY2(back.body.contains("Sign-in cancelled: access was not granted."), back.body.constData());
        QVERIFY(!back.body.contains("Authentication successful"));
        QTRY_VERIFY_WITH_TIMEOUT(!ssoWait("googleLogin"), 30000);
        QTRY_VERIFY(!window_->property("overlay").toBool());
        QTRY_COMPARE(snackBars.count(), 1);
        QCOMPARE(snackBars.at(0).at(0).toString(), QStringLiteral("Error"));
        QCOMPARE(snackBars.at(0).at(1).toString(), QStringLiteral("access_denied"));
        QTRY_VERIFY(findShownText(root(), QStringLiteral("access_denied")));
        shoot("google-denied");
        replyPortIsFree();
        QVERIFY(shown("textFieldEmail"));
    }

    // A Google account without an e-mail: the service asks for a confirmation, whose link opens
    // the portal's page for linking that Google account.
    void googleAccountWithoutEmailOpensThePortalLink() {
        QVERIFY(client_.local->service().oauth().set_next_consent("google", {false, ""}));
        Fetched back;
        consentInTheBrowser("googleLogin", signInConfig().google.authorizationUrl, back);
        QCOMPARE(back.status, 200);
        QTRY_VERIFY_WITH_TIMEOUT(!ssoWait("googleLogin"), 60000);
        QQuickItem* warning = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((warning = shown("infoSSOLoginText")) != nullptr, 30000);
        QVERIFY2(warning->property("text").toString().contains(
                     QStringLiteral("Your Google login requires confirmation!")),
                 qPrintable(warning->property("text").toString()));
        shoot("google-confirmation");

        const QString linkPage = signInConfig().portalUrl + QStringLiteral("/google/link/init/");
        for (int attempt = 0; attempt < 5 && !opened(linkPage).isValid(); ++attempt) {
            client_window::clickLink(window_, warning, QStringLiteral("link-account"));
            (void)QTest::qWaitFor([&] { return opened(linkPage).isValid(); }, 2000);
        }
        const QUrl page = opened(linkPage);
        QVERIFY(page.isValid());
        Fetched served;
        fetch(page, served);
        QCOMPARE(served.status, 200);
        QVERIFY(served.body.contains("Link your Google account"));
        QVERIFY(shown("textFieldEmail"));
    }

    // A Google account whose e-mail belongs to a password account: the form asks for the password.
    void googleAccountOfAPasswordUserAsksForThePassword() {
        QVERIFY(client_.local->service().oauth().set_next_consent("google", {false, data().demo_email}));
        Fetched back;
        consentInTheBrowser("googleLogin", signInConfig().google.authorizationUrl, back);
        QCOMPARE(back.status, 200);
        QTRY_VERIFY_WITH_TIMEOUT(!ssoWait("googleLogin"), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(shown("errorCombinedText") != nullptr, 30000);
        QVERIFY2(
            findShownContaining(root(), QStringLiteral("Please try again using your e-mail and password.")),
            qPrintable(shown("errorCombinedText")->property("text").toString()));
        QVERIFY(shown("textFieldEmail"));
    }

    // No browser takes the consent page: the flow stops at once, the wait closes with a snack bar
    // that says why, and the reply port is free for the next try.
    void refusedHandOffClosesTheWaitAndFreesThePort() {
        QSignalSpy snackBars(ErrorInterface::instance(), &ErrorInterface::displaySnackbar);
        browser_->result = false;
        click(shown("googleLogin"));
        QTRY_VERIFY_WITH_TIMEOUT(snackBars.count() == 1, 30000);
        browser_->result = true;
        QCOMPARE(snackBars.at(0).at(1).toString(),
                 QStringLiteral("No web browser could be opened for the sign-in"));
        QTRY_VERIFY(!ssoWait("googleLogin"));
        QTRY_VERIFY(!named("modalLoadingSSO")->property("active").toBool());
        QTRY_VERIFY(!window_->property("overlay").toBool());
        shoot("google-refused-hand-off");
        replyPortIsFree();
        QVERIFY(shown("textFieldEmail"));
    }

    // The account with a temporary password sets a new one first; a service that answers the
    // change with 200 has taken it too.
    void passwordChangeAnsweredWithOkGetsIn() {
        client_.local->service().recorder().script("POST", "/auth/change-password",
                                                   {devservice::DevResponse{200, "{}"}});
        signInWithForm(QString::fromLatin1(temporaryEmail), QString::fromLatin1(temporaryPassword));
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldNewPassword") != nullptr, 60000);
        shoot("password-change");
        typeInto("textFieldNewPassword", QStringLiteral("N3w!Passw0rd"));
        typeInto("textFieldConfirmNewPassword", QStringLiteral("N3w!Passw0rd"));
        click(shown("buttonChangePassword"));
        waitForMainWindow();
        logout();
    }

    // A refused change shows its error and keeps the fields; pressing again sets the password
    // (201), the service then takes only the new one.
    void failedPasswordChangeMayBeRetried() {
        client_.local->service().recorder().script(
            "POST", "/auth/change-password", {devservice::DevResponse{500, R"({"error":"try later"})"}});
        signInWithForm(QString::fromLatin1(temporaryEmail), QString::fromLatin1(temporaryPassword));
        QTRY_VERIFY_WITH_TIMEOUT(shown("textFieldNewPassword") != nullptr, 60000);
        typeInto("textFieldNewPassword", QStringLiteral("An0ther!Pass"));
        typeInto("textFieldConfirmNewPassword", QStringLiteral("An0ther!Pass"));
        click(shown("buttonChangePassword"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("pwdChangeError") != nullptr, 60000);
        QCOMPARE(shown("textFieldNewPassword")->property("text").toString(), QStringLiteral("An0ther!Pass"));
        shoot("password-change-failed");

        click(shown("buttonChangePassword"));
        waitForMainWindow();
        logout();
        failedSignIn(QString::fromLatin1(temporaryEmail), QString::fromLatin1(temporaryPassword),
                     QStringLiteral("Login failed."));
        signInWithForm(QString::fromLatin1(temporaryEmail), QStringLiteral("An0ther!Pass"));
        waitForMainWindow();
        logout();
    }

    // A sign-in the service fails to answer: the form's support link opens the support centre
    // with the service's words, "Copy" puts them on the clipboard and "Ok, close" closes it.
    void failedServiceOpensTheSupportCentre() {
        client_.local->service().recorder().script("POST", "/v1/auth/login",
                                                   {devservice::DevResponse{500, "{}"}});
        failedSignIn(QString::fromStdString(data().demo_email), QString::fromStdString(data().demo_password),
                     QStringLiteral("Something went wrong!"));
        // The error text may still be moving into place when it first shows, and a click then
        // misses the link: click again until the centre opens.
        QObject* dialog = nullptr;
        for (int attempt = 0; attempt < 5 && dialog == nullptr; ++attempt) {
            client_window::clickLink(window_, shown("errorCombinedText"), QStringLiteral("support-center"));
            (void)QTest::qWaitFor(
                [&] {
                    dialog = qvariant_cast<QObject*>(named("supportCenterModal")->property("item"));
                    return dialog != nullptr;
                },
                2000);
        }
        QVERIFY(dialog != nullptr);
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto* content = qvariant_cast<QQuickItem*>(dialog->property("contentItem"));
        const QString details = QStringLiteral("Received HTTP 500 on sign-in");
        QCOMPARE(findShown(content, QStringLiteral("errorText"))->property("text").toString(), details);
        QVERIFY(findShownText(content, QStringLiteral("Our support channels")));
        shoot("support-centre");
        QGuiApplication::clipboard()->clear();
        click(findShown(content, QStringLiteral("copyButton")));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), details);
        click(findShown(content, QStringLiteral("closeButton")));
        QTRY_VERIFY(!named("supportCenterModal")->property("active").toBool());
        QVERIFY(shown("textFieldEmail"));
    }

    // Every request of the steps above was one the service knows.
    void serviceSawNothingUnexpected() {
        QStringList unexpected;
        for (const auto& request : client_.local->service().recorder().unexpected()) {
            unexpected << QString::fromStdString(request.method + ' ' + request.target);
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral(", "))));
    }
};

QTEST_APPLESS_MAIN(SignInWindowTest)
#include "sign_in_window_test.moc"

#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <atomic>
#include <memory>
#include <string>

#include "model/initial_data.h"
#include "platform/libmorvane/error.h"
#include "platform/libmorvane/startup_options.h"

class QTimer;
class RecaptchaFlow;
class SsoFlow;

// How QML signs the user in and out. Lives on the GUI thread; the relay work runs
// on the session's I/O thread and comes back through posts to this object.
class LoginController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString loginStatus READ loginStatus NOTIFY loginStatusChanged)
    Q_PROPERTY(int loginProgress READ loginProgress NOTIFY loginProgressChanged)
public:
    enum class LoginFailureReason : int {
        TokenNotFound = 0,
        EmailNotApproved = 2,
        EmailConfirmationRequired = 3,
        SocialAccountEmailRequired = 4,
        SocialAccountEmailAlreadyLinked = 5,
        CbtNotAllowed = 6,
        InternalError = 7,
        AuthServerChanged = 8,
        PasswordExpired = 9,
        RecaptchaRequired = 10,
        RecaptchaRequiredClick = 11,
        RecaptchaInvalid = 12,
        RecaptchaExpired = 13,
        Other = 14,
    };
    Q_ENUM(LoginFailureReason)

    // The input of one sign-in; the first non-empty credential decides the login method.
    struct UserPassword {
        std::string password;
        std::string encrypted_password;
        std::int32_t sso_provider = 0;
        std::string sso_access_token;
        std::string saved_token;
        std::string recaptcha_token;
    };

    // The start-time data of one start and the controller that began it.
    struct InitialDataWithThis {
        QSharedPointer<InitialData> data = QSharedPointer<InitialData>::create();
        QPointer<LoginController> controller;

        // The controller of a start whose data exists; null, after an Error line, otherwise.
        static LoginController* initiatorOf(const InitialDataWithThis* holder);
    };

    explicit LoginController(QObject* parent = nullptr);
    ~LoginController() override;

    QString loginStatus() const { return status_; }
    int loginProgress() const { return progress_; }

    Q_INVOKABLE bool startLogin(const QString& email, const QString& password, bool save_credentials);
    Q_INVOKABLE bool startAutoLogin();
    Q_INVOKABLE bool startDiscordAuth();
    Q_INVOKABLE bool startGoogleAuth();
    Q_INVOKABLE void stopOAuth2Flow();
    Q_INVOKABLE void startLinkSSOAccount();
    Q_INVOKABLE bool startRecaptcha();
    Q_INVOKABLE void stopRecaptcha();
    Q_INVOKABLE void mainScreenShown();
    Q_INVOKABLE void onCloseRequested();
    Q_INVOKABLE bool hasSavedCredentials() const;
    Q_INVOKABLE void logout(bool flush_credentials);
    Q_INVOKABLE void updateCredentials(const QString& email, const QString& password, bool save_credentials);
    Q_INVOKABLE bool shouldStartMinimized() const;
    Q_INVOKABLE bool isDevMode() const { return false; }
    Q_INVOKABLE bool isLoginInProgress() const { return progressTimer_ != nullptr; }
    // The application object has started (its relay client runs): true for a window loaded after
    // appStarted was emitted, which then acts on it at once.
    Q_INVOKABLE bool isAppStarted() const;

    // The common sign-in step of every kind of sign-in; true when the start was handed on.
    bool login(const QString& email, const UserPassword& input);

    // Where the session stands, as far as the loading view shows it.
    enum class SessionStage { other, loadingApps, waitingRemoteConfig };
    // The application object's events, wired by the application object.
    void onSessionStage(SessionStage stage);
    void onLogout();
    void onLoggedOut();
    void onPasswordExpired();

    // The login method for the input, by the first rule that applies.
    static libmorvane::LoginMethod loginMethodFor(const UserPassword& input);
    // The reason and message for a failed start.
    struct Failure {
        LoginFailureReason reason;
        QString message;
        bool keepsPendingSignIn;
    };
    static Failure failureFor(const QString& authError, const char* errorText);

signals:
    void loginStatusChanged(QString value);
    void loginProgressChanged(int value);
    void appStarted();
    void checkUpdates(bool done);
    void recaptchaStarted();
    void loginStarted();
    void loginSuccessful(QSharedPointer<InitialData> initial_data);
    void loginFailed(LoginController::LoginFailureReason reason, QString message);
    void loggedOut(bool creds_flushed, bool about_to_quit);
    void startNetworkMapAfterLogin();
    // A single-sign-on flow ended without starting a sign-in (an error, no token, a refused start).
    void ssoFlowEnded();

private:
    friend class LoginControllerTestAccess;

    void setStatus(const QString& text);
    void setProgress(int value);
    void restart_progress_updater();
    void stop_progress_updater();
    void resetPending();

    // Ends a launched start exactly once: with its outcome, or, when the start is
    // dropped unfinished (the I/O context stops, an exception escapes), with a failure.
    class StartCompletion {
    public:
        explicit StartCompletion(LoginController* controller) : controller_(controller) {}
        ~StartCompletion();
        // Posts the outcome to the controller; later calls and the destructor do nothing.
        void deliver(libmorvane::Error error, QSharedPointer<InitialData> data);
        // Takes the completion over for another report; false when it was made already.
        bool claim() { return !delivered_.exchange(true); }

    private:
        QPointer<LoginController> controller_;
        std::atomic<bool> delivered_{false};
    };

    void startClientBase(const UserPassword& input, bool mobileIsp,
                         std::shared_ptr<StartCompletion> completion);
    void reportEarlyFailure(const QString& message);
    void onClientBaseStartedUi(libmorvane::Error error, QSharedPointer<InitialData> data);
    void onSignInSucceeded(const QSharedPointer<InitialData>& data);
    void startContinentLookup();
    void updateIspContract(const InitialData* data);
    static void installStartCallbacks(libmorvane::StartupOptions& options);

    // Saved credentials.
    void storeCredentialsAfterSignIn();
    void storeProtectedCredential(const std::string& secret);
    std::string loadProtectedCredential();
    void storeProtectedToken(const QString& token);
    QString loadProtectedToken();

    // Library callbacks for the key and the encrypted password.
    static void on_libmorvane_public_key_received(const std::shared_ptr<libmorvane::RsaPublicKey>& key,
                                                  MORVANE_USER_DATA user_data);
    static void on_libmorvane_encrypted_password_generated(const libmorvane::EncryptedPassword& password,
                                                           MORVANE_USER_DATA user_data);
    static void on_webservices_pinged(const libmorvane::PingedWebServices& services);

    void onSsoAnswer(int provider, const QString& token);
    void onSsoError(const QString& error);
    bool loginWithAccessToken(int provider, const QString& token);
    void onRecaptchaAnswer(const QString& token);
    void onRecaptchaError(const QString& error);

    QString status_;
    int progress_ = 0;
    SsoFlow* ssoFlow_ = nullptr;
    RecaptchaFlow* recaptchaFlow_ = nullptr;
    QString keptGoogleToken_;
    QTimer* progressTimer_ = nullptr;
    QString lastProgressText_;
    bool saveCredentials_ = false;
    bool credentialsFlushed_ = false;
    QFuture<void> progressTask_;
    std::shared_ptr<std::atomic<bool>> progressCancelled_ = std::make_shared<std::atomic<bool>>(false);
    std::string encryptedPassword_;
    std::shared_ptr<libmorvane::RsaPublicKey> publicKey_;
    bool keepToken_ = false;
    QString pendingEmail_;
    UserPassword pendingInput_;
};

Q_DECLARE_METATYPE(LoginController::LoginFailureReason)

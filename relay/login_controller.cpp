#include "relay/login_controller.h"

#include <QNetworkInformation>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <boost/asio/post.hpp>

#include "core/command_line.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "platform/win/shell_execute.h"
#include "relay/client_base.h"
#include "relay/hardware_fingerprint.h"
#include "relay/login_host.h"
#include "relay/recaptcha_flow.h"
#include "relay/sign_in_config.h"
#include "relay/sso_flow.h"

namespace {

constexpr int progressInterval = 100;
constexpr int highestProgressShown = 79;

// One reading of the library's start progress.
struct LoginProgressReading {
    int progress = 0;
    QString text;
};

}  // namespace

LoginController::LoginController(QObject* parent) : QObject(parent) {
    qRegisterMetaType<LoginController::LoginFailureReason>("LoginController::LoginFailureReason");
    qRegisterMetaType<QSharedPointer<InitialData>>();
    ssoFlow_ = new SsoFlow(this);
    recaptchaFlow_ = new RecaptchaFlow(this);
    connect(recaptchaFlow_, &RecaptchaFlow::finished, this, &LoginController::onRecaptchaAnswer);
    connect(recaptchaFlow_, &RecaptchaFlow::errorOccurred, this, &LoginController::onRecaptchaError);
    connect(ssoFlow_, &SsoFlow::finished, this,
            [this](SsoFlow::Provider provider, const QString& token) { onSsoAnswer(provider, token); });
    connect(ssoFlow_, &SsoFlow::errorOccurred, this, &LoginController::onSsoError);
    if (LoginHost* host = loginHost()) {
        host->attach(this);
    }
}

LoginController::~LoginController() {
    // A progress read still under way would post to this object from the pool once it is gone.
    progressCancelled_->store(true);
    progressTask_.cancel();
    progressTask_.waitForFinished();
}

void LoginController::setStatus(const QString& text) {
    if (status_ != text) {
        status_ = text;
        emit loginStatusChanged(status_);
    }
}

void LoginController::setProgress(int value) {
    if (progress_ != value) {
        progress_ = value;
        emit loginProgressChanged(progress_);
    }
}

void LoginController::resetPending() {
    pendingEmail_.clear();
    pendingInput_ = UserPassword();
}

void LoginController::onSessionStage(SessionStage stage) {
    if (stage == SessionStage::loadingApps) {
        setProgress(80);
        setStatus(tr("Loading apps"));
    } else if (stage == SessionStage::waitingRemoteConfig) {
        setProgress(90);
        setStatus(tr("Loading configuration"));
    }
}

void LoginController::onLogout() {
    progressCancelled_->store(true);
    progressTask_.cancel();
    progressTask_.waitForFinished();
    publicKey_.reset();
    ssoFlow_->stop();
}

void LoginController::onLoggedOut() {
    const LoginHost* host = loginHost();
    emit loggedOut(credentialsFlushed_ && !(host && host->endedByService()), host && host->quitting());
}

void LoginController::onPasswordExpired() {
    emit loginFailed(LoginFailureReason::PasswordExpired, QString());
}

bool LoginController::startDiscordAuth() {
    return !isLoginInProgress() && ssoFlow_->start(SsoFlow::Discord);
}

bool LoginController::startGoogleAuth() {
    return !isLoginInProgress() && ssoFlow_->start(SsoFlow::Google);
}

void LoginController::stopOAuth2Flow() {
    ssoFlow_->stop();
    keptGoogleToken_.clear();
}

void LoginController::startLinkSSOAccount() {
    const LoginHost* host = loginHost();
    const QString base =
        host && host->isStaging() ? signInConfig().portalUrlStaging : signInConfig().portalUrl;
    const QString address = ssoFlow_->provider() == SsoFlow::Google && !keptGoogleToken_.isEmpty()
                                ? QStringLiteral("%1/google/link/init/%2").arg(base, keptGoogleToken_)
                                : base + QStringLiteral("/login");
    shellExecute(address, QString(), false);
}

void LoginController::onSsoAnswer(int provider, const QString& token) {
    if (LoginHost* host = loginHost()) {
        host->raiseMainWindow();
    }
    // Whatever ended the flow, the wait for the browser is over unless a sign-in now runs.
    if (token.isEmpty()) {
        emit ssoFlowEnded();
        return;
    }
    if (provider == SsoFlow::Google) {
        keptGoogleToken_ = token;
    }
    if (!loginWithAccessToken(provider, token)) {
        keptGoogleToken_.clear();
        emit ssoFlowEnded();
    }
}

void LoginController::onSsoError(const QString& error) {
    if (LoginHost* host = loginHost()) {
        host->showErrorSnackbar(tr("Error"), error);
    }
}

bool LoginController::isAppStarted() const {
    const LoginHost* host = loginHost();
    return host && host->clientBase();
}

bool LoginController::loginWithAccessToken(int provider, const QString& token) {
    logDebug("[OAuth2] Access token received, performing login");
    const LoginHost* host = loginHost();
    if (!host || !host->clientBase()) {
        logError("Client base undefined, cannot proceed");
        return false;
    }
    keepToken_ = true;
    saveCredentials_ = false;
    credentialsFlushed_ = true;
    UserPassword input;
    input.sso_provider = provider;
    input.sso_access_token = token.toStdString();
    return login(QString(), input);
}

bool LoginController::startRecaptcha() {
    if (!recaptchaFlow_->start()) {
        return false;
    }
    emit recaptchaStarted();
    return true;
}

void LoginController::stopRecaptcha() {
    recaptchaFlow_->stop();
    resetPending();
}

void LoginController::onRecaptchaAnswer(const QString& token) {
    if (token.isEmpty()) {
        emit loginFailed(LoginFailureReason::Other, tr("Recaptcha verification failed."));
    } else {
        if (LoginHost* host = loginHost()) {
            host->raiseMainWindow();
        }
        pendingInput_.recaptcha_token = token.toStdString();
        const QString email = pendingEmail_;
        const UserPassword input = pendingInput_;
        if (!login(email, input)) {
            emit loginFailed(LoginFailureReason::Other, tr("Login failed after Recaptcha."));
        }
    }
    resetPending();
}

void LoginController::onRecaptchaError(const QString& error) {
    resetPending();
    emit loginFailed(LoginFailureReason::Other, error);
}

void LoginController::mainScreenShown() {
    if (LoginHost* host = loginHost()) {
        host->mainScreenShown();
    }
}

void LoginController::onCloseRequested() {
    if (LoginHost* host = loginHost()) {
        host->requestClose();
    }
}

bool LoginController::shouldStartMinimized() const {
    return hasOption("minimized");
}

bool LoginController::startLogin(const QString& email, const QString& password, bool save_credentials) {
    LoginHost* host = loginHost();
    if (!host || !host->clientBase()) {
        return false;
    }
    keepToken_ = false;
    saveCredentials_ = save_credentials;
    credentialsFlushed_ = !save_credentials;
    UserPassword input;
    input.password = password.toStdString();
    return login(email, input);
}

bool LoginController::login(const QString& email, const UserPassword& input) {
    if (isLoginInProgress()) {
        return false;
    }
    LoginHost* host = loginHost();
    // Without a session there is no I/O thread to take the start.
    if (!host || !host->clientBase()) {
        return false;
    }
    if (!input.password.empty()) {
        pendingEmail_ = email;
        pendingInput_ = input;
    }
    ssoFlow_->stop();
    const std::string fingerprint = computeHardwareFingerprint();
    if (fingerprint.empty()) {
        logError("Unable to get hardware information");
        host->showError(tr("Error"), tr("Unable to get hardware information."));
        return false;
    }
    logDebug("Start login");
    setStatus(tr("Logging in"));
    host->setLoginStatus();
    emit loginStarted();
    setProgress(0);
    restart_progress_updater();
    host->beginAccount(email, fingerprint);
    if (hasLog()) {
        logInfo("User: " + email.toStdString());
    }
    bool mobileIsp = false;
    if (QNetworkInformation* info = host->networkInformation()) {
        mobileIsp = info->isMetered();
    } else {
        logError("Cannot set mobile ISP flag, because network information is not available");
    }
    const auto client = host->clientBase();
    if (client->is_stopping()) {
        // The session is ending: no start will run, so the sign-in ends here rather than hang.
        reportEarlyFailure(QStringLiteral("The session is ending"));
        return true;
    }
    // Should the I/O context drop the start unrun, its guard still ends the sign-in.
    auto completion = std::make_shared<StartCompletion>(this);
    boost::asio::post(*client->get_io_context(),
                      [self = QPointer<LoginController>(this), input, mobileIsp, completion] {
                          if (self) {
                              self->startClientBase(input, mobileIsp, completion);
                          }
                      });
    return true;
}

void LoginController::restart_progress_updater() {
    if (progressTimer_) {
        progressTimer_->stop();
        progressTimer_->deleteLater();
    }
    progressTimer_ = new QTimer(this);
    lastProgressText_.clear();
    progressCancelled_ = std::make_shared<std::atomic<bool>>(false);
    LoginHost* host = loginHost();
    // Weak: the timer outlives the sign-in, and an ended session's client must go with its threads at logout.
    std::weak_ptr<ClientBase> session = host ? host->clientBase() : nullptr;
    connect(progressTimer_, &QTimer::timeout, this, [this, session, cancelled = progressCancelled_] {
        // The pool reads the flag, not the task: the task is assigned here while the read may already run.
        auto read = [session, cancelled]() -> std::optional<LoginProgressReading> {
            const auto client = session.lock();
            if (cancelled->load() || !client) {
                return std::nullopt;
            }
            libmorvane::StartProgress::Snapshot snapshot;
            client->run_and_wait([&] { snapshot = client->get_api()->start_progress.get(); });
            if (snapshot.progress == 100) {
                return std::nullopt;
            }
            return LoginProgressReading{std::min(snapshot.progress, highestProgressShown),
                                        QString::fromStdString(snapshot.text)};
        };
        progressTask_ =
            QtConcurrent::run(QThreadPool::globalInstance(), read)
                .then(QtFuture::Launch::Sync, [this](std::optional<LoginProgressReading> reading) {
                    if (!loginHost()) {
                        return;
                    }
                    postToMainThread(this, [this, reading] {
                        if (progressTimer_) {
                            progressTimer_->start(progressInterval);
                        }
                        if (!reading) {
                            return;
                        }
                        if (reading->text != lastProgressText_) {
                            if (hasLog()) {
                                logDebug("Login status: " + reading->text.toStdString());
                            }
                            lastProgressText_ = reading->text;
                            setStatus(reading->text);
                        }
                        setProgress(reading->progress);
                    });
                });
        progressTimer_->stop();
    });
    progressTimer_->start(progressInterval);
}

void LoginController::stop_progress_updater() {
    if (progressTimer_) {
        progressTimer_->stop();
        progressTimer_->deleteLater();
        progressTimer_ = nullptr;
    }
}

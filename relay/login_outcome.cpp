#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "relay/client_base.h"
#include "relay/login_controller.h"
#include "relay/login_host.h"

namespace {

using Reason = LoginController::LoginFailureReason;

const QString socialLinkedPrefix = QStringLiteral("{2f2bc2cb-a80e-48a0-b56a-35dab33e968d}");
const QString passwordExpiredId = QStringLiteral("{1423f340-b495-4aa2-98af-30d8251a1335}");
const QString recaptchaRequiredId = QStringLiteral("{fd40e9ec-4626-43cd-a173-d1340f59f29b};R61");

struct ExactId {
    const char* id;
    Reason reason;
    bool keepsPending;
};

constexpr ExactId exactIds[] = {
    {"{0421372F-9B40-4D30-B169-C62D30E34E46}", Reason::TokenNotFound, false},
    {"{34C75CAC-9264-465F-AE51-531B95177E64}", Reason::TokenNotFound, false},
    {"{fd40e9ec-4626-43cd-a173-d1340f59f29b};R61", Reason::RecaptchaRequired, true},
    {"{fd40e9ec-4626-43cd-a173-d1340f59f29b};R62", Reason::RecaptchaRequiredClick, true},
    {"{fd40e9ec-4626-43cd-a173-d1340f59f29b};R63", Reason::TokenNotFound, false},
    {"{e2383ac2-7e4e-486e-9ad8-a099dc2665be}", Reason::RecaptchaInvalid, true},
    {"{829961b2-e497-44c7-8c2f-870a48d44cb3}", Reason::RecaptchaExpired, true},
    {"{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}", Reason::EmailNotApproved, false},
    {"{3F0724D0-5062-4E98-A036-1F2008FDAA87}", Reason::EmailConfirmationRequired, false},
    {"{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}", Reason::SocialAccountEmailRequired, false},
    {"{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}", Reason::AuthServerChanged, false},
};

// The sign-in method named after the linked-account prefix: ";<method>_signin;".
QString linkedMethod(const QString& id) {
    const qsizetype prefix = socialLinkedPrefix.size();
    if (id.size() <= prefix || id.at(prefix) != QLatin1Char(';')) {
        return {};
    }
    const qsizetype end = id.indexOf(QLatin1String("_signin;"), prefix + 1);
    return end < 0 ? QString() : id.mid(prefix + 1, end - prefix - 1);
}

}  // namespace

LoginController::Failure LoginController::failureFor(const QString& authError, const char* errorText) {
    const QString id = authError.trimmed();
    if (id.isEmpty()) {
        return {Reason::InternalError, errorText ? QString::fromUtf8(errorText) : QString(), false};
    }
    for (const auto& row : exactIds) {
        if (id == QLatin1String(row.id)) {
            return {row.reason, id, row.keepsPending};
        }
    }
    if (id.startsWith(socialLinkedPrefix)) {
        return {Reason::SocialAccountEmailAlreadyLinked, linkedMethod(id), false};
    }
    if (id.contains(passwordExpiredId)) {
        return {Reason::PasswordExpired, id, false};
    }
    return {Reason::Other, id, false};
}

void LoginController::onClientBaseStartedUi(libmorvane::Error error, QSharedPointer<InitialData> data) {
    stop_progress_updater();
    const QString authError = data ? data->authError : QString();
    if (!error.failed() && authError.isEmpty() && data) {
        onSignInSucceeded(data);
        return;
    }
    if (hasLog()) {
        if (error.failed()) {
            logError("Not started due to error: {}", error.message());
        }
        if (!authError.isEmpty()) {
            logError("Not started due to authentication error: {}", authError.toStdString());
        }
    }
    const Failure failure = failureFor(authError, error.message());
    if (authError.trimmed() == recaptchaRequiredId) {
        startRecaptcha();
    }
    if (!failure.keepsPendingSignIn) {
        resetPending();
    }
    emit loginFailed(failure.reason, failure.message);
}

void LoginController::onSignInSucceeded(const QSharedPointer<InitialData>& data) {
    LoginHost* host = loginHost();
    // The account made when the sign-in began is gone (a logout came first): nothing to complete.
    if (!host || !host->completeAccount(*data)) {
        resetPending();
        emit loginFailed(LoginFailureReason::InternalError,
                         QStringLiteral("The account of the sign-in is gone"));
        return;
    }
    startContinentLookup();
    updateIspContract(data.data());
    if (host->replacePingRuleMonitor(*data)) {
        emit loginFailed(LoginFailureReason::InternalError,
                         QStringLiteral("Ping rule monitor has been already created"));
    }
    host->reportSignedInAccount();
    storeCredentialsAfterSignIn();
    keptGoogleToken_.clear();
    host->startServicesAfterLogin(data->sessionId);
    resetPending();
    logDebug("Logged in");
    emit loginSuccessful(data);
}

void LoginController::startContinentLookup() {
    LoginHost* host = loginHost();
    std::shared_ptr<ClientBase> client = host ? host->clientBase() : nullptr;
    if (!client) {
        return;
    }
    // The answer comes back through postToMainThread, which drops it when the
    // controller is gone meanwhile (a QFuture continuation would need a live context).
    // A guard of the plain QObject: the pool thread only hands it on, and reading a guard of the
    // derived type while the controller is being destroyed would cast an object no longer of it.
    (void)QtConcurrent::run(QThreadPool::globalInstance(), [client, self = QPointer<QObject>(this)] {
        const std::optional<std::uint8_t> continent =
            client->run_and_wait([&] { return client->get_api()->user_continent; });
        postToMainThread(self, [continent] {
            if (!continent) {
                logError("Failed to get user continent, defaulting to unknown");
            }
            if (LoginHost* host = loginHost()) {
                host->setAccountContinent(continent.value_or(0));
            }
        });
    });
}

void LoginController::updateIspContract(const InitialData* data) {
    LoginHost* host = loginHost();
    host->setAccountIspContract(std::nullopt);
    if (!data || data->ispContractName.isEmpty()) {
        logDebug("ISP contract is not used");
        return;
    }
    LoginHost::IspContractOffer offer{false, data->ispContractName, data->ispContractImageUrl};
    if (DiskStorage* storage = host->storage()) {
        offer.updated = storage->isp_contract.name.read().toString() != offer.name;
        if (offer.updated) {
            (void)storage->isp_contract.name.write(offer.name);
        }
    }
    host->setAccountIspContract(offer);
    logDebug("ISP contract: {}", offer.name.toStdString());
}

void LoginController::on_webservices_pinged(const libmorvane::PingedWebServices& services) {
    LoginHost* host = loginHost();
    if (!host || host->isLoggingOut()) {
        return;
    }
    try {
        if (hasLog()) {
            logDebug("Updated pings to webservices: ");
            int number = 1;
            for (const auto& service : services) {
                logDebug("{}) Ping {}:{} is {} ms.", number++, service.host, service.port, service.rtt_ms);
            }
        }
        postToMainThread(host->context(), [services] {
            if (LoginHost* h = loginHost()) {
                h->setWebServiceEndpoints(services);
            }
        });
    } catch (const std::exception& e) {
        logError(std::string("Cannot handle pinged webservices: ") + e.what());
    }
}

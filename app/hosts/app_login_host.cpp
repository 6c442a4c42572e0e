#include "app/hosts/app_login_host.h"

#include <QJsonObject>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "core/log.h"
#include "model/initial_data.h"
#include "platform/win/diagnostics_link.h"
#include "relay/login_controller.h"

void completeAccountFromStart(Account& account, const InitialData& data) {
    if (data.userId) {
        account.userId = static_cast<std::int32_t>(*data.userId);
    } else {
        logError("UserID is undefined");
    }
    account.location = data.location;
    if (hasLog()) {
        logDebug("[WebService] User location: {} ({})", data.location.countryCode.toStdString(),
                 data.location.countryName.toStdString());
    }
    // The e-mail typed at sign-in wins over the service's.
    if (account.email.isEmpty() && !data.email.isEmpty()) {
        logInfo("User email after auth: {}", data.email.toStdString());
        account.email = data.email;
    }
    account.parseLoginReply(data.loginReply.toStdString());
}

void AppLoginHost::attach(LoginController* controller) {
    QObject::connect(&app_, &MorvaneApp::checkUpdates, controller, &LoginController::checkUpdates);
    QObject::connect(&app_, &MorvaneApp::started, controller, &LoginController::appStarted);
    QObject::connect(&app_, &MorvaneApp::startNetworkMapAfterLogin, controller,
                     &LoginController::startNetworkMapAfterLogin);
    QObject::connect(&app_, &MorvaneApp::statusChanged, controller, [controller](AppStatus status) {
        controller->onSessionStage(
            status == AppStatus::loading_apps            ? LoginController::SessionStage::loadingApps
            : status == AppStatus::waiting_remote_config ? LoginController::SessionStage::waitingRemoteConfig
                                                         : LoginController::SessionStage::other);
    });
    QObject::connect(&app_, &MorvaneApp::onLogout, controller, &LoginController::onLogout);
    QObject::connect(&app_, &MorvaneApp::loggedOut, controller, &LoginController::onLoggedOut);
    QObject::connect(&app_, &MorvaneApp::passwordExpired, controller, &LoginController::onPasswordExpired);
}

QObject* AppLoginHost::context() {
    return &app_;
}

std::shared_ptr<ClientBase> AppLoginHost::clientBase() const {
    return app_.clientBase();
}

void AppLoginHost::beginAccount(const QString& email, const std::string& fingerprint) {
    auto account = std::make_shared<Account>();
    account->email = email;
    account->fingerprint = fingerprint;
    app_.setAccount(std::move(account));
}

std::optional<LoginHost::AccountKeys> accountKeysOf(const Account* account) {
    if (!account) {
        return std::nullopt;
    }
    return LoginHost::AccountKeys{account->email, account->fingerprint};
}

void setIspContractOf(Account& account, const std::optional<LoginHost::IspContractOffer>& contract) {
    account.ispContract.reset();
    if (contract) {
        account.ispContract = IspContract{contract->updated, contract->name, contract->imageUrl};
    }
}

std::optional<LoginHost::AccountKeys> AppLoginHost::accountKeys() const {
    return accountKeysOf(app_.account().get());
}

bool AppLoginHost::completeAccount(const InitialData& data) {
    const auto account = app_.account();
    if (!account) {
        return false;
    }
    completeAccountFromStart(*account, data);
    return true;
}

QString AppLoginHost::accountEmail() const {
    const auto account = app_.account();
    return account ? account->email : QString();
}

QString AppLoginHost::accountAuthToken() const {
    return app_.authToken();
}

bool AppLoginHost::setAccountIspContract(const std::optional<IspContractOffer>& contract) {
    const auto account = app_.account();
    if (!account) {
        return false;
    }
    setIspContractOf(*account, contract);
    return true;
}

void AppLoginHost::reportSignedInAccount() {
    const auto account = app_.account();
    if (!account || !isDiagnosticsActive()) {
        return;
    }
    sendDiagnostics(
        "user_account",
        QJsonObject{{"email", account->email},
                    {"country_code", account->location.countryCode},
                    {"city", account->location.city},
                    {"asn", account->location.asn},
                    {"isp", account->location.internetProvider},
                    {"isp_contract", account->ispContract ? account->ispContract->name : QString()}});
}

bool AppLoginHost::setAccountContinent(std::uint8_t continent) {
    const auto account = app_.account();
    if (!account) {
        return false;
    }
    account->continent = continent;
    return true;
}

void AppLoginHost::setLoginStatus() {
    app_.setStatus(AppStatus::login);
}

bool AppLoginHost::endedByService() const {
    return app_.sessionEndedByService();
}

bool AppLoginHost::isLoggingOut() const {
    const AppStatus status = app_.status();
    return status == AppStatus::do_logout || status == AppStatus::logout;
}

bool AppLoginHost::quitting() const {
    return app_.quitting();
}
DiskStorage* AppLoginHost::storage() const {
    return app_.storage();
}
const CommandLineInterface& AppLoginHost::commandLine() const {
    return app_.commandLine();
}
QNetworkInformation* AppLoginHost::networkInformation() {
    return app_.networkInformation();
}

std::shared_ptr<Datacenter> AppLoginHost::findDatacenter(std::uint32_t id) const {
    return app_.findDatacenter(id);
}

void AppLoginHost::setDatacenterTable(std::shared_ptr<Datacenters> table) {
    app_.setDatacenterTable(std::move(table));
}

void AppLoginHost::setIpGroupTable(std::shared_ptr<IpGroupMap> table) {
    app_.setIpGroupTable(std::move(table));
}

void AppLoginHost::setWebServiceEndpoints(const libmorvane::PingedWebServices& endpoints) {
    app_.setWebServiceEndpoints(endpoints);
}

bool AppLoginHost::replacePingRuleMonitor(const InitialData& data) {
    return app_.replacePingRuleMonitor(data.initialPingRule);
}

void AppLoginHost::startServicesAfterLogin(const QString& sessionId) {
    app_.startServicesAfterLogin(sessionId);
}

void AppLoginHost::logout(bool flush) {
    app_.logout(flush);
}

void AppLoginHost::requestClose() {
    app_.requestClose(false);
}

void AppLoginHost::mainScreenShown() {
    emit app_.mainScreenShown();
}

void AppLoginHost::showErrorSnackbar(const QString& title, const QString& message) {
    emit ErrorInterface::instance()->displaySnackbar(title, message, QStringLiteral("error"));
}

void AppLoginHost::showError(const QString& title, const QString& message) {
    app_.showError(title, message);
}

void AppLoginHost::raiseMainWindow() {
    app_.showMainWindow();
}

bool AppLoginHost::isStaging() const {
    return app_.isStaging();
}

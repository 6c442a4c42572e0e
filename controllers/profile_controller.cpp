#include "controllers/profile_controller.h"

#include <QNetworkInformation>

#include "core/log.h"

ProfileController::ProfileController(QObject* parent) : QObject(parent) {
    auto* host = shellHost();
    if (host) {
        account_ = host->account();
        if (ShellEvents* events = host->events()) {
            connect(events, &ShellEvents::loggedIn, this, &ProfileController::onLoggedIn);
        }
    }
    watchNetwork();
}

ProfileController* ProfileController::create(QQmlEngine*, QJSEngine*) {
    return new ProfileController();
}

QString ProfileController::sessionId() const {
    auto* host = shellHost();
    return host ? host->sessionId() : QString();
}

QString ProfileController::ispContractName() const {
    return account_ && account_->ispContract ? account_->ispContract->name : QString();
}

QString ProfileController::ispContractImageUrl() const {
    return account_ && account_->ispContract ? account_->ispContract->imageUrl : QString();
}

void ProfileController::setIspContractUpdated(bool val) {
    if (!account_ || !account_->ispContract || account_->ispContract->updated == val) {
        return;
    }
    account_->ispContract->updated = val;
    emit ispContractUpdatedChanged(val);
}

void ProfileController::watchNetwork() {
    auto* host = shellHost();
    if (!host) {
        return;
    }
    QNetworkInformation* network = host->networkInformation();
    if (!network) {
        // Without the system's network information (no network manager to ask) nothing tells of a
        // new network, but the address of this one is still looked up once.
        if (hasLog()) {
            logWarning("[ProfileController] QNetworkInformation instance is null");
        }
        lookupPublicAddress();
        return;
    }
    connect(network, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                if (reachability == QNetworkInformation::Reachability::Online) {
                    lookupPublicAddress();
                }
            });
    connect(network, &QNetworkInformation::transportMediumChanged, this, [this] { lookupPublicAddress(); });
    lookupPublicAddress();
}

void ProfileController::lookupPublicAddress() {
    if (auto* host = shellHost()) {
        host->lookupPublicAddress(this, [this](bool success, const PublicAddress& address) {
            onPublicAddressLookupFinished(success, address);
        });
    }
}

void ProfileController::onPublicAddressLookupFinished(bool success, const PublicAddress& address) {
    if (!success || !account_) {
        return;
    }
    if (auto* host = shellHost()) {
        host->storePublicAddress(address);
    }
    account_->ipAddress = address.ip;
    account_->countryCode = address.countryCode;
    account_->countryName = address.country;
    account_->isp = address.isp;
    updateAccountInfo();
}

void ProfileController::onLoggedIn() {
    auto* host = shellHost();
    account_ = host ? host->account() : nullptr;
    if (account_) {
        updateAccountInfo();
    }
}

void ProfileController::updateAccountInfo() {
    if (!account_) {
        return;
    }
    logDebug("[Profile] Update account info");
    emit sessionIdChanged(sessionId());
    emit authTokenChanged(authToken());
    emit emailChanged(email());
    emit passwordChangeRequiredChanged(passwordChangeRequired());
    emit userIdChanged(userId());
    emit affiliateIdChanged(affiliateId());
    emit clientIdChanged(clientId());
    emit ispContractUpdatedChanged(ispContractUpdated());
    emit ispContractNameChanged(ispContractName());
    emit ispContractImageUrlChanged(ispContractImageUrl());
    emit ipAddressChanged(ipAddress());
}

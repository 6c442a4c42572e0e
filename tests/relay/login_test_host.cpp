#include "tests/relay/login_test_host.h"

#include "app/hosts/app_login_host.h"
#include "core/settings/disk_storage.h"
#include "relay/client_base.h"

LoginTestHost::LoginTestHost() : settings_(std::make_unique<testing_support::TempSettings>()) {
    for (Setting* credential :
         {&storage()->user.email, &storage()->user.auth_token_enc2, &storage()->user.jwt_token}) {
        credential->set_cache_enabled(false);
    }
    setLoginHost(this);
}

LoginTestHost::~LoginTestHost() {
    endSession();
    if (loginHost() == this) {
        setLoginHost(nullptr);
    }
}

bool LoginTestHost::startSession() {
    endSession();
    client_ = std::make_shared<ClientBase>();
    return client_->init(cli);
}

void LoginTestHost::endSession() {
    if (client_) {
        client_->join();
        client_.reset();
    }
}

void LoginTestHost::beginAccount(const QString& email, const std::string& fingerprint) {
    auto account = std::make_shared<Account>();
    account->email = email;
    account->fingerprint = fingerprint;
    account_.store(std::move(account));
}

std::optional<LoginHost::AccountKeys> LoginTestHost::accountKeys() const {
    return accountKeysOf(account_.load().get());
}

bool LoginTestHost::completeAccount(const InitialData& data) {
    const auto account = account_.load();
    if (!account) {
        return false;
    }
    completeAccountFromStart(*account, data);
    return true;
}

QString LoginTestHost::accountEmail() const {
    const auto account = account_.load();
    return account ? account->email : QString();
}

QString LoginTestHost::accountAuthToken() const {
    const auto account = account_.load();
    return account ? account->authToken : QString();
}

bool LoginTestHost::setAccountIspContract(const std::optional<IspContractOffer>& contract) {
    const auto account = account_.load();
    if (!account) {
        return false;
    }
    setIspContractOf(*account, contract);
    return true;
}

bool LoginTestHost::setAccountContinent(std::uint8_t continent) {
    const auto account = account_.load();
    if (!account) {
        return false;
    }
    account->continent = continent;
    return true;
}

void LoginTestHost::setWebServiceEndpoints(const libmorvane::PingedWebServices&) {
    ++endpointReports;
}

void LoginTestHost::logout(bool flush) {
    if (flush) {
        for (Setting* s :
             {&storage()->user.email, &storage()->user.auth_token_enc2, &storage()->user.jwt_token}) {
            (void)s->erase();
        }
    }
    account_.store(nullptr);
}

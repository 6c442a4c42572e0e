#include "tests/relay/login_test_host.h"

#include "app/hosts/app_login_host.h"
#include "core/settings/disk_storage.h"
#include "relay/client_base.h"

TestLoginHost::TestLoginHost() : settings_(std::make_unique<testing_support::TempSettings>()) {
    for (Setting* credential :
         {&storage()->user.email, &storage()->user.auth_token_enc2, &storage()->user.jwt_token}) {
        credential->set_cache_enabled(false);
    }
}

TestLoginHost::~TestLoginHost() {
    endSession();
}

bool TestLoginHost::startSession() {
    endSession();
    client_ = std::make_shared<ClientBase>();
    return client_->init(cli);
}

void TestLoginHost::endSession() {
    if (client_) {
        client_->join();
        client_.reset();
    }
}

void TestLoginHost::beginAccount(const QString& email, const std::string& fingerprint) {
    auto account = std::make_shared<Account>();
    account->email = email;
    account->fingerprint = fingerprint;
    account_.store(std::move(account));
}

std::optional<LoginHost::AccountKeys> TestLoginHost::accountKeys() const {
    return accountKeysOf(account_.load().get());
}

bool TestLoginHost::completeAccount(const InitialData& data) {
    const auto account = account_.load();
    if (!account) {
        return false;
    }
    completeAccountFromStart(*account, data);
    return true;
}

QString TestLoginHost::accountEmail() const {
    const auto account = account_.load();
    return account ? account->email : QString();
}

QString TestLoginHost::accountAuthToken() const {
    const auto account = account_.load();
    return account ? account->authToken : QString();
}

bool TestLoginHost::setAccountIspContract(const std::optional<IspContractOffer>& contract) {
    const auto account = account_.load();
    if (!account) {
        return false;
    }
    setIspContractOf(*account, contract);
    return true;
}

bool TestLoginHost::setAccountContinent(std::uint8_t continent) {
    const auto account = account_.load();
    if (!account) {
        return false;
    }
    account->continent = continent;
    return true;
}

void TestLoginHost::setWebServiceEndpoints(const libmorvane::PingedWebServices&) {
    ++endpointReports;
}

void TestLoginHost::logout(bool flush) {
    if (flush) {
        for (Setting* s :
             {&storage()->user.email, &storage()->user.auth_token_enc2, &storage()->user.jwt_token}) {
            (void)s->erase();
        }
    }
    account_.store(nullptr);
}

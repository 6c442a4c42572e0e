#pragma once

#include "relay/login_host.h"

class MorvaneApp;

// The application object as sign-in sees it. Made and registered by the application object.
class AppLoginHost final : public LoginHost {
public:
    explicit AppLoginHost(MorvaneApp& app) : app_(app) {}

    void attach(LoginController* controller) override;
    QObject* context() override;
    std::shared_ptr<ClientBase> clientBase() const override;
    void beginAccount(const QString& email, const std::string& fingerprint) override;
    std::optional<AccountKeys> accountKeys() const override;
    bool completeAccount(const InitialData& data) override;
    QString accountEmail() const override;
    QString accountAuthToken() const override;
    bool setAccountIspContract(const std::optional<IspContractOffer>& contract) override;
    void reportSignedInAccount() override;
    bool setAccountContinent(std::uint8_t continent) override;
    void setLoginStatus() override;
    bool isLoggingOut() const override;
    bool quitting() const override;
    bool endedByService() const override;
    DiskStorage* storage() const override;
    const CommandLineInterface& commandLine() const override;
    QNetworkInformation* networkInformation() override;
    void setDatacenterTable(std::shared_ptr<Datacenters> table) override;
    std::shared_ptr<Datacenter> findDatacenter(std::uint32_t id) const override;
    void setIpGroupTable(std::shared_ptr<IpGroupMap> table) override;
    void setWebServiceEndpoints(const libmorvane::PingedWebServices& endpoints) override;
    bool replacePingRuleMonitor(const InitialData& data) override;
    void startServicesAfterLogin(const QString& sessionId) override;
    void logout(bool flush) override;
    void requestClose() override;
    void mainScreenShown() override;
    void showErrorSnackbar(const QString& title, const QString& message) override;
    void showError(const QString& title, const QString& message) override;
    void raiseMainWindow() override;
    bool isStaging() const override;

private:
    MorvaneApp& app_;
};

struct Account;

// The keys the start-up options read; empty without an account.
std::optional<LoginHost::AccountKeys> accountKeysOf(const Account* account);
// Replaces the account's internet-provider contract; absent clears it.
void setIspContractOf(Account& account, const std::optional<LoginHost::IspContractOffer>& contract);

// Completes the account from a successful start: user id, location, the service's
// e-mail when none was typed, and the login reply.
void completeAccountFromStart(Account& account, const InitialData& data);

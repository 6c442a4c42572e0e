#pragma once

#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>

#include "app/account.h"
#include "core/command_line.h"
#include "core/host_install.h"
#include "relay/login_host.h"
#include "tests/support/temp_settings.h"

// The application object as sign-in sees it, with a real relay client and a
// settings store of its own; records what sign-in asked of it.
class TestLoginHost final : public LoginHost {
public:
    TestLoginHost();
    ~TestLoginHost() override;

    // Starts a relay client for a session; false when its I/O thread did not start.
    [[nodiscard]] bool startSession();
    // Joins the session's relay client and forgets it.
    void endSession();

    void attach(LoginController* controller) override { attached = controller; }
    QObject* context() override { return &context_; }
    std::shared_ptr<ClientBase> clientBase() const override { return client_; }
    void beginAccount(const QString& email, const std::string& fingerprint) override;
    std::optional<AccountKeys> accountKeys() const override;
    bool completeAccount(const InitialData& data) override;
    QString accountEmail() const override;
    QString accountAuthToken() const override;
    bool setAccountIspContract(const std::optional<IspContractOffer>& contract) override;
    void reportSignedInAccount() override {}
    bool setAccountContinent(std::uint8_t continent) override;
    void setLoginStatus() override { loginStatusSet = true; }
    bool isLoggingOut() const override { return loggingOut; }
    bool quitting() const override { return false; }
    DiskStorage* storage() const override { return &settings_->storage(); }
    const CommandLineInterface& commandLine() const override { return cli; }
    QNetworkInformation* networkInformation() override { return nullptr; }
    std::shared_ptr<Datacenter> findDatacenter(std::uint32_t id) const override {
        const auto table = datacenters.load();
        if (!table) {
            return nullptr;
        }
        const auto it = table->find(id);
        return it == table->end() ? nullptr : it->second;
    }
    void setDatacenterTable(std::shared_ptr<Datacenters> table) override {
        datacenters.store(std::move(table));
    }
    void setIpGroupTable(std::shared_ptr<IpGroupMap> table) override { ipGroups.store(std::move(table)); }
    void setWebServiceEndpoints(const libmorvane::PingedWebServices& endpoints) override;
    bool replacePingRuleMonitor(const InitialData&) override { return false; }
    void startServicesAfterLogin(const QString& sessionId) override { servicesSessionIds << sessionId; }
    void logout(bool flush) override;
    void requestClose() override {}
    void mainScreenShown() override {}
    void showError(const QString& title, const QString& message) override {
        errors << title + ": " + message;
    }
    void showErrorSnackbar(const QString& title, const QString& message) override {
        snackbars << title + ": " + message;
    }
    void raiseMainWindow() override { ++raised; }
    bool isStaging() const override { return false; }

    std::shared_ptr<Account> account() const { return account_.load(); }

    CommandLineInterface cli;
    LoginController* attached = nullptr;
    bool loginStatusSet = false;
    std::atomic<bool> loggingOut{false};
    std::atomic<std::shared_ptr<Datacenters>> datacenters;
    std::atomic<std::shared_ptr<IpGroupMap>> ipGroups;
    QStringList servicesSessionIds;
    QStringList errors;
    QStringList snackbars;
    int raised = 0;
    int endpointReports = 0;

private:
    QObject context_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::shared_ptr<ClientBase> client_;
    std::atomic<std::shared_ptr<Account>> account_;
    HostInstall<loginHost, setLoginHost> install_{*this};
};

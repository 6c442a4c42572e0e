#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/datacenter.h"
#include "model/ip_group_map.h"
#include "platform/libmorvane/web_service.h"

class ClientBase;
class CommandLineInterface;
class DiskStorage;
class LoginController;
class QNetworkInformation;
class QObject;
struct InitialData;

// What sign-in needs of the application object. The application object
// implements it and registers itself; tests stand in for it.
class LoginHost {
public:
    // The session's user as the start-up options read it: e-mail and fingerprint.
    struct AccountKeys {
        QString email;
        std::string fingerprint;
    };

    virtual ~LoginHost() = default;

    // Wires the host's session events to the controller's handlers; called by the controller's constructor.
    virtual void attach(LoginController* controller) = 0;

    // The object that posts to the GUI thread are tied to; lives on the GUI thread.
    virtual QObject* context() = 0;
    // The relay client of the current session; empty outside one.
    virtual std::shared_ptr<ClientBase> clientBase() const = 0;
    // Makes a new account with the e-mail and fingerprint the application's account, releasing the previous
    // one.
    virtual void beginAccount(const QString& email, const std::string& fingerprint) = 0;
    // The current account's keys; empty without an account. Any thread.
    virtual std::optional<AccountKeys> accountKeys() const = 0;
    // Completes the current account from a successful start; false without an account.
    virtual bool completeAccount(const InitialData& data) = 0;
    // The current account's e-mail and service token; empty texts without an account.
    virtual QString accountEmail() const = 0;
    virtual QString accountAuthToken() const = 0;
    // The internet-provider contract of the current account; absent clears it. False without an account.
    struct IspContractOffer {
        bool updated = false;
        QString name;
        QString imageUrl;
    };
    virtual bool setAccountIspContract(const std::optional<IspContractOffer>& contract) = 0;
    // Sends the signed-in account over the diagnostics link while it is active.
    virtual void reportSignedInAccount() = 0;
    // Stores the user's continent in the current account; false without an account.
    virtual bool setAccountContinent(std::uint8_t continent) = 0;
    // Sets the application status to login.
    virtual void setLoginStatus() = 0;
    // A logout or the closing runs; read from any thread.
    virtual bool isLoggingOut() const = 0;
    // Closing has begun; read from any thread.
    virtual bool quitting() const = 0;
    // While the session's end is announced: whether the service ended it (an expiry, a refused
    // request), which is no sign-out, so the sign-in form keeps what was typed.
    virtual bool endedByService() const { return false; }
    virtual DiskStorage* storage() const = 0;
    virtual const CommandLineInterface& commandLine() const = 0;
    // Qt's network information, or null when no backend can be loaded.
    virtual QNetworkInformation* networkInformation() = 0;
    // Tables of the running start, safe from the I/O thread.
    virtual void setDatacenterTable(std::shared_ptr<Datacenters> table) = 0;
    // The datacenter of the last published table, or none.
    virtual std::shared_ptr<Datacenter> findDatacenter(std::uint32_t id) const = 0;
    virtual void setIpGroupTable(std::shared_ptr<IpGroupMap> table) = 0;
    // The web endpoints learnt at sign-in, best ping first. GUI thread.
    virtual void setWebServiceEndpoints(const libmorvane::PingedWebServices& endpoints) = 0;
    // A ping-rule monitor exists already: made again from the start's rule, replacing it; true when one
    // existed.
    virtual bool replacePingRuleMonitor(const InitialData& data) = 0;
    // Starts the session's services after a sign-in.
    virtual void startServicesAfterLogin(const QString& sessionId) = 0;
    // Signs the user out; with flush the saved credentials are erased first.
    virtual void logout(bool flush) = 0;
    // Asks to close the application, not yet confirmed.
    virtual void requestClose() = 0;
    // The main screen shows; the service's receivers wait for it.
    virtual void mainScreenShown() = 0;
    // Shows an error in the window's snack bar.
    virtual void showErrorSnackbar(const QString& title, const QString& message) = 0;
    // Reports an error to the user.
    virtual void showError(const QString& title, const QString& message) = 0;
    // Brings the main window to the front.
    virtual void raiseMainWindow() = 0;
    // Whether the service's staging environment is in use.
    virtual bool isStaging() const = 0;
};

// The registered host; null while none is registered. Registered and cleared on the GUI thread.
LoginHost* loginHost();
void setLoginHost(LoginHost* host);

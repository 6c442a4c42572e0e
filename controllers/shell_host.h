#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controllers/application_controllers_host.h"
#include "model/discovered_app.h"
#include "platform/libmorvane/types.h"

class LastSessionData;
class QNetworkInformation;
class QWindow;

// The application object's notices that the shell controller follows; the
// application object's adapter re-emits its own signals here.
class ShellEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The proxy started or stopped.
    void proxyStarted();
    void proxyStopped();
    // The applications of a session are loaded.
    void appsLoaded();
    void passwordExpired();
    // A line for the in-application console log; any thread.
    void newLogLine(QString line);
    void statsJsonChanged(QString stats);
    void hasEnabledAppsChanged(bool value);
    // The network interfaces' reachability flags.
    void hasInternetConnectionChanged(bool value);
    void ipv4OnlineChanged(bool value);
    void ipv6OnlineChanged(bool value);
    // The in-game overlay was switched.
    void overlayEnabledChanged(bool value);
    // The remote banners' configuration changed.
    void remoteBannersChanged();
    // A sign-in completed; the host's account is the new one.
    void loggedIn();
};

// The reachability flags of the network interfaces.
struct NetworkFlags {
    bool hasInternetConnection = true;
    bool ipv4Online = true;
    bool ipv6Online = true;
};

// The signed-in account's public address as its last lookup found it.
struct AccountAddress {
    QString isp;
    QString ip;
    QString city;
    QString country;
};

// The signed-in account as the profile shows it; shared with the application object,
// which replaces it at each sign-in. GUI thread.
struct ProfileAccount {
    struct IspContract {
        QString name;
        QString imageUrl;
        bool updated = false;  // new since the last sign-in
    };
    QString authToken;
    QString email;
    bool passwordChangeRequired = false;
    std::int32_t userId = 0;
    std::int32_t affiliateId = 0;
    std::int32_t clientId = 0;
    QString ipAddress;
    QString countryCode;
    QString countryName;
    QString isp;
    std::optional<IspContract> ispContract;
};

// What a public-address lookup found.
struct PublicAddress {
    QString ip;
    QString region;
    QString countryCode;
    QString country;
    QString city;
    QString asn;
    QString isp;
};

// What the shell controller asks of the application object beside ApplicationControllersHost.
// Installed by the application object for its life; without it the shell shows
// neutral values and its actions do nothing.
class ShellHost {
public:
    virtual ~ShellHost() = default;

    // Where the application object's notices arrive; lives as long as the host.
    virtual ShellEvents* events() = 0;
    // Whether the application object holds a proxy.
    virtual bool proxyHeld() = 0;
    // Starts the proxy (with the blur cover); true when it runs afterwards.
    virtual bool startProxy() = 0;
    // Stops the proxy, asking first while relayed connections live when confirm is set.
    virtual void stopProxy(bool confirm) = 0;
    // The application is about to quit.
    virtual bool isQuitting() = 0;
    virtual void hideBlurCover() = 0;
    // Rows of the community-servers model.
    virtual int communityServerCount() = 0;
    virtual bool overlayEnabled() = 0;
    // Empty when there is no network interfaces model.
    virtual std::optional<NetworkFlags> networkFlags() = 0;
    virtual bool isStaging() = 0;
    virtual bool hasEnabledApps() = 0;
    virtual QString statsJson() = 0;
    // The remote configuration's news text; empty without a remote configuration.
    virtual QString homepageNewsblogJson() = 0;
    // The banners service's configuration text; empty without the service or text.
    virtual QString remoteBannersConfig() = 0;
    virtual bool isValidBannersConfig(const QString& text) = 0;
    // Fetches the banners again in the new interface language; nothing without the service.
    virtual void onApplicationLanguageChanged() = 0;
    virtual LastSessionData* lastSessionData() = 0;
    // The event service's host; empty before sign-in.
    virtual QString eventServiceHost() = 0;
    virtual QString portalApiUrl() = 0;
    virtual bool isShortcutsEnabled() = 0;
    virtual bool isDebugBannersEnabled() = 0;
    // Conflicting packet drivers (probed once per process).
    virtual bool isWinDivertRunning() = 0;
    virtual bool isDrWebFirewallRunning() = 0;
    // The main window; null before it exists.
    virtual QWindow* mainWindow() = 0;
    // Runs the installed-game scanners, calling found with everything found so far after each
    // one; blocks, on a pool thread. Nothing is called when the scanners have nothing to look for.
    virtual void scanInstalledApps(
        const std::function<void(const std::vector<scanner_helper::DiscoveredApp>&)>& found) = 0;
    // Re-reads the installed flags of the applications list.
    virtual void refreshInstalledApps() = 0;
    // The account of the latest sign-in; null before the first.
    virtual std::shared_ptr<ProfileAccount> account() = 0;
    virtual QString sessionId() = 0;
    // The network reachability source; null when no backend can be loaded.
    virtual QNetworkInformation* networkInformation() = 0;
    // Starts a public-address lookup; done runs on the GUI thread while context lives. False when
    // no lookup could be started.
    virtual bool lookupPublicAddress(QObject* context, std::function<void(bool, PublicAddress)> done) = 0;
    // Puts a lookup's answer, all of it, into the signed-in account's location; nothing without one.
    virtual void storePublicAddress(const PublicAddress& address) = 0;
    // The signed-in account's continent and public address; empty without an account.
    virtual std::optional<MORVANE_CONTINENT> accountContinent() = 0;
    virtual std::optional<AccountAddress> accountAddress() = 0;
    // Sets analytics profile properties; false without an analytics client.
    virtual bool profileSet(const EventProperties& properties) = 0;
};

ShellHost* shellHost();
void setShellHost(ShellHost* host);

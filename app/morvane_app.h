#pragma once

#include <qwindowdefs.h>
#include <QApplication>
#include <QFuture>
#include <QHash>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app/account.h"
#include "app/app_status.h"
#include "core/command_line.h"
#include "core/settings/divert_driver.h"
#include "model/datacenter.h"
#include "model/ip_group_map.h"
#include "platform/libmorvane/web_service.h"

class AppLoginHost;
class ClientBase;
class DialogCallback;
class DiskStorage;
class QNetworkAccessManager;
class QNetworkInformation;
namespace libmorvane {
class API;
}

// Services that join the application object as their subsystems are built.
class AlertsReceiver;
class AppUpdater;
class AppsModel;
class AppsRegistry;
class CommunityServersModel;
class Connection;
class DnsOverride;
class DomainNameServer;
class EventService;
class FastKeys;
class GameOverlay;
class GamePageNetworkInterfacesModel;
class IconCache;
class LastSessionData;
class LocalServer;
class MixpanelClient;
class NetworkInterfacesModel;
class NetworkMap;
class PingMonitor;
class PingRuleMonitor;
class Proxy;
class RecentApps;
class RemoteBanners;
class RemoteConfig;
class Socket;
class TrafficShaper;
class TunnelKick;
class UserMessagesReceiver;
class WinpkFilterThread;

// The one application object. Owns the services of the process and of each
// session, starts the relay client at launch and after every logout, and hands
// work to the GUI thread. Lives and is used on the GUI thread.
class MorvaneApp : public QApplication {
    Q_OBJECT
public:
    MorvaneApp(int& argc, char** argv, const CommandLineInterface& commandLine);
    ~MorvaneApp() override;

    // Once per process, after construction; the store must be open. Throws
    // std::runtime_error "App already initialized" on a second call. Ends by
    // queuing the update check, after which the relay client starts.
    void init(DiskStorage* storage);
    DiskStorage* storage() const { return storage_; }
    const CommandLineInterface& commandLine() const { return commandLine_; }

    AppStatus status() const { return status_.load(); }
    // Stores, announces and logs a change of status; the same status again does nothing.
    void setStatus(AppStatus status);
    // Closing has begun; read from any thread.
    bool quitting() const { return quitting_.load(); }

    // The relay client of the current session and its library object; empty before the first start.
    std::shared_ptr<ClientBase> clientBase() const { return clientBase_; }
    std::shared_ptr<libmorvane::API> api() const;

    // The session's user; empty outside a sign-in. Shared with any thread that reads it.
    std::shared_ptr<Account> account() const { return account_.load(); }
    void setAccount(std::shared_ptr<Account> account) { account_.store(std::move(account)); }
    // The account's token, or an empty text without an account.
    QString authToken() const;
    // "userId@fingerprint", the key of the stored connection count; empty without an account.
    QString totalConnectionsId() const;

    // Tables received at sign-in, published from the I/O thread while it runs.
    std::shared_ptr<Datacenters> datacenterTable() const { return datacenterTable_.load(); }
    void setDatacenterTable(std::shared_ptr<Datacenters> table) { datacenterTable_.store(std::move(table)); }
    std::shared_ptr<IpGroupMap> ipGroupTable() const { return ipGroupTable_.load(); }
    void setIpGroupTable(std::shared_ptr<IpGroupMap> table) { ipGroupTable_.store(std::move(table)); }
    std::shared_ptr<Datacenter> findDatacenter(std::uint32_t id) const;

    // The web endpoints learnt at sign-in, best ping first.
    void setWebServiceEndpoints(const libmorvane::PingedWebServices& endpoints);
    // The best endpoint's URL, or the built-in default before the first sign-in.
    QString webServiceUrl() const;
    void webServiceHostPort(QString& host, int& port) const;
    QString portalApiUrl() const { return portalApiUrl_; }
    bool isStaging() const { return staging_; }

    // The session's services; null without an application object or a session.
    static EventService* eventService();
    static PingRuleMonitor* pingRuleMonitor();

    // The adapter name recorded for an interface index, or an empty text.
    QString networkInterfaceName(std::uint32_t index) const { return interfaceNames_.value(index); }

    // Native handles of the main and overlay windows, null until the user interface stores them.
    WId mainWindowHandle() const { return mainWindowHandle_; }
    void setMainWindowHandle(WId handle) { mainWindowHandle_ = handle; }
    WId hudWindowHandle() const { return hudWindowHandle_; }
    void setHudWindowHandle(WId handle) { hudWindowHandle_ = handle; }

    // The relay library's version, or an empty text while it cannot be read.
    std::string libraryVersion();

    // Brings the main window to the front (asked by a second instance).
    Q_INVOKABLE void showMainWindow();

    // How any part reports to the user: through the message hub, never a window of its own.
    DialogCallback* showError(const QString& title, const QString& message);
    DialogCallback* showInfo(const QString& title, const QString& message);
    void showNotification(const QString& title, const QString& message, int severity);

    // Shared by the services; created on first use.
    QNetworkAccessManager* networkAccessManager();
    // Qt's network information, or null when no backend can be loaded.
    QNetworkInformation* networkInformation();

    bool isDevMode() const { return false; }
    bool isStartMinimized() const;
    bool isShortcutsEnabled() const;
    bool isDebugBannersEnabled() const;

signals:
    void started();
    void restarted();
    // false when the update check begins, true when the client goes on to start.
    void checkUpdates(bool done);
    void loggedIn();
    // Before a logout releases the session's services.
    void onLogout();
    // After they are released.
    void loggedOut();
    void passwordExpired();
    void statusChanged(AppStatus status);
    void appsLoaded();
    void startNetworkMapAfterLogin();
    // Emitted on behalf of the sign-in controller once the main screen shows.
    void mainScreenShown();
    void trafficShaperLoaded();
    void connection_created(std::shared_ptr<Connection> connection);
    void connection_closed(std::shared_ptr<Connection> connection);
    void first_app_connection_created(std::shared_ptr<Connection> connection);
    // last_app_connection_closed(ProcessID) joins with the process-id type of the packet path.
    void local_server_is_about_to_start(std::shared_ptr<LocalServer> local_server);
    void winpkf_thread_is_about_to_start(std::shared_ptr<WinpkFilterThread> winpkf_thread);
    void proxy_started(DivertDriver driver);
    void proxy_stopped();
    void socket_created(std::shared_ptr<Socket> socket);
    void socket_closed(std::shared_ptr<Socket> socket);
    // A line for the in-app console log window.
    void newLogLine(const QString& line);
    void enableMultiInternetChanged(bool val);
    void divertDriverChanged(DivertDriver driver);
    void dnsOptimizerInUseChanged(bool in_use);
    void morvaneStatsJsonChanged(QString stats);
    // The main window should come to the front.
    void raiseMainWindow();

private:
    friend class MorvaneAppTest;

    // Starts the relay client: at launch (first) and after every logout. Throws
    // std::runtime_error "Cannot initialize client base".
    void start(bool first);
    void checkUpdatesOrStart();
    // The update check's answer; may come on the updater's thread.
    void onUpdatesChecked(bool updateWillBeInstalled);
    void onAboutToQuit();

    // Process lifetime.
    CommandLineInterface commandLine_;
    std::unique_ptr<AppLoginHost> loginHost_;
    DiskStorage* storage_ = nullptr;
    bool initialized_ = false;
    std::atomic<AppStatus> status_{AppStatus::started};
    QString portalApiUrl_;
    bool staging_ = false;
    bool multiInternetEnabled_ = false;
    bool statsFetched_ = false;
    std::atomic<bool> quitting_{false};
    std::string libraryVersion_;
    QNetworkAccessManager* networkAccessManager_ = nullptr;
    QNetworkInformation* networkInformation_ = nullptr;
    WId mainWindowHandle_ = 0;
    WId hudWindowHandle_ = 0;
    QHash<std::uint32_t, QString> interfaceNames_;
    // Children made by init, never recreated.
    AppsModel* appsModel_ = nullptr;
    GameOverlay* gameOverlay_ = nullptr;
    RecentApps* recentApps_ = nullptr;
    LastSessionData* lastSessionData_ = nullptr;
    CommunityServersModel* communityServersModel_ = nullptr;
    NetworkInterfacesModel* networkInterfacesModel_ = nullptr;
    GamePageNetworkInterfacesModel* gamePageNetworkInterfacesModel_ = nullptr;
    AppUpdater* appUpdater_ = nullptr;

    // From start to logout.
    std::shared_ptr<ClientBase> clientBase_;
    std::shared_ptr<FastKeys> fastKeys_;
    std::shared_ptr<TrafficShaper> trafficShaper_;
    bool startDone_ = false;
    bool stopInProgress_ = false;
    std::atomic<std::shared_ptr<Account>> account_;
    std::atomic<std::shared_ptr<Datacenters>> datacenterTable_;
    std::atomic<std::shared_ptr<IpGroupMap>> ipGroupTable_;
    std::vector<QString> webServiceUrls_;
    // From sign-in to logout (children unless shared).
    QString sessionId_;
    qint64 totalConnections_ = 0;
    std::shared_ptr<DomainNameServer> domainNameServer_;
    EventService* eventService_ = nullptr;
    AlertsReceiver* alertsReceiver_ = nullptr;
    UserMessagesReceiver* userMessagesReceiver_ = nullptr;
    PingMonitor* pingMonitor_ = nullptr;
    PingRuleMonitor* pingRuleMonitor_ = nullptr;
    TunnelKick* tunnelKick_ = nullptr;
    MixpanelClient* mixpanelClient_ = nullptr;

    // From the network map to logout.
    std::shared_ptr<NetworkMap> networkMap_;
    QFuture<void> networkMapTask_;
    bool networkMapTaskRunning_ = false;
    bool logoutWaitsForNetworkMap_ = false;
    bool waitingForRemoteConfig_ = false;
    AppsRegistry* appsRegistry_ = nullptr;
    IconCache* iconCache_ = nullptr;
    RemoteConfig* remoteConfig_ = nullptr;
    RemoteBanners* remoteBanners_ = nullptr;
    DnsOverride* dnsOverride_ = nullptr;

    // From the proxy's start to its stop.
    std::shared_ptr<Proxy> proxy_;
};

// The process-wide application pointer: set by the constructor, null before
// it and once destruction begins. Read from any thread.
extern std::atomic<MorvaneApp*> appInstance;

#pragma once

#include <qwindowdefs.h>
#include <QApplication>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QPointer>
#include <QSharedPointer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/account.h"
#include "app/app_status.h"
#include "app/network_map_services.h"
#include "app/proxy_run.h"
#include "app/session_reports.h"
#include "app/signed_in_services.h"
#include "core/command_line.h"
#include "core/settings/divert_driver.h"
#include "diagnostics/diagnostics_config.h"
#include "model/datacenter.h"
#include "model/initial_data.h"
#include "model/ip_group_map.h"
#include "platform/libmorvane/web_service.h"
#include "platform/win/process_memory.h"
#include "service/user_messages_receiver.h"

class AppLoginHost;
class FastKeys;
class AppServiceHost;
class AppNetworkHost;
class PublishedRemoteConfig;
class AppControllersHost;
class AppShellHost;
class AppUiSupportHost;
class AppApplicationControllersHost;
class AppProxyHost;
class AppModelHost;
class AppModelsHost;
class AppMeasurementHost;
class AppPingMonitorHost;
class AppPingRuleHost;
class AppDnsOverrideSource;
class DnsOverrideSource;
struct AppsData;
class ClientBase;
class DialogCallback;
class DiskStorage;
class QNetworkAccessManager;
class QTimer;
class QJsonObject;
class QNetworkInformation;
class App;
class MessageDialog;
class ZombieConnCloser;
enum class ProxyErrorCode : int;
namespace libmorvane {
class API;
class BridgePoolSocket;
struct BridgePoolSocketStartupInfo;
}  // namespace libmorvane

// Services that join the application object as their subsystems are built.
class AlertsReceiver;
class MixpanelClient;
class AppUpdater;
class AppsModel;
class AppsRegistry;
class CommunityServersModel;
class Connection;
class DnsOverride;
class DomainNameServer;
class EventService;
class GameOverlay;
class GamePageNetworkInterfacesModel;
class IconCache;
class LastSessionData;
class LocalServer;
class NetworkInterfacesModel;
class TunnelKick;
class NetworkMap;
class PingMonitor;
class PingRuleMonitor;
class Proxy;
class RecentApps;
class RemoteBanners;
class RemoteConfig;
struct SessionSummary;
struct Socket;
class TrafficShaper;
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
    // Every endpoint learnt at sign-in, best ping first; empty before it.
    const std::vector<QString>& webServiceUrls() const { return webServiceUrls_; }
    void webServiceHostPort(QString& host, int& port) const;
    // Where the network scanner's tests send: the built-in targets until the service names its own.
    DiagnosticsConfig diagnosticsConfig() const;
    // Takes the diagnostics' targets of a session's remote configuration for the scanner, the
    // monitor, the speed test and the traffic shaper; none, or a block that cannot be used, leaves
    // the built-in ones (one log line says so).
    void applyDiagnosticsTargets(const RemoteConfig* config);
    QString portalApiUrl() const { return portalApiUrl_; }
    bool isStaging() const { return staging_; }

    std::shared_ptr<TrafficShaper> trafficShaper() const { return trafficShaper_; }
    // The quick keys, made anew at each start with the stored choice applied.
    std::shared_ptr<FastKeys> fastKeys() const { return fastKeys_; }
    std::shared_ptr<DomainNameServer> domainNameServer() const {
        return signedIn_ ? signedIn_->domainNameServer : nullptr;
    }
    DnsOverride* dnsOverride() const {
        return networkMapServices_ ? networkMapServices_->dnsOverride.get() : nullptr;
    }

    // The session's services; null without an application object or a session.
    static EventService* eventService();
    static PingRuleMonitor* pingRuleMonitor();
    // The sign-in's ping-rule monitor with its initial rule, replacing one still held; true when one was.
    bool replacePingRuleMonitor(const std::optional<libmorvane::PingRule>& initialRule);
    MixpanelClient* mixpanelClient() const { return signedIn_ ? signedIn_->mixpanelClient : nullptr; }
    AlertsReceiver* alertsReceiver() const { return signedIn_ ? signedIn_->alertsReceiver.get() : nullptr; }
    UserMessagesReceiver* userMessagesReceiver() const {
        return signedIn_ ? signedIn_->userMessagesReceiver.get() : nullptr;
    }
    RemoteConfig* remoteConfig() const {
        return networkMapServices_ ? networkMapServices_->remoteConfig.get() : nullptr;
    }
    RemoteBanners* remoteBanners() const {
        return networkMapServices_ ? networkMapServices_->remoteBanners.get() : nullptr;
    }
    // Runs the query with the session's received remote configuration; false, without running it,
    // while none has arrived. Any thread.
    bool readRemoteConfig(const std::function<void(const RemoteConfig&)>& query) const;

    // The adapter name recorded for an interface index, or an empty text.
    QString networkInterfaceName(std::uint32_t index) const { return interfaceNames_.value(index); }

    // The long-lived item models that init makes; null before it.
    AppsModel* appsModel() const { return appsModel_; }
    // The in-game overlay tracker, made by init.
    GameOverlay* gameOverlay() const { return gameOverlay_; }
    CommunityServersModel* communityServersModel() const { return communityServersModel_; }
    RecentApps* recentApps() const { return recentApps_; }
    LastSessionData* lastSessionData() const { return lastSessionData_; }
    NetworkInterfacesModel* networkInterfacesModel() const { return networkInterfacesModel_; }
    GamePageNetworkInterfacesModel* gamePageNetworkInterfacesModel() const {
        return gamePageNetworkInterfacesModel_;
    }
    // A finished game session becomes the last session shown.
    void setLastSession(const SessionSummary& summary);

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

    // Durations and the wall clock; tests shorten and move them.
    struct Timings {
        std::chrono::milliseconds connectionCloseDelay{1000};
        // One second of a report's required lifetime.
        std::chrono::milliseconds reportSecond{1000};
        std::chrono::milliseconds authExpiredLogoutDelay{10000};
        std::chrono::milliseconds reuseNoticeDelay{100};
        // How long quitting waits for the session's release once the proxy has gone.
        std::chrono::milliseconds quitTearDownLimit{10000};
        // Each session's user-messages receiver.
        UserMessagesTimings userMessages;
        // Least time between two measurements of an application's routes that its unrelayable
        // connections start (a game retries every second or so).
        std::chrono::milliseconds routesRemeasureInterval{60000};
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    };
    void setTimings(Timings timings) { timings_ = std::move(timings); }
    // The system tweaks' state as the diagnostics event "config" carries it (runs fsutil: up to 30 s).
    QJsonObject systemTweaksConfig();
    void adviseSystemTweaks();
    // Switches peer-to-peer update delivery off after telling the user; at every sign-in.
    void adviseDeliveryOptimization();

    // Prints the memory counters and their change to stderr and the log (option print-memory-usage).
    void reportMemoryUsage();
    void setMemoryCounterSource(std::function<bool(ProcessMemoryCounters&)> source) {
        memoryCounters_ = std::move(source);
    }

    // Where reports, error events and analytics go; null puts back the web service's.
    void setSessionReports(std::unique_ptr<SessionReports> reports);
    SessionReports& sessionReports() { return *reports_; }
    // Whether analytics events reach a sender now (outside a session they are dropped).
    bool tracksAnalytics() const { return reports_->tracks(); }

    // Packet redirection: the kit, the proxy and the multi-internet switch.
    std::optional<DivertDriver> selectDivertDriver();
    bool isRebootRequired();
    bool markRebootRequired();
    // True when the proxy runs afterwards.
    bool startProxy();
    void stopProxy(bool confirm);
    // Applies a changed kit: a stop followed by a start.
    void restartProxy();
    bool setMultiInternetEnabled(bool on);
    bool isMultiInternetEnabled() const { return multiInternetEnabled_; }
    std::shared_ptr<WinpkFilterThread> winpkFilterThread() const;
    std::shared_ptr<Proxy> proxy() const { return proxyRun_ ? proxyRun_->proxy : nullptr; }
    bool proxyStopping() const { return proxyStopping_; }
    // "Turn off Morvane optimization", shown; the caller connects accepted.
    MessageDialog* confirmTurnOffOptimization();

    // The signed-in session: its services, then the network map up to "running".
    void startServicesAfterLogin(const QString& sessionId);
    // False, doing nothing, while a network map exists.
    bool startNetworkMap(QSharedPointer<InitialData> data);
    void waitForRemoteConfig();
    void onRemoteConfigFinished();
    void startInitialNetworkMap();
    // The first network-map pings ended (ok false: they failed).
    void onInitialNetworkMapDone(bool ok);
    std::shared_ptr<NetworkMap> networkMap() const {
        return networkMapServices_ ? networkMapServices_->networkMap : nullptr;
    }
    AppsRegistry* appsRegistry() const {
        return networkMapServices_ ? networkMapServices_->appsRegistry : nullptr;
    }
    // The network map's city with that id; null when unknown or outside a network map.
    const CityInfo* findCity(std::uint32_t id) const;
    // The session's application icons; null before the network map and after logout.
    IconCache* iconCache() const {
        return networkMapServices_ ? networkMapServices_->iconCache.get() : nullptr;
    }
    // Empty outside a session.
    QString sessionId() const { return signedIn_ ? signedIn_->sessionId : QString(); }
    bool networkMapTaskRunning() const { return networkMapTaskRunning_; }
    // Only with the option enable-ping-monitoring; null outside a session.
    PingMonitor* pingMonitor() const { return signedIn_ ? signedIn_->pingMonitor.get() : nullptr; }
    // The connection-kill hot key of the session; null outside one.
    TunnelKick* tunnelKick() const { return signedIn_ ? signedIn_->tunnelKick.get() : nullptr; }

    // Ending a session: the window's close, a sign-out, the service's notices.
    void requestClose(bool confirmed);
    void logout(bool flushCredentials);
    // Releases the session's services in order, then quits or starts again.
    void finishLogout();
    void onAuthenticationExpired();
    // A request of the session refused by the service: the session ends at once, with the notice
    // and the reuse dialog of an expiry.
    void onSessionRefused();
    // The service is reachable again after it was lost: it may have restarted meanwhile and
    // forgotten the session, so the session's next periodic request (the user messages') comes
    // at once rather than minutes later.
    void onConnectivityChanged(bool online);
    // That request, also when the service came back from a restart too short to count as a loss.
    void askServiceAboutSession();
    void onPasswordExpired();
    bool stopInProgress() const { return stopInProgress_; }
    // While loggedOut is emitted: whether the service ended the session (its expiry notice or a
    // refused request).
    bool sessionEndedByService() const { return sessionEndedByService_; }

    // Relayed connections and their relay sockets.
    const std::vector<std::shared_ptr<Connection>>& liveConnections() const { return liveConnections_; }
    std::shared_ptr<Connection> findConnection(int id) const;
    // The recorded sockets of a connection in table order; any thread.
    std::vector<std::shared_ptr<Socket>> socketsOfConnection(std::uint32_t connectionId) const;
    // Any Connection object exists in the process; any thread.
    static bool anyConnectionAlive();
    qint64 totalConnections() const { return totalConnections_; }
    int processConnectionCount(std::uint32_t processId) const { return processConnections_.value(processId); }
    void loadTotalConnections();
    void saveTotalConnections();
    void loadConnectionStartedEvents();
    void saveConnectionStartedEvents();
    // The required lifetime before a connection's start report, in seconds.
    std::int64_t requiredReportLifetime(const Connection& connection) const;

    // The service's statistics as last fetched; empty before a reply.
    QString statsJson() const { return statsJson_; }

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
    void last_app_connection_closed(std::uint32_t process_id);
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

public slots:
    // Connected to QCoreApplication::aboutToQuit: stops and waits for the proxy.
    void onAboutToQuit();
    void on_mixpanel_events_send_completed();
    void on_icon_cache_completed();
    void onProxyStopped();
    void onProxyError(ProxyErrorCode code);
    void onDivertDriverChanged(DivertDriver driver);
    void onAppStatusChanged(App* app);
    void onConnectionCreated(std::shared_ptr<Connection> connection);
    void onConnectionClosed(std::shared_ptr<Connection> connection);
    void onConnectionRejected(std::shared_ptr<Connection> connection, const char* reason);
    // No bridge pool could be opened for a connection of the application: its traffic goes
    // nowhere. Tells the user and measures the application's routes again.
    void onConnectionFailed(App* app);
    void onFirstBridgeForProcess(std::shared_ptr<Connection> connection);
    void sendConnectionEndReport(std::shared_ptr<Connection> connection,
                                 std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets);
    void sendConnectionStartedEvent(App* app, int communityServerId);
    void onSocketCreated(const libmorvane::BridgePoolSocketStartupInfo& info);
    void onSocketRttMeasured(const void* key, std::uint16_t rtt);
    void onSocketClosed(const void* key);
    // Installs the relayed-connection callbacks on a local server about to start.
    void installLocalServerCallbacks(std::shared_ptr<LocalServer> localServer);

private:
    friend class MorvaneAppTest;

    // Brings the window named "main" (else the first Quick window) out of the tray, the taskbar or
    // from behind others: restored, shown, raised and given the input.
    void raiseMainWindow();

    // Starts the relay client: at launch (first) and after every logout. Throws
    // std::runtime_error "Cannot initialize client base".
    void start(bool first);
    void checkUpdatesOrStart();
    // The update check's answer; may come on the updater's thread.
    void onUpdatesChecked(bool updateWillBeInstalled);
    void sendConnectionStartReport(std::weak_ptr<Connection> connection);
    // What a stopped proxy leaves to do: a pending restart or a logout.
    void finishProxyStop();
    void releaseProxy();
    void onFirewallBlock();
    void showBlur(const QString& text, const QString& progress);
    void hideBlur();
    // Ends the session's reporting and stops the proxy; once per start.
    void stop(bool wait);
    void waitForTearDown();
    // The expiry's notice, then the logout after `logoutDelay`; once per session.
    void endExpiredSession(std::chrono::milliseconds logoutDelay);
    void resumeLogout();
    void onAppsLoaded(QSharedPointer<InitialData> data, std::shared_ptr<ClientBase> client,
                      std::shared_ptr<NetworkMap> map, std::shared_ptr<AppsData> apps);
    void onNetworkMapTaskDone();
    // The statistics request of the first sign-in.
    void fetchStats();
    // The signed-in user's services, made by whichever step of the sign-in comes first.
    SignedInServices& signedInServices();
    // The user-messages receiver of the session, its messages handed to the message hub.
    void createUserMessagesReceiver();
    void storeRemoteBanners();
    // The analytics send that a quitting logout waits for; false when there is nothing to wait for.
    bool waitsForAnalytics() const;
    void releaseAnalytics();
    DnsOverrideSource& dnsOverrideSource();
    // The item models: made by init, filled when the applications are loaded.
    void createItemModels();
    void loadItemModels();
    void reloadItemModels();

    // Process lifetime.
    CommandLineInterface commandLine_;
    DiagnosticsConfig diagnosticsConfig_;  // GUI thread
    std::unique_ptr<AppLoginHost> loginHost_;
    std::unique_ptr<AppServiceHost> serviceHost_;
    std::unique_ptr<AppNetworkHost> networkHost_;
    std::shared_ptr<PublishedRemoteConfig> publishedRemoteConfig_;
    std::unique_ptr<AppProxyHost> proxyHost_;
    std::unique_ptr<AppModelHost> modelHost_;
    std::unique_ptr<AppModelsHost> modelsHost_;
    std::unique_ptr<AppMeasurementHost> measurementHost_;
    std::unique_ptr<AppPingMonitorHost> pingMonitorHost_;
    std::unique_ptr<AppPingRuleHost> pingRuleHost_;
    std::unique_ptr<AppDnsOverrideSource> dnsOverrideSource_;
    std::unique_ptr<AppControllersHost> controllersHost_;
    std::unique_ptr<AppApplicationControllersHost> applicationControllersHost_;
    std::unique_ptr<AppShellHost> shellHost_;
    std::unique_ptr<AppUiSupportHost> uiSupportHost_;
    // After the adapters, so that the slots are emptied before any adapter goes.
    struct HostInstalls;
    std::unique_ptr<HostInstalls> hostInstalls_;
    DiskStorage* storage_ = nullptr;
    bool initialized_ = false;
    std::atomic<AppStatus> status_{AppStatus::started};
    QString portalApiUrl_;
    bool staging_ = false;
    bool multiInternetEnabled_ = false;
    bool statsFetched_ = false;
    QString statsJson_;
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
    std::shared_ptr<TrafficShaper> trafficShaper_;
    std::shared_ptr<FastKeys> fastKeys_;
    bool startDone_ = false;
    bool stopInProgress_ = false;
    std::atomic<std::shared_ptr<Account>> account_;
    std::atomic<std::shared_ptr<Datacenters>> datacenterTable_;
    std::atomic<std::shared_ptr<IpGroupMap>> ipGroupTable_;
    std::vector<QString> webServiceUrls_;
    // From sign-in to logout; made by the first step of the sign-in's completion.
    std::unique_ptr<SignedInServices> signedIn_;
    qint64 totalConnections_ = 0;

    // From the network map to logout.
    std::unique_ptr<NetworkMapServices> networkMapServices_;
    QFuture<void> networkMapTask_;
    bool networkMapTaskRunning_ = false;
    bool logoutWaitsForNetworkMap_ = false;
    bool waitingForRemoteConfig_ = false;

    // From the proxy's start to its stop.
    std::unique_ptr<ProxyRun> proxyRun_;
    // Told apart so that signals of a released proxy are ignored.
    quint64 proxyGeneration_ = 0;
    bool proxyStopping_ = false;
    bool proxyRestartRequested_ = false;
    bool firewallFallbackBlocked_ = false;
    bool sessionEndedByService_ = false;  // see sessionEndedByService()
    QTimer* authExpiredTimer_ = nullptr;
    QMetaObject::Connection passwordExpiredConnection_;
    std::optional<bool> rebootRequired_;

    // Relayed connections (GUI thread) and relay sockets (any thread, under socketsMutex_).
    std::vector<std::shared_ptr<Connection>> liveConnections_;
    QHash<std::uint32_t, int> processConnections_;
    QHash<std::int32_t, QDateTime> connectionStartedTimes_;
    // When each application's routes were last measured again after its connections failed.
    QHash<const App*, std::chrono::steady_clock::time_point> routesRemeasuredAt_;
    std::unordered_map<const void*, std::shared_ptr<Socket>> sockets_;
    mutable std::mutex socketsMutex_;

    Timings timings_;
    ProcessMemoryCounters previousMemory_;
    std::function<bool(ProcessMemoryCounters&)> memoryCounters_ = [](ProcessMemoryCounters& counters) {
        return getProcessMemoryInfo(counters);
    };
    std::unique_ptr<SessionReports> reports_ = std::make_unique<NoSessionReports>();
};

// Hands the relay library's socket events to the application object (false removes them).
void installRelaySocketCallbacks(bool install);

// The process-wide application pointer: set by the constructor, null before
// it and once destruction begins. Read from any thread.
extern std::atomic<MorvaneApp*> appInstance;

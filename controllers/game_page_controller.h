/*
 * Holds the state a QML page binds to and turns the chosen server into a list of routes to draw.
 * For a fixed server the data moves in three stages: bestInitialRoutes_ takes the routes found per
 * network interface, staticRoutes_ the ones to display, and routes_ the same ones as JSON with
 * translated texts. For an automatic choice routes_ is filled with placeholders instead. A ping
 * update repeats only the last two stages, so buildRoutesDiagram(true) has to run first for a
 * newly chosen server. Region pings have a thread of their own, and their results carry a pass
 * number back.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "controllers/fs_selection_controller.h"
#include "controllers/network_map_controller.h"
#include "latency/community_servers_ping.h"
#include "latency/route_network_map.h"
#include "model/app.h"
#include "model/optimized_ping.h"
#include "model/region.h"
#include "model/server_records.h"

// Forward declarations are enough here: CommunityServer is held through shared_ptr, which accepts
// an incomplete type, and Overwatch is only taken by reference. A member held by value would need
// the full header.
struct CommunityServer;
class Overwatch;

// The game page: one application with its route choice (automatic world-wide,
// by continent or by region, a fixed final server or a community server), its
// route counts and options, held here until "Apply routes" writes them into the
// application and enables it. GUI thread. The shown application is held
// guarded: one released at logout reads as none.
class GamePageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // clang-format off
    Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)
    Q_PROPERTY(bool appEnabled READ appEnabled NOTIFY appEnabledChanged)
    Q_PROPERTY(QString appSessionTime READ appSessionTime NOTIFY appSessionTimeChanged)
    Q_PROPERTY(QString fsName READ fsName NOTIFY fsNameChanged)
    Q_PROPERTY(QString fsContinent READ fsContinent NOTIFY fsContinentChanged)
    Q_PROPERTY(QString userLocation READ userLocation NOTIFY userLocationChanged)
    Q_PROPERTY(int lastEstimatedPing READ lastEstimatedPing NOTIFY lastEstimatedPingChanged)
    Q_PROPERTY(bool hasRoute READ hasRoute NOTIFY hasRouteChanged)
    Q_PROPERTY(bool canApplyRoutes READ canApplyRoutes NOTIFY canApplyRoutesChanged)
    Q_PROPERTY(bool downloadFromMorvaneCDNisAvailable READ downloadFromMorvaneCDNisAvailable NOTIFY downloadFromMorvaneCDNisAvailableChanged)
    Q_PROPERTY(int networkInterfaceListIndex READ networkInterfaceListIndex WRITE setNetworkInterfaceListIndex NOTIFY networkInterfaceListIndexChanged)
    Q_PROPERTY(QJsonArray routes READ routes NOTIFY routesChanged)
    Q_PROPERTY(bool enableApplyRoutes READ enableApplyRoutes NOTIFY enableApplyRoutesChanged)
    Q_PROPERTY(bool diagramVisible READ diagramVisible NOTIFY diagramVisibleChanged)
    Q_PROPERTY(bool showEmptyState READ showEmptyState NOTIFY showEmptyStateChanged)
    Q_PROPERTY(QString routeText READ routeText NOTIFY routeTextChanged)
    Q_PROPERTY(QString routeRegion READ routeRegion NOTIFY routeRegionChanged)
    Q_PROPERTY(bool continentSet READ continentSet WRITE setContinentSet RESET resetContinentSet NOTIFY continentSetChanged)
    Q_PROPERTY(bool worldwideSelectionAvailable READ worldwideSelectionAvailable NOTIFY worldwideSelectionAvailableChanged)
    Q_PROPERTY(bool continentSelectionAvailable READ continentSelectionAvailable NOTIFY continentSelectionAvailableChanged)
    Q_PROPERTY(bool regionSelectionAvailable READ regionSelectionAvailable NOTIFY regionSelectionAvailableChanged)
    Q_PROPERTY(bool ipv6RoutesAvailable READ ipv6RoutesAvailable NOTIFY ipv6RoutesAvailableChanged)
    Q_PROPERTY(bool proxifyLauncherAvailable READ proxifyLauncherAvailable NOTIFY proxifyLauncherAvailableChanged)
    Q_PROPERTY(QString autoFsContinent READ autoFsContinent WRITE setAutoFsContinent RESET resetAutoFsContinent NOTIFY autoFsContinentChanged)
    Q_PROPERTY(int autoFsRegion READ autoFsRegion WRITE setAutoFsRegion RESET resetAutoFsRegion NOTIFY autoFsRegionChanged)
    Q_PROPERTY(uint32_t communityServerId READ communityServerId WRITE setCommunityServerId RESET resetCommunityServerId NOTIFY communityServerIdChanged)
    Q_PROPERTY(bool automaticFs READ automaticFs WRITE setAutomaticFs RESET resetAutomaticFs NOTIFY automaticFsChanged)
    Q_PROPERTY(FsSelectionController* fsSelectionController READ fsSelectionController CONSTANT)
    Q_PROPERTY(bool fsAvailable READ fsAvailable NOTIFY fsAvailableChanged)
    Q_PROPERTY(bool serverUnavailable READ serverUnavailable NOTIFY serverUnavailableChanged)
    Q_PROPERTY(QJsonArray availableFsRegions READ availableFsRegions NOTIFY availableFsRegionsChanged)
    Q_PROPERTY(QJsonArray communityServers READ communityServers NOTIFY communityServersChanged)
    Q_PROPERTY(bool groupRegionsByContinent READ groupRegionsByContinent NOTIFY groupRegionsByContinentChanged)
    Q_PROPERTY(bool preferIPv6Routes READ preferIPv6Routes WRITE setPreferIPv6Routes NOTIFY preferIPv6RoutesChanged)
    Q_PROPERTY(bool preferLocalRoutes READ preferLocalRoutes WRITE setPreferLocalRoutes NOTIFY preferLocalRoutesChanged)
    Q_PROPERTY(bool proxifyLauncher READ proxifyLauncher WRITE setProxifyLauncher NOTIFY proxifyLauncherChanged)
    Q_PROPERTY(bool useSpecificGameServer READ useSpecificGameServer WRITE setUseSpecificGameServer NOTIFY useSpecificGameServerChanged)
    Q_PROPERTY(QStringList gameServers READ gameServers NOTIFY gameServersChanged)
    Q_PROPERTY(int selectedGameServerIndex READ selectedGameServerIndex WRITE setSelectedGameServerIndex NOTIFY selectedGameServerIndexChanged)
    Q_PROPERTY(bool downloadFromMorvaneCDN READ downloadFromMorvaneCDN WRITE setDownloadFromMorvaneCDN RESET resetDownloadFromMorvaneCDN NOTIFY downloadFromMorvaneCDNChanged)
    Q_PROPERTY(bool routesConfigurable READ routesConfigurable NOTIFY routesConfigurableChanged)
    Q_PROPERTY(bool supportsTcp READ supportsTcp NOTIFY supportsTcpChanged)
    Q_PROPERTY(int numTcpRoutesForTcp READ numTcpRoutesForTcp WRITE setNumTcpRoutesForTcp RESET resetNumTcpRoutesForTcp NOTIFY numTcpRoutesForTcpChanged)
    Q_PROPERTY(int numUdpRoutesForTcp READ numUdpRoutesForTcp WRITE setNumUdpRoutesForTcp RESET resetNumUdpRoutesForTcp NOTIFY numUdpRoutesForTcpChanged)
    Q_PROPERTY(int minTcpRoutesForTcp MEMBER minTcpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForTcp MEMBER maxTcpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int minUdpRoutesForTcp MEMBER minUdpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForTcp MEMBER maxUdpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(bool supportsUdp READ supportsUdp NOTIFY supportsUdpChanged)
    Q_PROPERTY(int numTcpRoutesForUdp READ numTcpRoutesForUdp WRITE setNumTcpRoutesForUdp RESET resetNumTcpRoutesForUdp NOTIFY numTcpRoutesForUdpChanged)
    Q_PROPERTY(int numUdpRoutesForUdp READ numUdpRoutesForUdp WRITE setNumUdpRoutesForUdp RESET resetNumUdpRoutesForUdp NOTIFY numUdpRoutesForUdpChanged)
    Q_PROPERTY(int minTcpRoutesForUdp MEMBER minTcpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForUdp MEMBER maxTcpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(int minUdpRoutesForUdp MEMBER minUdpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForUdp MEMBER maxUdpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(bool supportsOverlay READ supportsOverlay NOTIFY supportsOverlayChanged)
    Q_PROPERTY(bool overlayEnabled READ overlayEnabled WRITE setOverlayEnabled RESET resetOverlayEnabled NOTIFY overlayEnabledChanged)
    // clang-format on
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The defaulted parent keeps the class default-constructible, which lets the QML engine create
    // the singleton itself. A further parameter without a default would break that.
    explicit GamePageController(QObject* parent = nullptr);
    ~GamePageController() override;

    // The clock that spaces route measurements; tests give a controllable one.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // The probes of the community servers; without a factory ICMP echo.
    void setCommunityPingerFactory(CommunityServersPing::PingerFactory factory) {
        // Replaces the stored factory and nothing else, so this call does not change a
        // CommunityServersPing that already exists.
        makeCommunityPinger_ = std::move(factory);
    }

    int appId() const;
    bool appEnabled() const { return appEnabled_; }
    QString appSessionTime() const { return appSessionTime_; }
    QString fsName() const { return fsName_; }
    QString fsContinent() const { return fsContinent_; }
    QString userLocation() const { return userLocation_; }
    int lastEstimatedPing() const { return lastEstimatedPing_; }
    bool hasRoute() const { return hasRoute_; }
    bool canApplyRoutes() const { return canApplyRoutes_; }
    bool downloadFromMorvaneCDNisAvailable() const { return downloadAvailable_; }
    int networkInterfaceListIndex() const { return networkInterfaceListIndex_; }
    void setNetworkInterfaceListIndex(int index);
    QJsonArray routes() const { return routes_; }
    bool enableApplyRoutes() const { return enableApplyRoutes_; }
    bool diagramVisible() const { return diagramVisible_; }
    bool showEmptyState() const { return showEmptyState_; }
    QString routeText() const { return routeText_; }
    QString routeRegion() const { return routeRegion_; }
    bool continentSet() const { return continentSet_; }
    bool worldwideSelectionAvailable() const { return worldwideAvailable_; }
    bool continentSelectionAvailable() const { return continentAvailable_; }
    bool regionSelectionAvailable() const { return regionAvailable_; }
    bool ipv6RoutesAvailable() const { return ipv6RoutesAvailable_; }
    bool proxifyLauncherAvailable() const { return proxifyLauncherAvailable_; }
    QString autoFsContinent() const;
    // QML gets 0 both for an unset id and for the 0 that refreshStaticRoutes() stores for a fixed
    // server. Inside the class the two differ: buildAutoRoutesDiagram() calls find_region() only
    // when the optional is set.
    int autoFsRegion() const { return autoFsRegionId_.value_or(0); }
    uint32_t communityServerId() const;
    bool automaticFs() const { return automaticFs_; }
    // The property is CONSTANT and has no change signal, so the pointer must be in place before
    // QML first reads it. A binding evaluated earlier would keep the null.
    FsSelectionController* fsSelectionController() const { return fsSelection_; }
    bool fsAvailable() const { return fsAvailable_; }
    bool serverUnavailable() const { return serverUnavailable_; }
    QJsonArray availableFsRegions() const { return availableFsRegions_; }
    QJsonArray communityServers() const { return communityServers_; }
    bool groupRegionsByContinent() const { return groupRegionsByContinent_; }
    bool preferIPv6Routes() const { return preferIPv6Routes_; }
    void setPreferIPv6Routes(bool val);
    bool preferLocalRoutes() const { return preferLocalRoutes_; }
    void setPreferLocalRoutes(bool val);
    bool proxifyLauncher() const { return proxifyLauncher_; }
    void setProxifyLauncher(bool val);
    bool useSpecificGameServer() const { return useSpecificGameServer_; }
    void setUseSpecificGameServer(bool val);
    QStringList gameServers() const { return gameServers_; }
    int selectedGameServerIndex() const { return selectedGameServerIndex_; }
    void setSelectedGameServerIndex(int val);
    bool downloadFromMorvaneCDN() const;
    bool routesConfigurable() const { return routesConfigurable_; }
    bool supportsTcp() const { return supportsTcp_; }
    bool supportsUdp() const { return supportsUdp_; }
    // The flag goes with the ending of the field name: true for the two ForTcp counts, false for
    // the two ForUdp counts. Keep the pair matched when adding or copying a getter.
    int numTcpRoutesForTcp() const { return routeCount(&RouteCounts::tcpForTcp, true); }
    int numUdpRoutesForTcp() const { return routeCount(&RouteCounts::udpForTcp, true); }
    int numTcpRoutesForUdp() const { return routeCount(&RouteCounts::tcpForUdp, false); }
    int numUdpRoutesForUdp() const { return routeCount(&RouteCounts::udpForUdp, false); }
    bool supportsOverlay() const { return supportsOverlay_; }
    bool overlayEnabled() const;

    Q_INVOKABLE void loadMockedData() {}
    // A result of true does not promise new measurements: it is also returned for a call that
    // comes too soon after the last one, and in automatic mode when there is no route to measure.
    Q_INVOKABLE bool updateRoutesPing();
    Q_INVOKABLE void recheckIPv6Availability();
    Q_INVOKABLE void updateCommunityServersPing();
    Q_INVOKABLE void resetSettings();
    Q_INVOKABLE void setSelectedStaticFs(int fs_id);
    Q_INVOKABLE void toggleApp(bool enabled);
    Q_INVOKABLE bool isContinentAvailable(const QString& regionCode) const;
    Q_INVOKABLE void optimizeRoutes();
    Q_INVOKABLE bool applyRoutes();
    Q_INVOKABLE QJsonObject getAppInfoById(int app_id) const;

public slots:
    void setAppId(int val);
    void resetAppId();
    void setContinentSet(bool val);
    void resetContinentSet();
    void setAutoFsContinent(const QString& val);
    void resetAutoFsContinent();
    void setAutoFsRegion(int val);
    void resetAutoFsRegion();
    void setCommunityServerId(uint32_t val);
    void resetCommunityServerId();
    void setAutomaticFs(bool val);
    void resetAutomaticFs();
    void setDownloadFromMorvaneCDN(bool val);
    void resetDownloadFromMorvaneCDN();
    void setNumTcpRoutesForTcp(int val);
    void resetNumTcpRoutesForTcp();
    void setNumUdpRoutesForTcp(int val);
    void resetNumUdpRoutesForTcp();
    void setNumTcpRoutesForUdp(int val);
    void resetNumTcpRoutesForUdp();
    void setNumUdpRoutesForUdp(int val);
    void resetNumUdpRoutesForUdp();
    void setOverlayEnabled(bool val);
    void resetOverlayEnabled();
    // The application object's proxy started or stopped.
    void onProxyStateChanged();
    // Also when the user logs out.
    void stopPeriodicRoutesPing();

signals:
    // Signals that go through assign() need exactly one parameter, because it emits them with the
    // new value as the single argument.
    void appIdChanged(int value);
    void appEnabledChanged(bool value);
    void appSessionTimeChanged(QString value);
    void fsNameChanged(QString value);
    void fsContinentChanged(QString value);
    void userLocationChanged(QString value);
    void lastEstimatedPingChanged(int value);
    void hasRouteChanged(bool value);
    void canApplyRoutesChanged(bool value);
    void downloadFromMorvaneCDNisAvailableChanged(bool value);
    void enableApplyRoutesChanged(bool value);
    void diagramVisibleChanged(bool value);
    void showEmptyStateChanged(bool value);
    void routeTextChanged(QString value);
    void routeRegionChanged(QString value);
    void continentSetChanged(bool value);
    void worldwideSelectionAvailableChanged(bool value);
    void continentSelectionAvailableChanged(bool value);
    void regionSelectionAvailableChanged(bool value);
    void ipv6RoutesAvailableChanged(bool value);
    void proxifyLauncherAvailableChanged(bool value);
    void autoFsContinentChanged(QString value);
    void autoFsRegionChanged(int value);
    void communityServerIdChanged(uint32_t value);
    void automaticFsChanged(bool value);
    void fsAvailableChanged(bool value);
    void serverUnavailableChanged(bool value);
    void availableFsRegionsChanged(QJsonArray value);
    void groupRegionsByContinentChanged(bool value);
    void downloadFromMorvaneCDNChanged(bool value);
    void routesConfigurableChanged(bool value);
    void supportsTcpChanged(bool value);
    void numTcpRoutesForTcpChanged(int value);
    void numUdpRoutesForTcpChanged(int value);
    void supportsUdpChanged(bool value);
    void numTcpRoutesForUdpChanged(int value);
    void numUdpRoutesForUdpChanged(int value);
    void supportsOverlayChanged(bool value);
    void overlayEnabledChanged(bool value);
    void appReset(const App& app);
    void autoContinentalRoutesApplied(const App& app, MORVANE_CONTINENT continent);
    void autoRegionalRoutesApplied(const App& app, const Region& region);
    void manualRoutesApplied(const App& app, const std::shared_ptr<const FinalServer>& fs);
    // The diagram builders emit this without comparing the new list with the old one, so listeners
    // can receive identical data again, for example after each ping update.
    void routesChanged(QJsonArray data);
    void communityServersChanged(QJsonArray data);
    void preferIPv6RoutesChanged(bool val);
    void preferLocalRoutesChanged(bool val);
    void proxifyLauncherChanged(bool val);
    void useSpecificGameServerChanged(bool val);
    void gameServersChanged(QStringList data);
    void selectedGameServerIndexChanged(int val);
    void communityServerPingUpdated(int server_id, int rtt);
    void communityServersPingDone();
    void fsInfoLoaded();
    void networkInterfaceListIndexChanged(int index);

private:
    // The fields belong together by their ending. displayedRouteCount() adds up the two ForTcp
    // counts and the two ForUdp counts and takes the larger sum: 2 + 1 against 0 + 2 gives three
    // displayed routes.
    struct RouteCounts {
        int tcpForTcp = 0;
        int udpForTcp = 0;
        int tcpForUdp = 0;
        int udpForUdp = 0;
    };

    // The shown application, or null (also once the registry released it).
    App* shown() const { return app_.data(); }
    // The pointer to member picks the count, so the four getters can share one function instead of
    // repeating it for each field.
    int routeCount(int RouteCounts::*field, bool tcp) const;
    // Takes the signal along with the field, because the field alone does not tell which
    // property's listeners to notify. A wrong pairing still compiles, as the four signals have the
    // same type.
    void setRouteCount(int RouteCounts::*field, bool tcp, int val, void (GamePageController::*changed)(int));

    // Route application.
    bool applyAutomaticRoutes();
    bool applyManualRoutes();
    void enableAppAndRefresh();
    bool applyRouteCounts();
    void requestNetworkMapForSelection(RoutesOptimizationReason reason);

    // Shown application and display state.
    void onAppReleased();
    void onNetworkMapReady();
    void onNetworkMapCompleted();
    void refreshSessionTime();
    // The destination servers of a game that can pin one, and the pin itself.
    void loadGameServers(Overwatch& game);
    void applyOverwatchSettings();
    void refreshDiagramVisible();
    void refreshEnableApplyRoutes();
    void refreshShowEmptyState();
    void onRouteSettingsChanged(bool newPings);

    // Route diagram and route pings.
    struct StaticRoute {
        // A copy rather than a reference into bestInitialRoutes_, so clearing or replacing that
        // map does not leave this entry dangling.
        Route route;
        // Both the estimate and the ping to the first bridge are looked up per interface, so a
        // route must keep the id it was found under. With another id the map would be asked about
        // a different connection.
        libmorvane::NetworkInterfaceID interfaceId = 0;
        // Set by selectBestRoutes(), which needs it for ranking. It stays empty when the routes of
        // one interface are taken over as they are, so do not read it without a check.
        std::optional<int> estimatedPing;
    };
    std::shared_ptr<RouteNetworkMap> routeMap() const;
    // The largest number of routes to ask the map for, and in automatic mode the number of
    // placeholder rows. Zero without a shown application.
    int displayedRouteCount() const;
    void refreshStaticRoutes();
    // With recompute the map is asked for the best routes again, and canApplyRoutes_ and
    // serverUnavailable_ follow from the answer. Without it the routes found earlier stay and only
    // the display and the estimate are made again, which is what ping updates and a language
    // switch need.
    void buildRoutesDiagram(bool recompute);
    // The displayed routes; the error text when there are none to show.
    std::optional<std::string> fillStaticRoutes(const RouteNetworkMap& map, libmorvane::FinalServerID fs,
                                                int count);
    // Returns its choice instead of writing it, so the routes in bestInitialRoutes_ remain
    // available for the next selection with newer pings.
    std::vector<StaticRoute> selectBestRoutes(const RouteNetworkMap& map, libmorvane::FinalServerID fs,
                                              int count) const;
    // The route must have at least one bridge, since the first and the last are read without a
    // check. buildRoutesDiagram() filters out the others before it calls this.
    QJsonObject routeToJson(const RouteNetworkMap& map, const StaticRoute& route,
                            libmorvane::FinalServerID fs) const;
    // Builds placeholder rows from the chosen region or continent. No pings are read for them, so
    // a later measurement has nothing to change here.
    void buildAutoRoutesDiagram();
    // The diagram's texts in the language just switched to: the routes it shows, made again.
    void retranslateRoutes();
    // Redraws from pings the map already has; the measuring itself is started by
    // updateRoutesPing(), which calls this when its task is done.
    void updateLatency();
    void startPeriodicRoutesPing();

    // Region and community-server pings.
    struct RegionPing {
        // Shared ownership keeps the region alive until the results have been handled, even if its
        // application drops it in the meantime.
        std::shared_ptr<Region> region;
        // An optional keeps a region without a ping distinct from one whose ping is 0.
        std::optional<int> ping;
    };
    void refreshCustomRegions(bool startPings);
    void stopCustomRegionsPings();
    // The arguments are taken by value, so the loop works on its own parameters and its own list.
    // The Region objects behind the pointers are still shared with the rest of the program.
    void updateRegionPingsLoop(std::uint64_t pass, OptimizedPingParams params,
                               std::vector<std::shared_ptr<Region>> regions);
    void onCustomRegionsPingsDone(std::uint64_t pass, std::vector<RegionPing> results);
    void onCommunityServerPinged(const std::shared_ptr<CommunityServer>& server, int rtt);
    void endIpv6Test(bool reachable);

    // Lists of the page.
    void loadFsInfo();
    void refreshContinentRegions();
    void refreshRouteText();

    // Stores the value before it emits, so a slot that calls the getter already sees the new
    // state, and stays silent for an equal value, which spares QML needless updates. Both
    // arguments deduce T, so a value of another type, such as a string literal for a QString
    // field, has to be converted by the caller.
    template <class T, class Signal>
    void assign(T& member, const T& value, Signal changed) {
        if (member != value) {
            member = value;
            emit(this->*changed)(value);
        }
    }

    QPointer<App> app_;
    bool appEnabled_ = false;
    QString appSessionTime_;
    QString fsName_;
    QString fsContinent_;
    QString userLocation_;
    // Replaced only when the map can estimate the first displayed route. After a failed estimate
    // buildRoutesDiagram() leaves the former number standing.
    int lastEstimatedPing_ = 0;
    // Follows has_fs_selection() of the application, so it tells about the selection stored there
    // and not whether the diagram found a route.
    bool hasRoute_ = false;
    // Depends on the mode: with an automatic choice it is true when at least one route is to be
    // displayed, with a fixed server when at least one interface has a route to it. It is false
    // when neither is chosen.
    bool canApplyRoutes_ = false;
    bool downloadAvailable_ = false;
    bool enableApplyRoutes_ = false;
    bool diagramVisible_ = false;
    bool showEmptyState_ = false;
    QString routeText_;
    QString routeRegion_;
    bool worldwideAvailable_ = false;
    bool continentAvailable_ = false;
    bool regionAvailable_ = false;
    bool ipv6RoutesAvailable_ = false;
    bool proxifyLauncherAvailable_ = false;
    bool fsAvailable_ = false;
    // Raised when no interface has a route to the fixed server, and lowered again by automatic
    // mode, where no single server is asked about.
    bool serverUnavailable_ = false;
    QJsonArray availableFsRegions_;
    bool groupRegionsByContinent_ = false;
    bool routesConfigurable_ = false;
    bool supportsTcp_ = false;
    bool supportsUdp_ = false;
    bool supportsOverlay_ = false;
    std::optional<RouteCounts> routeCounts_;
    // The lower limits add up to one route per protocol, 1 + 0 here and 0 + 1 for UDP, so counts
    // within the limits leave a supported protocol at least one route to display. The upper limits
    // add up to 4 + 3.
    const int minTcpRoutesForTcp_ = 1;
    const int maxTcpRoutesForTcp_ = 4;
    const int minUdpRoutesForTcp_ = 0;
    const int maxUdpRoutesForTcp_ = 3;
    const int minTcpRoutesForUdp_ = 0;
    const int maxTcpRoutesForUdp_ = 3;
    const int minUdpRoutesForUdp_ = 1;
    const int maxUdpRoutesForUdp_ = 4;
    bool preferIPv6Routes_ = false;
    bool preferLocalRoutes_ = false;
    bool proxifyLauncher_ = false;
    bool useSpecificGameServer_ = false;
    bool ipv6Reachable_ = false;
    bool changingApp_ = false;
    // Selects between the two kinds of diagram. While it is true, updateLatency() does nothing and
    // refreshStaticRoutes() drops the fixed server.
    bool automaticFs_ = true;
    QJsonArray continentRegions_;
    bool continentSet_ = false;
    QTimer* sessionTimer_;
    QPointer<QObject> appContext_;
    FsSelectionController* fsSelection_ = nullptr;
    // Position in the host's list of interface choices, which can become shorter.
    // fillStaticRoutes() falls back to 0 when the position no longer exists.
    int networkInterfaceListIndex_ = 0;
    // Display data only, with texts already translated, so a language switch has to build it
    // again. Decisions about routes belong on staticRoutes_.
    QJsonArray routes_;
    QJsonArray communityServers_;
    // Null while the choice is automatic. Since refreshStaticRoutes() clears it in that mode,
    // returning to a fixed server needs a new selection.
    std::shared_ptr<const FinalServer> selectedStaticFs_;
    // Used for the placeholder rows only when the application offers no region selection;
    // otherwise the region's name takes its place.
    MORVANE_CONTINENT autoFsContinentCode_ = 0;
    std::optional<std::int32_t> autoFsRegionId_;
    std::shared_ptr<CommunityServer> communityServer_;
    QStringList gameServers_;
    int selectedGameServerIndex_ = 0;
    // The map's answer per interface, kept between ping updates. When all interfaces are chosen,
    // staticRoutes_ is picked from it again on every build, so the displayed routes can change
    // with the pings although this set does not.
    RoutesByInterface bestInitialRoutes_;
    // The source for both the diagram and the ping task. An entry without bridges may occur, and
    // both of them skip it.
    std::vector<StaticRoute> staticRoutes_;
    // Starts at the clock's epoch, so the first request passes unless the clock itself reads less
    // than one second.
    std::chrono::steady_clock::time_point lastRoutesPingTime_{};
    // Doubles as the running flag: start returns early when it is set and stop when it is null, so
    // it must be cleared whenever the timer is given up.
    QPointer<QTimer> periodicRoutesPingTimer_;
    // A steady clock never runs backwards, so setting the system time cannot hold up or hasten
    // measurements. A replacement must be callable, as an empty std::function throws when called.
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    std::vector<RegionPing> customRegionPings_;
    // Atomic, so the ping thread and the GUI thread can both use it without a lock.
    std::atomic<bool> customRegionsPingRunning_{false};
    // Must be joined before it is assigned anew or destroyed, because a std::thread that is still
    // joinable then ends the program through std::terminate.
    std::thread customRegionsPingThread_;
    // Counts the region passes, so that a pass's late results never land on a later game.
    std::uint64_t regionsPass_ = 0;
    // A QPointer becomes null once its object is deleted, by whichever owner, so test it before
    // each use instead of keeping a raw copy.
    QPointer<CommunityServersPing> communityServersPing_;
    CommunityServersPing::PingerFactory makeCommunityPinger_;
    QPointer<QTcpSocket> ipv6Socket_;
    QPointer<QTimer> ipv6Timer_;
};

/*
 * Backs the game page with the settings of the application it shows. Setters hand a field, its new
 * value and its change signal to a common helper, and handlers connected in the constructor carry
 * several of those changes on to the application and its routes. Other setters write to the
 * application directly and then emit. Methods that need the shown application fetch it afresh and
 * fall back to a neutral value, or do nothing, when there is none.
 */
#include "controllers/game_page_controller.h"

#include "controllers/controllers_host.h"
#include "core/language_change.h"
#include "core/log.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/continents.h"
#include "models/time_texts.h"

namespace {

// The overlays of these two applications exclude each other.
constexpr std::int32_t OverlayPair[2] = {1518, 1961};

}  // namespace

GamePageController::GamePageController(QObject* parent) : QObject(parent), sessionTimer_(new QTimer(this)) {
    // One tick a second; the timer is set up here but not started.
    sessionTimer_->setInterval(1000);
    connect(sessionTimer_, &QTimer::timeout, this, &GamePageController::refreshSessionTime);
    // The write to the application hangs on the signal, not on the setter, so whatever emits this
    // signal also updates the application and its routes.
    connect(this, &GamePageController::preferIPv6RoutesChanged, this, [this] {
        if (auto* app = shown()) {
            app->set_prefer_ipv6_routes(preferIPv6Routes_);
            onRouteSettingsChanged(true);
        }
    });
    connect(this, &GamePageController::preferLocalRoutesChanged, this, [this] {
        if (auto* app = shown()) {
            app->set_prefer_local_bridges(preferLocalRoutes_);
            onRouteSettingsChanged(true);
        }
    });
    // Unlike the two handlers above, this one does not report a change of route settings.
    connect(this, &GamePageController::proxifyLauncherChanged, this, [this] {
        if (auto* app = shown()) {
            app->set_proxify_launcher(proxifyLauncher_);
        }
    });
    // The index and the switch below share one handler, so a change to either applies both as they
    // stand.
    connect(this, &GamePageController::selectedGameServerIndexChanged, this,
            &GamePageController::applyOverwatchSettings);
    connect(this, &GamePageController::useSpecificGameServerChanged, this,
            &GamePageController::applyOverwatchSettings);
    // Needs no shown application here and passes false, where the route preferences pass true.
    connect(this, &GamePageController::networkInterfaceListIndexChanged, this,
            [this] { onRouteSettingsChanged(false); });

    // IPv6 routes are offered unless the user or the service keeps the pings to IPv4.
    auto lower = libmorvane::LowerPingProtocols::m_user_protocols.load();
    // The user's own choice wins; the service's is consulted only when the user left it automatic.
    if (lower == libmorvane::LowerPingProtocols::automatic) {
        lower = libmorvane::LowerPingProtocols::m_remote_protocols.load();
    }
    // Only an outcome of ipv4 rules IPv6 out. With automatic on both sides it stays possible, and
    // the recheck below runs.
    ipv6Reachable_ = lower != libmorvane::LowerPingProtocols::ipv4;
    if (ipv6Reachable_) {
        recheckIPv6Availability();
    }
    // Owned through the parent. isContinentAvailable() uses it without a null check, so it has to
    // exist from construction on.
    fsSelection_ = new FsSelectionController(this);
    onLanguageChange(this, [this] { retranslateRoutes(); });
}

GamePageController::~GamePageController() {
    // Stopped here, while the members are all still alive.
    stopCustomRegionsPings();
}

int GamePageController::appId() const {
    const auto* app = shown();
    // -1 stands for no application, the same value resetAppId() and resetSettings() use to clear
    // the page.
    return app ? app->id() : -1;
}

QString GamePageController::autoFsContinent() const {
    return QString::fromStdString(continent_to_code(autoFsContinentCode_));
}

uint32_t GamePageController::communityServerId() const {
    return communityServer_ ? communityServer_->id : 0;
}

bool GamePageController::downloadFromMorvaneCDN() const {
    const auto* app = shown();
    return app && app->download_from_cdn();
}

bool GamePageController::overlayEnabled() const {
    const auto* app = shown();
    // Needs support, a shown application and its own setting, so false does not tell which one is
    // missing.
    return supportsOverlay_ && app && app->enable_overlay();
}

// The field pointer picks the count, while tcp only picks which protocol the application must
// support. For an application with UDP alone, a field holding 3 reads as 0 with tcp true and as 3
// with tcp false.
int GamePageController::routeCount(int RouteCounts::*field, bool tcp) const {
    const auto* app = shown();
    if (!app || !routeCounts_ || !(tcp ? app->supports_tcp() : app->supports_udp())) {
        return 0;
    }
    return (*routeCounts_).*field;
}

void GamePageController::setNetworkInterfaceListIndex(int index) {
    assign(networkInterfaceListIndex_, index, &GamePageController::networkInterfaceListIndexChanged);
}

void GamePageController::setPreferIPv6Routes(bool val) {
    assign(preferIPv6Routes_, val, &GamePageController::preferIPv6RoutesChanged);
}

void GamePageController::setPreferLocalRoutes(bool val) {
    assign(preferLocalRoutes_, val, &GamePageController::preferLocalRoutesChanged);
}

void GamePageController::setProxifyLauncher(bool val) {
    assign(proxifyLauncher_, val, &GamePageController::proxifyLauncherChanged);
}

void GamePageController::setUseSpecificGameServer(bool val) {
    assign(useSpecificGameServer_, val, &GamePageController::useSpecificGameServerChanged);
}

void GamePageController::setSelectedGameServerIndex(int val) {
    assign(selectedGameServerIndex_, val, &GamePageController::selectedGameServerIndexChanged);
}

void GamePageController::setContinentSet(bool val) {
    assign(continentSet_, val, &GamePageController::continentSetChanged);
}

// This and the resets below write only when the value is not already the default, which spares
// listeners a needless change. Most go through setProperty, which finds the property by name at
// run time, so a misspelt name would not fail to compile.
void GamePageController::resetAppId() {
    if (appId() != -1) {
        setProperty("appId", -1);
    }
}

void GamePageController::resetContinentSet() {
    if (continentSet_) {
        setProperty("continentSet", false);
    }
}

void GamePageController::resetAutoFsContinent() {
    if (!autoFsContinent().isEmpty()) {
        setProperty("autoFsContinent", QString());
    }
}

void GamePageController::resetAutoFsRegion() {
    if (autoFsRegion() != 0) {
        setProperty("autoFsRegion", 0);
    }
}

void GamePageController::resetCommunityServerId() {
    if (communityServerId() != 0) {
        // Calls the setter directly, unlike its neighbours.
        setCommunityServerId(0);
    }
}

void GamePageController::resetAutomaticFs() {
    // The default here is true, so the test is the reverse of the other flags.
    if (!automaticFs_) {
        setProperty("automaticFs", true);
    }
}

void GamePageController::resetDownloadFromMorvaneCDN() {
    if (downloadFromMorvaneCDN()) {
        setProperty("downloadFromMorvaneCDN", false);
    }
}

void GamePageController::resetNumTcpRoutesForTcp() {
    if (numTcpRoutesForTcp() != 0) {
        setProperty("numTcpRoutesForTcp", 0);
    }
}

void GamePageController::resetNumUdpRoutesForTcp() {
    if (numUdpRoutesForTcp() != 0) {
        setProperty("numUdpRoutesForTcp", 0);
    }
}

void GamePageController::resetNumTcpRoutesForUdp() {
    if (numTcpRoutesForUdp() != 0) {
        setProperty("numTcpRoutesForUdp", 0);
    }
}

void GamePageController::resetNumUdpRoutesForUdp() {
    if (numUdpRoutesForUdp() != 0) {
        setProperty("numUdpRoutesForUdp", 0);
    }
}

void GamePageController::resetOverlayEnabled() {
    // Also false without a shown application or overlay support, so nothing is written in those
    // cases.
    if (overlayEnabled()) {
        setProperty("overlayEnabled", false);
    }
}

void GamePageController::toggleApp(bool enabled) {
    auto* app = shown();
    if (!app) {
        return;
    }
    if (enabled) {
        app->enable();
    } else {
        app->disable();
    }
    // Takes the state from the application, not from the argument, so the page shows what enabling
    // or disabling really led to.
    assign(appEnabled_, app->is_enabled(), &GamePageController::appEnabledChanged);
}

void GamePageController::resetSettings() {
    // A QPointer turns null if the application is deleted, which the test before the signal relies
    // on: appReset needs a live object to refer to.
    const QPointer<App> app = shown();
    if (!app) {
        return;
    }
    app->reset();
    // Leaving for -1 and coming back makes the second call a real change of id, which setting the
    // same id again would not be.
    setAppId(-1);
    setAppId(app->id());
    if (app) {
        emit appReset(*app);
    }
}

// Looks in the registry, not at the shown application, so it works for other ids too. A missing
// registry or an unknown id is logged and gives an empty object.
QJsonObject GamePageController::getAppInfoById(int app_id) const {
    auto* registry = hostAppsRegistry();
    if (!registry) {
        logError("Apps not initialized");
        return {};
    }
    const auto* app = registry->find_app(app_id);
    if (!app) {
        logError("App not found id: {}", app_id);
        return {};
    }
    return {{QStringLiteral("appId"), app_id},
            {QStringLiteral("gameName"), app->name()},
            {QStringLiteral("gameIcon"), QStringLiteral("image://appicon/%1").arg(app_id)},
            {QStringLiteral("category"), app->category()}};
}

void GamePageController::setOverlayEnabled(bool val) {
    auto* app = shown();
    if (!app || !supportsOverlay_) {
        return;
    }
    app->set_enable_overlay(val);
    // Emits what the application reports after the write, which need not equal val.
    emit overlayEnabledChanged(app->enable_overlay());
    auto* registry = hostAppsRegistry();
    // Switching an overlay off never touches the partner; only switching one on does.
    if (!val || !registry) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (app->id() == OverlayPair[i]) {
            // 1 - i is the other position of the pair: for 1961, i is 1 and the partner is 1518.
            // The partner may be absent from the registry, and applications outside the pair match
            // neither position.
            if (auto* partner = registry->find_app(OverlayPair[1 - i])) {
                partner->set_enable_overlay(false);
            }
        }
    }
}

void GamePageController::setDownloadFromMorvaneCDN(bool val) {
    if (auto* app = shown()) {
        app->set_download_from_cdn(val);
        // Emitted after each write, even when the value was the same before; without a shown
        // application there is neither a write nor a signal.
        emit downloadFromMorvaneCDNChanged(val);
    }
}

bool GamePageController::isContinentAvailable(const QString& regionCode) const {
    return fsSelection_->isContinentAvailable(regionCode);
}

void GamePageController::onProxyStateChanged() {
    refreshDiagramVisible();
}

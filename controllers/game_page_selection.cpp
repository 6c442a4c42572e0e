// The shown application: its selection, what the page derives from it, and the
// lists of its route choice.
#include <QScopeGuard>

#include "controllers/controllers_host.h"
#include "controllers/game_page_controller.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/community_server.h"
#include "model/continents.h"
#include "model/network_map.h"
#include "model/overwatch.h"
#include "model/proxy_rule.h"
#include "models/time_texts.h"

namespace {

// North America, South America, Europe, Asia and Africa.
constexpr MORVANE_CONTINENT AllButOceania = 31;

}  // namespace

void GamePageController::setAppId(int id) {
    if (id == -1 && !shown()) {
        return;
    }
    auto* host = controllersHost();
    auto* registry = host ? host->appsRegistry() : nullptr;
    if (!registry) {
        logError("Apps not initialized");
        return;
    }
    if (shown() && shown()->id() == id) {
        logDebug("[GamePage] App not changed");
        return;
    }
    logDebug("[GamePage] App ID: {}", id);
    changingApp_ = true;
    const auto done = qScopeGuard([this] { changingApp_ = false; });

    if (appContext_) {
        appContext_->deleteLater();
        appContext_.clear();
    }
    stopCustomRegionsPings();
    customRegionPings_.clear();
    stopPeriodicRoutesPing();
    selectedStaticFs_.reset();
    autoFsContinentCode_ = 0;
    fsSelection_->reset();
    assign(serverUnavailable_, false, &GamePageController::serverUnavailableChanged);

    if (id == -1) {
        app_.clear();
        communityServer_.reset();
    } else {
        auto* found = registry->find_app(id);
        if (!found) {
            logError("App with id {} not found", id);
            return;
        }
        app_ = found;
    }
    emit appIdChanged(id);
    auto* app = shown();
    if (!app) {
        sessionTimer_->stop();
        return;
    }

    refreshContinentRegions();
    if (const auto place = host->accountPlace()) {
        assign(userLocation_, QStringLiteral("%1 - %2").arg(place->city, place->countryCode),
               &GamePageController::userLocationChanged);
    }
    appContext_ = new QObject(this);
    connect(app, &App::session_started, appContext_, [this] { refreshSessionTime(); });
    connect(app, &App::session_stopped, appContext_, [this] { refreshSessionTime(); });
    // Released at logout: the page shows none and its work for the application stops.
    connect(app, &QObject::destroyed, appContext_, [this] { onAppReleased(); });

    preferIPv6Routes_ = app->prefer_ipv6_routes();
    emit preferIPv6RoutesChanged(preferIPv6Routes_);
    preferLocalRoutes_ = app->prefer_local_bridges();
    emit preferLocalRoutesChanged(preferLocalRoutes_);
    proxifyLauncher_ = app->proxify_launcher();
    emit proxifyLauncherChanged(proxifyLauncher_);
    if (auto* game = dynamic_cast<Overwatch*>(app)) {
        loadGameServers(*game);
    } else {
        gameServers_.clear();
        emit gameServersChanged(gameServers_);
    }
    assign(lastEstimatedPing_, 0, &GamePageController::lastEstimatedPingChanged);

    assign(ipv6RoutesAvailable_, ipv6Reachable_, &GamePageController::ipv6RoutesAvailableChanged);
    assign(proxifyLauncherAvailable_, app->launcher_offered(),
           &GamePageController::proxifyLauncherAvailableChanged);
    assign(downloadAvailable_, app->has_game_redirectors(),
           &GamePageController::downloadFromMorvaneCDNisAvailableChanged);
    assign(supportsTcp_, app->supports_tcp(), &GamePageController::supportsTcpChanged);
    assign(supportsUdp_, app->supports_udp(), &GamePageController::supportsUdpChanged);
    assign(appEnabled_, app->is_enabled(), &GamePageController::appEnabledChanged);
    assign(routesConfigurable_, app->routes_configurable(), &GamePageController::routesConfigurableChanged);
    assign(supportsOverlay_, host->isOverlayTracked(*app), &GamePageController::supportsOverlayChanged);

    refreshSessionTime();
    sessionTimer_->start();

    routeCounts_ = RouteCounts{app->tcp_routes_for_tcp_connection(), app->udp_routes_for_tcp_connection(),
                               app->tcp_routes_for_udp_connection(), app->udp_routes_for_udp_connection()};
    emit numTcpRoutesForTcpChanged(numTcpRoutesForTcp());
    emit numUdpRoutesForTcpChanged(numUdpRoutesForTcp());
    emit numTcpRoutesForUdpChanged(numTcpRoutesForUdp());
    emit numUdpRoutesForUdpChanged(numUdpRoutesForUdp());

    auto* networkMap = NetworkMapController::instance();
    bool preload = false;
    if (!app->is_enabled() && networkMap) {
        // Exactly these five; a set that also holds Oceania still pre-loads.
        preload = networkMap->analyzed_continents() != AllButOceania ||
                  (host->storage() ? host->storage()->routes.smart_optimization2.read().toBool() : true);
    }
    if (preload) {
        logDebug("[GamePage] Performing pre-load network map");
        // Once: a second completion may come before the event loop has deleted the context.
        auto* once = new QObject(appContext_);
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection =
            connect(networkMap, &NetworkMapController::networkMapCompleted, once, [this, once, connection] {
                disconnect(*connection);
                once->deleteLater();
                onNetworkMapReady();
            });
        networkMap->schedule_ping_for_app(RoutesOptimizationReason::app_selected, app);
    } else {
        onNetworkMapReady();
    }
}

void GamePageController::onAppReleased() {
    if (appContext_) {
        appContext_->deleteLater();
        appContext_.clear();
    }
    sessionTimer_->stop();
    stopCustomRegionsPings();
    customRegionPings_.clear();
    stopPeriodicRoutesPing();
    fsSelection_->reset();
    selectedStaticFs_.reset();
    communityServer_.reset();
    emit appIdChanged(-1);
}

void GamePageController::onNetworkMapReady() {
    auto* app = shown();
    if (!app) {
        return;
    }
    loadFsInfo();
    refreshStaticRoutes();
    startPeriodicRoutesPing();
    if (auto* networkMap = NetworkMapController::instance()) {
        connect(networkMap, &NetworkMapController::networkMapCompleted, appContext_,
                [this] { onNetworkMapCompleted(); });
    }
    refreshRouteText();
}

void GamePageController::onNetworkMapCompleted() {
    auto* app = shown();
    if (!app) {
        return;
    }
    if (auto* model = fsSelection_->serversModel()) {
        model->estimatePings(app);
    }
    if (app->region_selection_available()) {
        refreshCustomRegions(true);
    }
    refreshStaticRoutes();
}

void GamePageController::refreshSessionTime() {
    const auto* app = shown();
    const auto seconds = app ? app->session_duration() : 0;
    assign(appSessionTime_, seconds != 0 ? formatSessionTime(seconds) : QString(),
           &GamePageController::appSessionTimeChanged);
}

void GamePageController::loadGameServers(Overwatch& game) {
    gameServers_.clear();
    const QString current = game.specific_ds_alias();
    int selected = 0;
    if (const auto& rules = game.rules()) {
        for (const auto& rule : *rules) {
            if (!rule || rule->kind != ProxyRule::Kind::ForceRegion) {
                continue;
            }
            const QString alias = rule->alias ? QString::fromStdString(*rule->alias) : QString();
            const QString name = rule->name ? QString::fromStdString(*rule->name) : QString();
            gameServers_.append(QStringLiteral("%1 (%2)").arg(alias.toUpper(), name));
            if (alias == current) {
                selected = static_cast<int>(gameServers_.size()) - 1;
            }
        }
    }
    emit gameServersChanged(gameServers_);
    // Both values first: each signal applies the pin, and neither may see the other game's half.
    selectedGameServerIndex_ = selected;
    useSpecificGameServer_ = game.use_specific_ds();
    emit selectedGameServerIndexChanged(selectedGameServerIndex_);
    emit useSpecificGameServerChanged(useSpecificGameServer_);
}

void GamePageController::applyOverwatchSettings() {
    auto* game = dynamic_cast<Overwatch*>(shown());
    if (!game) {
        return;
    }
    logDebug("Apply overwatch settings");
    if (useSpecificGameServer_ && selectedGameServerIndex_ >= 0 &&
        game->set_specific_ds(static_cast<std::uint64_t>(selectedGameServerIndex_))) {
        return;
    }
    game->clear_specific_ds();
}

void GamePageController::refreshDiagramVisible() {
    auto* host = controllersHost();
    const bool proxy = host && host->isProxyRunning();
    const bool visible = communityServerId() != 0 || (hasRoute_ && proxy) ||
                         (!fsName_.isEmpty() && !automaticFs_) ||
                         (!autoFsContinent().isEmpty() && automaticFs_) || continentSet_ ||
                         (fsAvailable_ && hasRoute_ && !showEmptyState_);
    assign(diagramVisible_, visible, &GamePageController::diagramVisibleChanged);
    refreshEnableApplyRoutes();
}

void GamePageController::refreshEnableApplyRoutes() {
    const bool chosen =
        !autoFsContinent().isEmpty() || !fsName_.isEmpty() || (automaticFs_ && diagramVisible_);
    assign(enableApplyRoutes_, canApplyRoutes_ && !routes_.isEmpty() && !serverUnavailable_ && chosen,
           &GamePageController::enableApplyRoutesChanged);
}

void GamePageController::refreshShowEmptyState() {
    assign(showEmptyState_, !canApplyRoutes_ && (!autoFsContinent().isEmpty() || !fsName_.isEmpty()),
           &GamePageController::showEmptyStateChanged);
    refreshRouteText();
}

void GamePageController::onRouteSettingsChanged(bool newPings) {
    if (changingApp_ || !shown()) {
        return;
    }
    if (automaticFs_) {
        buildAutoRoutesDiagram();
    } else {
        buildRoutesDiagram(true);
    }
    if (newPings) {
        updateRoutesPing();
    }
}

void GamePageController::loadFsInfo() {
    auto* app = shown();
    if (!app) {
        return;
    }
    const bool regionSel = app->region_selection_available();
    const auto ids = app->allowed_fs();
    bool worldwide = regionSel;
    bool continentSel = false;
    if (regionSel) {
        refreshCustomRegions(true);
    } else {
        if (!ids.empty()) {
            worldwide = app->description() && app->description()->worldwide_selection;
            continentSel = app->continent_selection_available();
        }
        assign(availableFsRegions_, QJsonArray(), &GamePageController::availableFsRegionsChanged);
    }
    QJsonArray servers;
    for (const auto& server : app->community_servers()) {
        servers.append(QJsonObject{{QStringLiteral("id"), static_cast<qint64>(server->id)},
                                   {QStringLiteral("name"), QString::fromStdString(server->name)},
                                   {QStringLiteral("providerImage"),
                                    server->image ? QString::fromStdString(server->image->first) : QString()},
                                   {QStringLiteral("ping"), 0}});
    }
    communityServers_ = servers;
    communityServer_ = servers.isEmpty() ? nullptr : app->selected_community_server();
    emit communityServersChanged(communityServers_);
    emit communityServerIdChanged(communityServerId());
    const bool automaticPossible = continentSel || worldwide || !servers.isEmpty();

    assign(worldwideAvailable_, worldwide, &GamePageController::worldwideSelectionAvailableChanged);
    assign(continentAvailable_, continentSel, &GamePageController::continentSelectionAvailableChanged);
    assign(regionAvailable_, regionSel, &GamePageController::regionSelectionAvailableChanged);
    assign(groupRegionsByContinent_, regionSel && app->group_regions_by_continent(),
           &GamePageController::groupRegionsByContinentChanged);
    assign(fsAvailable_, app->has_fs_available(), &GamePageController::fsAvailableChanged);
    fsSelection_->setFinalServers(app, ids);
    assign(fsName_, QString(), &GamePageController::fsNameChanged);
    assign(fsContinent_, QString(), &GamePageController::fsContinentChanged);

    const auto selection = app->fs_selection();
    bool automatic = false;
    if (selection.automatic || (automaticPossible && !app->has_fs_selection())) {
        if (regionSel) {
            autoFsRegionId_ = selection.region_id;
            emit autoFsRegionChanged(autoFsRegion());
            autoFsContinentCode_ = 0;
            emit autoFsContinentChanged(autoFsContinent());
        } else {
            autoFsContinentCode_ = selection.continent;
            emit autoFsContinentChanged(autoFsContinent());
            autoFsRegionId_.reset();
            emit autoFsRegionChanged(0);
        }
        automatic = true;
    } else {
        auto* host = controllersHost();
        const auto map = host ? host->networkMap() : nullptr;
        const auto server = map && selection.static_fs ? map->findFinalServer(*selection.static_fs) : nullptr;
        if (server) {
            selectedStaticFs_ = server;
            assign(fsName_, server->name, &GamePageController::fsNameChanged);
            assign(fsContinent_, QString::fromStdString(continent_to_code(server->continent)),
                   &GamePageController::fsContinentChanged);
        }
    }
    automaticFs_ = automatic;
    emit automaticFsChanged(automaticFs_);
    emit fsInfoLoaded();
}

void GamePageController::refreshContinentRegions() {
    const std::array<std::array<const char*, 3>, 7> table{
        {{"world", QT_TRANSLATE_NOOP("QObject", "All regions"), ""},
         {"africa", QT_TRANSLATE_NOOP("QObject", "Africa"), "AF"},
         {"asia", QT_TRANSLATE_NOOP("QObject", "Asia"), "AS"},
         {"northA", QT_TRANSLATE_NOOP("QObject", "North America"), "NA"},
         {"southA", QT_TRANSLATE_NOOP("QObject", "South America"), "SA"},
         {"europa", QT_TRANSLATE_NOOP("QObject", "Europe"), "EU"},
         {"oceania", QT_TRANSLATE_NOOP("QObject", "Oceania"), "OC"}}};
    QJsonArray regions;
    for (const auto& [source, name, code] : table) {
        regions.append(QJsonObject{{QStringLiteral("source"), QString::fromLatin1(source)},
                                   {QStringLiteral("regionName"), QObject::tr(name)},
                                   {QStringLiteral("regionCode"), QString::fromLatin1(code)}});
    }
    continentRegions_ = regions;
}

namespace {

// The first object of the list whose key holds the value.
QJsonObject findBy(const QJsonArray& list, const QString& key, const QJsonValue& value) {
    for (const auto& entry : list) {
        if (entry.toObject().value(key) == value) {
            return entry.toObject();
        }
    }
    return {};
}

}  // namespace

void GamePageController::refreshRouteText() {
    QString text;
    QString region;
    if (communityServerId() != 0) {
        text = findBy(communityServers_, QStringLiteral("id"), static_cast<qint64>(communityServerId()))
                   .value(QStringLiteral("name"))
                   .toString();
    } else if (!fsName_.isEmpty()) {
        text = fsName_;
        region = fsContinent_;
    } else if (autoFsRegion() > 0 && regionAvailable_) {
        const auto found = findBy(availableFsRegions_, QStringLiteral("id"), autoFsRegion());
        text = found.value(QStringLiteral("name")).toString();
        region = found.value(QStringLiteral("continent")).toString();
    } else if (!autoFsContinent().isEmpty() || (automaticFs_ && diagramVisible_)) {
        text = findBy(continentRegions_, QStringLiteral("regionCode"), autoFsContinent())
                   .value(QStringLiteral("regionName"))
                   .toString();
    }
    assign(routeText_, text, &GamePageController::routeTextChanged);
    assign(routeRegion_, region, &GamePageController::routeRegionChanged);
}

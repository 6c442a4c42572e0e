// Route application: the held route choice written into the shown application.

#include "controllers/controllers_host.h"
#include "controllers/game_page_controller.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/community_server.h"
#include "model/continents.h"
#include "model/network_map.h"

namespace {

const char* continentName(MORVANE_CONTINENT continent) {
    switch (continent) {
        case libmorvane::continent::north_america:
            return "North America";
        case libmorvane::continent::south_america:
            return "South America";
        case libmorvane::continent::europe:
            return "Europe";
        case libmorvane::continent::asia:
            return "Asia";
        case libmorvane::continent::africa:
            return "Africa";
        case libmorvane::continent::oceania:
            return "Oceania";
        default:
            return "";
    }
}

std::shared_ptr<NetworkMap> hostNetworkMap() {
    auto* host = controllersHost();
    return host ? host->networkMap() : nullptr;
}

bool smartOptimization() {
    auto* storage = hostStorage();
    return storage ? storage->routes.smart_optimization2.read().toBool() : true;
}

}  // namespace

bool GamePageController::applyRoutes() {
    if (!shown()) {
        return false;
    }
    return automaticFs_ ? applyAutomaticRoutes() : applyManualRoutes();
}

bool GamePageController::applyAutomaticRoutes() {
    logInfo("[GamePage] Apply automatic routes");
    auto* app = shown();
    if (!app) {
        return false;
    }
    if (communityServer_) {
        if (!app->set_community_server(static_cast<std::int32_t>(communityServer_->id))) {
            logError("Could not use community server #{} on app #{}", communityServer_->id, app->id());
            return false;
        }
        autoFsContinentCode_ = 0;
        logDebug("Application #{} ({}) will proxify community server #{} ({})", app->id(),
                 app->name().toStdString(), communityServer_->id, communityServer_->name);
    } else if (app->region_selection_available()) {
        const auto region = app->find_region(autoFsRegionId_);
        if (!region) {
            logError("[GamePage] The requested automatic region-based FS search is not available");
            return false;
        }
        app->switch_to_dynamic_fs_region(*region);
        communityServer_.reset();
        logDebug("FS for application #{} ({}) will be chosen automatically in region #{} ({})", app->id(),
                 app->name().toStdString(), region->id.value_or(0), region->name.toStdString());
        emit autoRegionalRoutesApplied(*app, *region);
        buildAutoRoutesDiagram();
        enableAppAndRefresh();
        return true;
    } else {
        if (autoFsContinentCode_ != 0 && !continentAvailable_) {
            logError("[GamePage] The requested continent-based FS search is not available");
            return false;
        }
        if (autoFsContinentCode_ == 0 && !worldwideAvailable_) {
            logError("[GamePage] The requested automatic world-wide FS search is not available");
            return false;
        }
        app->switch_to_dynamic_fs_continent(autoFsContinentCode_);
        communityServer_.reset();
        const std::string where = autoFsContinentCode_ == 0
                                      ? std::string()
                                      : std::string(" in continent ") + continentName(autoFsContinentCode_);
        logDebug("FS for application #{} ({}) will be chosen automatically{}", app->id(),
                 app->name().toStdString(), where);
    }
    emit autoContinentalRoutesApplied(*app, autoFsContinentCode_);
    buildAutoRoutesDiagram();
    enableAppAndRefresh();
    return true;
}

bool GamePageController::applyManualRoutes() {
    logInfo("[GamePage] Apply manual routes");
    auto* app = shown();
    if (!app) {
        return false;
    }
    if (!selectedStaticFs_) {
        logError("[GamePage] Invalid FS specified");
        return false;
    }
    app->switch_to_static_fs(selectedStaticFs_->id);
    communityServer_.reset();
    buildRoutesDiagram(true);
    logDebug("FS #{} ({}) will be used for application #{} ({})", selectedStaticFs_->id,
             selectedStaticFs_->name.toStdString(), app->id(), app->name().toStdString());
    enableAppAndRefresh();
    emit manualRoutesApplied(*app, selectedStaticFs_);
    return true;
}

void GamePageController::enableAppAndRefresh() {
    auto* app = shown();
    if (!app) {
        return;
    }
    app->enable();
    assign(appEnabled_, app->is_enabled(), &GamePageController::appEnabledChanged);
    assign(hasRoute_, app->has_fs_selection(), &GamePageController::hasRouteChanged);
    refreshDiagramVisible();
    refreshSessionTime();
    if (auto* host = controllersHost()) {
        host->touchRecentApp(*app);
    }
}

void GamePageController::setRouteCount(int RouteCounts::*field, bool tcp, int val,
                                       void (GamePageController::*changed)(int)) {
    auto* app = shown();
    if (!app || !routeCounts_ || !(tcp ? app->supports_tcp() : app->supports_udp())) {
        return;
    }
    auto& current = (*routeCounts_).*field;
    if (current != val) {
        current = val;
        emit(this->*changed)(val);
        applyRouteCounts();
    }
}

void GamePageController::setNumTcpRoutesForTcp(int val) {
    setRouteCount(&RouteCounts::tcpForTcp, true, val, &GamePageController::numTcpRoutesForTcpChanged);
}

void GamePageController::setNumUdpRoutesForTcp(int val) {
    setRouteCount(&RouteCounts::udpForTcp, true, val, &GamePageController::numUdpRoutesForTcpChanged);
}

void GamePageController::setNumTcpRoutesForUdp(int val) {
    setRouteCount(&RouteCounts::tcpForUdp, false, val, &GamePageController::numTcpRoutesForUdpChanged);
}

void GamePageController::setNumUdpRoutesForUdp(int val) {
    setRouteCount(&RouteCounts::udpForUdp, false, val, &GamePageController::numUdpRoutesForUdpChanged);
}

bool GamePageController::applyRouteCounts() {
    auto* app = shown();
    if (!app || !routesConfigurable_ || !routeCounts_) {
        return false;
    }
    const auto& counts = *routeCounts_;
    QString failure;
    if (app->supports_tcp() && !app->set_tcp_connection_routes(counts.tcpForTcp, counts.udpForTcp)) {
        failure = QStringLiteral("Bad TCP-connection routes number");
    } else if (app->supports_udp() && !app->set_udp_connection_routes(counts.tcpForUdp, counts.udpForUdp)) {
        failure = QStringLiteral("Bad UDP-connection routes number");
    }
    if (failure.isEmpty()) {
        onRouteSettingsChanged(true);
        return true;
    }
    if (auto* host = controllersHost()) {
        host->showError(QStringLiteral("Routes configuration"), failure);
    }
    return false;
}

void GamePageController::setSelectedStaticFs(int fs_id) {
    const auto map = hostNetworkMap();
    if (!map || !shown()) {
        return;
    }
    if (auto server = map->findFinalServer(static_cast<libmorvane::FinalServerID>(fs_id))) {
        selectedStaticFs_ = server;
        assign(fsName_, server->name, &GamePageController::fsNameChanged);
        assign(fsContinent_, QString::fromStdString(continent_to_code(server->continent)),
               &GamePageController::fsContinentChanged);
        onRouteSettingsChanged(true);
        requestNetworkMapForSelection(RoutesOptimizationReason::app_selected);
    } else {
        assign(fsName_, QString(), &GamePageController::fsNameChanged);
        assign(fsContinent_, QString(), &GamePageController::fsContinentChanged);
    }
    refreshEnableApplyRoutes();
}

void GamePageController::setAutoFsContinent(const QString& val) {
    if (!shown()) {
        return;
    }
    autoFsContinentCode_ = continent_from_code(val.toStdString());
    emit autoFsContinentChanged(autoFsContinent());
    logDebug("[GamePage] Selected continent: {}", val.toStdString());
    onRouteSettingsChanged(true);
    refreshDiagramVisible();
    refreshShowEmptyState();
    if (automaticFs_) {
        requestNetworkMapForSelection(RoutesOptimizationReason::app_selected);
    }
}

void GamePageController::setAutoFsRegion(int val) {
    auto* app = shown();
    if (!app) {
        logError("[GamePage] Cannot select FS region: app is not defined");
        return;
    }
    const auto region = app->find_region(val);
    if (!region) {
        logError("[GamePage] Region not found: {}", val);
        return;
    }
    autoFsRegionId_ = val;
    emit autoFsRegionChanged(val);
    logDebug("[GamePage] Selected region: {} ({})", region->id.value_or(0), region->name.toStdString());
    onRouteSettingsChanged(true);
    refreshRouteText();
    if (automaticFs_) {
        requestNetworkMapForSelection(RoutesOptimizationReason::app_selected);
    }
}

void GamePageController::setCommunityServerId(uint32_t val) {
    if (!shown()) {
        logError("[GamePage] Cannot select community server: app is not defined");
        return;
    }
    if (val == communityServerId()) {
        return;
    }
    if (val == 0) {
        communityServer_.reset();
        emit communityServerIdChanged(0);
        refreshDiagramVisible();
        refreshRouteText();
        return;
    }
    auto* registry = hostAppsRegistry();
    auto server = registry ? registry->find_community_server(val) : nullptr;
    if (!server) {
        logWarning(QStringLiteral("[GamePage] Unknown community server #%1").arg(val).toStdString());
        return;
    }
    communityServer_ = std::move(server);
    emit communityServerIdChanged(communityServer_->id);
    refreshDiagramVisible();
    refreshRouteText();
    setAutoFsContinent(QString());
}

void GamePageController::setAutomaticFs(bool val) {
    if (val == automaticFs_) {
        return;
    }
    automaticFs_ = val;
    emit automaticFsChanged(val);
    refreshDiagramVisible();
    refreshRouteText();
    if (val) {
        requestNetworkMapForSelection(RoutesOptimizationReason::app_selected);
    }
}

void GamePageController::optimizeRoutes() {
    requestNetworkMapForSelection(RoutesOptimizationReason::optimize_routes);
}

void GamePageController::requestNetworkMapForSelection(RoutesOptimizationReason reason) {
    auto* app = shown();
    if (!app) {
        return;
    }
    logDebug("[GamePage] network map for selected FS");
    libmorvane::Continents continents;
    if (smartOptimization()) {
        if (automaticFs_ && app->region_selection_available()) {
            const auto chosen = app->find_region(autoFsRegionId_);
            if (chosen && chosen->id) {
                const auto map = hostNetworkMap();
                if (!map) {
                    return;
                }
                for (const auto& region : app->regions()) {
                    const bool counted = groupRegionsByContinent_ ? region->continent == chosen->continent
                                                                  : region.get() == chosen.get();
                    if (!counted) {
                        continue;
                    }
                    for (const auto& server : region->final_servers) {
                        if (const auto known = map->findFinalServer(server->id)) {
                            continents.set(known->continent);
                        }
                    }
                }
            } else {
                continents = app->available_continents(0);
            }
        } else if (automaticFs_) {
            logDebug(autoFsContinentCode_ == 0
                         ? std::string("[GamePage] for all continents")
                         : "[GamePage] for auto continent: " + continent_to_code(autoFsContinentCode_));
            continents = app->available_continents(autoFsContinentCode_);
        } else if (selectedStaticFs_) {
            logDebug("[GamePage] for continent: " + continent_to_code(selectedStaticFs_->continent));
            continents.set(selectedStaticFs_->continent);
        }
    }
    if (auto* controller = NetworkMapController::instance()) {
        controller->schedule_ping_for_explicit_optimization(reason, continents, 1);
    }
}

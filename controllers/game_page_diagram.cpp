// The route diagram of the fixed final server with each hop's ping, and the route measurements.
#include <fmt/format.h>
#include <stdexcept>

#include "controllers/controllers_host.h"
#include "controllers/game_page_controller.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_task.h"
#include "latency/user_ping_report.h"
#include "model/app.h"
#include "model/continents.h"

namespace {

// Shorter than the timer period below, so ticks alone do not get in each other's way. A request
// 500 ms before a tick makes that tick's request be dropped, and the next one comes 3500 ms after
// the measurement.
constexpr std::chrono::milliseconds RoutesPingSpacing{1000};
constexpr std::chrono::milliseconds PeriodicRoutesPing{3000};

// Only a missing ping reads as a timeout; a ping of 0 is shown as a number.
QString pingText(std::optional<int> ping) {
    return ping ? QStringLiteral("%1").arg(*ping) : QStringLiteral("timeout");
}

// Carries an empty ping over as empty, where a plain conversion would need a made-up number.
template <class T>
std::optional<int> asInt(const std::optional<T>& value) {
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

}  // namespace

// The returned shared_ptr keeps the map alive for the caller's whole build, even if the host
// replaces its own in between.
std::shared_ptr<RouteNetworkMap> GamePageController::routeMap() const {
    auto* host = controllersHost();
    // Routes need the route layer's map; a bare server table has none to give.
    return host ? std::dynamic_pointer_cast<RouteNetworkMap>(host->networkMap()) : nullptr;
}

int GamePageController::displayedRouteCount() const {
    const auto* app = shown();
    if (!app) {
        return 0;
    }
    // The counts of an unsupported protocol are left out even when they are set, so an application
    // with neither protocol gets 0.
    const int tcp = app->supports_tcp() ? numTcpRoutesForTcp() + numUdpRoutesForTcp() : 0;
    const int udp = app->supports_udp() ? numTcpRoutesForUdp() + numUdpRoutesForUdp() : 0;
    return std::max(tcp, udp);
}

void GamePageController::refreshStaticRoutes() {
    auto* app = shown();
    if (!app || !routeMap()) {
        return;
    }
    try {
        assign(hasRoute_, app->has_fs_selection(), &GamePageController::hasRouteChanged);
        // Both lists go first, so that no path below can display or measure routes of the previous
        // selection.
        bestInitialRoutes_.clear();
        staticRoutes_.clear();
        const int count = displayedRouteCount();
        if (automaticFs_) {
            selectedStaticFs_.reset();
            assign(canApplyRoutes_, count != 0, &GamePageController::canApplyRoutesChanged);
            buildAutoRoutesDiagram();
        } else if (selectedStaticFs_) {
            autoFsContinentCode_ = 0;
            autoFsRegionId_ = 0;
            if (count != 0) {
                buildRoutesDiagram(true);
            }
        } else {
            routes_ = QJsonArray();
            emit routesChanged(routes_);
            assign(canApplyRoutes_, false, &GamePageController::canApplyRoutesChanged);
        }
        updateLatency();
    } catch (const std::exception& e) {
        if (auto* host = controllersHost()) {
            host->showError(QStringLiteral("Routes"), QString::fromUtf8(e.what()));
        }
    }
    // Outside the try block, so both flags are brought up to date even after a build that threw.
    refreshDiagramVisible();
    refreshShowEmptyState();
}

void GamePageController::buildRoutesDiagram(bool recompute) {
    const auto map = routeMap();
    auto* app = shown();
    if (!selectedStaticFs_ || !map || !app) {
        return;
    }
    const auto fs = selectedStaticFs_->id;
    const int count = displayedRouteCount();
    if (recompute) {
        bestInitialRoutes_ = map->get_best_routes(fs, EstimatePort, preferLocalRoutes_, preferIPv6Routes_,
                                                  static_cast<std::uint64_t>(count), app->library_app_id());
        // The map can hold an interface with an empty route list, so a test for an empty map is
        // not enough: one interface with no routes and another with one count as available.
        const bool any = std::any_of(bestInitialRoutes_.begin(), bestInitialRoutes_.end(),
                                     [](const auto& entry) { return !entry.second.empty(); });
        assign(canApplyRoutes_, any, &GamePageController::canApplyRoutesChanged);
        assign(serverUnavailable_, !any, &GamePageController::serverUnavailableChanged);
    }
    staticRoutes_.clear();
    // On an error the method ends before routes_ is replaced, so the diagram keeps its former rows
    // and no signal goes out.
    if (const auto error = fillStaticRoutes(*map, fs, count)) {
        logError(*error);
        staticRoutes_.clear();
        return;
    }
    QJsonArray list;
    for (const auto& route : staticRoutes_) {
        if (!route.route.bridges.empty()) {
            list.append(routeToJson(*map, route, fs));
        }
    }
    if (!staticRoutes_.empty()) {
        // The first route stands for the whole display. After selectBestRoutes() it has the lowest
        // estimate; for a single interface the order is the one the map gave.
        const auto& best = staticRoutes_.front();
        if (const auto estimate = map->estimateRoutePing(best.interfaceId, best.route, fs)) {
            assign(lastEstimatedPing_, *estimate, &GamePageController::lastEstimatedPingChanged);
        } else {
            logError("Cannot estimate ping for the best displayed route");
        }
    }
    routes_ = list;
    emit routesChanged(routes_);
    refreshEnableApplyRoutes();
    refreshShowEmptyState();
}

std::optional<std::string> GamePageController::fillStaticRoutes(const RouteNetworkMap& map,
                                                                libmorvane::FinalServerID fs, int count) {
    const auto tagged = [this](libmorvane::NetworkInterfaceID id) -> std::optional<std::string> {
        // A missing entry is an error, but an entry with an empty list is not and adds nothing.
        // Found routes are appended, so the caller has to clear staticRoutes_ first.
        const auto found = bestInitialRoutes_.find(id);
        if (found == bestInitialRoutes_.end()) {
            return id == libmorvane::kDefaultInterface
                       ? std::string("No routes for default network interface.")
                       : fmt::format("No routes for interface {}", id);
        }
        for (const auto& route : found->second) {
            staticRoutes_.push_back({route, id, std::nullopt});
        }
        return std::nullopt;
    };
    auto* host = controllersHost();
    if (!host || !host->isMultiInternetEnabled()) {
        return tagged(libmorvane::kDefaultInterface);
    }
    if (!host->hasInterfaceChoices()) {
        return std::string("Network interfaces model is not defined.");
    }
    auto choice = host->interfaceChoice(networkInterfaceListIndex_);
    if (!choice) {
        // A position left over from a longer list falls back to the first item. Only when that is
        // missing too does the build fail.
        setNetworkInterfaceListIndex(0);
        choice = host->interfaceChoice(0);
        if (!choice) {
            return std::string("Requested network interface list item does not exist.");
        }
    }
    switch (choice->kind) {
        case InterfaceChoice::Kind::All:
            staticRoutes_ = selectBestRoutes(map, fs, count);
            return std::nullopt;
        case InterfaceChoice::Kind::Interface:
            if (!choice->interfaceId) {
                return std::string("Network interface does not exists.");
            }
            return tagged(*choice->interfaceId);
        // Neither routes nor an error, so the caller goes on and publishes an empty diagram.
        case InterfaceChoice::Kind::Other:
            return std::nullopt;
    }
    return std::nullopt;
}

std::vector<GamePageController::StaticRoute> GamePageController::selectBestRoutes(
    const RouteNetworkMap& map, libmorvane::FinalServerID fs, int count) const {
    std::vector<StaticRoute> held;
    // Without this return a count of 0 would reach max_element on an empty vector and dereference
    // its end.
    if (count <= 0) {
        return held;
    }
    for (const auto& [id, routes] : bestInitialRoutes_) {
        for (const auto& route : routes) {
            const auto estimate = map.estimateRoutePing(id, route, fs);
            // An empty optional compares as less than any number, so a route without an estimate
            // would be ranked as the fastest.
            if (!estimate) {
                logError("Cannot estimate route ping, skip");
                continue;
            }
            if (static_cast<int>(held.size()) < count) {
                held.push_back({route, id, estimate});
                continue;
            }
            const auto worst = std::max_element(held.begin(), held.end(), [](const auto& a, const auto& b) {
                return a.estimatedPing < b.estimatedPing;
            });
            // With a count of 2 and estimates 50, 30 and 40, the first two are held, then 40
            // replaces 50, and the sorted result is 30, 40. On a tie the route already held stays.
            if (estimate < worst->estimatedPing) {
                *worst = {route, id, estimate};
            }
        }
    }
    std::sort(held.begin(), held.end(),
              [](const auto& a, const auto& b) { return a.estimatedPing < b.estimatedPing; });
    return held;
}

QJsonObject GamePageController::routeToJson(const RouteNetworkMap& map, const StaticRoute& route,
                                            libmorvane::FinalServerID fs) const {
    QJsonObject object;
    const auto& bridges = route.route.bridges;
    const auto& first = bridges.front();
    const auto client = map.find_best_ping_from_us_to_bs(route.interfaceId, first->id);
    QString family;
    QString ping = QStringLiteral("timeout");
    if (client.ipv4 || client.ipv6) {
        // Equal pings count for IPv6.
        const bool ipv4Better = client.ipv4 && (!client.ipv6 || *client.ipv4 < *client.ipv6);
        // A route marked as IPv6 is shown as such even when IPv4 is faster, and reads "timeout" if
        // the IPv6 ping is missing. Otherwise the faster family wins: 20 over IPv4 against 35 over
        // IPv6 shows IPv4.
        const bool ipv6 = route.route.ipv6 || !ipv4Better;
        family = ipv6 ? tr("IPv6 route") : tr("IPv4 route");
        ping = pingText(asInt(ipv6 ? client.ipv6 : client.ipv4));
    }
    object[QStringLiteral("bsName")] = first->name;
    object[QStringLiteral("bsRegion")] = QString::fromStdString(continent_to_code(first->continent));
    object[QStringLiteral("bsRoute")] = family;
    object[QStringLiteral("bsPing")] = ping;
    if (bridges.size() > 1) {
        const auto& second = bridges[1];
        object[QStringLiteral("bs2Name")] = second->name;
        object[QStringLiteral("bs2Region")] = QString::fromStdString(continent_to_code(second->continent));
        // The family is settled by the first hop and repeated here; it is empty when the first
        // bridge has no ping.
        object[QStringLiteral("bs2Route")] = family;
        object[QStringLiteral("bs2Ping")] =
            pingText(asInt(map.find_ping_from_bs_to_bs(first->id, second->id)));
    }
    if (bridges.size() > 2) {
        logError("[GamePage] at most 2 BS in a route are supported");
    }
    // The last hop starts at the last bridge, which is the first one in a route with a single
    // bridge.
    object[QStringLiteral("fsPing")] = pingText(asInt(map.find_ping_from_bs_to_fs(bridges.back()->id, fs)));
    return object;
}

void GamePageController::buildAutoRoutesDiagram() {
    const int count = displayedRouteCount();
    assign(serverUnavailable_, false, &GamePageController::serverUnavailableChanged);
    QString region;
    const auto* app = shown();
    if (app && app->region_selection_available()) {
        // An id the application does not know gives an empty region name, and the rows are still
        // made.
        const auto found = autoFsRegionId_ ? app->find_region(autoFsRegionId_) : nullptr;
        region = found ? found->name : QString();
    } else {
        region = QString::fromStdString(continent_to_code(autoFsContinentCode_));
    }
    const auto automatic = tr("Auto");
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        list.append(QJsonObject{{QStringLiteral("bsName"), automatic},
                                {QStringLiteral("bsRegion"), region},
                                {QStringLiteral("bsRoute"), automatic},
                                {QStringLiteral("bsPing"), automatic},
                                {QStringLiteral("fsPing"), automatic}});
    }
    routes_ = list;
    emit routesChanged(routes_);
    refreshEnableApplyRoutes();
}

void GamePageController::retranslateRoutes() {
    if (routes_.isEmpty() || !shown() || !routeMap()) {
        return;
    }
    if (automaticFs_) {
        buildAutoRoutesDiagram();
    } else {
        buildRoutesDiagram(false);  // the routes chosen stay; only their texts are made again
    }
}

bool GamePageController::updateRoutesPing() {
    auto* host = controllersHost();
    const auto client = host ? host->libraryAccess() : nullptr;
    // Without library access nothing can be measured, so the timer is given up too and has to be
    // started again later.
    if (!client) {
        stopPeriodicRoutesPing();
        return false;
    }
    const auto now = clock_();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastRoutesPingTime_);
    if (elapsed < RoutesPingSpacing) {
        logWarning("Request to update pings will be rejected because previous update was done {} ms. ago",
                   elapsed.count());
        return true;
    }
    // Stamped before the check for routes, so a call that finds nothing to measure also uses up
    // the one-second spacing.
    lastRoutesPingTime_ = now;
    if (staticRoutes_.empty()) {
        logDebug("No static routes available, request to update pings will be rejected");
        // Automatic mode has no routes of its own to measure, so that counts as success; for a
        // fixed server it is a failure.
        return automaticFs_;
    }
    auto* task = new PingTask(client, false, false, this);
    // Only the first bridge of each route is measured. The later hops come from what the map
    // already has.
    for (const auto& route : staticRoutes_) {
        if (!route.route.bridges.empty()) {
            task->bridges.push_back(route.route.bridges.front()->id);
        }
    }
    connect(task, &PingTask::done, this, [this] { updateLatency(); });
    connect(task, &PingTask::done, task, &QObject::deleteLater);
    return task->start();
}

void GamePageController::updateLatency() {
    if (!routeMap() || !shown() || !selectedStaticFs_ || automaticFs_) {
        return;
    }
    logDebug("[GamePage] Update latency");
    buildRoutesDiagram(false);
}

void GamePageController::startPeriodicRoutesPing() {
    if (periodicRoutesPingTimer_) {
        return;
    }
    periodicRoutesPingTimer_ = new QTimer(this);
    connect(periodicRoutesPingTimer_, &QTimer::timeout, this, [this] {
        auto* storage = hostStorage();
        // Read on every tick, so switching the setting takes effect without restarting the timer.
        if (storage && storage->routes.realtime_optimization.read().toBool()) {
            updateRoutesPing();
        }
    });
    periodicRoutesPingTimer_->start(PeriodicRoutesPing);
    logDebug("[GamePage] Periodic routes ping update started");
}

void GamePageController::stopPeriodicRoutesPing() {
    if (!periodicRoutesPingTimer_) {
        return;
    }
    periodicRoutesPingTimer_->stop();
    // This can run inside the timer's own timeout, through updateRoutesPing(), so deletion must
    // wait for the event loop. Clearing the pointer at once lets a new timer start before that.
    periodicRoutesPingTimer_->deleteLater();
    periodicRoutesPingTimer_.clear();
    logDebug("[GamePage] Periodic routes ping update stopped");
}

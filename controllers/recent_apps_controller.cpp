/*
 * Turns the list of recently used applications into JSON rows and switches an application on or
 * off by its id. The list comes from the host: its changed signal makes refreshRecentApps rebuild
 * the rows, and addApp and removeApp act on the list, not on the rows. Ids are looked up in the
 * recent list for switching and in the registry for adding or removing. Switching on may first
 * wait for the network map.
 */
#include "controllers/recent_apps_controller.h"

#include <QJsonObject>

#include "controllers/application_controllers_host.h"
#include "controllers/controllers_host.h"
#include "controllers/network_map_controller.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "models/recent_apps.h"

namespace {

// Every continent but Oceania: the network map counts as pinged everywhere only then.
constexpr MORVANE_CONTINENT AllContinentsPinged = 31;

RecentAppsController* recentAppsControllerInstance = nullptr;

QString routeSelectionText(RouteSelectionMethod method) {
    switch (method) {
        case RouteSelectionMethod::Automatic:
            return QStringLiteral("auto");
        case RouteSelectionMethod::Static:
            return QStringLiteral("manual");
        case RouteSelectionMethod::CommunityServer:
            return QStringLiteral("community_server");
        case RouteSelectionMethod::None:
            break;
    }
    return {};
}

App* registeredApp(int appId) {
    auto* host = controllersHost();
    AppsRegistry* registry = host ? host->appsRegistry() : nullptr;
    return registry ? registry->find_app(appId) : nullptr;
}

// The stored setting is asked once the map covers the required continents; with no map or no
// storage the answer is to ping.
bool networkMapPingNeeded() {
    const auto* networkMap = NetworkMapController::instance();
    if (!networkMap || networkMap->analyzed_continents() != AllContinentsPinged) {
        return true;
    }
    auto* host = controllersHost();
    DiskStorage* storage = host ? host->storage() : nullptr;
    return !storage || storage->routes.smart_optimization2.read().toBool();
}

}  // namespace

RecentAppsController::RecentAppsController(QObject* parent) : QObject(parent) {
    auto* host = applicationControllersHost();
    // recent_ is a QPointer and turns null when the list is destroyed, so the methods test it at
    // each use.
    recent_ = host ? host->recentApps() : nullptr;
    refreshRecentApps();
    if (recent_) {
        connect(recent_, &RecentApps::changed, this, &RecentAppsController::refreshRecentApps);
    }
}

RecentAppsController::~RecentAppsController() {
    if (recentAppsControllerInstance == this) {
        recentAppsControllerInstance = nullptr;
    }
}

RecentAppsController* RecentAppsController::create(QQmlEngine*, QJSEngine*) {
    if (!recentAppsControllerInstance) {
        recentAppsControllerInstance = new RecentAppsController();
    }
    return recentAppsControllerInstance;
}

void RecentAppsController::refreshRecentApps() {
    // The context is the receiver of the per-application connections, so replacing it drops those
    // of the previous rows. Deletion is deferred because this method can run inside a slot bound
    // to that very context.
    if (connectionContext_) {
        connectionContext_->deleteLater();
    }
    connectionContext_ = new QObject(this);
    rows_ = QJsonArray();
    if (recent_) {
        recent_->forEach([this](App* app) {
            rows_.append(QJsonObject{
                {QStringLiteral("id"), app->id()},
                {QStringLiteral("name"), app->name()},
                {QStringLiteral("category"), app->category()},
                {QStringLiteral("routeSelection"), routeSelectionText(app->route_selection_method())},
                {QStringLiteral("serverUnavailable"), app->is_static_fs_unavailable()},
                {QStringLiteral("icon"), QStringLiteral("image://appicon/%1").arg(app->id())},
                {QStringLiteral("enabled"), app->is_enabled()},
            });
            connect(app, &App::route_selection_method_changed, connectionContext_, [this] {
                auto* host = applicationControllersHost();
                if (host && host->isRunning()) {
                    refreshRecentApps();
                }
            });
            return true;
        });
    }
    emit recentAppsChanged(rows_);
}

App* RecentAppsController::findRecent(int appId) const {
    App* found = nullptr;
    if (recent_) {
        // Returning false ends the walk at the first match.
        recent_->forEach([&found, appId](App* app) {
            if (app->id() == appId) {
                found = app;
                return false;
            }
            return true;
        });
    }
    return found;
}

bool RecentAppsController::getAppEnabled(int app_id) const {
    // An id that is not in the recent list reads as disabled.
    const App* app = findRecent(app_id);
    return app && app->is_enabled();
}

bool RecentAppsController::setAppEnabled(int app_id, bool enabled) {
    if (hasLog()) {
        logDebug("Recent app {}: enabled={}", app_id, (enabled ? 1 : 0));
    }
    App* app = findRecent(app_id);
    if (!app) {
        logError("Recent app {} not found", app_id);
        return false;
    }
    if (enabled == app->is_enabled()) {
        return true;
    }
    if (!enabled) {
        app->disable();
        refreshRecentApps();
        return true;
    }
    // Without a selection the call fails and changes nothing.
    if (!app->has_fs_selection()) {
        return false;
    }
    auto* networkMap = NetworkMapController::instance();
    if (networkMap && networkMapPingNeeded()) {
        // Connected before the ping is scheduled, so a completion signalled from within that call
        // is not missed. With app as the context, the connection goes when the application is
        // destroyed, and the single shot keeps later maps from enabling it again. The outcome is
        // just logged: a failed map still enables the application.
        connect(
            networkMap, &NetworkMapController::networkMapCompleted, app,
            [app](bool success) {
                if (hasLog()) {
                    logInfo("Recent app, network map completed: result={}", int(success));
                }
                app->enable();
            },
            Qt::SingleShotConnection);
        networkMap->schedule_ping_for_app(RoutesOptimizationReason::app_selected, app);
    } else {
        app->enable();
    }
    refreshRecentApps();
    // True can also mean that enabling still waits for the map.
    return true;
}

void RecentAppsController::addApp(int app_id) {
    // The registry is asked because the application may not be in the recent list yet. The rows
    // follow when the list signals a change.
    if (App* app = registeredApp(app_id); app && recent_) {
        recent_->touch(app);
    }
}

bool RecentAppsController::removeApp(int app_id) {
    App* app = registeredApp(app_id);
    return app && recent_ && recent_->remove(app);
}

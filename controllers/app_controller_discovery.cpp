// Installed games found by the scanners, and their boosted ping estimated on the pool.
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <unordered_map>

#include "controllers/app_controller.h"
#include "controllers/controllers_host.h"
#include "core/log.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/optimized_ping.h"

namespace {

using DiscoveredApps = std::vector<scanner_helper::DiscoveredApp>;

}  // namespace

QAbstractItemModel* AppController::installedApps() const {
    return installedApps_;
}

void AppController::discoverInstalledApps() {
    if (discoveryFuture_.isRunning()) {
        logWarning("[AppController] Already discovering installed apps, skipping new discovery request");
        return;
    }
    if (installedApps_->rowCount() > 0) {
        logWarning(
            "[AppController] Installed apps are already discovered, inform the listeners with the currently "
            "discovered apps");
        emit installedGamesDiscovered();
    }
    auto* host = shellHost();
    if (!hostAppsRegistry() || !host) {
        logWarning("[AppController] Apps registry is unavailable, cannot discover installed apps");
        return;
    }
    auto promise = std::make_shared<QPromise<DiscoveredApps>>();
    promise->start();
    discoveryFuture_ = promise->future();
    // A watcher owned by the controller, not a continuation: it goes with the controller, so a scan that
    // ends after it is destroyed calls nothing.
    auto* watcher = new QFutureWatcher<DiscoveredApps>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const QFuture<DiscoveredApps> finished = watcher->future();
        watcher->deleteLater();
        // A scan that found no list at all (nothing to look for, or an early failure) publishes nothing.
        if (finished.resultCount() > 0) {
            publishDiscoveredApps(finished.resultAt(finished.resultCount() - 1));
        }
        emit gameDiscoveringFinished();
    });
    watcher->setFuture(discoveryFuture_);
    QThreadPool::globalInstance()->start([promise, host] {
        try {
            host->scanInstalledApps([&promise](const DiscoveredApps& found) { promise->addResult(found); });
        } catch (const std::exception& e) {
            logError("[AppController] Unhandled exception in app scan thread: {}", e.what());
        } catch (...) {
            logError("[AppController] Unknown exception in app scan thread");
        }
        promise->finish();
    });
}

void AppController::publishDiscoveredApps(const DiscoveredApps& apps) {
    AppsRegistry* apps_registry = hostAppsRegistry();
    if (!apps_registry) {
        logWarning("[AppController] Apps registry is unavailable");
        installedApps_->setApps({});
        return;
    }
    installedApps_->setApps(apps_registry->set_discovered_apps(apps));
    if (auto* host = shellHost()) {
        host->refreshInstalledApps();
    }
    emit installedGamesDiscovered();
}

void AppController::measureBoostedPingOnDiscoveredApps() {
    if (!hostAppsRegistry()) {
        logWarning(
            "[AppController] Apps registry is unavailable, cannot perform boosted ping on discovered apps");
        return;
    }
    auto* host = shellHost();
    // Without a signed-in account there is no continent to fall back to.
    const std::optional<MORVANE_CONTINENT> continent = host ? host->accountContinent() : std::nullopt;
    std::unordered_map<std::int32_t, OptimizedPingParams> params;
    installedApps_->forEachApp([&params, continent](QPointer<App> app) {
        params.try_emplace(app->id(), app->make_optimized_ping_params(continent));
    });
    auto estimate = QtConcurrent::run(QThreadPool::globalInstance(), [params = std::move(params)] {
        std::unordered_map<std::int32_t, OptimizedPing> results;
        for (const auto& [id, appParams] : params) {
            results.emplace(id, appParams.get_optimized_ping());
        }
        return results;
    });
    using Estimates = std::unordered_map<std::int32_t, OptimizedPing>;
    boostedPingFuture_ = QFuture<void>(estimate);
    auto* watcher = new QFutureWatcher<Estimates>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const QFuture<Estimates> done = watcher->future();
        watcher->deleteLater();
        if (done.isValid() && done.resultCount() > 0) {
            const auto results = done.result();
            installedApps_->forEachApp([&results](QPointer<App> app) {
                const auto found = results.find(app->id());
                if (found == results.end()) {
                    return;
                }
                app->boosted_ping = found->second;
                if (hasLog()) {
                    const auto& ping = found->second;
                    logDebug("[AppController] Boosted ping for app {}: best FS = {}, ping = {}",
                             app->name().toStdString(),
                             (ping.best_fs ? std::to_string(*ping.best_fs) : std::string("none")), ping.ping);
                }
            });
        } else if (hasLog()) {
            logError("[AppController] Failed to calculate boosted ping for discovered apps");
        }
        emit boostedPingResultReady();
    });
    watcher->setFuture(estimate);
    emit boostedPingResultReady();
}

// What exists only while a user is signed in: the session's services, then the
// network map with the applications loaded on the thread pool, up to "running".
#include <QSysInfo>
#include <QtConcurrent/QtConcurrentRun>

#include "app/error_interface.h"
#include "app/game_overlay_wiring.h"
#include "app/hosts/app_measurement_host.h"
#include "app/hosts/app_ping_monitor_host.h"
#include "app/hosts/app_service_host.h"
#include "app/morvane_app.h"
#include "app/service_addresses.h"
#include "controllers/network_map_controller.h"
#include "core/build_info.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_monitor.h"
#include "latency/ping_rule_monitor.h"
#include "latency/route_network_map.h"
#include "model/app_factory.h"
#include "model/apps_registry.h"
#include "model/network_map.h"
#include "network/network_interfaces_model.h"
#include "network/tunnel_kick.h"
#include "proxy/dns/dns_override.h"
#include "proxy/dns/domain_name_server.h"
#include "relay/client_base.h"
#include "service/alerts_receiver.h"
#include "service/event_service.h"
#include "service/mixpanel_client.h"
#include "service/remote_banners.h"
#include "service/remote_config.h"
#include "service/user_messages_receiver.h"
#include "ui_support/icon_cache.h"

// What the pool thread prepares for the registry.
struct AppsData {
    // Moved out by onAppsLoaded, so one AppsData can fill a registry only once.
    AppRulesTable rules;
    AppLocalSettingsMap settings;
};

// Creates the holder on first use. finishLogout resets it, so the next sign-in starts with an
// empty one instead of the former session's services.
SignedInServices& MorvaneApp::signedInServices() {
    if (!signedIn_) {
        signedIn_ = std::make_unique<SignedInServices>();
    }
    return *signedIn_;
}

// Builds the session's services on the GUI thread and emits loggedIn last, so whoever answers that
// signal finds them in place. The network map is not part of this: startNetworkMap sets it up
// separately, in a holder of its own that finishLogout releases before this one.
void MorvaneApp::startServicesAfterLogin(const QString& sessionId) {
    SignedInServices& session = signedInServices();
    session.domainNameServer = std::make_shared<DomainNameServer>();
    session.sessionId = sessionId;
    if (hasOption("enable-ping-monitoring")) {
        PingMonitorSettings settings;
        settings.reportUrl = QUrl(webServiceUrl() + QStringLiteral("/v1/latency_reports"));
        settings.caFile = QString::fromStdString(relayServiceConfig().ca_file);
        // The host whose route shows the default gateway is configuration like the service's
        // addresses: the web service's own host.
        int port = 0;
        // The call fills in both host and port; only the host is used here.
        webServiceHostPort(settings.gatewayTestHost, port);
        session.pingMonitor = new PingMonitor(pingMonitorHost_.get(), std::move(settings), this);
    }
    // A failure here is logged and the sign-in goes on, since the services below do not depend on
    // the tunnel kick.
    try {
        session.tunnelKick = new TunnelKick(this);
        if (storage_) {
            auto& keys = storage_->tunnel_kick;
            session.tunnelKick->setKeySequence(keys.key_code.read().toInt(), keys.modifiers.read().toInt());
            session.tunnelKick->setEnabled(keys.is_enabled.read().toBool());
        }
    } catch (const std::exception& e) {
        logError(std::string("Cannot init tunnel kick: ") + e.what());
    }
    session.alertsReceiver = new AlertsReceiver(api(), this);
    connect(this, &MorvaneApp::mainScreenShown, session.alertsReceiver.get(),
            &AlertsReceiver::on_main_screen_shown);
    // stop saves this total again and sends it with the logged_out event.
    loadTotalConnections();
    const QString eventHost = QString::fromStdString(commandLine_.eventservice);
    auto* analytics = new MixpanelClient(eventHost, this);
    session.mixpanelClient = analytics;
    // This build exists only for 64-bit systems.
    analytics->addCommonProperty(
        "$os",
        QStringLiteral("%1 %2").arg(QSysInfo::prettyProductName(), QStringLiteral("64-bit")).toStdString());
    analytics->addCommonProperty("client_version", buildVersion());
    // finishLogout returns early while quitting with events still pending; this signal is what
    // resumes it. releaseAnalytics cuts the connection, so a client that outlives its session
    // cannot resume a later session's logout.
    connect(analytics, &MixpanelClient::events_send_completed, this,
            &MorvaneApp::on_mixpanel_events_send_completed);
    // The flag belongs to the application object and not to the session, so a further sign-in does
    // not fetch again while it is set.
    if (!statsFetched_) {
        fetchStats();
        statsFetched_ = true;
    }
    const auto user = serviceHost_->user();
    session.eventService = new EventService(user.get(), session.sessionId, eventHost, this);
    createUserMessagesReceiver();
    emit loggedIn();
}

// Passes the receiver's message signals on to ErrorInterface and fetches whenever the main screen
// is shown. askServiceAboutSession uses the same receiver to find out whether the service still
// knows the session.
void MorvaneApp::createUserMessagesReceiver() {
    auto* receiver = new UserMessagesReceiver(this, timings_.userMessages);
    signedInServices().userMessagesReceiver = receiver;
    auto* hub = ErrorInterface::instance();
    connect(receiver, &UserMessagesReceiver::messageAdded, hub, &ErrorInterface::userMessageAdded);
    connect(receiver, &UserMessagesReceiver::messageUpdated, hub, &ErrorInterface::userMessageUpdated);
    connect(receiver, &UserMessagesReceiver::messageRemoved, hub, &ErrorInterface::userMessageRemoved);
    connect(this, &MorvaneApp::mainScreenShown, receiver, &UserMessagesReceiver::fetch_messages);
}

void MorvaneApp::storeRemoteBanners() {
    const RemoteBanners* banners = remoteBanners();
    if (!banners || !storage_) {
        return;
    }
    const QString text = banners->bannersJson();
    // An empty text is not written, so the banners stored earlier stay.
    if (!text.isEmpty() && !storage_->state.remote_banners.write(text)) {
        logError("Cannot store the remote banners");
    }
}

// Sets up the map, the registry and the remote fetches on the GUI thread, then starts the pool
// task that prepares the applications. Returns false without changing anything when there is no
// data or a map already exists; finishLogout resets networkMapServices_, which lets the next
// session start one. From here, onAppsLoaded and onRemoteConfigFinished may come in either order,
// and the initial network map waits for both.
bool MorvaneApp::startNetworkMap(QSharedPointer<InitialData> data) {
    if (networkMapServices_ || !data) {
        return false;
    }
    networkMapServices_ = std::make_unique<NetworkMapServices>();
    NetworkMapServices& services = *networkMapServices_;
    // Changed before the pool task starts, because that task reads the same data on another
    // thread. The clear leaves the moved-from container in a known, empty state.
    services.cities = std::move(data->cities);
    data->cities.clear();
    const auto* mapController = NetworkMapController::instance();
    services.networkMap = std::make_shared<RouteNetworkMap>(
        std::make_shared<ClientMapAccess>(clientBase_),
        mapController ? mapController->analyzed_continents_source() : nullptr);
    services.networkMap->buildServerMaps(*data);

    AppsRegistry* registry = services.appsRegistry = new AppsRegistry(this);
    connect(registry, &AppsRegistry::error_occurred, this,
            [this](const QString& text) { showError(tr("Apps registry error"), text); });
    connect(registry, &AppsRegistry::app_region_not_found, this,
            [](App* app, const std::string& name, const std::string& countryCode) {
                logInfo("Region '{}' removed for app #{}", name, app->id());
                emit ErrorInterface::instance()->displayFsRemoved(app->id(), app->name(), app->category(),
                                                                  QString::fromStdString(name),
                                                                  QString::fromStdString(countryCode));
            });
    connect(registry, &AppsRegistry::app_asia_automatic_fs_continent, this, [] {
        logInfo("Detected at least one app configured in automatic FS mode with Asia continent");
        emit ErrorInterface::instance()->displayAsiaAutomaticFSDialog();
    });
    connect(registry, &AppsRegistry::app_community_server_not_found, this,
            [](App* app, const std::string& name) {
                logInfo("Community server '{}' removed for app #{}", name, app->id());
                emit ErrorInterface::instance()->displayCustomServerRemoved(
                    app->id(), app->name(), app->category(), QString::fromStdString(name));
            });
    auto* icons = new IconCache(this, storage_);
    services.iconCache = icons;
    // A logout that finds downloads still running returns from finishLogout and is resumed by this
    // signal.
    connect(icons, &IconCache::icon_cache_completed, this, &MorvaneApp::on_icon_cache_completed);
    networkMapTaskRunning_ = true;
    auto* remoteConfig = new RemoteConfig(this);
    services.remoteConfig = remoteConfig;
    // Failure and success lead to the same slot, which tells them apart by isAvailable, so a
    // failed fetch does not hold up the start.
    connect(remoteConfig, &RemoteConfig::remote_config_failed, this, &MorvaneApp::onRemoteConfigFinished);
    connect(remoteConfig, &RemoteConfig::remote_config_available, this, &MorvaneApp::onRemoteConfigFinished);
    if (storage_) {
        // Shared rather than this object: the store may ask after the application object has gone.
        storage_->setRemoteDefaultMethodProvider([published = publishedRemoteConfig_] {
            // Stays empty unless read calls the lambda with a configuration.
            QString method;
            published->read([&](const RemoteConfig& config) { method = config.defaultMethod(); });
            return method;
        });
    }
    // Set before the fetch: set after it, the flag would undo what an immediate finish had
    // cleared, and the start would stay in waiting_remote_config.
    waitingForRemoteConfig_ = true;
    remoteConfig->fetch();
    auto* banners = new RemoteBanners(this);
    services.remoteBanners = banners;
    connect(banners, &RemoteBanners::remote_banners_changed, this, &MorvaneApp::storeRemoteBanners);
    banners->fetch();

    // The task may outlast this object, so it gets a QPointer instead of this. The shared copies
    // of the client and the map keep both alive until the posted call is done with them, even when
    // a logout has released the members meanwhile.
    QPointer<MorvaneApp> self(this);
    auto client = clientBase_;
    auto map = services.networkMap;
    // The first step does the slow work on the pool, and the two continuations hand over to
    // onAppsLoaded and onNetworkMapTaskDone. finishLogout blocks the GUI thread until this future
    // has finished, so no step of the chain may wait for the GUI thread: the continuations only
    // post to it.
    networkMapTask_ = QtConcurrent::run([data, icons] {
                          // Before sync and before any download: the cache lives until logout, which waits
                          // for this task.
                          if (icons)
                              icons->load_local_paths(*data);
                          // Only plain tables are built here. The registry itself is filled in
                          // onAppsLoaded, on the GUI thread where it was created.
                          auto apps = std::make_shared<AppsData>();
                          apps->rules = build_app_rules_table(*data);
                          apps->settings = AppsRegistry::load_local_settings();
                          return apps;
                      })
                          .then(QtFuture::Launch::Async,
                                [self, data, client, map](std::shared_ptr<AppsData> apps) {
                                    postToMainThread(self, [self, data, client, map, apps] {
                                        // Tested inside the posted call, on the GUI thread, since
                                        // the object may go between the posting and the call.
                                        if (self)
                                            self->onAppsLoaded(data, client, map, apps);
                                    });
                                })
                          .then(QtFuture::Launch::Async, [self] {
                              postToMainThread(self, [self] {
                                  if (self)
                                      self->onNetworkMapTaskDone();
                              });
                          });
    // The calls posted by the pool need the event loop, so they run after this method has returned
    // and find this status already set.
    setStatus(AppStatus::loading_apps);
    return true;
}

// Second stage of the start, on the GUI thread: fills the registry from the prepared tables, wires
// up the applications, then goes on to the interface discovery or straight to waitForRemoteConfig.
// The unnamed client and map parameters are not used; passing them only extends their lifetime.
void MorvaneApp::onAppsLoaded(QSharedPointer<InitialData> data, std::shared_ptr<ClientBase>,
                              std::shared_ptr<NetworkMap>, std::shared_ptr<AppsData> apps) {
    // A logout may have begun, or released the registry, after the pool posted this call.
    const AppStatus current = status();
    AppsRegistry* registry = appsRegistry();
    if (current == AppStatus::do_logout || current == AppStatus::logout || !registry) {
        return;
    }
    if (!hasOption("debug-banners")) {
        AppFactory factory(data->datacenters, std::move(apps->rules));
        registry->load_apps(factory, *data, apps->settings);
        // stop sets stopInProgress_ before the status becomes do_logout, for instance while the
        // proxy is still stopping, so the status test above does not catch that case. The
        // applications are then loaded, but no models or reports are set up for them.
        if (!quitting_ && !stopInProgress_) {
            loadItemModels();
            loadConnectionStartedEvents();
            // Each connection has the application as its sender and ends with it, so the captured
            // pointer is not used after the application has gone.
            for (const auto& [id, app] : registry->apps()) {
                connect(app, &App::enabled, this, [this, app] { onAppStatusChanged(app); });
                connect(app, &App::disabled, this, [this, app] { onAppStatusChanged(app); });
                connect(app, &App::session_started, this,
                        [this, app](auto, libmorvane::CommunityServerID cs) {
                            sendConnectionStartedEvent(app, cs);
                        });
            }
            reloadItemModels();
        }
    }
    if (IconCache* icons = iconCache()) {
        icons->sync(*data);
    }
    emit appsLoaded();
    adviseDeliveryOptimization();
    if (multiInternetEnabled_ && networkInterfacesModel_) {
        // The handle is shared so that the lambda can cut its own connection at the first
        // finished. Otherwise each later discovery would call waitForRemoteConfig again and
        // restart the initial network map.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection =
            connect(networkInterfacesModel_, &NetworkInterfacesModel::finished, this, [this, connection] {
                disconnect(*connection);
                waitForRemoteConfig();
            });
        if (networkInterfacesModel_->startDiscovery(true, false)) {
            logInfo("Waiting for multi-internet interfaces discovery to finish...");
            setStatus(AppStatus::discover_network_interfaces);
            return;
        }
        // The discovery did not start, so no finished is awaited. The connection goes, and the
        // start continues at once.
        disconnect(*connection);
    }
    waitForRemoteConfig();
}

void MorvaneApp::onNetworkMapTaskDone() {
    const AppStatus current = status();
    if (current == AppStatus::do_logout || current == AppStatus::logout) {
        return;
    }
    networkMapTaskRunning_ = false;
    // With a stop under way and the wait flag set, the logout goes on from here. The flag is
    // cleared first, so one completion resumes it once.
    if (stopInProgress_ && logoutWaitsForNetworkMap_) {
        logoutWaitsForNetworkMap_ = false;
        finishLogout();
    }
}

// Meeting point of the applications and the remote configuration. If the configuration finished
// first, the flag is already false and the map starts now. If not, the status set here tells
// onRemoteConfigFinished to start it.
void MorvaneApp::waitForRemoteConfig() {
    if (!waitingForRemoteConfig_) {
        startInitialNetworkMap();
        return;
    }
    logInfo("Waiting for remote config...");
    setStatus(AppStatus::waiting_remote_config);
}

void MorvaneApp::onRemoteConfigFinished() {
    // A configuration released by a logout may still finish before it is deleted: its session is over.
    if (!networkMapServices_) {
        return;
    }
    NetworkMapServices& services = *networkMapServices_;
    // The first finish clears the flag and creates the override, so a repeated one returns here
    // and does not publish or start anything again.
    if (!waitingForRemoteConfig_ && services.dnsOverride) {
        return;
    }
    waitingForRemoteConfig_ = false;
    if (services.remoteConfig && services.remoteConfig->isAvailable()) {
        // Written once before this signal; from here on other threads may read it.
        publishedRemoteConfig_->publish(services.remoteConfig.get());
    }
    // Null stands for a configuration that failed or is not available, so the call is made in
    // either case.
    applyDiagnosticsTargets(services.remoteConfig && services.remoteConfig->isAvailable()
                                ? services.remoteConfig.get()
                                : nullptr);
    // Created after a failed fetch too, and after the publishing above, so a configuration that
    // arrived is already readable by then.
    if (!services.dnsOverride) {
        services.dnsOverride = new DnsOverride(dnsOverrideSource(), this);
    }
    // Any other status means that the applications or the interface discovery are not done yet;
    // waitForRemoteConfig then finds the flag cleared and starts the map itself.
    if (status() == AppStatus::waiting_remote_config) {
        startInitialNetworkMap();
    }
}

void MorvaneApp::startInitialNetworkMap() {
    // requestClose sets quitting_ before the status changes, so a discovery or configuration that
    // finishes during the close can still get here.
    if (quitting_) {
        logDebug("Not running the network map, as app is closing");
        return;
    }
    emit startNetworkMapAfterLogin();
    setStatus(AppStatus::network_map);
    const RemoteConfig* config = remoteConfig();
    // The map has been asked for by now whatever became of the configuration; only the overlay
    // depends on it.
    if (!config || !config->isAvailable()) {
        logWarning("Getting the remote config failed, the overlay will be unvailable");
    } else if (gameOverlay_) {
        gameOverlay_->start(gameOverlaySources(*this));
    }
}

// Last stage of the start. A failed map (ok false) skips the notices below but still leads to
// running, so the client does not stay stuck in network_map.
void MorvaneApp::onInitialNetworkMapDone(bool ok) {
    logDebug("On initial network map done...");
    const AppStatus current = status();
    if (current == AppStatus::do_logout || current == AppStatus::logout) {
        return;
    }
    AppsRegistry* registry = appsRegistry();
    const auto map = networkMap();
    if (ok && registry && map) {
        for (const auto& [id, app] : registry->apps()) {
            const auto fsId = app->static_fs_id();
            // A notice concerns only an enabled application with a chosen server that is now
            // unavailable. The test of fsId also guards the dereference below.
            if (!app->is_enabled() || !app->is_static_fs_unavailable() || !fsId) {
                continue;
            }
            // A server that the map does not know has no name or country to show, so it raises no
            // notice.
            if (const auto fs = map->findFinalServer(*fsId)) {
                logInfo("FS '{}' unavailable for app #{}", fs->name.toStdString(), app->id());
                emit ErrorInterface::instance()->displayFsUnavailable(
                    app->id(), app->name(), app->category(), fs->name,
                    QString::fromStdString(fs->country_code));
            }
        }
    }
    setStatus(AppStatus::running);
}

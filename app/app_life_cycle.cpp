// The application object's life: initialisation, the update check before the
// first start, the start of the relay client and the status.
#include <QJsonObject>
#include <QTimer>
#include <stdexcept>

#include "app/conflicting_drivers.h"
#include "app/error_interface.h"
#include "app/game_overlay_wiring.h"
#include "app/hosts/app_shaper_host.h"
#include "app/hosts/app_shell_host.h"
#include "app/morvane_app.h"
#include "app/service_addresses.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "network/network_interfaces_model.h"
#include "performance/fast_keys.h"
#include "performance/journaled_tweak.h"
#include "platform/libmorvane/api.h"
#include "platform/libmorvane/c_api.h"
#include "platform/win/diagnostics_link.h"
#include "platform/win/hot_keys.h"
#include "platform/win/network_changes.h"
#include "platform/win/x11_hot_keys.h"
#include "proxy/packet_filter_drivers.h"
#include "relay/client_base.h"
#include "service/alerts_receiver.h"
#include "shaper/shaper_access.h"
#include "shaper/traffic_shaper.h"
#include "ui_support/app_updater.h"

namespace {

// The stored route settings the relay library takes at each start.
struct RelaySettings {
    bool dualBridge = true;
    bool highUdpPorts = true;
    bool highQos = true;
    bool realtimeOptimization = false;
    bool smartOptimization = true;

    // Read on the GUI thread, where the settings store's connection lives.
    static RelaySettings read(DiskStorage& storage) {
        auto& routes = storage.routes;
        return {routes.dual_bridge.read().toBool(), routes.high_udp_ports.read().toBool(),
                routes.high_qos.read().toBool(), routes.realtime_optimization.read().toBool(),
                routes.smart_optimization2.read().toBool()};
    }
};

// Runs on the relay I/O thread, the only thread that drives the API.
void applyRelaySettings(libmorvane::API& api, const RelaySettings& settings) {
    api.set_multibridge_routes(settings.dualBridge);
    api.set_high_udp_ports(settings.highUdpPorts);
    api.set_qualitative_socket_qos(settings.highQos);
    api.set_background_routes_update(settings.realtimeOptimization);
    api.get_background_ping_smart_optimization_filter__threadsafe()->enabled.exchange(
        settings.smartOptimization);
}

}  // namespace

void MorvaneApp::init(DiskStorage* storage) {
    if (initialized_) {
        throw std::runtime_error("App already initialized");
    }
    initialized_ = true;
    storage_ = storage;
    if (storage_) {
        // The store keeps the value and tries again; the user hears of it once, not at every setting.
        storage_->setWriteFailureNotice([] {
            emit ErrorInterface::instance()->displayToast(
                tr("A setting could not be saved"),
                tr("The disk may be full. Morvane keeps trying and saves it once there is room."),
                dialogSeverityName(static_cast<int>(DialogSeverity::Warning)));
        });
    }
    setHotKeyErrorReporter([this](const QString& title, const QString& text) { showError(title, text); });
    installX11HotKeyRegistrar();

    if (hasOption("print-memory-usage")) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &MorvaneApp::reportMemoryUsage);
        timer->start(1000);
    }
    portalApiUrl_ = commandLine_.portalapi.empty()
                        ? defaultPortalApiUrl()
                        : QStringLiteral("https://") + QString::fromStdString(commandLine_.portalapi);
    createItemModels();
    installDesktopWindows();
    gameOverlay_ = new GameOverlay(this);
    shellHost_->followOverlay(gameOverlay_);
    shellHost_->followAppsModel(appsModel_);
    shellHost_->followNetworkInterfaces(networkInterfacesModel_);
    networkInterfacesModel_->startConnectivityCheck(connectivitySettings(commandLine_.connectivityTargets),
                                                    watchNetworkChanges(networkInterfacesModel_));
    connect(networkInterfacesModel_, &NetworkInterfacesModel::hasInternetConnectionChanged, this,
            &MorvaneApp::onConnectivityChanged);
    connect(networkInterfacesModel_, &NetworkInterfacesModel::serviceReturned, this,
            &MorvaneApp::askServiceAboutSession);
    setRebootRequiredQuery([this] { return isRebootRequired(); });
    probePacketFilterDrivers();
    detectConflictingDrivers(false);
    multiInternetEnabled_ = storage_ && storage_->replication.is_enabled.read().toBool() &&
                            selectDivertDriver() == DivertDriver::NetFilterSdk;
    connect(this, &MorvaneApp::divertDriverChanged, this, &MorvaneApp::onDivertDriverChanged);
    connect(this, &MorvaneApp::divertDriverChanged, &ShaperAccess::instance(),
            &ShaperAccess::divertDriverChanged);
    installRelaySocketCallbacks(true);
    // The service's alerts reach whichever receiver the current session made.
    morvane_webservice_on_alert_received = &AlertsReceiver::on_alert_received;
    QPointer<MorvaneApp> self(this);
    ClientBase::set_session_notice_receivers({this,
                                              [self] {
                                                  if (self)
                                                      self->onAuthenticationExpired();
                                              },
                                              [self] {
                                                  if (self)
                                                      self->onPasswordExpired();
                                              }});
    staging_ = QString::fromStdString(commandLine_.ws) == stagingWebServiceAddress;

    QTimer::singleShot(0, this, [this] { checkUpdatesOrStart(); });
}

void MorvaneApp::checkUpdatesOrStart() {
    if (hasOption("skip-update") || hasOption("debug-banners")) {
        start(true);
        return;
    }
    emit checkUpdates(false);
    if (!appUpdater_) {
        appUpdater_ = new AppUpdater(this);
        // Direct: the answer may come on the updater's thread, and onUpdatesChecked queues its work.
        connect(
            appUpdater_, &AppUpdater::updates_checked, this,
            [this](const std::optional<AppUpdaterResponse>& response) {
                onUpdatesChecked(response.has_value());
            },
            Qt::DirectConnection);
    }
    appUpdater_->start_check();
}

void MorvaneApp::onUpdatesChecked(bool updateWillBeInstalled) {
    if (quitting_.load()) {
        QCoreApplication::quit();
    }
    if (updateWillBeInstalled) {
        return;  // the updater takes over
    }
    QTimer::singleShot(0, this, [this] {
        emit checkUpdates(true);
        start(true);
    });
}

void MorvaneApp::start(bool first) {
    if (storage_) {
        // The credentials may change under another process's hands: always read them afresh.
        for (Setting* credential :
             {&storage_->user.email, &storage_->user.auth_token_enc2, &storage_->user.jwt_token}) {
            credential->set_cache_enabled(false);
        }
    }
    // A session that no logout ended would keep its I/O thread running.
    if (clientBase_) {
        clientBase_->join();
    }
    clientBase_ = std::make_shared<ClientBase>();
    if (!clientBase_->init(commandLine_)) {
        throw std::runtime_error("Cannot initialize client base");
    }
    const RelaySettings settings = storage_ ? RelaySettings::read(*storage_) : RelaySettings();
    clientBase_->run_and_wait(
        [api = clientBase_->get_api(), settings] { applyRelaySettings(*api, settings); });

    recoverTweaksAtStart();
    // The former object puts the user's filter keys back before the new one reads them.
    fastKeys_.reset();
    fastKeys_ = std::make_shared<FastKeys>(processTweakJournal().get());
    if (storage_ && storage_->general.quick_keys.read().toBool()) {
        fastKeys_->enable();
    }

    // Joining here as their subsystems are built: the user's ping protocols into the
    // library's atomics and FastKeys (general/quick_keys).
    const auto driver = selectDivertDriver();
    if (isDiagnosticsActive()) {
        sendDiagnostics(
            "redir_drivers",
            QJsonObject{
                {QStringLiteral("current_driver"), driver ? divertDriverToText(*driver) : QString()},
                {QStringLiteral("winpktfilter_available"),
                 isDivertDriverAvailable(DivertDriver::WinpkFilter)},
                {QStringLiteral("nfsdk_available"), isDivertDriverAvailable(DivertDriver::NetFilterSdk)}});
        adviseSystemTweaks();
    }
    // Owned by the shared pointer alone: the packet filter may hold it past a sign-out.
    trafficShaper_ = std::make_shared<TrafficShaper>(std::make_shared<AppShaperHost>(*this));
    if (driver == DivertDriver::NetFilterSdk) {
        detectConflictingDrivers(false);
        if (isDrWebFirewallRunning() && trafficShaper_->is_enabled()) {
            logInfo("[TrafficShaper] Disable to prevent Dr.Web conflict");
            trafficShaper_->set_enabled(false);
            emit ErrorInterface::instance()->trafficShaperDisabledForDrWebConfict();
        }
    }

    ShaperAccess::instance().set_shaper(trafficShaper_);
    emit trafficShaperLoaded();
    if (first) {
        emit started();
    } else {
        emit restarted();
    }
    startDone_ = true;
    setStatus(AppStatus::started);
}

void MorvaneApp::setStatus(AppStatus status) {
    if (status_.exchange(status) == status) {
        return;
    }
    emit statusChanged(status);
    if (hasLog()) {
        logDebug("App status: {}", appStateName(status));
    }
    sendDiagnostics("status", std::string(appStateName(status)));
}

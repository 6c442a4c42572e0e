#include "controllers/general_settings_controller.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJSEngine>
#include <boost/asio/post.hpp>

#include "controllers/application_controllers_host.h"
#include "controllers/controllers_host.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_protocols.h"
#include "relay/client_base.h"

namespace {

constexpr int KeyCodeMask = 0x1ffffff;
constexpr unsigned ModifierMask = 0xfe000000u;

GeneralSettingsController* generalSettingsControllerInstance = nullptr;

}  // namespace

GeneralSettingsController::GeneralSettingsController(DiskStorage* storage, QObject* parent)
    : AsyncController(parent),
      storage_(storage),
      applicationDirectory_(QCoreApplication::applicationDirPath()) {
    if (auto* host = applicationControllersHost()) {
        ndisInstalled_ = host->probeNdisDriver();
        ndisRequiresReboot_ = host->isRebootRequired() && ndisInstalled_;
    }
    if (ndisInstalled_) {
        emit ndisInstalledChanged(true);
    }
    if (ndisRequiresReboot_) {
        emit ndisRequiresRebootChanged(true);
    }
}

GeneralSettingsController::~GeneralSettingsController() {
    if (generalSettingsControllerInstance == this) {
        generalSettingsControllerInstance = nullptr;
    }
}

GeneralSettingsController* GeneralSettingsController::create(QQmlEngine*, QJSEngine* engine) {
    if (!generalSettingsControllerInstance) {
        // Every setting is read through the store: without one the controller cannot exist.
        DiskStorage* storage = hostStorage();
        if (!storage) {
            const QString message = QStringLiteral(
                "GeneralSettingsController needs the settings store: install the controllers' host with an "
                "open "
                "store before QML loads");
            logError("[GeneralSettings] " + message.toStdString());
            if (engine) {
                engine->throwError(message);
            }
            return nullptr;
        }
        generalSettingsControllerInstance = new GeneralSettingsController(storage);
    }
    return generalSettingsControllerInstance;
}

bool GeneralSettingsController::readBool(Setting& setting) const {
    return setting.read().toBool();
}

void GeneralSettingsController::store(Setting& setting, const QVariant& value) const {
    // A failed write is logged by the store; the setter still applies and emits.
    static_cast<void>(setting.write(value));
}

template <class Setter>
void GeneralSettingsController::postLibraryCall(Setter setter) {
    auto* host = applicationControllersHost();
    const std::shared_ptr<ClientBase> client = host ? host->relayClient() : nullptr;
    if (!client || client->is_stopping()) {
        return;
    }
    boost::asio::post(*client->get_io_context(), [api = client->get_api(), setter] { setter(*api); });
}

// Plain switches: store, emit.

bool GeneralSettingsController::activateWhenStart() const {
    return readBool(storage_->general.activate_when_start);
}
void GeneralSettingsController::setActivateWhenStart(bool val) {
    store(storage_->general.activate_when_start, val);
    emit activateWhenStartChanged(val);
}
void GeneralSettingsController::resetActivateWhenStart() {
    resetTo("activateWhenStart", true);
}

bool GeneralSettingsController::minimizeMorvane() const {
    return readBool(storage_->general.minimize_on_close);
}
void GeneralSettingsController::setMinimizeMorvane(bool val) {
    store(storage_->general.minimize_on_close, val);
    emit minimizeMorvaneChanged(val);
}
void GeneralSettingsController::resetMinimizeMorvane() {
    resetTo("minimizeMorvane", true);
}

bool GeneralSettingsController::displayNotification() const {
    return readBool(storage_->general.display_notifications);
}
void GeneralSettingsController::setDisplayNotification(bool val) {
    store(storage_->general.display_notifications, val);
    emit displayNotificationChanged(val);
}
void GeneralSettingsController::resetDisplayNotification() {
    resetTo("displayNotification", false);
}

bool GeneralSettingsController::serverUnavailableAlerts() const {
    return readBool(storage_->general.server_unavailable_alerts);
}
void GeneralSettingsController::setServerUnavailableAlerts(bool val) {
    store(storage_->general.server_unavailable_alerts, val);
    emit serverUnavailableAlertsChanged(val);
}
void GeneralSettingsController::resetServerUnavailableAlerts() {
    resetTo("serverUnavailableAlerts", true);
}

bool GeneralSettingsController::enableHighDPI() const {
    return readBool(storage_->general.enable_high_dpi);
}
void GeneralSettingsController::setEnableHighDPI(bool val) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, val);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, val);
    QT_WARNING_POP
    if (val) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    }
    store(storage_->general.enable_high_dpi, val);
    emit enableHighDPIChanged(val);
}
void GeneralSettingsController::resetEnableHighDPI() {
    resetTo("enableHighDPI", true);
}

// Route switches the relay library honours: store, hand to the library's thread, emit.

bool GeneralSettingsController::realTimeOptimization() const {
    return readBool(storage_->routes.realtime_optimization);
}
void GeneralSettingsController::setRealTimeOptimization(bool val) {
    store(storage_->routes.realtime_optimization, val);
    postLibraryCall([val](libmorvane::API& api) { api.set_background_routes_update(val); });
    emit realTimeOptimizationChanged(val);
}
void GeneralSettingsController::resetRealTimeOptimization() {
    resetTo("realTimeOptimization", false);
}

bool GeneralSettingsController::smartOptimization() const {
    return readBool(storage_->routes.smart_optimization2);
}
void GeneralSettingsController::setSmartOptimization(bool val) {
    store(storage_->routes.smart_optimization2, val);
    emit smartOptimizationChanged(val);
    auto* host = applicationControllersHost();
    if (const std::shared_ptr<ClientBase> client = host ? host->relayClient() : nullptr) {
        // The library hands this filter out for any thread; its flag is atomic.
        if (const auto filter =
                client->get_api()->get_background_ping_smart_optimization_filter__threadsafe()) {
            filter->enabled.store(val);
        }
    }
}
void GeneralSettingsController::resetSmartOptimization() {
    resetTo("smartOptimization", true);
}

bool GeneralSettingsController::enableHighPriorityQoS() const {
    return readBool(storage_->routes.high_qos);
}
void GeneralSettingsController::setEnableHighPriorityQoS(bool val) {
    store(storage_->routes.high_qos, val);
    postLibraryCall([val](libmorvane::API& api) { api.set_qualitative_socket_qos(val); });
    emit enableHighPriorityQoSChanged(val);
}
void GeneralSettingsController::resetEnableHighPriorityQoS() {
    resetTo("enableHighPriorityQoS", true);
}

bool GeneralSettingsController::allowDualRoutes() const {
    return readBool(storage_->routes.dual_bridge);
}
void GeneralSettingsController::setAllowDualRoutes(bool val) {
    store(storage_->routes.dual_bridge, val);
    postLibraryCall([val](libmorvane::API& api) { api.set_multibridge_routes(val); });
    emit allowDualRoutesChanged(val);
}
void GeneralSettingsController::resetAllowDualRoutes() {
    resetTo("allowDualRoutes", true);
}

bool GeneralSettingsController::enableHighUdpPorts() const {
    return readBool(storage_->routes.high_udp_ports);
}
void GeneralSettingsController::setEnableHighUdpPorts(bool val) {
    store(storage_->routes.high_udp_ports, val);
    postLibraryCall([val](libmorvane::API& api) { api.set_high_udp_ports(val); });
    emit enableHighUdpPortsChanged(val);
}
void GeneralSettingsController::resetEnableHighUdpPorts() {
    resetTo("enableHighUdpPorts", true);
}

QString GeneralSettingsController::accuracyInRoute() const {
    switch (storage_->routes.optimization_accuracy.read().toInt()) {
        case 0:
            return QStringLiteral("low");
        case 50:
            return QStringLiteral("medium");
        default:
            return QStringLiteral("high");
    }
}
void GeneralSettingsController::setAccuracyInRoute(QString val) {
    int stored = 0;
    if (val == QLatin1String("low")) {
        stored = 0;
    } else if (val == QLatin1String("medium")) {
        stored = 50;
    } else if (val == QLatin1String("high")) {
        stored = 100;
    } else {
        return;
    }
    store(storage_->routes.optimization_accuracy, stored);
    emit accuracyInRouteChanged(val);
}
void GeneralSettingsController::resetAccuracyInRoute() {
    resetTo("accuracyInRoute", QStringLiteral("high"));
}

QString GeneralSettingsController::upperProtocolForRoutes() const {
    return upperPingProtocolsToText(
        upperPingProtocolsFromText(storage_->routes.upper_ping_protocols.read().toString()));
}
void GeneralSettingsController::setUpperProtocolForRoutes(QString val) {
    store(storage_->routes.upper_ping_protocols, val);
    libmorvane::UpperPingProtocols::m_user_protocols.exchange(upperPingProtocolsFromText(val));
    emit upperProtocolForRoutesChanged(val);
}
void GeneralSettingsController::resetUpperProtocolForRoutes() {
    resetTo("upperProtocolForRoutes", QStringLiteral("auto"));
}

QString GeneralSettingsController::lowerProtocolForRoutes() const {
    return lowerPingProtocolsToText(
        lowerPingProtocolsFromText(storage_->routes.lower_ping_protocols.read().toString()));
}
void GeneralSettingsController::setLowerProtocolForRoutes(QString val) {
    store(storage_->routes.lower_ping_protocols, val);
    libmorvane::LowerPingProtocols::m_user_protocols.exchange(lowerPingProtocolsFromText(val));
    emit lowerProtocolForRoutesChanged(val);
}
void GeneralSettingsController::resetLowerProtocolForRoutes() {
    resetTo("lowerProtocolForRoutes", QStringLiteral("auto"));
}

// The hot key that restarts the foreground game's connections.

bool GeneralSettingsController::hotkeyToStop() const {
    return readBool(storage_->tunnel_kick.is_enabled);
}
void GeneralSettingsController::setHotkeyToStop(bool val) {
    store(storage_->tunnel_kick.is_enabled, val);
    postToMainThread(this, [val] {
        if (auto* host = applicationControllersHost()) {
            host->setStopHotkeyEnabled(val);
        }
    });
    emit hotkeyToStopChanged(val);
}
void GeneralSettingsController::resetHotkeyToStop() {
    resetTo("hotkeyToStop", false);
}

int GeneralSettingsController::hotkeyToStopAllConnections() const {
    return storage_->tunnel_kick.key_code.read().toInt() | storage_->tunnel_kick.modifiers.read().toInt();
}
void GeneralSettingsController::setHotkeyToStopAllConnections(int val) {
    const int keyCode = val & KeyCodeMask;
    const unsigned modifiers = static_cast<unsigned>(val) & ModifierMask;
    store(storage_->tunnel_kick.key_code, keyCode);
    store(storage_->tunnel_kick.modifiers, modifiers);
    postToMainThread(this, [keyCode, modifiers] {
        if (auto* host = applicationControllersHost()) {
            host->setStopHotkey(keyCode, modifiers);
        }
    });
    emit hotkeyToStopAllConnectionsChanged(val);
}
void GeneralSettingsController::resetHotkeyToStopAllConnections() {
    resetTo("hotkeyToStopAllConnections", 0);
}

bool GeneralSettingsController::newFeatureAvailable() const {
    return storage_->general.new_feature_id.read().toInt() == 0;
}
void GeneralSettingsController::setNewFeatureAvailable(bool val) {
    store(storage_->general.new_feature_id, val ? 0 : 1);
    // The property's value, not the stored marker, so that a receiver reading the argument is right.
    emit newFeatureAvailableChanged(val);
}
void GeneralSettingsController::resetNewFeatureAvailable() {
    resetTo("newFeatureAvailable", false);
}

void GeneralSettingsController::resetNetwork() {
    auto* host = applicationControllersHost();
    const QPointer<GeneralSettingsController> self(this);
    const bool started = host && host->startNetworkReset(
                                     [self](int step) {
                                         if (self) {
                                             emit self->networkResetProgress(step);
                                         }
                                     },
                                     [self] {
                                         if (self) {
                                             emit self->networkResetSuccess();
                                         }
                                     },
                                     [self](QString error) {
                                         if (self) {
                                             emit self->networkResetError(error);
                                         }
                                     });
    if (!started) {
        // The page waits for an outcome: a reset that cannot run here ends as a failure, on
        // the next turn, as a real one would report it.
        logWarning("[GeneralSettings] The network settings cannot be reset here");
        QMetaObject::invokeMethod(
            this,
            [this] { emit networkResetError(QStringLiteral("the network settings cannot be reset here")); },
            Qt::QueuedConnection);
    }
}

void GeneralSettingsController::stopResetNetwork() {
    if (auto* host = applicationControllersHost()) {
        host->stopNetworkReset();
    }
}

#include "app/hosts/app_application_controllers_host.h"

#include <QVariantMap>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "network/network_interfaces_model.h"
#include "network/reset_network_config.h"
#include "network/tunnel_kick.h"
#include "platform/win/system_info.h"
#include "proxy/packet_filter_drivers.h"
#include "ui_support/icon_cache.h"

QVariantMap eventPropertiesMap(const EventProperties& properties) {
    QVariantMap values;
    for (const auto& [key, value] : properties) {
        values.insert(QString::fromStdString(key), QString::fromStdString(value));
    }
    return values;
}

AppApplicationControllersHost::AppApplicationControllersHost(MorvaneApp& app) : app_(app) {}

AppApplicationControllersHost::~AppApplicationControllersHost() = default;

std::shared_ptr<ClientBase> AppApplicationControllersHost::relayClient() {
    return app_.clientBase();
}

std::optional<DivertDriver> AppApplicationControllersHost::selectDivertDriver() {
    return app_.selectDivertDriver();
}

bool AppApplicationControllersHost::isDivertDriverAvailable(DivertDriver driver) {
    return ::isDivertDriverAvailable(driver);
}

bool AppApplicationControllersHost::probeNdisDriver() {
    return is_winpkfilter_driver_available(false);
}

void AppApplicationControllersHost::announceDivertDriver(DivertDriver driver) {
    emit app_.divertDriverChanged(driver);
}

bool AppApplicationControllersHost::hasProxy() {
    return app_.proxy() != nullptr;
}

void AppApplicationControllersHost::restartProxy() {
    app_.restartProxy();
}

bool AppApplicationControllersHost::isRebootRequired() {
    return app_.isRebootRequired();
}

bool AppApplicationControllersHost::markRebootRequired() {
    return app_.markRebootRequired();
}

void AppApplicationControllersHost::showError(const QString& title, const QString& message) {
    app_.showError(title, message);
}

void AppApplicationControllersHost::askRestart(const QString& title, const QString& message,
                                               const QString& leftButton, const QString& rightButton,
                                               std::function<void()> restart,
                                               std::function<void()> dismissed) {
    auto* callback = ErrorInterface::instance()->showDialog(
        title, message, static_cast<int>(DialogSeverity::Info), leftButton, rightButton, false);
    // The right button is followed by the dialog's dismissal: only the first answer counts.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(callback, &DialogCallback::rightButtonClicked, callback, [answered, restart] {
        if (!std::exchange(*answered, true) && restart)
            restart();
    });
    QObject::connect(callback, &DialogCallback::dismissed, callback, [answered, dismissed] {
        if (!std::exchange(*answered, true) && dismissed)
            dismissed();
    });
}

void AppApplicationControllersHost::restartSystem() {
    ::restartSystem();
}

bool AppApplicationControllersHost::setStopHotkeyEnabled(bool enabled) {
    auto* kick = app_.tunnelKick();
    if (kick) {
        kick->setEnabled(enabled);
    }
    return kick != nullptr;
}

bool AppApplicationControllersHost::setStopHotkey(int keyCode, unsigned modifiers) {
    auto* kick = app_.tunnelKick();
    if (kick) {
        kick->setKeySequence(keyCode, static_cast<int>(modifiers));
    }
    return kick != nullptr;
}

bool AppApplicationControllersHost::startNetworkReset(std::function<void(int)> progress,
                                                      std::function<void()> success,
                                                      std::function<void(QString)> error) {
    if (!networkReset_) {
        networkReset_ = std::make_unique<ResetNetworkConfig>();
    }
    if (networkReset_->running()) {
        return true;
    }
    if (auto* interfaces = app_.networkInterfacesModel()) {
        // The commands take the adapters down and up again: that is no loss of the internet.
        interfaces->pauseConnectivityCheck(10000);
    }
    networkReset_->disconnect();
    QObject::connect(networkReset_.get(), &ResetNetworkConfig::step_changed, networkReset_.get(),
                     std::move(progress));
    QObject::connect(networkReset_.get(), &ResetNetworkConfig::success, networkReset_.get(),
                     std::move(success));
    QObject::connect(networkReset_.get(), &ResetNetworkConfig::error, networkReset_.get(), std::move(error));
    networkReset_->start();
    return true;
}

void AppApplicationControllersHost::stopNetworkReset() {
    if (networkReset_) {
        networkReset_->stop();
    }
}

bool AppApplicationControllersHost::isRunning() {
    return app_.status() == AppStatus::running;
}

RecentApps* AppApplicationControllersHost::recentApps() {
    return app_.recentApps();
}

bool AppApplicationControllersHost::hasIconCache() {
    return app_.iconCache() != nullptr;
}

bool AppApplicationControllersHost::hasIcon(int appId) {
    const auto* cache = app_.iconCache();
    return cache && cache->has_icon(libmorvane::AppID{appId, false});
}

void AppApplicationControllersHost::requestIcon(int appId, QObject* context, std::function<void(bool)> done) {
    auto* cache = app_.iconCache();
    if (!cache) {
        return;
    }
    auto* tracker = cache->request_icon(libmorvane::AppID{appId, false});
    QObject::connect(tracker, &IconCacheRequestTracker::icon_result, context,
                     [done = std::move(done)](libmorvane::AppID, bool success) {
                         if (done)
                             done(success);
                     });
}

bool AppApplicationControllersHost::trackEvent(const QString& name, const EventProperties& properties) {
    if (!app_.tracksAnalytics()) {
        return false;
    }
    app_.sessionReports().track(name, eventPropertiesMap(properties));
    return true;
}

#include "app/hosts/app_application_controllers_host.h"

#include <QVariantMap>

#include "app/error_interface.h"
#include "app/morvane_app.h"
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

// The hot-key service (TunnelKick) has not joined the session: the calls are skipped.
bool AppApplicationControllersHost::setStopHotkeyEnabled(bool) {
    return false;
}
bool AppApplicationControllersHost::setStopHotkey(int, unsigned) {
    return false;
}

// No network-reset service exists on this system.
bool AppApplicationControllersHost::startNetworkReset(std::function<void(int)>, std::function<void()>,
                                                      std::function<void(QString)>) {
    return false;
}
void AppApplicationControllersHost::stopNetworkReset() {}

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

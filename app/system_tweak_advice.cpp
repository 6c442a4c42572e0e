// What the application object says about the system tweaks: their state in the
// diagnostics event "config" at start, and the switch-off of peer-to-peer update
// delivery at sign-in.
#include <QJsonObject>

#include "app/morvane_app.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "performance/system_tweaks.h"
#include "platform/win/diagnostics_link.h"

QJsonObject MorvaneApp::systemTweaksConfig() {
    QJsonObject config;
    config.insert(QStringLiteral("high_udp_ports"),
                  storage_ && storage_->routes.high_udp_ports.read().toBool());
    config.insert(QStringLiteral("win_perf_counters"), !isPerformanceCountersDisabled());
    config.insert(QStringLiteral("ntfs_last_access"), !isNtfsLastAccessDisabled());
    config.insert(QStringLiteral("win_update_delivery_optimiz"), isDeliveryOptimizationEnabled());
    return config;
}

void MorvaneApp::adviseSystemTweaks() {
    sendDiagnostics("config", systemTweaksConfig());
}

void MorvaneApp::adviseDeliveryOptimization() {
    try {
        if (isWindows10OrLater() && isDeliveryOptimizationEnabled()) {
            showInfo(QStringLiteral("Windows Update Settings"),
                     QStringLiteral(
                         "Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a "
                         "game connection. This mechanism will be disabled. Only Microsoft's servers will "
                         "be used instead."));
            disableDeliveryOptimization();
        }
    } catch (const std::exception& e) {
        logError(std::string("Cannot disable Windows Update Delivery Optimization: ") + e.what());
    }
}

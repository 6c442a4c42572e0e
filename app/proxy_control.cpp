// Packet redirection: which kit to use, starting and stopping the proxy, its
// errors, changes of kit at run time and the multi-internet switch.
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include "app/error_interface.h"
#include "app/message_dialog.h"
#include "app/morvane_app.h"
#include "controllers/network_map_controller.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/connection.h"
#include "models/apps_model.h"
#include "models/recent_apps.h"
#include "network/network_interfaces_model.h"
#include "performance/firewall_rules.h"
#include "platform/win/named_mutex.h"
#include "platform/win/shell_execute.h"
#include "platform/win/system_info.h"
#include "proxy/packet_filter_drivers.h"
#include "proxy/proxy.h"
#include "proxy/zombie_conn_closer.h"
#include "ui_support/blur_interface.h"

namespace {

const char* const RebootRequiredMutex = "Global\\Morvane_IsRebootRequired";

QString driverDisplayName(DivertDriver driver) {
    switch (driver) {
        case DivertDriver::WinpkFilter:
            return QStringLiteral("NDIS");
        case DivertDriver::NetFilterSdk:
            return QStringLiteral("WFP");
    }
    return QStringLiteral("Unknown");
}

}  // namespace

std::optional<DivertDriver> MorvaneApp::selectDivertDriver() {
    if (!storage_) {
        return std::nullopt;
    }
    const DivertDriver preferred = storage_->packet_redirection_method();
    if (isDivertDriverAvailable(preferred)) {
        return preferred;
    }
    const bool automatic = storage_->packet_redirection.method2.read().toString() == QLatin1String("auto");
    const DivertDriver other =
        preferred == DivertDriver::NetFilterSdk ? DivertDriver::WinpkFilter : DivertDriver::NetFilterSdk;
    if (!isDivertDriverAvailable(other)) {
        return std::nullopt;
    }
    // An explicit choice follows the kit that is really there; "auto" stays as it is.
    if (!automatic) {
        (void)storage_->packet_redirection.method2.write(divertDriverToText(other));
        emit divertDriverChanged(other);
    }
    return other;
}

bool MorvaneApp::isRebootRequired() {
    if (!rebootRequired_) {
        // Whoever holds the marker waits for the restart; we only look.
        const NamedMutex marker(QString::fromLatin1(RebootRequiredMutex));
        rebootRequired_ = !marker.owned();
    }
    return *rebootRequired_;
}

bool MorvaneApp::markRebootRequired() {
    if (isRebootRequired()) {
        return true;
    }
    rebootRequired_.reset();
    // By absolute path: an elevated start must not pick up a program of that name from elsewhere.
    const QString program = QDir(QCoreApplication::applicationDirPath())
                                .absoluteFilePath(QStringLiteral("morvane_reboot_required.exe"));
    return shellExecute(program, QString(), true);
}

void MorvaneApp::showBlur(const QString& text, const QString& progress) {
    if (hasLog()) {
        logDebug("[Blur] {} {}", text.toStdString(), progress.toStdString());
    }
    BlurInterface::instance()->show(text, progress);
}

void MorvaneApp::hideBlur() {
    BlurInterface::instance()->hide();
}

bool MorvaneApp::startProxy() {
    const AppStatus current = status();
    if (current == AppStatus::do_logout || current == AppStatus::logout || proxyRun_) {
        return false;
    }
    const auto driver = selectDivertDriver();
    if (!driver) {
        if (isRebootRequired() && is_winpkfilter_driver_available(false)) {
            auto* dialog = ErrorInterface::instance()->showDialog(
                tr("Restart needed"), tr("Please restart the system to use the NDIS driver"),
                static_cast<int>(DialogSeverity::Info), tr("Cancel"), tr("Restart"), false, {});
            connect(dialog, &DialogCallback::rightButtonClicked, this, [] { restartSystem(); });
            return false;
        }
        showError(tr("Proxy error"), tr("No packet redirection methods available"));
        logError("No packet redirection methods available");
        return false;
    }
    if (!proxyRestartRequested_) {
        showBlur(tr("Starting Proxy"), QString());
    }
    logDebug("Start proxy");
    try {
        addFirewallRules(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath());
    } catch (const std::exception& e) {
        logError(std::string("[Proxy] Cannot re-create Windows Firewall rules for local server: ") +
                 e.what());
    }
    proxyRun_ = std::make_unique<ProxyRun>();
    proxyRun_->proxy = std::make_shared<Proxy>();
    const quint64 generation = ++proxyGeneration_;
    Proxy* proxy = proxyRun_->proxy.get();
    auto isCurrent = [this, generation] { return proxyRun_ && proxyGeneration_ == generation; };
    connect(proxy, &Proxy::local_server_is_about_to_start, this, &MorvaneApp::local_server_is_about_to_start);
    connect(proxy, &Proxy::local_server_is_about_to_start, this, &MorvaneApp::installLocalServerCallbacks);
    connect(proxy, &Proxy::winpkf_thread_is_about_to_start, this,
            &MorvaneApp::winpkf_thread_is_about_to_start);
    connect(proxy, &Proxy::stopped, this, [this, isCurrent] {
        if (isCurrent()) {
            onProxyStopped();
        }
    });
    connect(proxy, &Proxy::generic_error_occurred, this, [this, isCurrent](const QString& message) {
        if (!isCurrent()) {
            return;
        }
        showError(tr("Proxy error"), message);
        if (proxyRun_) {
            proxyRun_->proxy->stop();
        }
    });
    connect(proxy, &Proxy::specific_error_occurred, this, [this, isCurrent](ProxyErrorCode code) {
        if (isCurrent()) {
            onProxyError(code);
        }
    });
    proxyRun_->zombieConnCloser = new ZombieConnCloser(proxy);
    proxyRun_->zombieConnCloser->start();
    if (!proxy->start(*driver)) {
        // A start that failed early never reports stopped: end it here, or
        // nothing could start again and a logout would wait for ever.
        releaseProxy();
        finishProxyStop();
        return false;
    }
    logDebug("Proxy is now running");
    emit proxy_started(*driver);
    return true;
}

void MorvaneApp::releaseProxy() {
    if (!proxyRun_) {
        return;
    }
    // Goes at the end of this function, once it can no longer call back.
    const std::unique_ptr<ProxyRun> run = std::move(proxyRun_);
    ++proxyGeneration_;
    disconnect(run->proxy.get(), nullptr, this, nullptr);
    run->proxy->stop_on_destroy();
}

void MorvaneApp::stopProxy(bool confirm) {
    if (!proxyRun_) {
        return;
    }
    if (confirm && anyConnectionAlive()) {
        MessageDialog* dialog = confirmTurnOffOptimization();
        connect(dialog, &MessageDialog::accepted, this, [this] { stopProxy(false); });
        return;
    }
    if (!proxyRestartRequested_) {
        showBlur(tr("Stopping Proxy"), QString());
    }
    logDebug("Stop proxy");
    proxyRun_->proxy->stop();
    proxyStopping_ = true;
    if (!proxyRestartRequested_) {
        firewallFallbackBlocked_ = false;
    }
}

void MorvaneApp::onProxyStopped() {
    if (proxyRun_) {
        logDebug("Proxy is now stopped");
        proxyRun_.reset();
        const auto connections = liveConnections_;
        for (const auto& connection : connections) {
            onConnectionClosed(connection);
        }
        liveConnections_.clear();
        emit proxy_stopped();
        if (AppsRegistry* registry = appsRegistry()) {
            for (const auto& [id, app] : registry->apps()) {
                app->stop_session();
            }
        }
    }
    finishProxyStop();
}

void MorvaneApp::finishProxyStop() {
    proxyStopping_ = false;
    processConnections_.clear();
    if (proxyRestartRequested_) {
        QTimer::singleShot(0, this, [this] { restartProxy(); });
    }
    if (stopInProgress_) {
        if (networkMapTaskRunning_) {
            logoutWaitsForNetworkMap_ = true;
        } else {
            finishLogout();
        }
    }
}

void MorvaneApp::restartProxy() {
    if (!proxyRestartRequested_) {
        logDebug("Restart proxy");
        const auto driver = selectDivertDriver();
        if (!driver) {
            return;
        }
        showBlur(tr("Changing Packet Redirection"), tr("to %1").arg(driverDisplayName(*driver)));
    }
    if (proxyStopping_) {
        proxyRestartRequested_ = true;
        QTimer::singleShot(0, this, [this] { hideBlur(); });
    } else if (proxyRun_) {
        proxyRestartRequested_ = true;
        stopProxy(false);
    } else {
        proxyRestartRequested_ = false;
        startProxy();
        QTimer::singleShot(0, this, [this] { hideBlur(); });
    }
}

void MorvaneApp::onProxyError(ProxyErrorCode code) {
    switch (code) {
        case ProxyErrorCode::DriverUnavailable:
            showError(tr("Proxy error"),
                      tr("Morvane driver is not installed or failed to load. Please reboot your machine and "
                         "reinstall Morvane, if the error persists, contact our support."));
            reports_->sendError(QStringLiteral("WinpkFilter is not loaded"));
            stopProxy(false);
            return;
        case ProxyErrorCode::FirewallDetected:
            onFirewallBlock();
            return;
        case ProxyErrorCode::BadDriverVersion:
            showError(tr("Proxy"),
                      tr("A bad driver version was detected. Please reinstall Morvane, and if the "
                         "problem persists, contact our support."));
            reports_->sendError(QStringLiteral("Bad driver version"));
            if (isDivertDriverAvailable(DivertDriver::WinpkFilter)) {
                if (storage_) {
                    (void)storage_->packet_redirection.method2.write(
                        divertDriverToText(DivertDriver::WinpkFilter));
                }
                emit divertDriverChanged(DivertDriver::WinpkFilter);
                firewallFallbackBlocked_ = true;
                restartProxy();
            } else {
                stopProxy(false);
            }
            return;
    }
    // Reached from a queued signal: throwing here would end the process.
    logError("Unknown proxy error code: {}", static_cast<int>(code));
}

void MorvaneApp::onFirewallBlock() {
    const auto driver = selectDivertDriver();
    if (!driver) {
        return;
    }
    const QString title = tr("Proxy is inactive");
    if (*driver == DivertDriver::WinpkFilter && isDivertDriverAvailable(DivertDriver::NetFilterSdk) &&
        !firewallFallbackBlocked_) {
        showNotification(
            title,
            tr("Seems that a Firewall is blocking Morvane driver. The packet redirection method will "
               "be changed in an attempt to solve the problem."),
            static_cast<int>(DialogSeverity::Warning));
        reports_->sendError(QStringLiteral("Firewall blocks Proxy (winpktfilter)"));
        logWarning("Firewall blocked Morvane. Switching to NFSDK.");
        if (storage_) {
            (void)storage_->packet_redirection.method2.write(divertDriverToText(DivertDriver::NetFilterSdk));
        }
        emit divertDriverChanged(DivertDriver::NetFilterSdk);
        restartProxy();
    } else {
        showNotification(title, tr("Firewall blocked Morvane."), static_cast<int>(DialogSeverity::Warning));
        if (*driver == DivertDriver::NetFilterSdk) {
            reports_->sendError(QStringLiteral("Firewall blocks Proxy (nfsdk)"));
        }
        showError(title,
                  tr("Firewall blocked Morvane.") + QStringLiteral("\n\n") +
                      tr("Please disable Firewall or add Morvane to exceptions. If error persist contact our "
                         "support."));
    }
    const bool netFilter = *driver == DivertDriver::NetFilterSdk;
    reports_->track(
        QStringLiteral("firewall_block"),
        {{QStringLiteral("driver"), netFilter ? QStringLiteral("nfsdk") : QStringLiteral("winpktfilter")}});
}

bool MorvaneApp::setMultiInternetEnabled(bool on) {
    if (on == multiInternetEnabled_) {
        return false;
    }
    if (on) {
        if (selectDivertDriver() != DivertDriver::NetFilterSdk) {
            logError("Cannot enable multi-internet without WFP");
            return false;
        }
        if (!networkInterfacesModel_ || !networkInterfacesModel_->startDiscovery(false, true)) {
            return false;
        }
    } else {
        if (networkInterfacesModel_) {
            networkInterfacesModel_->clear();
        }
        // Without the network-map controller the routes cannot be measured again through
        // the default interface, so multi-internet stays on.
        auto* mapController = NetworkMapController::instance();
        if (!mapController) {
            logError("Cannot ping via default network interface because network map controller not found.");
            return false;
        }
        mapController->schedule_ping_for_explicit_optimization(
            RoutesOptimizationReason::multi_internet_changed, {}, 1);
    }
    logDebug("Multi-internet changed: enabled={}", (on ? 1 : 0));
    multiInternetEnabled_ = on;
    if (storage_) {
        (void)storage_->replication.is_enabled.write(on);
    }
    emit enableMultiInternetChanged(on);
    return true;
}

void MorvaneApp::onDivertDriverChanged(DivertDriver driver) {
    if (multiInternetEnabled_ && driver != DivertDriver::NetFilterSdk) {
        logInfo("Disabling multi-internet, as the driver changed");
        setMultiInternetEnabled(false);
    }
}

std::shared_ptr<WinpkFilterThread> MorvaneApp::winpkFilterThread() const {
    return proxyRun_ ? proxyRun_->proxy->worker() : nullptr;
}

void MorvaneApp::onAppStatusChanged(App* app) {
    if (recentApps_) {
        recentApps_->onAppEnabledChanged(app);
        appsModel_->onAppEnabledChanged(app);
    }
    if (const auto worker = winpkFilterThread()) {
        worker->on_app_status_changed(app);
    }
}

MessageDialog* MorvaneApp::confirmTurnOffOptimization() {
    MessageDialog* dialog =
        MessageDialog::create(tr("Turn off Morvane optimization"),
                              tr("All active connections will be stopped. You won\u2019t be able to optimize "
                                 "any applications until the "
                                 "toggle is turned back on."),
                              tr("Do you want to continue?"), tr("Cancel"), tr("Yes, turn off?"), false);
    dialog->show();
    return dialog;
}

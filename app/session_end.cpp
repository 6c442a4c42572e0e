// How a session ends: close, logout, the service's expiry notices and the
// about-to-quit handler all run into stop, and finishLogout releases the
// session's services in a fixed order before quitting or starting again.
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "app/error_interface.h"
#include "app/message_dialog.h"
#include "app/morvane_app.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_monitor.h"
#include "latency/ping_rule_monitor.h"
#include "model/network_map.h"
#include "proxy/dns/dns_override.h"
#include "proxy/dns/domain_name_server.h"
#include "proxy/proxy.h"
#include "proxy/zombie_conn_closer.h"
#include "relay/client_base.h"
#include "shaper/traffic_shaper.h"
#include "ui_support/icon_cache.h"

namespace {

template <class T>
void releaseLater(T*& object) {
    if (object) {
        object->deleteLater();
        object = nullptr;
    }
}

}  // namespace

void MorvaneApp::requestClose(bool confirmed) {
    if (stopInProgress_) {
        logDebug("Stop already in progress");
        return;
    }
    logDebug("Close requested");
    if (!confirmed && anyConnectionAlive()) {
        MessageDialog* dialog = confirmTurnOffOptimization();
        connect(dialog, &MessageDialog::accepted, this, [this] { requestClose(true); });
        return;
    }
    // The adapters' discovery (NetworkInterfacesModel::stopDiscovery) stops here once it exists.
    showBlur(tr("Closing Morvane"), QString());
    quitting_ = true;
    stop(false);
}

void MorvaneApp::logout(bool flushCredentials) {
    if (flushCredentials && storage_) {
        for (Setting* credential :
             {&storage_->user.email, &storage_->user.auth_token_enc2, &storage_->user.jwt_token}) {
            if (!credential->erase()) {
                logError("Cannot erase " + credential->qualified_name());
            }
        }
    }
    stop(false);
}

void MorvaneApp::onAboutToQuit() {
    logDebug("About to quit");
    quitting_ = true;
    stop(true);
}

void MorvaneApp::stop(bool wait) {
    if (stopInProgress_ || !startDone_) {
        return;
    }
    stopInProgress_ = true;
    const auto current = account();
    if (current && current->userId != 0) {
        saveTotalConnections();
        reports_->track(QStringLiteral("logged_out"),
                        {{QStringLiteral("total_connections_id"), totalConnectionsId()},
                         {QStringLiteral("total_connections"), QString::number(totalConnections_)}});
    }
    // The analytics queue is sent here with a 5 s deadline once the analytics client exists.
    if (!proxy_) {
        finishLogout();
        return;
    }
    if (!quitting_) {
        showBlur(tr("Stopping Proxy"), QString());
    }
    proxy_->stop();
    if (wait) {
        logWarning("Waiting for proxy to stop...");
        while (proxy_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(10);
        }
    }
}

void MorvaneApp::finishLogout() {
    if (status() == AppStatus::logout) {
        return;
    }
    setStatus(AppStatus::do_logout);
    if (!networkMapTask_.isFinished()) {
        logDebug("Waiting for network map task to finish...");
        networkMapTask_.waitForFinished();
    }
    if (iconCache_ && iconCache_->running_downloads() > 0) {
        // A download still writes into the cache's folder and table: icon_cache_completed resumes.
        logDebug("Waiting for icon downloads to finish...");
        return;
    }
    // While quitting, pending analytics are waited for here once the analytics client exists.
    logDebug("Logout");
    setAccount(nullptr);
    setStatus(AppStatus::logout);
    emit onLogout();
    trafficShaper_.reset();
    networkMap_.reset();
    cities_.clear();
    fastKeys_.reset();
    appsRegistry_ = nullptr;
    sessionId_.clear();
    // The overlay (GameOverlay::stop) stops here once it exists.
    releaseLater(pingMonitor_);
    if (domainNameServer_) {
        domainNameServer_->stop();
        domainNameServer_.reset();
    }
    if (clientBase_) {
        clientBase_->join();
        clientBase_.reset();
    }
    // Only now: a sign-in still running on the joined thread could have published them again.
    setDatacenterTable(nullptr);
    setIpGroupTable(nullptr);
    releaseLater(iconCache_);
    // The web service's objects (EventService, RemoteBanners, RemoteConfig) go here.
    if (zombieConnCloser_) {
        zombieConnCloser_->deleteLater();
        zombieConnCloser_.clear();
    }
    // TunnelKick, AlertsReceiver, UserMessagesReceiver and MixpanelClient go here once they exist.
    if (authExpiredTimer_) {
        authExpiredTimer_->stop();
        releaseLater(authExpiredTimer_);
        if (!quitting_) {
            QTimer::singleShot(timings_.reuseNoticeDelay, this,
                               [] { emit ErrorInterface::instance()->reuseDetected(); });
        }
    }
    releaseLater(pingRuleMonitor_);
    releaseLater(dnsOverride_);
    stopInProgress_ = false;
    emit loggedOut();
    startDone_ = false;
    if (quitting_) {
        QCoreApplication::quit();
    } else {
        start(false);
    }
}

void MorvaneApp::on_mixpanel_events_send_completed() {
    logDebug("Mixpanel events send completed...");
    resumeLogout();
}

void MorvaneApp::on_icon_cache_completed() {
    logDebug("Icon cache completed...");
    resumeLogout();
}

void MorvaneApp::resumeLogout() {
    const AppStatus current = status();
    if (current == AppStatus::do_logout || current == AppStatus::logout) {
        finishLogout();
    }
}

void MorvaneApp::onAuthenticationExpired() {
    if (authExpiredTimer_) {
        return;
    }
    try {
        showNotification(applicationName(), tr("Your session has ended, sign in again"),
                         static_cast<int>(DialogSeverity::Warning));
        authExpiredTimer_ = new QTimer(this);
        connect(authExpiredTimer_, &QTimer::timeout, this, [this] { logout(false); });
        authExpiredTimer_->start(timings_.authExpiredLogoutDelay);
        if (hasLog()) {
            logWarning("Authentication expired: the service ended the session");
        }
    } catch (const std::exception& e) {
        logError(std::string("Cannot handle authentication expiry: ") + e.what());
    }
}

void MorvaneApp::onPasswordExpired() {
    const QString notice = tr("Password expired");
    showNotification(applicationName(), notice, static_cast<int>(DialogSeverity::Warning));
    passwordExpiredConnection_ = connect(this, &MorvaneApp::restarted, this, [this] {
        emit passwordExpired();
        disconnect(passwordExpiredConnection_);
    });
    logout(false);
    if (hasLog()) {
        logWarning(notice.toStdString());
    }
}

// How a session ends: close, logout, the service's expiry notices and the
// about-to-quit handler all run into stop, and finishLogout releases the
// session's services in a fixed order before quitting or starting again.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <utility>

#include "app/app_service_host.h"
#include "app/error_interface.h"
#include "app/message_dialog.h"
#include "app/morvane_app.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_monitor.h"
#include "latency/ping_rule_monitor.h"
#include "model/apps_registry.h"
#include "model/network_map.h"
#include "proxy/dns/dns_override.h"
#include "proxy/dns/domain_name_server.h"
#include "proxy/proxy.h"
#include "proxy/zombie_conn_closer.h"
#include "relay/client_base.h"
#include "service/alerts_receiver.h"
#include "service/event_service.h"
#include "service/mixpanel_client.h"
#include "service/remote_banners.h"
#include "service/remote_config.h"
#include "service/user_messages_receiver.h"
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
    if (!startDone_) {
        // Nothing was started that a stop would end (the updater closes before the first start),
        // and only the end of a stop quits: quit here, or the client would stay open.
        QCoreApplication::quit();
        return;
    }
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
    if (mixpanelClient_) {
        mixpanelClient_->sendEvents(5);
    }
    if (!proxy_) {
        finishLogout();
    } else {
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
    if (wait) {
        waitForTearDown();
    }
}

void MorvaneApp::waitForTearDown() {
    // The process ends when the caller returns: the analytics send and the icon downloads that
    // finishLogout waits for would be cut off, and the session's services never released.
    // Bounded, since an icon download has no deadline of its own.
    QElapsedTimer waited;
    waited.start();
    while (stopInProgress_ && std::chrono::milliseconds(waited.elapsed()) < timings_.quitTearDownLimit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(10);
    }
    if (stopInProgress_) {
        logWarning("Quitting before the session was released");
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
    if (quitting_ && waitsForAnalytics()) {
        logDebug("Waiting for pending analytics send...");
        return;
    }
    if (iconCache_ && iconCache_->running_downloads() > 0) {
        // A download still writes into the cache's folder and table: icon_cache_completed resumes.
        logDebug("Waiting for icon downloads to finish...");
        return;
    }
    logDebug("Logout");
    setAccount(nullptr);
    setStatus(AppStatus::logout);
    emit onLogout();
    trafficShaper_.reset();
    networkMap_.reset();
    cities_.clear();
    fastKeys_.reset();
    if (appsRegistry_) {
        appsRegistry_->release_network_map();
    }
    appsRegistry_ = nullptr;
    routesRemeasuredAt_.clear();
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
    releaseLater(eventService_);
    releaseLater(iconCache_);
    releaseLater(remoteBanners_);
    // Readers on other threads stop seeing it before it goes.
    publishedRemoteConfig_->publish(nullptr);
    releaseLater(remoteConfig_);
    if (zombieConnCloser_) {
        zombieConnCloser_->deleteLater();
        zombieConnCloser_.clear();
    }
    // TunnelKick goes here once it exists.
    releaseLater(alertsReceiver_);
    releaseLater(userMessagesReceiver_);
    releaseAnalytics();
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

void MorvaneApp::releaseAnalytics() {
    MixpanelClient* leaving = std::exchange(mixpanelClient_, nullptr);
    if (!leaving) {
        return;
    }
    // A later session's logout must not be resumed by this one's completion.
    disconnect(leaving, nullptr, this, nullptr);
    if (leaving->hasPendingEvents() && !leaving->deadlineReached()) {
        // Deleting it now would abort the batch with the logout's own event: it goes once the batch
        // arrived or its deadline passed, and the session sees it no more from here.
        connect(leaving, &MixpanelClient::events_send_completed, leaving, &QObject::deleteLater);
        return;
    }
    leaving->deleteLater();
}

bool MorvaneApp::waitsForAnalytics() const {
    return mixpanelClient_ && mixpanelClient_->hasPendingEvents() && !mixpanelClient_->deadlineReached();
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

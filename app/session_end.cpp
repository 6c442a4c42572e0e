// How a session ends: close, logout, the service's expiry notices and the
// about-to-quit handler all run into stop, and finishLogout releases the
// session's services before quitting or starting again: the network map's, the
// relay client, then the signed-in user's, each group in the order its
// declaration gives.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <utility>

#include "app/error_interface.h"
#include "app/hosts/app_service_host.h"
#include "app/message_dialog.h"
#include "app/morvane_app.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "games/game_overlay.h"
#include "latency/ping_monitor.h"
#include "latency/ping_rule_monitor.h"
#include "model/apps_registry.h"
#include "model/network_map.h"
#include "network/network_interfaces_model.h"
#include "network/tunnel_kick.h"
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
#include "shaper/shaper_access.h"
#include "shaper/traffic_shaper.h"
#include "ui_support/icon_cache.h"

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
    if (networkInterfacesModel_ && status() == AppStatus::discover_network_interfaces) {
        networkInterfacesModel_->stopDiscovery();
    }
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
    if (MixpanelClient* analytics = mixpanelClient()) {
        analytics->sendEvents(5);
    }
    if (!proxyRun_) {
        finishLogout();
    } else {
        if (!quitting_) {
            showBlur(tr("Stopping Proxy"), QString());
        }
        proxyRun_->proxy->stop();
        if (wait) {
            logWarning("Waiting for proxy to stop...");
            while (proxyRun_) {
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
    if (const IconCache* icons = iconCache(); icons && icons->running_downloads() > 0) {
        // A download still writes into the cache's folder and table: icon_cache_completed resumes.
        logDebug("Waiting for icon downloads to finish...");
        return;
    }
    logDebug("Logout");
    setAccount(nullptr);
    setStatus(AppStatus::logout);
    emit onLogout();
    ShaperAccess::instance().set_shaper(nullptr);
    trafficShaper_.reset();
    if (networkMapServices_ && networkMapServices_->appsRegistry) {
        networkMapServices_->appsRegistry->release_network_map();
    }
    // Readers on other threads stop seeing it before it goes.
    publishedRemoteConfig_->publish(nullptr);
    // The network map runs its queries on the relay client's thread: it goes while that thread runs.
    networkMapServices_.reset();
    routesRemeasuredAt_.clear();
    if (gameOverlay_) {
        gameOverlay_->stop();
    }
    if (signedIn_ && signedIn_->domainNameServer) {
        signedIn_->domainNameServer->stop();
    }
    if (clientBase_) {
        clientBase_->join();
        clientBase_.reset();
    }
    // Only now: a sign-in still running on the joined thread could have published them again.
    setDatacenterTable(nullptr);
    setIpGroupTable(nullptr);
    releaseAnalytics();
    // After the relay client's thread: whatever that thread finished last still found them.
    signedIn_.reset();
    if (proxyRun_ && proxyRun_->zombieConnCloser) {
        proxyRun_->zombieConnCloser->deleteLater();
        proxyRun_->zombieConnCloser.clear();
    }
    sessionEndedByService_ = authExpiredTimer_ != nullptr;
    if (authExpiredTimer_) {
        authExpiredTimer_->stop();
        std::exchange(authExpiredTimer_, nullptr)->deleteLater();
        if (!quitting_) {
            QTimer::singleShot(timings_.reuseNoticeDelay, this,
                               [] { emit ErrorInterface::instance()->reuseDetected(); });
        }
    }
    stopInProgress_ = false;
    emit loggedOut();
    sessionEndedByService_ = false;
    startDone_ = false;
    if (quitting_) {
        QCoreApplication::quit();
    } else {
        start(false);
    }
}

void MorvaneApp::releaseAnalytics() {
    MixpanelClient* leaving = signedIn_ ? std::exchange(signedIn_->mixpanelClient, nullptr) : nullptr;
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
    const MixpanelClient* analytics = mixpanelClient();
    return analytics && analytics->hasPendingEvents() && !analytics->deadlineReached();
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
    endExpiredSession(timings_.authExpiredLogoutDelay);
}

void MorvaneApp::onSessionRefused() {
    const auto current = account();
    if (!current || stopInProgress_) {
        return;
    }
    if (hasLog()) {
        logWarning("The service refused a request of the session: it ends now");
    }
    // A notice's pause before the logout may already run: the refusal ends its wait.
    if (authExpiredTimer_) {
        authExpiredTimer_->start(0);
        return;
    }
    endExpiredSession(std::chrono::milliseconds(0));
}

void MorvaneApp::onConnectivityChanged(bool online) {
    if (online) {
        askServiceAboutSession();
    }
}

void MorvaneApp::askServiceAboutSession() {
    UserMessagesReceiver* messages = userMessagesReceiver();
    if (!account() || stopInProgress_ || !messages) {
        return;
    }
    // The messages' request is the session's own: a service that forgot the session refuses it,
    // which ends the session at once.
    messages->fetch_messages();
}

void MorvaneApp::endExpiredSession(std::chrono::milliseconds logoutDelay) {
    if (authExpiredTimer_) {
        return;
    }
    try {
        showNotification(applicationName(), tr("Your session has ended, sign in again"),
                         static_cast<int>(DialogSeverity::Warning));
        authExpiredTimer_ = new QTimer(this);
        connect(authExpiredTimer_, &QTimer::timeout, this, [this] { logout(false); });
        authExpiredTimer_->start(logoutDelay);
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

// Relayed connections and their relay sockets as the application object sees
// them: the live list, counts per process and per account, the connection
// reports and the "connection_started" event.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "app/connection_records.h"
#include "app/error_interface.h"
#include "app/hosts/app_service_host.h"
#include "app/morvane_app.h"
#include "controllers/network_map_controller.h"
#include "core/command_line.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_monitor.h"
#include "latency/rtt_samples.h"
#include "model/app.h"
#include "model/connection.h"
#include "model/socket.h"
#include "platform/libmorvane/bridge_pool_socket.h"
#include "platform/libmorvane/socket_callbacks.h"
#include "proxy/local_server.h"
#include "proxy/proxy_conn_owner.h"
#include "proxy/zombie_conn_closer.h"
#include "shaper/traffic_shaper.h"

namespace {

// The relay's code for a final server that the bridge reports offline.
const char* const OfflineFinalServerCode = "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}";
constexpr std::int64_t DefaultReportLifetime = 60;
constexpr std::int64_t DebugReportLifetime = 10;

std::uint32_t processOf(const Connection& connection) {
    return connection.owner ? connection.owner->process_id : 0;
}

// Whole hours since `then`, any part of an hour dropped.
qint64 wholeHoursSince(const QDateTime& then, const QDateTime& now) {
    return then.secsTo(now) / 3600;
}

}  // namespace

QVariantMap appAnalyticsProperties(const App& app) {
    return {{QStringLiteral("app_id"), app.id()},
            {QStringLiteral("app_name"), app.name()},
            {QStringLiteral("app_category"), app.category()}};
}

void MorvaneApp::setSessionReports(std::unique_ptr<SessionReports> reports) {
    reports_ = reports ? std::move(reports) : std::make_unique<ServiceSessionReports>(*this);
}

std::int64_t MorvaneApp::requiredReportLifetime(const Connection& connection) const {
    if (hasOption("debug-report")) {
        return DebugReportLifetime;
    }
    return connection.report_delay.value_or(DefaultReportLifetime);
}

void MorvaneApp::onConnectionCreated(std::shared_ptr<Connection> c) {
    liveConnections_.push_back(c);
    if (proxyRun_ && proxyRun_->zombieConnCloser) {
        proxyRun_->zombieConnCloser->add_connection(c);
    }
    if (c->app) {
        c->app->acquire_connection(c->community_server_id);
    }
    const std::int64_t seconds = requiredReportLifetime(*c);
    logDebug("[Connection #{}] Required lifetime to send report is {} seconds", c->id, seconds);
    // A rule may ask for more than a millisecond timer holds: wait as long as it can instead of wrapping.
    const std::int64_t unit = std::max<std::int64_t>(timings_.reportSecond.count(), 0);
    const std::int64_t cap = unit > 0 ? INT_MAX / unit : INT_MAX;
    const auto delay = static_cast<int>(std::clamp<std::int64_t>(seconds, 0, cap) * unit);
    QTimer::singleShot(delay, this,
                       [this, weak = std::weak_ptr<Connection>(c)] { sendConnectionStartReport(weak); });
    if (PingMonitor* monitor = pingMonitor()) {
        monitor->onConnectionCreated(c);
    }
    ++totalConnections_;
    emit connection_created(c);
    int& count = processConnections_[processOf(*c)];
    if (count++ == 0) {
        onFirstBridgeForProcess(c);
    }
}

void MorvaneApp::sendConnectionStartReport(std::weak_ptr<Connection> weak) {
    const auto c = weak.lock();
    if (!c || c->closed.load()) {
        return;
    }
    if (!reports_->hasEventSender()) {
        logError("Cannot send connection start report because event sender does not exist");
        return;
    }
    reports_->sendConnectionStartReport(c);
    c->start_report_sent = true;
}

void MorvaneApp::onFirstBridgeForProcess(std::shared_ptr<Connection> c) {
    const QString appName = c->app ? c->app->name() : QString();
    logDebug("Created the first bridge for process {} ({}) at FS #{}", processOf(*c), appName.toStdString(),
             c->fs_id);
    emit first_app_connection_created(c);
    if (storage_ && storage_->general.display_notifications.read().toBool()) {
        showNotification(QString(), tr("Running: %1 (%2)").arg(appName, QString::number(processOf(*c))),
                         static_cast<int>(DialogSeverity::Info));
    }
}

void MorvaneApp::onConnectionClosed(std::shared_ptr<Connection> c) {
    c->closed_at = std::chrono::steady_clock::now();
    const auto found = std::find_if(liveConnections_.begin(), liveConnections_.end(),
                                    [&](const auto& live) { return live->id == c->id; });
    if (found == liveConnections_.end()) {
        logWarning("[Connections] Closed connection {} not found", c->id);
        return;
    }
    liveConnections_.erase(found);
    if (PingMonitor* monitor = pingMonitor()) {
        monitor->onConnectionClosed(c);
    }
    emit connection_closed(c);
    if (c->app) {
        c->app->release_connection();
    }
    const std::uint32_t process = processOf(*c);
    const auto entry = processConnections_.find(process);
    if (entry == processConnections_.end() || --entry.value() >= 1) {
        return;
    }
    logDebug("Deleted the last bridge for process {}", process);
    processConnections_.erase(entry);
    emit last_app_connection_closed(process);
}

void MorvaneApp::onConnectionRejected(std::shared_ptr<Connection>, const char* reason) {
    if (reason && std::string_view(reason) == OfflineFinalServerCode) {
        logWarning("BS notified that used FS is offline");
        return;
    }
    showNotification(QStringLiteral("Connected rejected"), QString::fromLatin1(reason ? reason : ""),
                     static_cast<int>(DialogSeverity::Error));
}

void MorvaneApp::onConnectionFailed(App* app) {
    if (!app || !app->is_enabled() || status() != AppStatus::running) {
        return;
    }
    // Mostly a network map without a measured route to any of the application's servers, as one
    // whose bridges did not answer in time leaves it: nothing else measures it again.
    const auto now = std::chrono::steady_clock::now();
    const auto last = routesRemeasuredAt_.constFind(app);
    if (last != routesRemeasuredAt_.constEnd() && now - *last < timings_.routesRemeasureInterval) {
        return;
    }
    routesRemeasuredAt_.insert(app, now);
    logWarning("[App #{}] Its connections cannot be relayed; measuring its routes again", app->id());
    emit ErrorInterface::instance()->displayToast(
        tr("%1 is not optimized").arg(app->name()),
        tr("No route to its servers is available. Morvane is measuring the routes again."),
        dialogSeverityName(static_cast<int>(DialogSeverity::Warning)));
    if (auto* networkMap = NetworkMapController::instance()) {
        networkMap->schedule_ping_for_app(RoutesOptimizationReason::optimize_routes, app);
    }
}

void MorvaneApp::sendConnectionEndReport(std::shared_ptr<Connection> c,
                                         std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets) {
    // A connection that closed before its required lifetime is never reported.
    if (!c->start_report_sent) {
        return;
    }
    if (!reports_->hasEventSender()) {
        logError("Cannot send connection end report because event sender does not exist");
        return;
    }
    reports_->sendConnectionEndReport(c, std::move(sockets));
}

void MorvaneApp::sendConnectionStartedEvent(App* app, int communityServerId) {
    if (!app) {
        return;
    }
    const QDateTime now = timings_.now();
    const auto last = connectionStartedTimes_.constFind(app->id());
    if (last != connectionStartedTimes_.constEnd() && wholeHoursSince(*last, now) < 24) {
        return;
    }
    logDebug("Send connection_started event for app #{} - {}", app->id(), app->name().toStdString());
    QVariantMap properties = appAnalyticsProperties(*app);
    if (communityServerId != 0) {
        properties.insert(QStringLiteral("community_server_id"), QString::number(communityServerId));
    }
    reports_->track(QStringLiteral("connection_started"), properties);
    connectionStartedTimes_.insert(app->id(), now);
    saveConnectionStartedEvents();
}

void MorvaneApp::saveConnectionStartedEvents() {
    if (!storage_) {
        return;
    }
    const QDateTime now = timings_.now();
    QJsonArray entries;
    for (auto it = connectionStartedTimes_.constBegin(); it != connectionStartedTimes_.constEnd(); ++it) {
        if (wholeHoursSince(it.value(), now) < 24) {
            entries.append(QJsonArray{it.key(), it.value().toSecsSinceEpoch()});
        }
    }
    (void)storage_->state.last_connection_started_events.write(
        QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
}

void MorvaneApp::loadConnectionStartedEvents() {
    connectionStartedTimes_.clear();
    if (!storage_) {
        return;
    }
    connectionStartedTimes_ =
        readConnectionStartedTimes(storage_->state.last_connection_started_events.read().toString().toUtf8());
}

void MorvaneApp::loadTotalConnections() {
    totalConnections_ = 0;
    if (!storage_) {
        return;
    }
    totalConnections_ = readTotalConnections(
        storage_->state.total_connections_json.read().toString().toUtf8(), totalConnectionsId());
}

void MorvaneApp::saveTotalConnections() {
    if (totalConnections_ == 0 || !storage_) {
        return;
    }
    const QByteArray text = storage_->state.total_connections_json.read().toString().toUtf8();
    QJsonObject counts = QJsonDocument::fromJson(text).object();
    counts.insert(totalConnectionsId(), totalConnections_);
    (void)storage_->state.total_connections_json.write(
        QString::fromUtf8(QJsonDocument(counts).toJson(QJsonDocument::Compact)));
}

std::shared_ptr<Connection> MorvaneApp::findConnection(int id) const {
    for (const auto& c : liveConnections_) {
        if (static_cast<int>(c->id) == id) {
            return c;
        }
    }
    return {};
}

bool MorvaneApp::anyConnectionAlive() {
    return Connection::instance_count() > 0;
}

void MorvaneApp::onSocketCreated(const libmorvane::BridgePoolSocketStartupInfo& info) {
    auto socket = Socket::fromStartupInfo(info);
    socket->rttGenerator = new RTT_SamplesGenerator(this, std::chrono::seconds(2), true);
    {
        std::lock_guard lock(socketsMutex_);
        sockets_[info.socket.get()] = socket;
    }
    // Outside the lock: receivers may ask for a connection's sockets.
    emit socket_created(socket);
}

void MorvaneApp::onSocketRttMeasured(const void* key, std::uint16_t rtt) {
    std::lock_guard lock(socketsMutex_);
    const auto found = sockets_.find(key);
    if (found == sockets_.end()) {
        return;
    }
    Socket& socket = *found->second;
    socket.addRtt(rtt);
    if (socket.rttGenerator) {
        socket.rttGenerator->samples.add(rtt);
    }
}

void MorvaneApp::onSocketClosed(const void* key) {
    std::shared_ptr<Socket> socket;
    {
        std::lock_guard lock(socketsMutex_);
        const auto found = sockets_.find(key);
        if (found == sockets_.end()) {
            return;
        }
        socket = std::move(found->second);
        sockets_.erase(found);
        socket->closed = true;
    }
    emit socket_closed(socket);
    if (socket->rttGenerator) {
        socket->rttGenerator->deleteLater();
        socket->rttGenerator = nullptr;
    }
}

std::vector<std::shared_ptr<Socket>> MorvaneApp::socketsOfConnection(std::uint32_t connectionId) const {
    std::vector<std::shared_ptr<Socket>> found;
    std::lock_guard lock(socketsMutex_);
    for (const auto& [key, socket] : sockets_) {
        if (socket->connectionId() == connectionId) {
            found.push_back(socket);
        }
    }
    return found;
}

void MorvaneApp::installLocalServerCallbacks(std::shared_ptr<LocalServer> server) {
    QPointer<MorvaneApp> self(this);
    server->connection_created = [self](const std::shared_ptr<Connection>& c) {
        postToMainThread(self, [self, c] {
            if (self)
                self->onConnectionCreated(c);
        });
    };
    server->connection_close_initiated = [self](const std::shared_ptr<Connection>& c) {
        // Collected now, on the relay thread, while the sockets still exist.
        const MorvaneApp* app = appInstance.load();
        std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets;
        if (app) {
            for (const auto& socket : app->socketsOfConnection(c->id)) {
                if (auto live = socket->librarySocket.lock()) {
                    sockets.push_back(std::move(live));
                }
            }
        }
        postToMainThread(self, [self, c, sockets = std::move(sockets)]() mutable {
            if (self)
                self->sendConnectionEndReport(c, std::move(sockets));
        });
    };
    server->connection_closed = [self](const std::shared_ptr<Connection>& c) {
        postToMainThread(self, [self, c] {
            if (!self)
                return;
            const auto delay = self->timings_.connectionCloseDelay;
            QTimer::singleShot(delay, self, [self, c] { self->onConnectionClosed(c); });
        });
    };
    server->connection_rejected = [self](const std::shared_ptr<Connection>& c, const char* reason) {
        postToMainThread(self, [self, c, text = std::string(reason ? reason : "")] {
            if (self)
                self->onConnectionRejected(c, text.c_str());
        });
    };
    server->connection_failed = [self](App* app) {
        // The application outlives the proxy's run, but not necessarily the posted call.
        postToMainThread(self, [self, app = QPointer<App>(app)] {
            if (self)
                self->onConnectionFailed(app);
        });
    };
    server->high_rtt_detected = [self] {
        postToMainThread(self, [self] {
            if (self && self->trafficShaper_) {
                self->trafficShaper_->enable_temporarily();
            }
        });
    };
}

namespace {

// The library calls these on its own thread; each hands over to the GUI thread.
void postToApp(std::function<void(MorvaneApp&)> call) {
    MorvaneApp* app = appInstance.load();
    if (!app) {
        return;
    }
    QPointer<MorvaneApp> self(app);
    postToMainThread(app, [self, call = std::move(call)] {
        if (self)
            call(*self);
    });
}

void onLibrarySocketCreated(const libmorvane::BridgePoolSocketStartupInfo* info) {
    if (info) {
        postToApp([info = *info](MorvaneApp& app) { app.onSocketCreated(info); });
    }
}

void onLibrarySocketRtt(const std::shared_ptr<libmorvane::BridgePoolSocket>& socket, libmorvane::Ping rtt) {
    postToApp([key = static_cast<const void*>(socket.get()), rtt](MorvaneApp& app) {
        app.onSocketRttMeasured(key, rtt);
    });
}

void onLibrarySocketClosed(const std::shared_ptr<libmorvane::BridgePoolSocket>& socket) {
    postToApp([key = static_cast<const void*>(socket.get())](MorvaneApp& app) { app.onSocketClosed(key); });
}

void onLibrarySocketDeleted(libmorvane::BridgePoolSocket* socket) {
    postToApp([key = static_cast<const void*>(socket)](MorvaneApp& app) { app.onSocketClosed(key); });
}

}  // namespace

void installRelaySocketCallbacks(bool install) {
    morvane_callback_connection_socket_created = install ? &onLibrarySocketCreated : nullptr;
    morvane_callback_connection_socket_rtt_measured = install ? &onLibrarySocketRtt : nullptr;
    morvane_callback_connection_socket_closed = install ? &onLibrarySocketClosed : nullptr;
    morvane_callback_connection_socket_deleted = install ? &onLibrarySocketDeleted : nullptr;
}

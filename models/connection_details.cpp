/*
 * Follows one relayed connection for a QML page. setConnectionId finds the connection through the
 * models host; startTracking then fills in the texts that stay fixed, starts a one-second timer
 * and feeds the existing sockets to the routes model. From then on the timer drives refresh, while
 * SocketEvents reports later sockets to the two socket slots. Values are stored through update, so
 * a property's signal goes out only when its value differs. While connection_ is null, refreshes
 * and socket events do nothing.
 */
#include "models/connection_details.h"

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>

#include "core/log.h"
#include "model/app.h"
#include "model/connection.h"
#include "model/geolocation.h"
#include "model/network_map.h"
#include "model/socket.h"
#include "models/models_host.h"
#include "models/socket_events.h"
#include "models/time_texts.h"

namespace {

// Stores the value and announces it only when it changed.
template <typename T, typename Signal>
void update(ConnectionDetails* self, T& member, const T& value, Signal signal) {
    if (member != value) {
        // The member is set before the signal goes out, so a slot that reads the getter sees the
        // new value.
        member = value;
        emit(self->*signal)(value);
    }
}

}  // namespace

ConnectionDetails::ConnectionDetails(QObject* parent)
    : QObject(parent), routes_(new RoutesDetailsModel(this)) {}

ConnectionDetails::~ConnectionDetails() = default;

int ConnectionDetails::connectionId() const {
    return connection_ ? static_cast<int>(connection_->id) : -1;
}

// Takes effect once: after a lookup has succeeded, further calls return early, even for the same
// id. A failed lookup leaves connection_ null, so a later call may try again.
void ConnectionDetails::setConnectionId(int val) {
    if (connection_) {
        if (hasLog()) {
            logError("Cannot change connection ID");
        }
        return;
    }
    ModelsHost* host = modelsHost();
    connection_ = host ? host->findConnection(val) : nullptr;
    if (!connection_) {
        if (hasLog()) {
            logWarning("Connection #{} not found", val);
        }
        return;
    }
    if (hasLog()) {
        logInfo("Tracking stats for connection #{}", val);
    }
    emit connectionIdChanged(val);
    startTracking();
}

void ConnectionDetails::resetConnectionId() {
    if (connectionId() != -1) {
        setProperty("connectionId", -1);
    }
}

// Expects connection_ to be set. The host is used unchecked because setConnectionId has just found
// the connection through it.
void ConnectionDetails::startTracking() {
    ModelsHost* host = modelsHost();
    const Connection& connection = *connection_;
    if (const auto map = host->networkMap()) {
        if (const auto server = map->findFinalServer(connection.fs_id)) {
            update(this, morvaneServer_, server->name, &ConnectionDetails::morvaneServerChanged);
        }
    }
    if (GeolocationLookup* lookup = host->geolocation()) {
        // The IPv4 form is preferred; the general remote address serves only when the former is
        // unspecified.
        const auto& address = connection.remote_address_v4().is_unspecified()
                                  ? connection.remote_address()
                                  : connection.remote_address_v4();
        QString location = geolocation_text(connection, *lookup);
        if (location.isEmpty()) {
            location = QCoreApplication::translate("ConnectionDetails", "Unknown");
        }
        // Both strings go in one arg call, so a "%1" inside the place text would not be replaced
        // in turn.
        update(this, gameServer_,
               QStringLiteral("%1 (%2)").arg(QString::fromStdString(address.to_string()), location),
               &ConnectionDetails::gameServerChanged);
    }
    update(this, protocol_, connection.protocol == 2 ? QStringLiteral("TCP") : QStringLiteral("UDP"),
           &ConnectionDetails::protocolChanged);
    update(this, port_, static_cast<int>(connection.remote_port()), &ConnectionDetails::portChanged);
    update(this, usesMultiInternet_, connection.multi_internet, &ConnectionDetails::usesMultiInternetChanged);
    if (!refreshTimer_) {
        refreshTimer_ = new QTimer(this);
        connect(refreshTimer_, &QTimer::timeout, this, &ConnectionDetails::refresh);
    }
    refreshTimer_->start(1000);
    connect(&SocketEvents::instance(), &SocketEvents::socketCreated, this,
            &ConnectionDetails::onSocketCreated);
    connect(&SocketEvents::instance(), &SocketEvents::socketClosed, this, &ConnectionDetails::onSocketClosed);
    // Sockets that already exist pass through the same slot as new ones, so they get the same
    // ownership check and bridge lookup.
    for (const auto& socket : host->socketsOfConnection(connectionId())) {
        onSocketCreated(socket);
    }
    routes_->rebuildChartSeries();
    // Fills the moving values now rather than a second later at the first tick.
    refresh();
}

// Without a connection nothing is owned, so the -1 from connectionId is never compared with a
// socket's id.
bool ConnectionDetails::ownsSocket(const Socket& socket) const {
    return connection_ && static_cast<int>(socket.connectionId()) == connectionId();
}

void ConnectionDetails::onSocketCreated(std::shared_ptr<Socket> socket) {
    if (!socket || !ownsSocket(*socket)) {
        return;
    }
    ModelsHost* host = modelsHost();
    const auto map = host ? host->networkMap() : nullptr;
    // The server is written into the shared socket, so one that already has it is not looked up
    // again. A failed lookup is only logged, and the socket is still added.
    if (!socket->bridgeServer && map) {
        socket->bridgeServer = map->findBridgeServer(socket->firstBridge());
        if (!socket->bridgeServer && hasLog()) {
            logError("BS #{} not found", socket->firstBridge());
        }
    }
    routes_->addSocket(std::move(socket));
}

void ConnectionDetails::onSocketClosed(std::shared_ptr<Socket> socket) {
    if (socket && ownsSocket(*socket)) {
        routes_->updateSocket(socket);
    }
}

void ConnectionDetails::refresh() {
    if (!connection_) {
        return;
    }
    // A std::exception stops here instead of escaping into the Qt event loop. Values updated
    // before the throw stay, and the timer keeps running, so the next tick tries again.
    try {
        refreshValues();
    } catch (const std::exception& error) {
        if (hasLog()) {
            logError(std::string("Cannot update proxified connection info: ") + error.what());
        }
    }
}

void ConnectionDetails::refreshValues() {
    const std::shared_ptr<Connection> connection = connection_;
    const ConnectionPingStats stats = connection->ping_stats();
    if (connection->app) {
        connection->app->record_session_stats(stats, nullptr);
    }
    // A closed connection is measured up to its closing time, so its duration stops growing.
    // Fractions are cut off: 61.9 seconds count as 61.
    const auto end = connection->closed_at.value_or(std::chrono::steady_clock::now());
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(end - connection->created_at).count();
    update(this, duration_, formatDuration(seconds), &ConnectionDetails::durationChanged);
    // update deduces one type from both the member and the value, so the casts must give exactly
    // the member's type.
    update(this, minPing_, static_cast<int>(stats.minimum), &ConnectionDetails::minPingChanged);
    update(this, maxPing_, static_cast<int>(stats.maximum), &ConnectionDetails::maxPingChanged);
    update(this, avgPing_, static_cast<int>(stats.average), &ConnectionDetails::avgPingChanged);
    update(this, lastPing_, static_cast<int>(stats.last), &ConnectionDetails::lastPingChanged);
    update(this, jitter_, static_cast<int>(stats.jitter), &ConnectionDetails::jitterChanged);
    update(this, bytesSent_, static_cast<qulonglong>(connection->bytes_sent.load()),
           &ConnectionDetails::bytesSentChanged);
    update(this, bytesSentPerSecond_, static_cast<qulonglong>(connection->upstream_rate.bytes_per_second()),
           &ConnectionDetails::bytesSentPerSecondChanged);
    update(this, bytesReceived_, static_cast<qulonglong>(connection->bytes_received.load()),
           &ConnectionDetails::bytesReceivedChanged);
    update(this, bytesReceivedPerSecond_,
           static_cast<qulonglong>(connection->downstream_rate.bytes_per_second()),
           &ConnectionDetails::bytesReceivedPerSecondChanged);
    routes_->refreshAll();
}

/*
 * Runs a pinger and a repeating timer for each monitored connection and one pair for the gateway,
 * and collects the results as round-trip statistics. A new connection goes through a delayed
 * detection that ends in startMonitoring; from then on pingConnection sends at each interval and
 * results return by connection id. Entries stay in connections_ until the connection closes or is
 * found expired. The gateway has a loop of its own: it is detected, pinged, and detected again
 * after repeated failures.
 */
#include "latency/ping_monitor.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include "core/log.h"
#include "latency/icmp_pinger.h"
#include "latency/tcp_pinger.h"
#include "latency/udp_bridge_pinger.h"
#include "model/connection.h"

namespace {

Pinger* makeSystemPinger(int protocol, std::uint16_t port, QObject* parent) {
    switch (protocol) {
        case 1:
            return new IcmpPinger(parent);
        case 6:
            return new TcpPinger(port, parent);
        case 17:
            return new UdpBridgePinger(port, parent);
        default:
            // startMonitoring takes null as a refusal of the target.
            return nullptr;
    }
}

std::int64_t systemNow() {
    // 100-ns units since 1970-01-01 UTC.
    return QDateTime::currentMSecsSinceEpoch() * 10'000;
}

}  // namespace

// Erasing an entry from connections_ is what stops its pings. That can happen inside the timer's
// own timeout, when pingConnection finds the connection expired, so the objects are deleted later
// rather than at once.
PingMonitor::MonitoredConnection::~MonitoredConnection() {
    if (pingTimer) {
        pingTimer->stop();
        pingTimer->deleteLater();
    }
    if (pinger) {
        pinger->deleteLater();
    }
}

PingMonitor::PingMonitor(PingMonitorHost* host, PingMonitorSettings settings, QObject* parent)
    : QObject(parent), host_(host), settings_(std::move(settings)) {
    // The defaults must be filled in before makePinger and detectGateway are called further down.
    if (!settings_.makePinger) {
        settings_.makePinger = makeSystemPinger;
    }
    if (!settings_.makeGatewayFinder) {
        settings_.makeGatewayFinder = [](QObject* parent) { return new SystemGatewayFinder(parent); };
    }
    if (!settings_.now) {
        settings_.now = systemNow;
    }
    lookupUrl_ = QUrl(settings_.lookupUrlTemplate.arg(host_ ? host_->webServiceUrl() : QString()));
    network_ = new QNetworkAccessManager(this);
    gatewayPinger_ = makePinger(1, 0, this);
    connect(gatewayPinger_, &Pinger::success, this, [this](int rtt) { onGatewayPingResult(rtt); });
    // A failure is recorded as -1, which onGatewayPingResult tells apart from a valid round trip
    // of 0.
    connect(gatewayPinger_, &Pinger::failed, this, [this] { onGatewayPingResult(-1); });
    detectGateway();
}

PingMonitor::~PingMonitor() = default;

Pinger* PingMonitor::makePinger(int protocol, std::uint16_t port, QObject* parent) const {
    return settings_.makePinger(protocol, port, parent);
}

void PingMonitor::applyTls(QNetworkRequest& request) const {
    if (settings_.caFile.isEmpty()) {
        return;
    }
    auto tls = QSslConfiguration::defaultConfiguration();
    // Adds the file's certificates to the default ones instead of replacing them; without a file
    // the request keeps its configuration.
    tls.addCaCertificates(QSslCertificate::fromPath(settings_.caFile));
    request.setSslConfiguration(tls);
}

void PingMonitor::onConnectionCreated(const std::shared_ptr<Connection>& connection) {
    // The delay must not keep the connection alive; one that has gone by the time it ends is never
    // looked up.
    std::weak_ptr<Connection> weak = connection;
    QTimer::singleShot(settings_.detectionDelay, this, [this, weak] {
        if (!weak.expired()) {
            detectPingMethod(weak, 0);
        }
    });
}

void PingMonitor::onConnectionClosed(const std::shared_ptr<Connection>& connection) {
    const int id = static_cast<int>(connection->id);
    const auto found = connections_.find(id);
    // A connection that closes before detection has found a target has no entry.
    if (found == connections_.end()) {
        return;
    }
    logDebug("[PingMonitor #{}] Connection closed, stop monitoring", id);
    connections_.erase(found);
}

std::optional<PingTarget> PingMonitor::target(int connectionId) const {
    const auto found = connections_.find(connectionId);
    return found == connections_.end() ? std::nullopt : std::optional(found->second->target);
}

// The pointer leads into the entry and is valid only until that entry is erased; null when the
// connection is not monitored.
const RttStats* PingMonitor::directStats(int connectionId) const {
    const auto found = connections_.find(connectionId);
    return found == connections_.end() ? nullptr : &found->second->direct;
}

const RttStats* PingMonitor::relayedStats(int connectionId) const {
    const auto found = connections_.find(connectionId);
    return found == connections_.end() ? nullptr : &found->second->relayed;
}

void PingMonitor::detectGateway() {
    // One search at a time: the flag is cleared only when the finder reports an address or a
    // failure.
    if (detectingGateway_) {
        return;
    }
    logDebug("[PingMonitor] Detecting gateway...");
    auto* finder = settings_.makeGatewayFinder(this);
    // Set before find_default, as the signal connections are, so that a finder answering at once
    // would still be handled correctly.
    detectingGateway_ = true;
    gatewayFailures_ = 0;
    connect(finder, &GatewayFinder::found, this,
            [this, finder](const QString& address) { onGatewayFound(finder, address); });
    connect(finder, &GatewayFinder::failed, this,
            [this, finder](const QString& error) { onGatewayNotFound(finder, error); });
    finder->find_default(settings_.gatewayTestHost, 443, AllowIPv6::no);
}

void PingMonitor::onGatewayFound(GatewayFinder* finder, const QString& address) {
    finder->deleteLater();
    detectingGateway_ = false;
    logDebug("[PingMonitor] Gateway: {}", address.toStdString());
    gatewayAddress_ = QHostAddress(address);
    // After a repeated detection the timer is already running, so only the address changes and the
    // next tick uses it.
    if (gatewayTimer_) {
        return;
    }
    gatewayTimer_ = new QTimer(this);
    connect(gatewayTimer_, &QTimer::timeout, this, &PingMonitor::pingGateway);
    gatewayTimer_->start(settings_.pingInterval);
    pingGateway();
}

void PingMonitor::onGatewayNotFound(GatewayFinder* finder, const QString& error) {
    finder->deleteLater();
    detectingGateway_ = false;
    logDebug("[PingMonitor] Detecting gateway failed: {}", error.toStdString());
    // Once a gateway has been found there is no timed retry: the old address goes on being pinged,
    // and five more failures in a row start the next detection. The delayed retry serves only the
    // time before the first success.
    if (gatewayTimer_) {
        return;
    }
    QTimer::singleShot(settings_.gatewayRetryDelay, this, &PingMonitor::detectGateway);
}

void PingMonitor::pingGateway() {
    if (!gatewayAddress_.isNull()) {
        gatewayPinger_->ping(gatewayAddress_, settings_.pingTimeout);
    }
}

void PingMonitor::onGatewayPingResult(int rtt) {
    gatewayStats_.addSample(rtt);
    if (rtt >= 0) {
        gatewayFailures_ = 0;
        return;
    }
    // Failures during a detection still enter the statistics but do not count towards starting
    // another.
    if (detectingGateway_) {
        return;
    }
    // Counts consecutive failures, since a success resets it: four failures, one answer and four
    // more failures start nothing, while five in a row do.
    if (++gatewayFailures_ >= 5) {
        logDebug("[PingMonitor] The gateway is not repling to pings");
        detectGateway();
    }
}

// Begins pinging a target, or replaces the target of a connection already monitored. Every refusal
// comes before connections_ is touched, so a rejected target leaves earlier monitoring as it was.
bool PingMonitor::startMonitoring(const std::shared_ptr<Connection>& connection, const PingTarget& target) {
    const int id = static_cast<int>(connection->id);
    if (target.protocol != 1) {
        if (target.port == 0) {
            logError("[PingMonitor #{}] Port missing", id);
            return false;
        }
        if (target.protocol != 6 && target.protocol != 17) {
            logError("[PingMonitor #{}] Unknown protocol {}", id, target.protocol);
            return false;
        }
    }
    Pinger* pinger = makePinger(target.protocol, target.port, this);
    if (!pinger) {
        return false;
    }
    // The handlers capture the id and not the entry, because the entry may be erased while a ping
    // is in flight.
    connect(pinger, &Pinger::success, this, [this, id](int rtt) { onConnectionPingResult(id, rtt); });
    connect(pinger, &Pinger::failed, this, [this, id] { onConnectionPingResult(id, -1); });

    // For a new id this inserts a null pointer, which tells a first start from a repeated one.
    auto& entry = connections_[id];
    if (!entry) {
        entry = std::make_unique<MonitoredConnection>();
    } else {
        // Monitored again: the statistics stay, the earlier pinger and timer must not ping on beside the new.
        if (entry->pingTimer) {
            entry->pingTimer->stop();
            entry->pingTimer->deleteLater();
        }
        if (entry->pinger) {
            entry->pinger->deleteLater();
        }
    }
    entry->connection = connection;
    entry->target = target;
    entry->pinger = pinger;
    entry->pingTimer = new QTimer(this);
    connect(entry->pingTimer, &QTimer::timeout, this, [this, id] { pingConnection(id); });
    entry->pingTimer->start(settings_.pingInterval);
    logDebug("[PingMonitor #{}] Start monitoring", id);
    // The timer first fires after a full interval, so the first ping is sent here directly.
    pingConnection(id);
    return true;
}

void PingMonitor::pingConnection(int connectionId) {
    const auto found = connections_.find(connectionId);
    if (found == connections_.end()) {
        return;
    }
    auto& entry = *found->second;
    // Covers a connection that went away without onConnectionClosed; erasing the entry also stops
    // the timer that made this call.
    if (entry.connection.expired()) {
        connections_.erase(found);
        return;
    }
    entry.pinger->ping(entry.target.address, settings_.pingTimeout);
    entry.sendTime = settings_.now();
}

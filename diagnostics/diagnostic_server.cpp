#include "diagnostics/diagnostic_server.h"

#include <QHostInfo>
#include <QTimer>

#include "core/log.h"
#include "latency/dns_pinger.h"
#include "latency/gateway_finder.h"
#include "latency/icmp_pinger.h"
#include "latency/tcp_pinger.h"

DiagnosticServer::DiagnosticServer(const QString& host, const QString& pingMethod, bool persistent,
                                   quint16 port, QObject* parent, DiagnosticServerConfig config)
    : RTT_SamplesGenerator(parent, std::chrono::seconds(0), false),
      config_(std::move(config)),
      pingMethod_(pingMethod),
      isGateway_(host == QLatin1String("gateway")),
      persistent_(persistent) {
    pinger_ = createPinger(port);
    // Every ping ends in exactly one report, and with the timeout no longer than the interval a run's
    // reports all come before those of the next run's first probe: the oldest probe in flight is the
    // one reporting, and it carries the generation it was sent in.
    connect(pinger_, &Pinger::failed, this, [this] { onPingFailed(takeInFlight()); });
    connect(pinger_, &Pinger::success, this, [this](int rtt) { onPingSuccess(rtt, takeInFlight()); });
    jitterSource_ = new RTT_SamplesGenerator(this, std::chrono::seconds(0), false);
    packetLossSource_ = new RTT_SamplesGenerator(this, std::chrono::seconds(0), false);
    host_ = host;
    connect(this, &RTT_SamplesGenerator::samplesCleared, this, &DiagnosticServer::onSamplesCleared,
            Qt::DirectConnection);
}

Pinger* DiagnosticServer::createPinger(quint16 port) {
    if (pingMethod_ == QLatin1String("TCP")) {
        return new TcpPinger(port, this);
    }
    if (pingMethod_ == QLatin1String("UDP")) {
        return new DnsPinger(this);
    }
    if (pingMethod_ != QLatin1String("ICMP")) {
        logError("Unknown ping method: " + pingMethod_.toStdString());
    }
    return new IcmpPinger(this);
}

void DiagnosticServer::start() {
    if (started_) {
        return;
    }
    samples.clear();  // runs onSamplesCleared at once, which drops the last run's statistics
    stats_.emplace();
    publishZeroes();
    publish(gatewayFailure_, QString(), &DiagnosticServer::gatewayFailureChanged);
    if (isGateway_) {
        startGatewayFinder();
    } else {
        // By slot rather than functor: the functor of a lookup that outlives its target is never freed.
        lookups_[QHostInfo::lookupHost(host_, this, SLOT(onLookupFinished(QHostInfo)))] = generation_;
    }
    started_ = true;
}

void DiagnosticServer::stop() {
    if (!started_) {
        return;
    }
    if (pingTimer_) {
        pingTimer_->stop();
        pingTimer_->deleteLater();
        pingTimer_ = nullptr;
    }
    if (gatewayFinder_) {
        gatewayFinder_->deleteLater();
        gatewayFinder_ = nullptr;
    }
    ++generation_;
    started_ = false;
}

void DiagnosticServer::setHost(const QString& host) {
    const bool wasRunning = started_;
    stop();
    host_ = host;
    emit hostChanged(host_);
    if (wasRunning) {
        start();
    }
}

int DiagnosticServer::takeInFlight() {
    if (inFlight_.empty()) {
        return -1;  // a report without a probe: nothing to attribute it to
    }
    const int generation = inFlight_.front();
    inFlight_.pop_front();
    return generation;
}

void DiagnosticServer::setHostText(const QString& host) {
    if (host != host_) {
        host_ = host;
        emit hostChanged(host_);
    }
}

void DiagnosticServer::setGatewayProbe(const QString& host, std::uint16_t port) {
    config_.gatewayProbeHost = host;
    config_.gatewayProbePort = port;
}

void DiagnosticServer::setEnabled(bool value) {
    publish(enabled_, value, &DiagnosticServer::enabledChanged);
}

void DiagnosticServer::onLookupFinished(const QHostInfo& info) {
    const auto it = lookups_.find(info.lookupId());
    if (it == lookups_.end()) {
        return;
    }
    const int generation = it->second;
    lookups_.erase(it);
    onHostResolved(info, generation);
}

void DiagnosticServer::onHostResolved(const QHostInfo& info, int generation) {
    if (generation != generation_) {
        return;
    }
    if (info.error() != QHostInfo::NoError) {
        emit unreacheable();
        emit logMessage(QStringLiteral("Cannot resolve %1: %2").arg(host_, info.errorString()));
        return;
    }
    if (info.addresses().isEmpty()) {
        emit unreacheable();
        emit logMessage(QStringLiteral("No IP found for %1").arg(host_));
        return;
    }
    const QHostAddress address = info.addresses().constFirst();
    if (hasLog()) {
        logDebug("[Diagnostic] Resolved: {} -> {}", host_.toStdString(), address.toString().toStdString());
    }
    setTarget(address);
}

void DiagnosticServer::setTarget(const QHostAddress& address) {
    if (!started_) {
        return;
    }
    publish(resolvedIp_, address.toString(), &DiagnosticServer::resolvedIpChanged);
    if (pingTimer_) {
        pingTimer_->stop();
        pingTimer_->deleteLater();
    }
    pingTimer_ = new QTimer(this);
    connect(pingTimer_, &QTimer::timeout, this, [this, address] {
        inFlight_.push_back(generation_);
        pinger_->ping(address, config_.pingTimeout);
    });
    pingTimer_->start(config_.pingInterval);
}

void DiagnosticServer::startGatewayFinder() {
    if (gatewayFinder_) {
        return;
    }
    GatewayFinder* finder =
        config_.makeGatewayFinder ? config_.makeGatewayFinder(this) : new SystemGatewayFinder(this);
    gatewayFinder_ = finder;
    connect(finder, &GatewayFinder::found, this,
            [this, finder](const QString& address) { onGatewayFound(finder, address); });
    connect(finder, &GatewayFinder::failed, this,
            [this, finder](const QString& error) { onGatewayFailed(finder, error); });
    finder->find_default(config_.gatewayProbeHost, config_.gatewayProbePort, AllowIPv6::no);
}

// A finder that stop() discarded may still report before its deletion; only
// the current one may set the target or clear the slot another search holds.
void DiagnosticServer::onGatewayFound(GatewayFinder* finder, const QString& address) {
    if (finder != gatewayFinder_) {
        return;
    }
    emit logMessage(tr("Gateway: %1").arg(address));
    publish(gatewayFailure_, QString(), &DiagnosticServer::gatewayFailureChanged);
    setTarget(QHostAddress(address));
    finder->deleteLater();
    gatewayFinder_ = nullptr;
}

void DiagnosticServer::onGatewayFailed(GatewayFinder* finder, const QString& error) {
    if (finder != gatewayFinder_) {
        return;
    }
    // Searched for again every few seconds: a network without a gateway would otherwise fill the
    // log and the page with the same failure. A new failure, or one after a gateway, is told.
    if (const QString told = tr("Cannot find gateway: %1").arg(error); told != gatewayFailure_) {
        publish(gatewayFailure_, told, &DiagnosticServer::gatewayFailureChanged);
        emit logMessage(told);
        emit unreacheable();
    }
    const int generation = generation_;
    QTimer::singleShot(config_.gatewayRetryDelay, this, [this, generation] {
        if (started_ && generation == generation_) {
            logDebug("Restart gateway finder");
            startGatewayFinder();
        }
    });
    finder->deleteLater();
    gatewayFinder_ = nullptr;
}

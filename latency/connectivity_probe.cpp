#include "latency/connectivity_probe.h"

#include <QTcpSocket>
#include <QTimer>

#include "core/log.h"

namespace {

const std::vector<ConnectivityProbe::Endpoint>& defaultEndpoints(int family) {
    static const std::vector<ConnectivityProbe::Endpoint> ipv4{
        {QHostAddress(QStringLiteral("1.1.1.1")), 443}, {QHostAddress(QStringLiteral("8.8.8.8")), 443}};
    static const std::vector<ConnectivityProbe::Endpoint> ipv6{
        {QHostAddress(QStringLiteral("2606:4700:4700::1111")), 443},
        {QHostAddress(QStringLiteral("2001:4860:4860::8888")), 443}};
    return family == 0 ? ipv4 : ipv6;
}

}  // namespace

ConnectivityProbe::ConnectivityProbe(int family, QObject* parent)
    : QObject(parent),
      family_(family),
      endpoints_(defaultEndpoints(family)),
      socket_(new QTcpSocket(this)),
      periodTimer_(new QTimer(this)),
      timeoutTimer_(new QTimer(this)) {
    updateLabel();
    timeoutTimer_->setSingleShot(true);
    connect(periodTimer_, &QTimer::timeout, this, &ConnectivityProbe::probe);
    connect(timeoutTimer_, &QTimer::timeout, this, [this] {
        socket_->abort();
        onProbeFailed();
    });
    connect(socket_, &QTcpSocket::connected, this, [this] {
        timeoutTimer_->stop();
        socket_->abort();
        onProbeSucceeded();
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
        // An error after the attempt already timed out must not count it twice.
        if (!timeoutTimer_->isActive()) {
            return;
        }
        timeoutTimer_->stop();
        socket_->abort();
        onProbeFailed();
    });
}

void ConnectivityProbe::setLocalAddress(const QHostAddress& address) {
    localAddress_ = address;
    updateLabel();
}

bool ConnectivityProbe::setEndpoints(std::vector<Endpoint> endpoints) {
    if (endpoints.empty()) {
        return false;
    }
    endpoints_ = std::move(endpoints);
    nextIndex_ = 0;
    return true;
}

void ConnectivityProbe::setTiming(std::chrono::milliseconds period,
                                  std::chrono::milliseconds attemptTimeout) {
    period_ = period;
    attemptTimeout_ = attemptTimeout;
}

void ConnectivityProbe::start() {
    if (periodTimer_->isActive()) {
        return;
    }
    periodTimer_->start(period_);
    consecutiveFailures_ = 0;
    online_.reset();
    probe();
}

void ConnectivityProbe::stop() {
    periodTimer_->stop();
    timeoutTimer_->stop();
    if (socket_->state() != QAbstractSocket::UnconnectedState) {
        socket_->abort();
    }
}

void ConnectivityProbe::probe() {
    if (socket_->state() != QAbstractSocket::UnconnectedState) {
        socket_->abort();
    }
    const auto& endpoint = endpoints_[nextIndex_];
    nextIndex_ = (nextIndex_ + 1) % endpoints_.size();
    if (!localAddress_.isNull() && !socket_->bind(localAddress_, 0)) {
        onProbeFailed();
        return;
    }
    // Started before the connect, so that an error the socket reports at once is counted.
    timeoutTimer_->start(attemptTimeout_);
    socket_->connectToHost(endpoint.address, endpoint.port, QIODevice::ReadWrite);
}

void ConnectivityProbe::onProbeFailed() {
    ++consecutiveFailures_;
    if (consecutiveFailures_ < 3 || online_ == false) {
        return;
    }
    online_ = false;
    logDebug(boost::format("[ConnectivityProbe] %1% offline (consecutive failures: %2%)") %
             label_.toStdString() % consecutiveFailures_);
    emit onlineChanged(false);
}

void ConnectivityProbe::onProbeSucceeded() {
    consecutiveFailures_ = 0;
    if (online_ == true) {
        return;
    }
    online_ = true;
    logDebug(boost::format("[ConnectivityProbe] %1% online") % label_.toStdString());
    emit onlineChanged(true);
}

void ConnectivityProbe::updateLabel() {
    label_ = family_ == 0 ? QStringLiteral("IPv4") : QStringLiteral("IPv6");
    if (!localAddress_.isNull()) {
        label_ += QStringLiteral(" (") + localAddress_.toString() + QLatin1Char(')');
    }
}

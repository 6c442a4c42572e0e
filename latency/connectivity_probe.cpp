/*
 * Tracks whether a network family is reachable by opening TCP connections to a rotating list of
 * endpoints at a fixed period. A connection made by a regular probe stays open until the next
 * attempt, so its loss prompts an immediate second try at the same endpoint. Successes and
 * failures feed a small state machine that signals only changes. One socket serves all attempts,
 * so each new attempt drops the previous connection.
 */
#include "latency/connectivity_probe.h"

#include <QTcpSocket>
#include <QTimer>
#include <utility>

#include "core/log.h"
#include "latency/own_probe_socket.h"
#include "platform/libmorvane/config.h"

std::vector<ConnectivityProbe::Endpoint> ConnectivityProbe::defaultEndpoints(int family) {
    const auto protocol = family == 0 ? QAbstractSocket::IPv4Protocol : QAbstractSocket::IPv6Protocol;
    const auto service = libmorvane::current_config().default_endpoints;
    std::vector<Endpoint> endpoints;
    for (const auto& endpoint : service) {
        const QHostAddress address(QString::fromStdString(endpoint.host));
        // A host given by name does not parse as an address, so it has neither protocol and is
        // left out.
        if (address.protocol() == protocol) {
            endpoints.push_back({address, endpoint.port});
        }
    }
    if (endpoints.empty()) {
        // A service named by host name, or only by the other family's addresses: this machine's
        // loopback, where the local service listens.
        const std::uint16_t port = service.empty() ? 443 : service.front().port;
        endpoints.push_back(
            {family == 0 ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::LocalHostIPv6),
             port});
    }
    return endpoints;
}

ConnectivityProbe::ConnectivityProbe(int family, QObject* parent)
    : QObject(parent),
      family_(family),
      endpoints_(defaultEndpoints(family)),
      socket_(new QTcpSocket(this)),
      periodTimer_(new QTimer(this)),
      timeoutTimer_(new QTimer(this)) {
    updateLabel();
    timeoutTimer_->setSingleShot(true);
    // Three periods make a loss known; a coarse timer's slack on each would add up past the
    // ten seconds the window has to show it.
    periodTimer_->setTimerType(Qt::PreciseTimer);
    connect(periodTimer_, &QTimer::timeout, this, &ConnectivityProbe::probe);
    connect(timeoutTimer_, &QTimer::timeout, this, [this] {
        socket_->abort();
        reattempt_ = false;
        onProbeFailed();
    });
    connect(socket_, &QTcpSocket::connected, this, [this] {
        timeoutTimer_->stop();
        // A second try only has to show that the target still accepts. Were its connection held
        // too, a target that closes at once would set off one try after another.
        if (std::exchange(reattempt_, false)) {
            socket_->abort();
        } else {
            held_ = true;
        }
        onProbeSucceeded();
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // Losing a held connection is not yet a failure; the second try decides that. The flag is
        // cleared first, so the loss is handled once.
        if (std::exchange(held_, false)) {
            socket_->abort();
            onHeldConnectionClosed();
            return;
        }
        // An error after the attempt already timed out must not count it twice.
        if (!timeoutTimer_->isActive()) {
            return;
        }
        timeoutTimer_->stop();
        socket_->abort();
        reattempt_ = false;
        onProbeFailed(error == QAbstractSocket::ConnectionRefusedError);
    });
}

// Applies from the next attempt on; a null address means the socket is not bound.
void ConnectivityProbe::setLocalAddress(const QHostAddress& address) {
    localAddress_ = address;
    updateLabel();
}

bool ConnectivityProbe::setEndpoints(std::vector<Endpoint> endpoints) {
    // probe() takes the index modulo the list's size, so the list must never be empty.
    if (endpoints.empty()) {
        return false;
    }
    endpoints_ = std::move(endpoints);
    nextIndex_ = 0;
    return true;
}

// Running timers are left alone: the new period is used by the next start() or probeNow(), the new
// timeout by the next attempt.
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
    // The state is unknown again, so the first success is signalled even if the last run ended
    // online.
    online_.reset();
    probe();
}

void ConnectivityProbe::stop() {
    periodTimer_->stop();
    timeoutTimer_->stop();
    held_ = false;
    reattempt_ = false;
    if (socket_->state() != QAbstractSocket::UnconnectedState) {
        socket_->abort();
    }
}

void ConnectivityProbe::probeNow() {
    if (!periodTimer_->isActive()) {
        return;
    }
    // Restarting the timer puts the next regular probe a full period after this one.
    periodTimer_->start(period_);
    probe();
}

void ConnectivityProbe::probe() {
    reattempt_ = false;
    const std::size_t index = nextIndex_;
    // The index moves on whatever the outcome: with three endpoints the order is 0, 1, 2, 0.
    nextIndex_ = (nextIndex_ + 1) % endpoints_.size();
    attempt(index);
}

void ConnectivityProbe::attempt(std::size_t index) {
    // Cleared before connecting, so that an error from the new attempt is counted as its failure
    // and not taken for the loss of a held connection.
    held_ = false;
    if (socket_->state() != QAbstractSocket::UnconnectedState) {
        socket_->abort();
    }
    // Remembered for the second try, which must go to the same endpoint and does not advance the
    // rotation.
    lastIndex_ = index;
    const auto& endpoint = endpoints_[index];
    // Port 0 lets the system choose the local port. A failed bind counts as a failed probe without
    // any connection being tried.
    if (!localAddress_.isNull() && !socket_->bind(localAddress_, 0)) {
        reattempt_ = false;
        onProbeFailed();
        return;
    }
    // Started before the connect, so that an error the socket reports at once is counted.
    timeoutTimer_->start(attemptTimeout_);
    connectOwnProbe(*socket_, endpoint.address, endpoint.port);
}

void ConnectivityProbe::onHeldConnectionClosed() {
    // Made outside the socket's own signal; the period runs on untouched. A target that went away
    // refuses it, one that only closed an idle connection takes it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The call is queued, so by now the probe may have been stopped, a new attempt begun,
            // or the endpoint list replaced by a shorter one.
            if (!periodTimer_->isActive() || socket_->state() != QAbstractSocket::UnconnectedState ||
                lastIndex_ >= endpoints_.size()) {
                return;
            }
            reattempt_ = true;
            attempt(lastIndex_);
        },
        Qt::QueuedConnection);
}

void ConnectivityProbe::onProbeFailed(bool refused) {
    // Logged once per run of refusals; the flag stays set until a probe succeeds.
    if (refused && !std::exchange(refused_, true)) {
        logDebug("[ConnectivityProbe] {} refused: nothing listens at the target", label_.toStdString());
    }
    ++consecutiveFailures_;
    // Failures one and two are silent and the third reports offline. An unset online_ does not
    // equal false, so a target never reached is reported as well.
    if (consecutiveFailures_ < 3 || online_ == false) {
        return;
    }
    online_ = false;
    logDebug("[ConnectivityProbe] {} offline (consecutive failures: {})", label_.toStdString(),
             consecutiveFailures_);
    emit onlineChanged(false);
}

void ConnectivityProbe::onProbeSucceeded() {
    consecutiveFailures_ = 0;
    const bool returned = std::exchange(refused_, false);
    // Two refusals and then a success leave online_ true, so serviceReturned is emitted. After a
    // third refusal the state is offline, and the success emits onlineChanged(true) instead.
    if (online_ == true) {
        if (returned) {
            logDebug("[ConnectivityProbe] {} target listens again", label_.toStdString());
            emit serviceReturned();
        }
        return;
    }
    online_ = true;
    logDebug("[ConnectivityProbe] {} online", label_.toStdString());
    emit onlineChanged(true);
}

void ConnectivityProbe::updateLabel() {
    label_ = family_ == 0 ? QStringLiteral("IPv4") : QStringLiteral("IPv6");
    if (!localAddress_.isNull()) {
        label_ += QStringLiteral(" (") + localAddress_.toString() + QLatin1Char(')');
    }
}

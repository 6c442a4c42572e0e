#include "core/waiting_connections.h"

#include <QAbstractSocket>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>

namespace {

// Aborted rather than closed: a silent peer has nothing to flush to, and its descriptor comes free now.
void drop(QIODevice* connection) {
    if (auto* tcp = qobject_cast<QAbstractSocket*>(connection)) {
        tcp->abort();
    } else if (auto* local = qobject_cast<QLocalSocket*>(connection)) {
        local->abort();
    } else {
        connection->close();
    }
    connection->deleteLater();
}

}  // namespace

void WaitingConnections::setLimits(std::chrono::milliseconds timeout, std::size_t limit) {
    timeout_ = timeout;
    limit_ = limit;
}

QIODevice* WaitingConnections::leastWanted() const {
    const auto older = [](const auto& a, const auto& b) { return a.second.order < b.second.order; };
    const auto silentOlder = [&](const auto& a, const auto& b) {
        const bool aSilent = a.first->bytesAvailable() == 0;
        const bool bSilent = b.first->bytesAvailable() == 0;
        return aSilent != bSilent ? aSilent : older(a, b);
    };
    return std::min_element(timers_.begin(), timers_.end(), silentOlder)->first;
}

bool WaitingConnections::admit(QIODevice* connection) {
    if (limit_ == 0) {
        drop(connection);
        return false;
    }
    while (timers_.size() >= limit_) {
        QIODevice* leaving = leastWanted();
        settle(leaving);
        drop(leaving);
    }
    // A child of the connection, so it goes with it however the connection ends.
    auto* timer = new QTimer(connection);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, connection] {
        settle(connection);
        drop(connection);
    });
    connect(connection, &QObject::destroyed, this, [this, connection] { timers_.erase(connection); });
    timers_[connection] = Wait{timer, admitted_++};
    timer->start(timeout_);
    return true;
}

void WaitingConnections::settle(QIODevice* connection) {
    const auto found = timers_.find(connection);
    if (found == timers_.end()) {
        return;
    }
    found->second.timer->stop();
    timers_.erase(found);
}

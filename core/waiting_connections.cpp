#include "core/waiting_connections.h"

#include <QAbstractSocket>
#include <QLocalSocket>
#include <QTimer>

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

bool WaitingConnections::admit(QIODevice* connection) {
    if (timers_.size() >= limit_) {
        drop(connection);
        return false;
    }
    // A child of the connection, so it goes with it however the connection ends.
    auto* timer = new QTimer(connection);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, connection] {
        settle(connection);
        drop(connection);
    });
    connect(connection, &QObject::destroyed, this, [this, connection] { timers_.erase(connection); });
    timers_[connection] = timer;
    timer->start(timeout_);
    return true;
}

void WaitingConnections::settle(QIODevice* connection) {
    const auto found = timers_.find(connection);
    if (found == timers_.end()) {
        return;
    }
    found->second->stop();
    timers_.erase(found);
}

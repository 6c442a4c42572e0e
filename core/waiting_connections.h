#pragma once

#include <QObject>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>

class QIODevice;
class QTimer;

// The connections of a local listener that have yet to send their request. Any local process (and, on a
// loopback port, any web page) can open them, so each is closed when its request does not arrive in
// time, and only so many wait at once: peers that connect and say nothing cannot pile up descriptors.
// A new connection always gets a place: past the limit the oldest one that has sent nothing yet (or,
// when all have, the oldest) is closed for it, so a peer that only holds places cannot keep a real
// client out. The owner's thread only.
class WaitingConnections : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{2000};
    static constexpr std::size_t defaultLimit = 16;

    explicit WaitingConnections(QObject* parent = nullptr) : QObject(parent) {}

    // Tests shorten the wait instead of sitting through it.
    void setLimits(std::chrono::milliseconds timeout, std::size_t limit);

    // Starts the wait of a new connection (a local or TCP socket), making room as above. False when the
    // limit is zero: the connection is then aborted and deleted at once.
    bool admit(QIODevice* connection);
    // Its request is complete: it no longer waits or counts.
    void settle(QIODevice* connection);
    std::size_t waiting() const { return timers_.size(); }

private:
    std::chrono::milliseconds timeout_ = defaultTimeout;
    std::size_t limit_ = defaultLimit;
    struct Wait {
        QTimer* timer;
        std::uint64_t order;
    };
    // The one to close for a newcomer; the map is not empty.
    QIODevice* leastWanted() const;

    std::uint64_t admitted_ = 0;
    std::map<QIODevice*, Wait> timers_;
};

#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace testing_support {

// A loopback TCP listener whose handshakes wait: its accept queue is kept
// full, so the system drops new connection requests until the delay has
// passed and the queue is drained; clients get through on their next
// retransmission (the system's schedule: about 1 s, then 3 s, ...). Without
// a delay it never drains: a silent port. Connections are accepted and closed.
class DelayedTcpAcceptor : public QObject {
public:
    // On ::1 instead of 127.0.0.1 with ipv6.
    explicit DelayedTcpAcceptor(std::optional<std::chrono::milliseconds> delay, bool ipv6 = false);
    ~DelayedTcpAcceptor() override;

    std::uint16_t port() const { return port_; }
    // Connections accepted after the delay, the queue's fillers not counted.
    int accepted() const { return accepted_; }

private:
    void drain();
    void acceptPending();

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> fillers_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int accepted_ = 0;
};

// A loopback port that refuses every connection: bound, never listening.
class RefusingTcpPort {
public:
    explicit RefusingTcpPort(bool ipv6 = false);
    ~RefusingTcpPort();
    RefusingTcpPort(const RefusingTcpPort&) = delete;
    RefusingTcpPort& operator=(const RefusingTcpPort&) = delete;

    std::uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace testing_support

#pragma once

#include <QHostAddress>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

class QTcpSocket;
class QTimer;

// Tells whether the Internet can be reached over one address family, optionally
// from one local address: a TCP handshake with a configured target every few
// seconds, nothing sent; three failed attempts in a row mean offline, one success online.
// A made connection is held until the next attempt; when the target closes it, one attempt
// follows at once and is not held, so a target that closes idle connections is not asked
// more often than the period says.
class ConnectivityProbe : public QObject {
    Q_OBJECT
public:
    struct Endpoint {
        QHostAddress address;
        std::uint16_t port = 0;
    };

    // family 0 probes IPv4, any other value IPv6; the targets are defaultEndpoints(family).
    explicit ConnectivityProbe(int family, QObject* parent = nullptr);

    // The service this client talks to, as the relay library is configured to reach it (the local
    // service unless the start-up configured another): its endpoints given as addresses of the
    // family, else that family's loopback address on the first endpoint's port. Never empty.
    static std::vector<Endpoint> defaultEndpoints(int family);

    // Attempts bind to this address from the next one on; a null address binds nothing.
    void setLocalAddress(const QHostAddress& address);
    // Replaces the targets; an empty list is refused (false) and changes nothing.
    [[nodiscard]] bool setEndpoints(std::vector<Endpoint> endpoints);
    // Time between attempts and the limit of one attempt; take effect at the next start.
    void setTiming(std::chrono::milliseconds period, std::chrono::milliseconds attemptTimeout);

    void start();
    void stop();
    // A running probe makes an attempt at once (one in flight is abandoned uncounted) and counts
    // its period from there; the failure count and the reported state stay. Nothing when stopped.
    void probeNow();

    const QString& label() const { return label_; }
    // Empty until the first result after a start.
    std::optional<bool> online() const { return online_; }

signals:
    // The reachability changed; the first result after start is always reported.
    void onlineChanged(bool online);
    // Reached again, still online, after an attempt the target refused: nothing listened there for
    // a while, too short a while for the offline state. A service that was restarted in between has
    // forgotten what it knew of this client.
    void serviceReturned();

private:
    void probe();
    void attempt(std::size_t index);
    void onHeldConnectionClosed();
    void onProbeFailed(bool refused = false);
    void onProbeSucceeded();
    void updateLabel();

    int family_;
    QString label_;
    std::vector<Endpoint> endpoints_;
    QTcpSocket* socket_;
    QTimer* periodTimer_;
    QTimer* timeoutTimer_;
    int consecutiveFailures_ = 0;
    std::size_t nextIndex_ = 0;
    std::size_t lastIndex_ = 0;  // the target of the latest attempt
    // A made connection stays open until the next attempt, so that its target going away in
    // between is noticed when it happens rather than at the next attempt.
    bool held_ = false;
    bool reattempt_ = false;  // the attempt that follows a held connection's close
    bool refused_ = false;    // an attempt was refused since the last success
    QHostAddress localAddress_;
    std::optional<bool> online_;
    std::chrono::milliseconds period_{3000};
    std::chrono::milliseconds attemptTimeout_{1500};
};

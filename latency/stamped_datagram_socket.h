#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/probe_clock/probe_clock.h"

// One datagram as a probe reads it: its bytes, where it came from, when the kernel received it.
struct StampedDatagram {
    QByteArray data;
    QHostAddress sender;  // IPv4 senders as IPv4 addresses, never IPv4-mapped
    std::uint16_t senderPort = 0;
    std::optional<probe_clock::Instant> receivedAt;
};

// A UDP socket for probes (IPv4 and IPv6 at once, on a port the system chooses) whose datagrams
// carry the kernel's receive stamp. Datagrams are read as soon as the owner's event loop sees the
// socket readable and handed to the handler one by one.
class StampedUdpSocket : public QObject {
public:
    using Handler = std::function<void(const StampedDatagram&)>;

    // A socket that could not be opened sends nothing and receives nothing (see isOpen).
    explicit StampedUdpSocket(QObject* parent = nullptr);
    ~StampedUdpSocket() override;
    StampedUdpSocket(const StampedUdpSocket&) = delete;
    StampedUdpSocket& operator=(const StampedUdpSocket&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // The handler of every datagram read from now on. It may destroy the socket; reading stops then.
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    // Sends one datagram and returns the instant of the send, or none when the send failed.
    std::optional<probe_clock::Instant> send(const QByteArray& data, const QHostAddress& address,
                                             std::uint16_t port);

    // Reads every datagram waiting now. The owner calls it before it gives a request up, so that a
    // reply the kernel already holds is not taken for a lost one while the event loop was late.
    void readPending();

private:
    int fd_ = -1;
    bool ipv6_ = false;
    QSocketNotifier* notifier_ = nullptr;
    Handler handler_;
};

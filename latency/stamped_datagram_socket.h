#pragma once

#include <sys/socket.h>
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// The instants a probe's round trip is measured between. Both are read on the system's real-time
// clock, the clock the kernel stamps received datagrams with: the send instant right at the send,
// the receive instant from the datagram's kernel stamp. So the figure does not grow while the
// thread that reads the reply is busy elsewhere (a blocked event loop only delays the signal).
namespace probe_clock {

using Instant = std::chrono::nanoseconds;  // since the epoch of the real-time clock

// Now, on the clock the kernel stamps datagrams with.
Instant now();

// Asks the kernel to stamp every datagram this socket receives; false when it refuses.
bool enableReceiveStamps(int fd);

// The kernel's receive stamp carried by a message read with recvmsg; none when it carries none.
std::optional<Instant> receiveStamp(const msghdr& message);

// Reads one datagram (recvmsg with flags) into data: its size, or -1 with errno set; its sender in
// from and the kernel's receive stamp, when it carries one, in receivedAt.
ssize_t receiveStamped(int fd, void* data, std::size_t size, int flags, sockaddr_storage& from,
                       std::optional<Instant>& receivedAt);

// The round trip from sentAt to receivedAt (now when the kernel gave no stamp) in whole
// milliseconds, truncated toward zero; a clock stepped back in between gives 0, not a negative
// figure.
int roundTripMs(Instant sentAt, std::optional<Instant> receivedAt);

}  // namespace probe_clock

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

/*
 * Sends probe datagrams over one non-blocking UDP socket and passes each answer to a handler with
 * the receive instant, if there is one. The constructor settles the address family and records it
 * in ipv6_, which send() follows when it builds the target address. The notifier and outside
 * callers both read through readPending(), which empties the socket in a loop. If opening fails,
 * fd_ stays -1 and both directions do nothing.
 */
#include "latency/stamped_datagram_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>
#include <QNetworkInterface>
#include <QPointer>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/probe_clock/own_probe_mark.h"

namespace {

int openSocket(int family) {
    // Non-blocking, so no call can stall the event loop, and closed on exec, so child processes do
    // not inherit the descriptor.
    return ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP);
}

}  // namespace

StampedUdpSocket::StampedUdpSocket(QObject* parent) : QObject(parent) {
    // One dual-stack socket answers both families; a system without IPv6 gets an IPv4 one.
    fd_ = openSocket(AF_INET6);
    if (fd_ >= 0) {
        const int off = 0;
        // The port stays 0, which makes bind() choose a free one. IPV6_V6ONLY has to be cleared
        // before the bind, since a bound socket no longer accepts the change.
        sockaddr_in6 any{};
        any.sin6_family = AF_INET6;
        any.sin6_addr = in6addr_any;
        if (::setsockopt(fd_, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off)) != 0 ||
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) != 0) {
            ::close(fd_);
            fd_ = -1;
        } else {
            ipv6_ = true;
        }
    }
    // Also reached when an IPv6 socket was opened but could not be made dual-stack or bound.
    if (fd_ < 0) {
        fd_ = openSocket(AF_INET);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    if (fd_ < 0) {
        return;
    }
    probe_clock::markOwnProbe(fd_);
    // Without stamps the figures fall back to the instant of the read: worse on a busy machine, still
    // a figure.
    probe_clock::enableReceiveStamps(fd_);
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StampedUdpSocket::readPending);
}

StampedUdpSocket::~StampedUdpSocket() {
    if (fd_ >= 0) {
        // The notifier goes before the descriptor is closed, so it never watches a number the
        // system may already have given to another file.
        delete notifier_;
        ::close(fd_);
    }
}

std::optional<probe_clock::Instant> StampedUdpSocket::send(const QByteArray& data,
                                                           const QHostAddress& address, std::uint16_t port) {
    if (fd_ < 0) {
        return std::nullopt;
    }
    sockaddr_storage target{};
    socklen_t length = 0;
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    // An IPv4 socket takes IPv4 targets only, while the dual-stack one takes both, with IPv4 in
    // mapped form. An IPv6 target on an IPv4 socket ends in the last branch and is not sent.
    if (isV4 && !ipv6_) {
        auto* in = reinterpret_cast<sockaddr_in*>(&target);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(v4);
        length = sizeof(sockaddr_in);
    } else if (ipv6_ && (isV4 || address.protocol() == QAbstractSocket::IPv6Protocol)) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&target);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        if (isV4) {
            // The IPv4-mapped form of the address: ::ffff:a.b.c.d.
            in6->sin6_addr.s6_addr[10] = 0xff;
            in6->sin6_addr.s6_addr[11] = 0xff;
            // toIPv4Address() returns host byte order, but the address field holds network order.
            const quint32 network = htonl(v4);
            std::memcpy(&in6->sin6_addr.s6_addr[12], &network, sizeof(network));
        } else {
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(&in6->sin6_addr, bytes.c, sizeof(bytes.c));
        }
        // A link-local address is ambiguous without its interface, which the kernel wants as an
        // index rather than a name.
        if (!isV4 && !address.scopeId().isEmpty()) {
            in6->sin6_scope_id = QNetworkInterface::interfaceIndexFromName(address.scopeId());
        }
        length = sizeof(sockaddr_in6);
    } else {
        return std::nullopt;
    }
    // Taken before the call, so the time spent in sendto() counts towards the round trip and a
    // fast reply cannot seem to precede its request.
    const probe_clock::Instant sentAt = probe_clock::now();
    if (::sendto(fd_, data.constData(), static_cast<size_t>(data.size()), 0,
                 reinterpret_cast<const sockaddr*>(&target), length) < 0) {
        return std::nullopt;
    }
    return sentAt;
}

void StampedUdpSocket::readPending() {
    // Becomes null if the handler destroys this object. The loop tests it before fd_, which would
    // otherwise be read from freed memory.
    QPointer<StampedUdpSocket> self(this);
    int errors = 0;
    while (self && fd_ >= 0) {
        // Larger than any UDP payload, so no datagram is cut short.
        char data[65536];
        sockaddr_storage from{};
        std::optional<probe_clock::Instant> receivedAt;
        const ssize_t size =
            probe_clock::receiveStamped(fd_, data, sizeof(data), MSG_DONTWAIT, from, receivedAt);
        if (size < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Nothing more waits, or an error answer to an earlier send, which a probe ignores.
            if (errno == EAGAIN || errno == EWOULDBLOCK || ++errors > 8) {
                return;
            }
            continue;
        }
        // A size of 0 is an empty datagram, not the end of a stream, and reaches the handler like
        // any other.
        StampedDatagram datagram;
        datagram.data = QByteArray(data, static_cast<qsizetype>(size));
        datagram.receivedAt = receivedAt;
        QHostAddress sender(reinterpret_cast<const sockaddr*>(&from));
        bool isV4 = false;
        const quint32 v4 = sender.toIPv4Address(&isV4);
        // A dual-stack socket reports IPv4 senders in mapped form, which would not compare equal
        // to the plain IPv4 address a probe was sent to.
        datagram.sender = isV4 ? QHostAddress(v4) : sender;
        if (from.ss_family == AF_INET6) {
            datagram.senderPort = ntohs(reinterpret_cast<const sockaddr_in6*>(&from)->sin6_port);
        } else if (from.ss_family == AF_INET) {
            datagram.senderPort = ntohs(reinterpret_cast<const sockaddr_in*>(&from)->sin_port);
        }
        // A copy: the handler may destroy this socket, and with it the member it runs from.
        if (const Handler handler = handler_) {
            handler(datagram);
        }
    }
}

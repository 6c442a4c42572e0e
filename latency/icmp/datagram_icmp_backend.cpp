/*
 * Pings through Linux datagram ICMP sockets, with a separate socket for every request. The send
 * method opens and configures the socket, sends the echo request and hands the descriptor to an
 * EchoExchange, which waits in the event loop and calls the completion once. An exchange ends with
 * an echo reply, an ICMP error taken from the socket's error queue, or the timeout. Failures up to
 * and including the send are returned directly, and the completion is not called for them.
 */
#include "latency/icmp/datagram_icmp_backend.h"

#include <arpa/inet.h>
#include <linux/errqueue.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>

#include "latency/icmp/icmp_error_status.h"
#include "latency/stamped_datagram_socket.h"
#include "platform/probe_clock/own_probe_mark.h"

namespace {

constexpr std::uint8_t EchoRequestV4 = 8;
constexpr std::uint8_t EchoReplyV4 = 0;
constexpr std::uint8_t EchoRequestV6 = 128;
constexpr std::uint8_t EchoReplyV6 = 129;
// Type 1, code 1, checksum 2, identifier 2 and sequence 2 bytes; the payload starts at offset 8.
constexpr int EchoHeaderSize = 8;

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString openErrorText(int error) {
    if (error == EACCES || error == EPERM) {
        return QStringLiteral(
            "ICMP datagram sockets are not permitted for this user: its group is outside "
            "net.ipv4.ping_group_range");
    }
    return QStringLiteral("Cannot open an ICMP socket: ") + systemErrorText(error);
}

// Marked as the client's other probes are, although the kit holds no ICMP today.
int openIcmpSocket(bool ipv6) {
    // Non-blocking, so that reading until nothing is left cannot stall the event loop;
    // close-on-exec, so that started programs do not inherit the descriptor.
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            ipv6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP});
    probe_clock::markOwnProbe(fd);
    return fd;
}

// The storage has room for either family; length holds the size of the address really in it, as
// sendto expects.
struct Target {
    sockaddr_storage address{};
    socklen_t length = 0;
    bool ipv6 = false;
};

// An IPv4-mapped IPv6 address is pinged over IPv4, as the system would route it.
std::optional<Target> makeTarget(const QHostAddress& address) {
    Target target;
    bool isV4 = false;
    // Tried before the protocol check because a mapped address reports itself as IPv6 and would
    // otherwise get an IPv6 socket.
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4) {
        auto* in = reinterpret_cast<sockaddr_in*>(&target.address);
        in->sin_family = AF_INET;
        in->sin_addr.s_addr = htonl(v4);
        target.length = sizeof(sockaddr_in);
        return target;
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol) {
        return std::nullopt;
    }
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&target.address);
    in6->sin6_family = AF_INET6;
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    std::memcpy(&in6->sin6_addr, bytes.c, sizeof(bytes.c));
    // A link-local address is ambiguous without its interface, so the scope's interface name is
    // turned into the index the kernel uses.
    if (!address.scopeId().isEmpty()) {
        in6->sin6_scope_id = QNetworkInterface::interfaceIndexFromName(address.scopeId());
    }
    target.length = sizeof(sockaddr_in6);
    target.ipv6 = true;
    return target;
}

QHostAddress toHostAddress(const sockaddr* address) {
    if (address == nullptr) {
        return {};
    }
    return QHostAddress(address);
}

// Shared by all requests in the process and atomic, so threads may draw from it together. The
// first value is 1, and 65535 is followed by 0.
std::uint16_t nextSequence() {
    static std::atomic<std::uint16_t> sequence{0};
    return ++sequence;
}

// One request on its own socket: waits for the echo reply, an error answer or the timeout.
class EchoExchange : public QObject {
public:
    // Takes over the descriptor and closes it on destruction. As a child of the context it dies
    // with it, and the completion is then not called.
    EchoExchange(int fd, bool ipv6, std::uint16_t sequence, probe_clock::Instant sentAt,
                 std::chrono::milliseconds timeout, IcmpEchoBackend::Completion done, QObject* parent)
        : QObject(parent),
          fd_(fd),
          ipv6_(ipv6),
          sequence_(sequence),
          sentAt_(sentAt),
          done_(std::move(done)),
          notifier_(fd, QSocketNotifier::Read, this),
          timer_(this) {
        connect(&notifier_, &QSocketNotifier::activated, this, &EchoExchange::onReadable);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // A reply the kernel took in time still counts when the event loop comes late.
            if (!onReadable()) {
                // Neither a reply nor an error was waiting, so a default-constructed reply reports
                // the timeout.
                finish(IcmpEchoReply{});
            }
        });
        timer_.start(timeout);
    }
    ~EchoExchange() override { ::close(fd_); }

private:
    // Nothing means both sources are drained, Ignored that something was read which does not
    // settle this request, so reading goes on.
    enum class Read { Nothing, Ignored, Answered };

    // True when an answer finished the exchange (which is then on its way to deletion).
    bool onReadable() {
        // With a foreign reply queued ahead of the right one, the first pass gives Ignored and the
        // second Answered, within one call.
        for (;;) {
            IcmpEchoReply reply;
            // Error answers first: while one is queued an ordinary read would only return its errno.
            Read outcome = readErrorQueue(reply);
            if (outcome == Read::Nothing) {
                outcome = readReply(reply);
            }
            if (outcome == Read::Answered) {
                finish(reply);
                return true;
            }
            if (outcome == Read::Nothing) {
                return false;
            }
        }
    }

    // Takes one entry from the error queue that the RECVERR option fills. No sequence is compared:
    // the socket sent a single request, so an error queued on it belongs to that request.
    Read readErrorQueue(IcmpEchoReply& reply) {
        char data[256];
        // The buffer is read through cmsghdr pointers, which a plain char array need not be
        // aligned for.
        alignas(cmsghdr) char control[512];
        iovec io{data, sizeof(data)};
        msghdr message{};
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        if (::recvmsg(fd_, &message, MSG_ERRQUEUE | MSG_DONTWAIT) < 0) {
            return Read::Nothing;
        }
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            const bool isError = (c->cmsg_level == SOL_IP && c->cmsg_type == IP_RECVERR) ||
                                 (c->cmsg_level == SOL_IPV6 && c->cmsg_type == IPV6_RECVERR);
            if (!isError) {
                continue;
            }
            const auto* error = reinterpret_cast<const sock_extended_err*>(CMSG_DATA(c));
            // Errors reported by a router or host carry an ICMP origin; others, such as those
            // raised locally, have no ICMP type to translate.
            if (error->ee_origin == SO_EE_ORIGIN_ICMP || error->ee_origin == SO_EE_ORIGIN_ICMP6) {
                // The family goes along because the numbers differ: type 3 is "destination
                // unreachable" in ICMP but "time exceeded" in ICMPv6.
                reply.status = icmpErrorStatus(ipv6_, error->ee_type, error->ee_code);
                // The offender is the node that sent the error. With a ttl of 1 that is normally
                // the first router, not the destination.
                reply.source = toHostAddress(SO_EE_OFFENDER(error));
            } else {
                reply.status = IcmpStatus::GeneralFailure;
            }
            reply.roundTripMs = elapsed(probe_clock::receiveStamp(message));
            return Read::Answered;
        }
        return Read::Ignored;
    }

    Read readReply(IcmpEchoReply& reply) {
        unsigned char data[1500];
        sockaddr_storage from{};
        std::optional<probe_clock::Instant> receivedAt;
        const ssize_t size =
            probe_clock::receiveStamped(fd_, data, sizeof(data), MSG_DONTWAIT, from, receivedAt);
        if (size < 0) {
            // An empty queue ends the reading. Another errno may be an error that arrived after
            // the error queue was looked at, so it counts as Ignored and the loop looks there
            // again.
            return errno == EAGAIN || errno == EWOULDBLOCK ? Read::Nothing : Read::Ignored;
        }
        const std::uint8_t replyType = ipv6_ ? EchoReplyV6 : EchoReplyV4;
        // The size is tested first, so that the type and sequence bytes are known to be filled.
        // Bytes 0x01 and 0x2C give sequence 300. The identifier is not compared, as the kernel
        // uses it to pick the receiving socket.
        if (size < EchoHeaderSize || data[0] != replyType ||
            static_cast<std::uint16_t>(data[6] << 8 | data[7]) != sequence_) {
            return Read::Ignored;
        }
        reply.status = IcmpStatus::Success;
        reply.source = toHostAddress(reinterpret_cast<const sockaddr*>(&from));
        reply.roundTripMs = elapsed(receivedAt);
        return Read::Answered;
    }

    // From the send to the kernel's receive stamp, so a late event loop does not lengthen it.
    std::uint32_t elapsed(std::optional<probe_clock::Instant> receivedAt) const {
        return static_cast<std::uint32_t>(probe_clock::roundTripMs(sentAt_, receivedAt));
    }

    // The callback may destroy the context and with it this object, so nothing is touched after it.
    void finish(const IcmpEchoReply& reply) {
        // Deletion waits for the event loop; until then a further datagram or the timer could
        // finish the exchange a second time.
        notifier_.setEnabled(false);
        timer_.stop();
        // Moved to a local so that the callable outlives this object if the callback destroys it.
        auto done = std::move(done_);
        deleteLater();
        if (done) {
            done(reply);
        }
    }

    int fd_;
    bool ipv6_;
    std::uint16_t sequence_;
    probe_clock::Instant sentAt_;
    IcmpEchoBackend::Completion done_;
    QSocketNotifier notifier_;
    QTimer timer_;
};

// Sequence 300 is written as 0x01, 0x2C at offsets 6 and 7, where readReply looks for it in the
// answer.
QByteArray echoMessage(bool ipv6, std::uint16_t sequence, const QByteArray& payload) {
    // Identifier and checksum stay zero: the system fills both in for datagram ICMP sockets.
    QByteArray message(EchoHeaderSize, '\0');
    message[0] = static_cast<char>(ipv6 ? EchoRequestV6 : EchoRequestV4);
    message[6] = static_cast<char>(sequence >> 8);
    message[7] = static_cast<char>(sequence & 0xFF);
    return message + payload;
}

// Sets receive stamps, the hop limit and error queueing; without the last, ICMP errors would not
// reach readErrorQueue. The chain stops at the first option that fails, so errno still describes
// that one when send reads it.
bool configure(int fd, bool ipv6, int ttl) {
    const int on = 1;
    if (!probe_clock::enableReceiveStamps(fd)) {
        return false;
    }
    if (ipv6) {
        return ::setsockopt(fd, SOL_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof(ttl)) == 0 &&
               ::setsockopt(fd, SOL_IPV6, IPV6_RECVERR, &on, sizeof(on)) == 0;
    }
    return ::setsockopt(fd, SOL_IP, IP_TTL, &ttl, sizeof(ttl)) == 0 &&
           ::setsockopt(fd, SOL_IP, IP_RECVERR, &on, sizeof(on)) == 0;
}

}  // namespace

// An empty result means the request is under way and the completion comes later from the event
// loop, not from inside this call. Until the exchange exists, this method owns the descriptor and
// closes it on every failure.
IcmpSendResult DatagramIcmpBackend::send(const IcmpEchoRequest& request, QObject* context, Completion done) {
    const auto target = makeTarget(request.destination);
    if (!target) {
        return {IcmpSendError::Other, QStringLiteral("The address is neither IPv4 nor IPv6")};
    }
    const int fd = openIcmpSocket(target->ipv6);
    if (fd < 0) {
        return {IcmpSendError::Other, openErrorText(errno)};
    }
    if (!configure(fd, target->ipv6, request.ttl)) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return {IcmpSendError::Other,
                QStringLiteral("Cannot set up the ICMP socket: ") + systemErrorText(error)};
    }
    const std::uint16_t sequence = nextSequence();
    const QByteArray message = echoMessage(target->ipv6, sequence, request.payload);
    // Read after the message is built, so that the preparation is not counted in the round trip.
    const probe_clock::Instant sentAt = probe_clock::now();
    if (::sendto(fd, message.constData(), static_cast<size_t>(message.size()), 0,
                 reinterpret_cast<const sockaddr*>(&target->address), target->length) < 0) {
        const int error = errno;
        ::close(fd);
        // No route to the destination gets its own code, so callers can tell it from other send
        // failures.
        if (error == ENETUNREACH) {
            return {IcmpSendError::NetworkUnreachable,
                    QStringLiteral("The network location cannot be reached")};
        }
        return {IcmpSendError::Other,
                QStringLiteral("Cannot send the echo request: ") + systemErrorText(error)};
    }
    // Not a leak: the exchange deletes itself once finished, or goes earlier with its context.
    new EchoExchange(fd, target->ipv6, sequence, sentAt, request.timeout, std::move(done), context);
    return {};
}

// Opening a socket is enough of a test, since the kernel checks the group permission at that
// point; nothing is sent. Any family other than IPv6 is tested as IPv4.
QString DatagramIcmpBackend::unavailableReason(QAbstractSocket::NetworkLayerProtocol family) {
    const int fd = openIcmpSocket(family == QAbstractSocket::IPv6Protocol);
    if (fd < 0) {
        return openErrorText(errno);
    }
    ::close(fd);
    return {};
}

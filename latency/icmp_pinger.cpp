/*
 * Turns each ping call into one backend request and its outcome into Pinger signals. A request
 * that cannot be sent goes through failToStart, which may emit failed before ping has returned; a
 * sent one comes back later through on_send_echo_completed. No state is kept per request, so
 * overlapping pings do not disturb each other.
 */
#include "latency/icmp_pinger.h"

#include <QPointer>
#include <exception>

IcmpPinger::IcmpPinger(QObject* parent) : IcmpPinger(makeIcmpEchoBackend(), parent) {}

IcmpPinger::IcmpPinger(std::shared_ptr<IcmpEchoBackend> backend, QObject* parent)
    : Pinger(parent), backend_(std::move(backend)) {}

const QByteArray& IcmpPinger::payload() {
    static const QByteArray bytes("abcdefghijklmnopqrstuvwabcdefghi");
    return bytes;
}

void IcmpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    const auto protocol = address.protocol();
    if (protocol != QAbstractSocket::IPv4Protocol && protocol != QAbstractSocket::IPv6Protocol) {
        failToStart(QAbstractSocket::OperationError, QStringLiteral("The address is neither IPv4 nor IPv6"));
        return;
    }
    try {
        // Copied into the completion, so a setTtl call while the request is in flight does not
        // change what echoSendCompleted reports.
        const std::uint8_t ttl = ttl_;
        QPointer<IcmpPinger> self(this);
        const IcmpSendResult sent = backend_->send(IcmpEchoRequest{address, ttl, timeout, payload()}, this,
                                                   [self, ttl](const IcmpEchoReply& reply) {
                                                       if (self) {
                                                           self->on_send_echo_completed(ttl, reply);
                                                       }
                                                   });
        switch (sent.error) {
            case IcmpSendError::None:
                return;
            case IcmpSendError::NetworkUnreachable:
                failToStart(QAbstractSocket::HostNotFoundError,
                            QStringLiteral("The network location cannot be reached"));
                return;
            case IcmpSendError::Other:
                failToStart(QAbstractSocket::OperationError, sent.text);
                return;
        }
    } catch (const std::exception& e) {
        // An exception from the backend ends in failed like any refused send, so the caller still
        // gets an outcome.
        failToStart(QAbstractSocket::OperationError, QString::fromLocal8Bit(e.what()));
    }
}

void IcmpPinger::failToStart(QAbstractSocket::SocketError error, const QString& text) {
    // Set before the signal so that a slot on failed can already read it. Timeouts and error
    // answers do not come this way and leave the text as it was.
    errorText_ = text;
    emit failed(error);
}

void IcmpPinger::on_send_echo_completed(std::uint8_t ttl, const IcmpEchoReply& reply) {
    // A listener of echoSendCompleted may delete the pinger; then nothing more is said.
    QPointer<IcmpPinger> self(this);
    emit echoSendCompleted(ttl, reply);
    if (!self) {
        return;
    }
    if (reply.status == IcmpStatus::TimedOut) {
        // Only silence maps to the timeout error; an answer such as TtlExpiredInTransit is
        // reported as NetworkError.
        emit failed(QAbstractSocket::SocketTimeoutError);
    } else if (reply.status != IcmpStatus::Success) {
        emit failed(QAbstractSocket::NetworkError);
    } else {
        emit success(static_cast<int>(reply.roundTripMs));
    }
}

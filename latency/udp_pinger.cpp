#include "latency/udp_pinger.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QTimer>
#include <QUdpSocket>

#include "latency/delete_tracker.h"

UdpPinger::UdpPinger(std::uint16_t port, QObject* parent) : Pinger(parent), port_(port) {}

QByteArray UdpPinger::requestData(std::uint32_t) {
    return payload;
}

bool UdpPinger::isReply(const QNetworkDatagram&, std::uint32_t) {
    return true;
}

void UdpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    const std::uint32_t sequence = nextSequence_++;
    const auto sentAt = std::chrono::steady_clock::now();
    auto* tracker = new DeleteTracker(this);
    auto* socket = new QUdpSocket(tracker);
    auto* timer = new QTimer(tracker);

    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, tracker, [this, tracker] {
        if (tracker->finish()) {
            emit failed(QAbstractSocket::SocketTimeoutError);
        }
    });
    timer->start(timeout);

    connect(socket, &QUdpSocket::readyRead, tracker, [this, tracker, socket, address, sequence, sentAt] {
        QPointer<QUdpSocket> alive(socket);
        while (alive && !tracker->done() && socket->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket->receiveDatagram();
            const auto end = std::chrono::steady_clock::now();
            const bool fromTarget =
                datagram.senderPort() == port_ &&
                datagram.senderAddress().isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
            if (fromTarget && isReply(datagram, sequence) && tracker->finish()) {
                emit success(elapsedMilliseconds(sentAt, end));
            }
        }
    });

    // Bind and send failures are not reported by themselves: the request then times out like a lost one.
    socket->bind(QHostAddress::Any, 0);
    socket->writeDatagram(requestData(sequence), address, port_);
}

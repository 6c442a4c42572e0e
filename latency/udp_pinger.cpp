#include "latency/udp_pinger.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "latency/delete_tracker.h"
#include "latency/stamped_datagram_socket.h"

UdpPinger::UdpPinger(std::uint16_t port, QObject* parent) : Pinger(parent), port_(port) {}

QByteArray UdpPinger::requestData(std::uint32_t) {
    return payload;
}

bool UdpPinger::isReply(const QNetworkDatagram&, std::uint32_t) {
    return true;
}

void UdpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    const std::uint32_t sequence = nextSequence_++;
    auto* tracker = new DeleteTracker(this);
    auto* socket = new StampedUdpSocket(tracker);
    auto* timer = new QTimer(tracker);
    auto sentAt = std::make_shared<probe_clock::Instant>(probe_clock::now());

    socket->setHandler([this, tracker, address, sequence, sentAt](const StampedDatagram& received) {
        const bool fromTarget = received.senderPort == port_ &&
                                received.sender.isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
        if (!fromTarget || tracker->done()) {
            return;
        }
        QNetworkDatagram datagram(received.data);
        datagram.setSender(received.sender, received.senderPort);
        if (isReply(datagram, sequence) && tracker->finish()) {
            emit success(probe_clock::roundTripMs(*sentAt, received.receivedAt));
        }
    });

    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, tracker, [this, tracker, socket] {
        // A reply the kernel took in time still counts when the event loop comes late. Its success may
        // end the pinger, and the tracker with it.
        const QPointer<DeleteTracker> alive(tracker);
        socket->readPending();
        if (alive && tracker->finish()) {
            emit failed(QAbstractSocket::SocketTimeoutError);
        }
    });
    timer->start(timeout);

    // A failed send is not reported by itself: the request then times out like a lost one.
    if (const auto sent = socket->send(requestData(sequence), address, port_)) {
        *sentAt = *sent;
    }
}

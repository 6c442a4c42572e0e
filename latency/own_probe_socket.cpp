#include "latency/own_probe_socket.h"

#include <QNetworkProxy>

#include "platform/probe_clock/own_probe_mark.h"

void connectOwnProbe(QAbstractSocket& socket, const QHostAddress& address, quint16 port,
                     QIODevice::OpenMode mode) {
    // An IPv4-mapped address is reached over IPv4, as the system would route it; the socket bound for
    // one family connects only to that family's addresses.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    const QHostAddress target = isV4 ? QHostAddress(v4) : address;
    const QHostAddress any(isV4 ? QHostAddress::AnyIPv4 : QHostAddress::AnyIPv6);
    if (socket.state() == QAbstractSocket::UnconnectedState &&
        (isV4 || address.protocol() == QAbstractSocket::IPv6Protocol)) {
        // A bind would ask the system's proxy settings about no host at all (and start their
        // lookup thread); the connect still asks about the target as it always has.
        const QNetworkProxy proxy = socket.proxy();
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.bind(any, 0, QAbstractSocket::DontShareAddress);
        socket.setProxy(proxy);
    }
    // Bound here or by the owner (to a local address of its choice).
    if (socket.state() == QAbstractSocket::BoundState) {
        probe_clock::markOwnProbe(static_cast<int>(socket.socketDescriptor()));
    }
    socket.connectToHost(target, port, mode);
}

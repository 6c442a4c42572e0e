#pragma once

#include <QAbstractSocket>
#include <QString>

#include "latency/icmp/icmp_echo_backend.h"

// Echo requests through the system's unprivileged datagram ICMP sockets
// (IPv4 and IPv6). Every request has a socket of its own, so the system
// delivers it only its own replies; error answers (unreachable, time
// exceeded) arrive on the socket's error queue.
class DatagramIcmpBackend final : public IcmpEchoBackend {
public:
    IcmpSendResult send(const IcmpEchoRequest& request, QObject* context, Completion done) override;

    // Why this process cannot open ICMP datagram sockets of the family; empty when it can.
    static QString unavailableReason(QAbstractSocket::NetworkLayerProtocol family);
};

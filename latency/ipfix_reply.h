#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <cstdint>
#include <optional>

// What the ping monitor pings for one connection: an address, the IP protocol
// number (1 ICMP, 6 TCP, 17 UDP) and, except for ICMP, a port.
struct PingTarget {
    QHostAddress address;
    int protocol = 1;
    std::uint16_t port = 0;
};

// The ping target that the service's ipfix lookup names in its reply body; empty, with the
// reason logged under the connection's id, when the body names none that can be used.
std::optional<PingTarget> readIpfixReply(const QByteArray& body, int connectionId);

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QUdpSocket>
#include <cstdint>
#include <functional>
#include <optional>

#include "model/udp_packet_filter.h"
#include "proxy/connection_info.h"
#include "tests/support/dns_test_server.h"

namespace testing_support {

// Plays the packet path in front of a UDP filter: sends queries to a loopback DNS
// server through a real socket, shows each query to the filter as outbound and
// each answer that comes back as inbound. The server's port is shown as port 53,
// as the packet path sees a real server.
class DnsTap {
public:
    DnsTap(UdpPacketFilter& filter, const DnsTestServer& server);

    // Sends a query of the type for the name; the answer that came back (shown to
    // the filter), or nothing when none came within a few seconds.
    std::optional<QByteArray> exchange(const QString& name, std::uint16_t id, std::uint16_t type = 1);
    // Shows a datagram to the filter as inbound, sent by that address and port.
    void inject(QByteArray datagram, const QHostAddress& from, std::uint16_t from_port);
    // A query for the name as the latency probe builds it, with another type when asked.
    static QByteArray query(const QString& name, std::uint16_t id, std::uint16_t type = 1);

    const QByteArray& last_query() const { return last_query_; }
    std::uint16_t local_port() const { return socket_.localPort(); }

private:
    ConnectionInfo connection(const QHostAddress& remote, std::uint16_t remote_port) const;

    UdpPacketFilter& filter_;
    const DnsTestServer& server_;
    QUdpSocket socket_;
    QByteArray last_query_;
};

// Spins the event loop (loopback servers live on it) until the condition holds;
// false when it still does not after ten seconds.
bool spin_until(const std::function<bool()>& condition);

// The dotted IPv4 address as 4 bytes in network order, as packets and records hold it.
std::uint32_t ipv4_network_order(const char* text);

}  // namespace testing_support

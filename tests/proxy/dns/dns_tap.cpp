#include "tests/proxy/dns/dns_tap.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <cstring>

#include "latency/dns_message.h"

namespace testing_support {

DnsTap::DnsTap(UdpPacketFilter& filter, const DnsTestServer& server) : filter_(filter), server_(server) {
    if (!socket_.bind(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("cannot bind the tap's socket");
    }
}

QByteArray DnsTap::query(const QString& name, std::uint16_t id, std::uint16_t type) {
    QByteArray bytes = dns_message::buildQuery(name, id);
    bytes[bytes.size() - 4] = static_cast<char>(type >> 8);
    bytes[bytes.size() - 3] = static_cast<char>(type & 0xFF);
    return bytes;
}

ConnectionInfo DnsTap::connection(const QHostAddress& remote, std::uint16_t remote_port) const {
    const std::uint16_t shown_port = remote_port == server_.port() ? 53 : remote_port;
    return ConnectionInfo::from_endpoints(
        17, socket_.localPort(), shown_port,
        boost::asio::ip::make_address(socket_.localAddress().toString().toStdString()),
        boost::asio::ip::make_address(remote.toString().toStdString()));
}

std::optional<QByteArray> DnsTap::exchange(const QString& name, std::uint16_t id, std::uint16_t type) {
    last_query_ = query(name, id, type);
    QByteArray shown = last_query_;
    (void)filter_.filter_outbound_packet(
        connection(server_.address(), server_.port()),
        {reinterpret_cast<std::uint8_t*>(shown.data()), static_cast<std::size_t>(shown.size())});
    socket_.writeDatagram(last_query_, server_.address(), server_.port());
    const QDeadlineTimer deadline(5000);
    while (!socket_.hasPendingDatagrams() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (!socket_.hasPendingDatagrams()) {
        return std::nullopt;
    }
    const QNetworkDatagram answer = socket_.receiveDatagram();
    inject(answer.data(), answer.senderAddress(), static_cast<std::uint16_t>(answer.senderPort()));
    return answer.data();
}

void DnsTap::inject(QByteArray datagram, const QHostAddress& from, std::uint16_t from_port) {
    (void)filter_.filter_inbound_packet(
        connection(from, from_port),
        {reinterpret_cast<std::uint8_t*>(datagram.data()), static_cast<std::size_t>(datagram.size())});
}

bool spin_until(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::uint32_t ipv4_network_order(const char* text) {
    const auto bytes = boost::asio::ip::make_address_v4(text).to_bytes();
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

}  // namespace testing_support

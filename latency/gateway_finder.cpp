#include "latency/gateway_finder.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QtEndian>
#include <algorithm>
#include <stdexcept>

#include "core/log.h"
#include "latency/own_probe_socket.h"

namespace {

constexpr unsigned RouteFlagGateway = 0x2;

// The table's data rows, split at blanks; throws when it cannot be read, since then nothing can be found.
std::vector<QStringList> routeRows(const QString& path) {
    QFile routes(path);
    if (!routes.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("Cannot read the routing table " + path.toStdString());
    }
    // The kernel's tables report a size of 0, so QFile::atEnd holds before the first read: read
    // until nothing comes.
    std::vector<QStringList> rows;
    for (const QByteArray& line : routes.readAll().split('\n')) {
        if (!line.trimmed().isEmpty()) {
            rows.push_back(QString::fromLatin1(line).simplified().split(QLatin1Char(' ')));
        }
    }
    return rows;
}

// The first gateway of an interface in the kernel's IPv4 routing table; null when it has none.
QHostAddress ipv4GatewayOf(const QString& table, const QString& name) {
    for (const QStringList& fields : routeRows(table)) {
        if (fields.size() < 4 || fields[0] != name) {
            continue;  // the column names, or another interface
        }
        bool gatewayOk = false;
        bool flagsOk = false;
        // The table prints addresses as the kernel holds them: network order read as a host number.
        const quint32 gateway = fields[2].toUInt(&gatewayOk, 16);
        const unsigned flags = fields[3].toUInt(&flagsOk, 16);
        if (gatewayOk && flagsOk && gateway != 0 && (flags & RouteFlagGateway) != 0) {
            return QHostAddress(qFromBigEndian(qToLittleEndian(gateway)));
        }
    }
    return {};
}

// The next hop of the first default route of an interface in the IPv6 table; null when it has none.
// Columns: destination, its prefix length, source, its prefix length, next hop, metric, reference
// count, use count, flags, interface; addresses as 32 hex digits in network order.
QHostAddress ipv6GatewayOf(const QString& table, const QString& name) {
    for (const QStringList& fields : routeRows(table)) {
        if (fields.size() < 10 || fields[9] != name) {
            continue;
        }
        bool prefixOk = false;
        bool flagsOk = false;
        const unsigned prefix = fields[1].toUInt(&prefixOk, 16);
        const unsigned flags = fields[8].toUInt(&flagsOk, 16);
        const QByteArray hop = QByteArray::fromHex(fields[4].toLatin1());
        if (!prefixOk || prefix != 0 || !flagsOk || (flags & RouteFlagGateway) == 0 || hop.size() != 16 ||
            hop == QByteArray(16, '\0')) {
            continue;
        }
        return QHostAddress(reinterpret_cast<const quint8*>(hop.constData()));
    }
    return {};
}

QHostAddress withoutScope(QHostAddress address) {
    address.setScopeId({});
    return address;
}

}  // namespace

SystemGatewayFinder::SystemGatewayFinder(QObject* parent, RouteTablePaths tables)
    : GatewayFinder(parent), tables_(std::move(tables)) {}

void SystemGatewayFinder::find_default(QString hostname, std::uint16_t port, AllowIPv6 allow_ipv6) {
    logDebug("GatewayFinder find_default: hostname={}, port={}, allow_ipv6={}", hostname.toStdString(), port,
             int(allow_ipv6 == AllowIPv6::yes));
    releaseSocket();
    socket_ = new QTcpSocket(this);
    connect(socket_, &QAbstractSocket::connected, this, &SystemGatewayFinder::onConnected);
    connect(socket_, &QAbstractSocket::errorOccurred, this, [this, socket = socket_] {
        const QString text = socket->errorString();
        logWarning("GatewayFinder socket error: {}", text.toStdString());
        socket->disconnect(this);  // one report per search, whatever else the socket says
        emit failed(text);
    });
    // An address given as such connects marked, as the other probes do; a name is left to the
    // socket's own lookup, which tries each of its addresses in turn.
    const QHostAddress literal(hostname);
    if (literal.protocol() == QAbstractSocket::IPv4Protocol ||
        (literal.protocol() == QAbstractSocket::IPv6Protocol && allow_ipv6 == AllowIPv6::yes)) {
        connectOwnProbe(*socket_, literal, port);
        return;
    }
    socket_->connectToHost(
        hostname, port, QIODevice::ReadWrite,
        allow_ipv6 == AllowIPv6::yes ? QAbstractSocket::AnyIPProtocol : QAbstractSocket::IPv4Protocol);
}

void SystemGatewayFinder::releaseSocket() {
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
}

void SystemGatewayFinder::onConnected() {
    QString error;
    try {
        const QString localText = withoutScope(socket_->localAddress()).toString();
        const QHostAddress local(localText);
        if (local.isNull()) {
            throw std::invalid_argument("Cannot parse the local address " + localText.toStdString());
        }
        logDebug("GatewayFinder on_connected: local_addr={}", localText.toStdString());
        const bool ipv6 = local.protocol() == QAbstractSocket::IPv6Protocol;
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            const auto entries = interface.addressEntries();
            const bool holds = std::any_of(
                entries.begin(), entries.end(),
                [&](const QNetworkAddressEntry& entry) { return withoutScope(entry.ip()) == local; });
            if (!holds) {
                continue;
            }
            const QHostAddress gateway = ipv6 ? ipv6GatewayOf(tables_.ipv6, interface.name())
                                              : ipv4GatewayOf(tables_.ipv4, interface.name());
            if (!gateway.isNull()) {
                releaseSocket();
                emit found(gateway.toString());
                return;
            }
        }
        error = QStringLiteral("No network adapter found by unicast address ") + localText;
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
    }
    logWarning("GatewayFinder error: {}", error.toStdString());
    releaseSocket();
    emit failed(error);
}

#include "latency/gateway_finder.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QtEndian>

#include "core/log.h"

namespace {

constexpr unsigned RouteFlagGateway = 0x2;

// The first gateway of an interface in the kernel's IPv4 routing table; null when it has none.
QHostAddress gatewayOfInterface(const QString& name) {
    QFile routes(QStringLiteral("/proc/net/route"));
    if (!routes.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    routes.readLine();  // the column names
    while (!routes.atEnd()) {
        const auto fields =
            QString::fromLatin1(routes.readLine()).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() < 4 || fields[0] != name) {
            continue;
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

}  // namespace

SystemGatewayFinder::SystemGatewayFinder(QObject* parent) : GatewayFinder(parent) {}

void SystemGatewayFinder::find_default(QString hostname, std::uint16_t port, AllowIPv6 allow_ipv6) {
    logDebug(boost::format("GatewayFinder find_default: hostname=%1%, port=%2%, allow_ipv6=%3%") %
             hostname.toStdString() % port % (allow_ipv6 == AllowIPv6::yes));
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
    }
    socket_ = new QTcpSocket(this);
    connect(socket_, &QAbstractSocket::connected, this, &SystemGatewayFinder::onConnected);
    connect(socket_, &QAbstractSocket::errorOccurred, this, [this, socket = socket_] {
        const QString text = socket->errorString();
        logWarning(boost::format("GatewayFinder socket error: %1%") % text.toStdString());
        socket->disconnect(this);
        emit failed(text);
    });
    socket_->connectToHost(
        hostname, port, QIODevice::ReadWrite,
        allow_ipv6 == AllowIPv6::yes ? QAbstractSocket::AnyIPProtocol : QAbstractSocket::IPv4Protocol);
}

void SystemGatewayFinder::onConnected() {
    const QHostAddress local = socket_->localAddress();
    socket_->disconnect(this);
    socket_->close();
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto entries = interface.addressEntries();
        const bool holds =
            std::any_of(entries.begin(), entries.end(),
                        [&](const QNetworkAddressEntry& entry) { return entry.ip() == local; });
        if (!holds) {
            continue;
        }
        const QHostAddress gateway = gatewayOfInterface(interface.name());
        if (!gateway.isNull()) {
            emit found(gateway.toString());
            return;
        }
    }
    emit failed(QStringLiteral("No network adapter found by unicast address ") + local.toString());
}

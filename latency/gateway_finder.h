#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <cstdint>

class QTcpSocket;

// Whether a search may connect over IPv6; any value other than yes keeps it on IPv4.
enum class AllowIPv6 : int { yes = 0, no = 1 };
Q_DECLARE_METATYPE(AllowIPv6)

// Finds the default gateway of the adapter that carries traffic toward a host.
// Each find_default call ends in exactly one of the two signals.
class GatewayFinder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    // Connects toward hostname and port and reports the gateway of the adapter the connection leaves by.
    virtual void find_default(QString hostname, std::uint16_t port, AllowIPv6 allow_ipv6) = 0;

signals:
    // The gateway's address as text (IPv6 compressed, without a scope).
    void found(QString address);
    // Why no gateway was found.
    void failed(QString error);
};

// Where the kernel's routing tables are read; tests point them at fixture files.
struct RouteTablePaths {
    QString ipv4 = QStringLiteral("/proc/net/route");
    QString ipv6 = QStringLiteral("/proc/net/ipv6_route");
};

// The machine's own answer: a TCP connection tells which local address is
// used, and the routing table the gateway of the interface holding it.
class SystemGatewayFinder final : public GatewayFinder {
    Q_OBJECT
public:
    explicit SystemGatewayFinder(QObject* parent = nullptr, RouteTablePaths tables = {});

    void find_default(QString hostname, std::uint16_t port, AllowIPv6 allow_ipv6) override;

private:
    void onConnected();
    void releaseSocket();

    RouteTablePaths tables_;
    QTcpSocket* socket_ = nullptr;
};

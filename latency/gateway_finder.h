#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

class QTcpSocket;

enum class AllowIPv6 { no, yes };

// Finds the default gateway of the adapter that carries traffic toward a host.
// Each find_default call ends in exactly one of the two signals.
class GatewayFinder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Connects toward hostname and port and reports the gateway of the adapter the connection leaves by.
    virtual void find_default(QString hostname, std::uint16_t port, AllowIPv6 allow_ipv6) = 0;

signals:
    // The gateway's address as text.
    void found(QString address);
    // Why no gateway was found.
    void failed(QString error);
};

// The machine's own answer: a TCP connection tells which local address is
// used, and the routing table the gateway of the interface holding it.
class SystemGatewayFinder final : public GatewayFinder {
    Q_OBJECT
public:
    explicit SystemGatewayFinder(QObject* parent = nullptr);

    void find_default(QString hostname, std::uint16_t port, AllowIPv6 allow_ipv6) override;

private:
    void onConnected();

    QTcpSocket* socket_ = nullptr;
};

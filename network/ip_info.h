#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "network/ip_info_reply.h"

class QSslSocket;
class QTimer;

// How a public-address lookup asks the web API; process-wide, set before lookups start.
struct IpInfoConfig {
    // The request line with its line end.
    QByteArray requestLine = "GET /v1/ip_info HTTP/1.1\r\n";
    // Header lines sent after Host, each with its line end.
    QByteArray headerBlock = "User-Agent: MorvaneClient/5.20.1\r\nX-Morvane-Lookup: public-address\r\n";
    // Host-name prefixes (seven characters) whose host lacks an IPv6 address; the seventh character
    // is replaced by '1' for the first and '2' for the second on a retry over IPv6.
    std::array<QString, 2> ipv6FallbackPrefixes{QStringLiteral("webapi-"), QStringLiteral("portal-")};
    // A lookup still without an answer then ends as failed.
    std::chrono::milliseconds timeout{10000};
};
const IpInfoConfig& ipInfoConfig();
void setIpInfoConfig(IpInfoConfig config);

// One public-address lookup over one TLS connection to the web API, optionally bound to a local
// address so that the answer describes the path through its adapter. Ends with exactly one
// finished(); the owner destroys it. GUI thread (the owner's).
class IpInfo : public QObject {
    Q_OBJECT
public:
    // What the service answered; valid once finished() came.
    struct Result : IpInfoFields {
        bool isIpv6 = false;  // the connection left from an IPv6 address
    };

    // Starts a lookup, bound to local when given; null (nothing emitted) when the bind fails or no
    // network host is installed.
    static IpInfo* create(QObject* parent, const std::optional<QHostAddress>& local = std::nullopt);

    const Result& result() const { return result_; }
    // The bound local address as the log lines name it; "*" unbound.
    const QByteArray& localAddressText() const { return localAddressText_; }

signals:
    // Once per lookup; success exactly when ip is not empty.
    void finished(bool success);
    // The TCP connection was made, before the TLS handshake.
    void connected();

private:
    IpInfo(QObject* parent, QString host, int port);
    void start();
    void connectToHost();
    void sendRequest();
    void onReadyRead();
    void onSocketError(int error);
    void parseResponse(const QByteArray& body);
    void done();
    std::string tag() const;

    QSslSocket* socket_;
    QTimer* timeout_;
    QString host_;
    int port_;
    QByteArray localAddressText_ = "*";
    QAbstractSocket::NetworkLayerProtocol protocol_ = QAbstractSocket::AnyIPProtocol;
    IpInfoReply reply_;
    bool finished_ = false;
    Result result_;
};

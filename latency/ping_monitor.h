#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "latency/gateway_finder.h"
#include "latency/ipfix_reply.h"
#include "latency/rtt_stats.h"

class Connection;
class DetectionAttempt;
class Pinger;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

// What the ping monitor needs of the application object.
class PingMonitorHost {
public:
    virtual ~PingMonitorHost() = default;
    // The first web-service endpoint known after sign-in ("https://host:port"), else the built-in one.
    virtual QString webServiceUrl() const = 0;
    // The signed-in account's authentication token; empty without an account.
    virtual std::optional<QString> authenticationToken() const = 0;
};

// The ping monitor's configuration and the seams tests replace.
struct PingMonitorSettings {
    QString lookupUrlTemplate = QStringLiteral("%1/v1/ipfix");  // %1: the web-service address
    QUrl reportUrl;                                             // where latency reports are posted
    QByteArray tokenHeader = "Authorization";
    QByteArray tokenPrefix = "Bearer ";
    QString gatewayTestHost =
        QStringLiteral("127.0.0.1");  // a host answering on 443 (the client sets the service's)
    QString caFile;  // a CA trusted beside the system's for both requests; empty: the system's only

    std::chrono::milliseconds pingInterval{1000};
    std::chrono::milliseconds pingTimeout{500};
    std::chrono::milliseconds detectionDelay{1000};    // from a new connection to its first attempt
    std::chrono::milliseconds detectionTimeout{5000};  // one attempt; also the test echo's timeout
    std::chrono::milliseconds detectionRetryDelay{1000};
    std::chrono::milliseconds uploadRetryDelay{500};
    std::chrono::milliseconds gatewayRetryDelay{5000};

    // A pinger for an IP protocol (1 ICMP, 6 TCP, 17 UDP) and port; default: the system's probes.
    std::function<Pinger*(int protocol, std::uint16_t port, QObject* parent)> makePinger;
    std::function<GatewayFinder*(QObject* parent)> makeGatewayFinder;  // default: SystemGatewayFinder
    std::function<std::int64_t()> now;  // 100-ns units since 1970-01-01 UTC; default: the system clock
};

// Follows the latency of every relayed game connection from three sides: a
// direct ping to the game's datacenter, the relay's own RTT and a ping to the
// default gateway, and reports each direct result to the service. Lives on the
// GUI thread, only with the option "enable-ping-monitoring".
class PingMonitor : public QObject {
    Q_OBJECT
public:
    PingMonitor(PingMonitorHost* host, PingMonitorSettings settings, QObject* parent = nullptr);
    ~PingMonitor() override;

    void onConnectionCreated(const std::shared_ptr<Connection>& connection);
    void onConnectionClosed(const std::shared_ptr<Connection>& connection);

    // Starts the once-a-second direct pings of the connection; false for a target it cannot ping.
    bool startMonitoring(const std::shared_ptr<Connection>& connection, const PingTarget& target);
    // One direct result (milliseconds, -1 for a failed ping): the statistics and one report.
    void onConnectionPingResult(int connectionId, int rtt);
    void onGatewayPingResult(int rtt);
    void detectGateway();
    void pingGateway();
    void pingConnection(int connectionId);
    void detectPingMethod(const std::weak_ptr<Connection>& connection, int attempt);

    // What the monitor knows, for its owner and tests.
    const RttStats& gatewayStats() const { return gatewayStats_; }
    QHostAddress gatewayAddress() const { return gatewayAddress_; }
    bool isMonitored(int connectionId) const { return connections_.contains(connectionId); }
    std::optional<PingTarget> target(int connectionId) const;
    const RttStats* directStats(int connectionId) const;
    const RttStats* relayedStats(int connectionId) const;

private:
    struct MonitoredConnection {
        ~MonitoredConnection();
        std::weak_ptr<Connection> connection;
        PingTarget target;
        QPointer<QTimer> pingTimer;
        QPointer<Pinger> pinger;
        std::int64_t sendTime = 0;
        RttStats direct;
        RttStats relayed;
    };

    void onGatewayFound(GatewayFinder* finder, const QString& address);
    void onGatewayNotFound(GatewayFinder* finder, const QString& error);

    // Ping-method detection.
    void onIpfixReplyFinished(DetectionAttempt* attempt);
    bool parseIpfixReply(QNetworkReply* reply, const std::shared_ptr<Connection>& connection);
    void onDetectionTimeout(DetectionAttempt* attempt);
    void useFallbackIcmp(DetectionAttempt* attempt);

    // Latency reports.
    QByteArray makeReport(const MonitoredConnection& entry, int rtt, int relayed) const;
    void uploadReport(int connectionId, const QByteArray& body, int attempt);
    void onReportUploadFinished(QNetworkReply* reply, int connectionId, int attempt, const QByteArray& body);

    void applyTls(QNetworkRequest& request) const;
    Pinger* makePinger(int protocol, std::uint16_t port, QObject* parent) const;

    PingMonitorHost* host_;
    PingMonitorSettings settings_;
    QUrl lookupUrl_;
    QNetworkAccessManager* network_;
    Pinger* gatewayPinger_;
    std::unordered_map<int, std::unique_ptr<MonitoredConnection>> connections_;
    QHostAddress gatewayAddress_;
    RttStats gatewayStats_;
    QTimer* gatewayTimer_ = nullptr;
    int gatewayFailures_ = 0;
    bool detectingGateway_ = false;
};

#pragma once

#include <QString>
#include <cstdint>
#include <unordered_map>

#include "latency/pinger.h"

#include "latency/stamped_datagram_socket.h"

class QTimer;

// Times how long a DNS server takes to answer one query for queryName. A
// response counts only when it carries the id of an outstanding query and
// comes from the server and port that query went to; ids are drawn from the
// system's secure random source.
class DnsPinger : public Pinger {
    Q_OBJECT
public:
    static constexpr std::uint16_t DnsPort = 53;

    explicit DnsPinger(QObject* parent = nullptr);
    // serverPort: where the queries go; tests run their server on another port than 53.
    DnsPinger(std::uint16_t serverPort, QObject* parent);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    // The name queries ask for until setQueryName: a host that resolvers answer with address records.
    static QString defaultQueryName();
    // The name the following queries ask for.
    const QString& queryName() const { return queryName_; }
    void setQueryName(const QString& name) { queryName_ = name; }

    // When true, each answered query is also reported through dnsReply. Set before the first ping.
    bool reportDnsReplies = false;

signals:
    // A query of this probe was answered; dns_server is where it was sent, rtt as in the success just
    // emitted.
    void dnsReply(QHostAddress dns_server, bool has_ip_records, int rtt);

private:
    struct PendingQuery {
        QHostAddress server;
        probe_clock::Instant sentAt{};
        QTimer* timer = nullptr;
    };

    void onDatagram(const StampedDatagram& datagram);
    void onTimeout(std::uint16_t id);
    std::uint16_t unusedQueryId() const;

    StampedUdpSocket* socket_;
    std::uint16_t serverPort_;
    QString queryName_ = defaultQueryName();
    std::unordered_map<std::uint16_t, PendingQuery> pending_;
};

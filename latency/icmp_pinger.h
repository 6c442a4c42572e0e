#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "latency/icmp/icmp_echo_backend.h"
#include "latency/pinger.h"

// Times one ICMP echo request (IPv4 or IPv6 by the address) per ping call.
// Requests are independent and may overlap; each ends in echoSendCompleted
// and then success or failed.
class IcmpPinger : public Pinger {
    Q_OBJECT
public:
    explicit IcmpPinger(QObject* parent = nullptr);
    IcmpPinger(std::shared_ptr<IcmpEchoBackend> backend, QObject* parent);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    // The time-to-live of requests sent from now on; 128 at construction.
    void setTtl(std::uint8_t ttl) { ttl_ = ttl; }
    std::uint8_t ttl() const { return ttl_; }

    // Why the last request that could not be sent failed; empty until then.
    QString errorText() const { return errorText_; }

    static const QByteArray& payload();

signals:
    // Emitted for every sent request when it completes, before success or failed; req_ttl is the
    // time-to-live it was sent with.
    void echoSendCompleted(std::uint8_t req_ttl, const IcmpEchoReply& reply);

private:
    void on_send_echo_completed(std::uint8_t ttl, const IcmpEchoReply& reply);
    void failToStart(QAbstractSocket::SocketError error, const QString& text);

    std::shared_ptr<IcmpEchoBackend> backend_;
    std::uint8_t ttl_ = 128;
    QString errorText_;
};

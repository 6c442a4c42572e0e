#pragma once

#include <QByteArray>
#include <cstdint>

#include "latency/pinger.h"

class QNetworkDatagram;

// Times a request/response exchange over UDP with a server that answers from
// the port it was sent to. Every request is numbered and has a socket of its
// own, so a reply can only complete the request it answers: a late reply to
// a request that already timed out completes nothing.
class UdpPinger : public Pinger {
    Q_OBJECT
public:
    UdpPinger(std::uint16_t port, QObject* parent = nullptr);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    std::uint16_t port() const { return port_; }

    // The exact bytes of every request, unless a subclass frames its own. Set before the first ping.
    QByteArray payload;

protected:
    // The bytes the request with this sequence number sends.
    virtual QByteArray requestData(std::uint32_t sequence);
    // Whether a datagram that came from the pinged address and port answers the request with this sequence.
    virtual bool isReply(const QNetworkDatagram& datagram, std::uint32_t sequence);

private:
    std::uint16_t port_;
    std::uint32_t nextSequence_ = 1;
};

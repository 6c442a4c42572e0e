#pragma once

#include "latency/udp_pinger.h"

// Times the UDP ping service of a relay bridge: a numbered map ping that the
// bridge answers with a pong carrying the same number. A pong counts only for
// the request whose number it carries.
class UdpBridgePinger : public UdpPinger {
    Q_OBJECT
public:
    UdpBridgePinger(std::uint16_t port, QObject* parent = nullptr);

protected:
    QByteArray requestData(std::uint32_t sequence) override;
    bool isReply(const QNetworkDatagram& datagram, std::uint32_t sequence) override;
};

/*
 * Supplies the request bytes and the reply test for a numbered map ping, with the sequence number
 * tying the two together.
 */
#include "latency/udp_bridge_pinger.h"

#include <QNetworkDatagram>
#include <span>

#include "core/log.h"
#include "platform/libmorvane/relay_wire.h"

namespace wire = libmorvane::wire;

UdpBridgePinger::UdpBridgePinger(std::uint16_t port, QObject* parent) : UdpPinger(port, parent) {}

QByteArray UdpBridgePinger::requestData(std::uint32_t sequence) {
    const auto message = wire::encode_map_ping(wire::map_ping, sequence);
    // The bytes are copied, so the result does not depend on the local message.
    return QByteArray(reinterpret_cast<const char*>(message.data()), static_cast<qsizetype>(message.size()));
}

bool UdpBridgePinger::isReply(const QNetworkDatagram& datagram, std::uint32_t sequence) {
    // Kept in a local because the span below points into its bytes.
    const QByteArray data = datagram.data();
    // Checked first, so the decoder is given exactly kMapPingSize bytes.
    if (static_cast<std::size_t>(data.size()) != wire::kMapPingSize) {
        logDebug("[UdpPing] Length mismatch");
        return false;
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                              static_cast<std::size_t>(data.size()));
    const auto id = wire::decode_map_ping(bytes, wire::map_pong);
    if (!id) {
        logDebug("[UdpPing] Not a valid pong message");
        return false;
    }
    // A late pong for ping 7 decodes correctly while 8 is awaited, and must not end the timing of
    // 8.
    if (*id != sequence) {
        logDebug("[UdpPing] Invalid pong sequence: expected {}, got {}", sequence, *id);
        return false;
    }
    return true;
}

#pragma once

#include <QTest>
#include <memory>
#include <string>

#include "morvane_test_paths.h"
#include "tests/support/endless_http_peer.h"

namespace testing_support {

// What the loopback connection's buffers may hold on top of what the client read.
constexpr qint64 kLoopbackBuffers = 64 * 1024 * 1024;

// An endless peer over TLS with the local service's certificate, which the client trusts.
inline std::unique_ptr<EndlessHttpPeer> endlessTlsPeer(EndlessHttpPeer::Answer answer = {}) {
    const QString dir = QStringLiteral(MORVANE_DEVSERVICE_CERT_DIR);
    return std::make_unique<EndlessHttpPeer>(answer, dir + "/server.pem", dir + "/server.key");
}

// Only the client ends an exchange with the peer: every connection closed shows that it stopped
// reading, and each was sent at most the limit, the network layer's read-ahead (twice the limit)
// and what the loopback connection's buffers hold. Empty when so, else what was seen.
inline std::string stoppedReadingNear(const EndlessHttpPeer& peer, qint64 limit, int connections = 1) {
    // The network thread closes a connection a while after the abort, up to 10 s under the sanitizers.
    static_cast<void>(QTest::qWaitFor([&] { return peer.closed() >= connections; }, 30000));
    const qint64 bound = connections * (3 * limit + kLoopbackBuffers);
    if (peer.connections() != connections || peer.closed() != connections || peer.bytesSent() >= bound) {
        return "connections " + std::to_string(peer.connections()) + " (expected " +
               std::to_string(connections) + "), closed " + std::to_string(peer.closed()) + ", bytes sent " +
               std::to_string(peer.bytesSent()) + " (bound " + std::to_string(bound) + ")";
    }
    return {};
}

}  // namespace testing_support

/*
 * Opens a connection for a simulated process, tells the peer which way to transfer with one byte,
 * and turns the bytes drained from the connection into a rate on the steady clock.
 */
#include "tests/support/kit_bulk.h"

#include <vector>

namespace testing_support {

using nfapi::simulation::TcpConnection;

double kbps(std::uint64_t bytes, std::chrono::duration<double> over) {
    // 125000 bytes over 1 s give 1000000 bits, so 1000 kbps; `over` must not be zero.
    return static_cast<double>(bytes) * 8 / 1000 / over.count();
}

std::shared_ptr<TcpConnection> connect_to_bulk_peer(const nfapi::simulation::Process& process,
                                                    const boost::asio::ip::tcp::endpoint& peer, char mode) {
    auto connection = TcpConnection::connect(process, peer);
    if (connection->state() == TcpConnection::State::Connected) {
        connection->send(std::vector<std::uint8_t>{static_cast<std::uint8_t>(mode)});
    }
    return connection;
}

double received_kbps(TcpConnection& connection, std::chrono::milliseconds over) {
    // Bytes that arrive wait in the kit for their tokens, so counting starts at once.
    std::uint64_t received = 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < over) {
        received += connection.receive(64 * 1024, std::chrono::milliseconds(100)).data.size();
    }
    // The last receive can end after `over`, so the rate divides by the time that really passed.
    return kbps(received, std::chrono::steady_clock::now() - start);
}

}  // namespace testing_support

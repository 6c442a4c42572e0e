#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/libmorvane/network_types.h"

namespace libmorvane {

class BridgePool;

// One socket of a bridge pool: the route from this machine to the first
// bridge. The pool writes the counters; anyone may read them.
class BridgePoolSocket {
public:
    BridgePoolSocket(const NetworkInterface& network_interface, std::uint64_t created_at_ms)
        : network_interface_(network_interface), created_at_ms_(created_at_ms) {}
    // Reports the socket deleted through morvane_callback_connection_socket_deleted.
    ~BridgePoolSocket();
    BridgePoolSocket(const BridgePoolSocket&) = delete;
    BridgePoolSocket& operator=(const BridgePoolSocket&) = delete;

    const NetworkInterface& network_interface() const { return network_interface_; }
    // The library's steady-clock milliseconds (see morvane_steady_clock_elapsed_ms) at creation.
    std::uint64_t created_at_ms() const { return created_at_ms_; }

    // Payload bytes handed to the route and received from it.
    std::atomic<std::uint64_t> bytes_sent{0};
    std::atomic<std::uint64_t> bytes_received{0};

private:
    NetworkInterface network_interface_;
    std::uint64_t created_at_ms_;
};

// What the socket-created callback receives: the socket, its pool and the
// socket's fixed values. The route block holds the first and second bridge
// ids (0 when the route has one bridge), then the interface id and 4 zero bytes.
struct BridgePoolSocketStartupInfo {
    std::shared_ptr<BridgePoolSocket> socket;
    std::shared_ptr<BridgePool> pool;
    std::uint32_t protocol = 0;  // 2 TCP, 4 UDP
    std::uint8_t ip_version = 4;
    std::array<std::uint8_t, 16> route{};
    std::uint64_t created_at_ms = 0;

    BridgeServerID first_bridge() const;
    BridgeServerID second_bridge() const;
};

}  // namespace libmorvane

extern "C" {
// Milliseconds of the library's steady clock since the given reading of it (0 for a later reading).
std::uint64_t morvane_steady_clock_elapsed_ms(std::uint64_t since_ms);
}

namespace libmorvane::detail {
// The library's steady clock in milliseconds.
std::uint64_t steady_clock_ms();
}  // namespace libmorvane::detail

#include "platform/libmorvane/bridge_pool.h"

#include <chrono>
#include <cstring>

#include "platform/libmorvane/bridge_pool_socket.h"
#include "platform/libmorvane/socket_callbacks.h"

std::atomic<morvane_connection_rejected_handler> morvane_callback_connection_rejected{nullptr};
std::atomic<morvane_connection_payload_handler> morvane_callback_connection_payload_received{nullptr};
std::atomic<morvane_connection_buffer_state_handler>
    morvane_callback_connection_upstream_buffer_state_changed{nullptr};
std::atomic<morvane_connection_ping_handler> morvane_callback_connection_ping_measured{nullptr};
std::atomic<morvane_connection_event_handler> morvane_callback_connection_tcp_fin_received{nullptr};
std::atomic<morvane_connection_event_handler> morvane_callback_connection_close_initiated{nullptr};
std::atomic<morvane_connection_event_handler> morvane_callback_connection_closed{nullptr};

namespace libmorvane {

namespace {

std::uint32_t next_pool_id() {
    static std::atomic<std::uint32_t> counter{0};
    std::uint32_t id = ++counter;
    while (id == 0) {
        id = ++counter;
    }
    return id;
}

}  // namespace

BridgePool::BridgePool(CreateConnectionArgs args, std::shared_ptr<const FinalServer> final_server)
    : id_(next_pool_id()), args_(std::move(args)), final_server_(std::move(final_server)) {}

BridgePool::~BridgePool() = default;

BridgePoolSocket::~BridgePoolSocket() {
    if (auto handler = morvane_callback_connection_socket_deleted.load()) {
        handler(this);
    }
}

BridgeServerID BridgePoolSocketStartupInfo::first_bridge() const {
    BridgeServerID id = 0;
    std::memcpy(&id, route.data(), sizeof id);
    return id;
}

BridgeServerID BridgePoolSocketStartupInfo::second_bridge() const {
    BridgeServerID id = 0;
    std::memcpy(&id, route.data() + 4, sizeof id);
    return id;
}

namespace detail {

std::uint64_t steady_clock_ms() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

}  // namespace detail

}  // namespace libmorvane

extern "C" std::uint64_t morvane_steady_clock_elapsed_ms(std::uint64_t since_ms) {
    const auto now = libmorvane::detail::steady_clock_ms();
    return now > since_ms ? now - since_ms : 0;
}

#pragma once

#include <atomic>
#include <memory>

#include "platform/libmorvane/types.h"

namespace libmorvane {
class BridgePoolSocket;
struct BridgePoolSocketStartupInfo;
}  // namespace libmorvane

typedef void (*morvane_socket_created_handler)(const libmorvane::BridgePoolSocketStartupInfo* info);
typedef void (*morvane_socket_rtt_handler)(const std::shared_ptr<libmorvane::BridgePoolSocket>& socket,
                                           libmorvane::Ping rtt);
typedef void (*morvane_socket_closed_handler)(const std::shared_ptr<libmorvane::BridgePoolSocket>& socket);
typedef void (*morvane_socket_deleted_handler)(libmorvane::BridgePoolSocket* socket);

// Called on the library's thread for every relay socket of a bridge pool: when
// it is made, for each measured round trip, when it closes and when it is gone.
extern std::atomic<morvane_socket_created_handler> morvane_callback_connection_socket_created;
extern std::atomic<morvane_socket_rtt_handler> morvane_callback_connection_socket_rtt_measured;
extern std::atomic<morvane_socket_closed_handler> morvane_callback_connection_socket_closed;
extern std::atomic<morvane_socket_deleted_handler> morvane_callback_connection_socket_deleted;

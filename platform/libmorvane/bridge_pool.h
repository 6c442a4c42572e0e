#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/libmorvane/server_descriptions.h"
#include "platform/libmorvane/types.h"
#include "platform/libmorvane/world.h"

namespace libmorvane {

enum ConnectionProtocol : std::uint8_t { protocol_tcp = 2, protocol_udp = 4 };

// How the final server of a connection is chosen: kind 0 leaves it to the
// library, 1 names a final server, 2 a region of the application, 3 a continent bit.
struct FinalServerSelection {
    std::int32_t value = 0;
    std::int32_t kind = 0;
};
enum FinalServerSelectionKind : std::int32_t { fs_any = 0, fs_static = 1, fs_region = 2, fs_continent = 3 };

struct ProcessInformation {
    std::string name;  // UTF-8
    std::uint32_t pid = 0;
};

// Bits of CreateConnectionArgs::bridge_preferences.
inline constexpr std::uint8_t kPreferLocalBridges = 1 << 0;
inline constexpr std::uint8_t kPreferIpv6Routes = 1 << 1;

// Everything the library needs to carry one connection of an application.
struct CreateConnectionArgs {
    AppID app_id;
    std::uint8_t protocol = 0;  // ConnectionProtocol
    std::uint32_t tcp_routes = 0;
    std::uint32_t udp_routes = 0;
    FinalServerSelection final_server;
    AddressSlot destination;
    std::uint16_t destination_port = 0;  // host order
    std::uint8_t bridge_preferences = 0;
    std::shared_ptr<ProcessInformation> process;
};

// One relayed connection through the bridges of its route to its destination.
// Made by API::create_bridge_pool and used on the API's thread only. Events
// reach the morvane_callback_connection_* functions; a pool that was started
// reports closed exactly once, after which it does nothing more. Calls that
// return int return 0 or a MorvaneErrorCode.
class BridgePool : public std::enable_shared_from_this<BridgePool> {
public:
    virtual ~BridgePool();
    BridgePool(const BridgePool&) = delete;
    BridgePool& operator=(const BridgePool&) = delete;

    // The pool's number in every callback and log line.
    std::uint32_t id() const { return id_; }
    const CreateConnectionArgs& args() const { return args_; }
    // The final server the connection leaves the service's network from.
    std::shared_ptr<const FinalServer> get_fs() const { return final_server_; }

    // Opens the route; a UDP pool passes its first datagram, a TCP pool nothing.
    virtual int start(const char* data, std::size_t size) = 0;
    // Hands bytes (TCP) or one datagram (UDP) on; the data is copied or sent during the call.
    virtual int send_payload(const char* data, std::size_t size) = 0;
    // The application closed its sending side: ends the upstream after what is queued.
    virtual void send_tcp_fin() = 0;
    // The application reset its connection: resets the relayed one.
    virtual void send_tcp_rst() = 0;
    // The receiver has this many payloads waiting: slows the downstream for a while.
    virtual void suspend_downstream(int payloads_waiting) = 0;
    // Ends the connection; a started pool then reports close initiated and closed.
    virtual void close(const char* reason) = 0;

protected:
    BridgePool(CreateConnectionArgs args, std::shared_ptr<const FinalServer> final_server);

private:
    const std::uint32_t id_;
    const CreateConnectionArgs args_;
    const std::shared_ptr<const FinalServer> final_server_;
};

}  // namespace libmorvane

typedef void (*morvane_connection_rejected_handler)(libmorvane::BridgePool& pool, const char* reason);
typedef void (*morvane_connection_payload_handler)(libmorvane::BridgePool& pool, const char* data,
                                                   std::size_t size);
typedef void (*morvane_connection_buffer_state_handler)(libmorvane::BridgePool& pool, bool accepts_more);
typedef void (*morvane_connection_ping_handler)(libmorvane::BridgePool& pool, libmorvane::Ping ping);
typedef void (*morvane_connection_event_handler)(libmorvane::BridgePool& pool);

// Called on the API's thread for every started bridge pool. Texts and data are valid during the call only.
extern std::atomic<morvane_connection_rejected_handler> morvane_callback_connection_rejected;
extern std::atomic<morvane_connection_payload_handler> morvane_callback_connection_payload_received;
extern std::atomic<morvane_connection_buffer_state_handler>
    morvane_callback_connection_upstream_buffer_state_changed;
extern std::atomic<morvane_connection_ping_handler> morvane_callback_connection_ping_measured;
extern std::atomic<morvane_connection_event_handler> morvane_callback_connection_tcp_fin_received;
extern std::atomic<morvane_connection_event_handler> morvane_callback_connection_close_initiated;
extern std::atomic<morvane_connection_event_handler> morvane_callback_connection_closed;

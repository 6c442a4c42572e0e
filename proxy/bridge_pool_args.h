#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/libmorvane/api.h"
#include "platform/libmorvane/bridge_pool.h"

class App;
class Connection;
struct ConnectionInfo;
struct ProxyConnOwner;
struct ProxyRule;

// The arguments of a new bridge pool for a connection of the application; nothing
// (after an Error line) when the application names no final server it can use.
std::optional<libmorvane::CreateConnectionArgs> make_bridge_pool_args(
    App* app, const ProxyRule& rule, bool is_tcp, const libmorvane::AddressSlot& destination,
    std::uint16_t port, const ProxyConnOwner& owner);

// The seconds after which the connection is to be reported, from the first of the
// application's own log_conn rules that the connection passes.
std::optional<std::int64_t> find_log_connection_duration(App* app, const ConnectionInfo& info,
                                                         const std::wstring& process_file_name);

// The connection's real destination in the library's form: the IPv4 form of a mapped
// remote address, else the remote address, else 0.0.0.0. Nothing for an address of no kind.
std::optional<libmorvane::AddressSlot> destination_address(const ConnectionInfo& info);

// A new bridge pool; null after an Error line naming the transport ("TCP" or "UDP").
std::shared_ptr<libmorvane::BridgePool> create_bridge_pool(libmorvane::API& api,
                                                           const libmorvane::CreateConnectionArgs& args,
                                                           const char* transport);

// The connection record of a new bridge pool, with the endpoints of the diverted connection.
std::shared_ptr<Connection> make_connection(const libmorvane::CreateConnectionArgs& args,
                                            const std::shared_ptr<libmorvane::BridgePool>& pool, App* app,
                                            const std::shared_ptr<ProxyConnOwner>& owner,
                                            const ConnectionInfo& info, const ProxyRule& rule);

// Closes a bridge pool with "Exception in Client" when left armed, by any path.
class BridgePoolCloseGuard {
public:
    explicit BridgePoolCloseGuard(std::shared_ptr<libmorvane::BridgePool> pool) : pool_(std::move(pool)) {}
    ~BridgePoolCloseGuard();
    BridgePoolCloseGuard(const BridgePoolCloseGuard&) = delete;
    BridgePoolCloseGuard& operator=(const BridgePoolCloseGuard&) = delete;
    void disarm() { pool_.reset(); }

private:
    std::shared_ptr<libmorvane::BridgePool> pool_;
};

#pragma once

#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/libmorvane/bridge_pool.h"
#include "platform/libmorvane/error.h"
#include "platform/libmorvane/network_types.h"
#include "platform/libmorvane/relay_wire.h"

namespace libmorvane {
class NetworkMap;
}

namespace libmorvane::detail {

// Where a new connection goes: its final server, its route and the signed
// greeting that opens the route at its first bridge.
struct PoolRoute {
    std::shared_ptr<const FinalServer> final_server;
    InitialRoute route;
    boost::asio::ip::address first_bridge;
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    std::vector<std::uint8_t> greeting;
    // The adapter the route leaves through (index 0: the system's default route) and, for a
    // multi-internet adapter, its address the bridge socket is bound to.
    NetworkInterface via;
    std::optional<boost::asio::ip::address> local_address;
};

// Chooses the final server (the selection's candidates, the one holding the
// destination first, else the best estimate) and the best route to it over the
// default route and every multi-internet adapter; a tie keeps the default.
std::variant<Error, PoolRoute> choose_route(const NetworkMap& map, const CreateConnectionArgs& args,
                                            const wire::Credential& credential);

}  // namespace libmorvane::detail

#pragma once

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "platform/libmorvane/error.h"
#include "platform/libmorvane/network_types.h"
#include "platform/libmorvane/route_planner.h"
#include "platform/libmorvane/route_settings.h"
#include "platform/libmorvane/world.h"

namespace libmorvane {

namespace detail {
class BridgePinger;
}

// The servers and routes of the session with the latencies between them: the
// client's pings to the bridges as the latest ping runs measured them, the
// service's bridge-to-bridge and bridge-to-final pings from its start-time
// data. Used on the API's thread only.
class NetworkMap : public std::enable_shared_from_this<NetworkMap> {
public:
    NetworkMap(std::shared_ptr<boost::asio::io_context> io_context,
               std::shared_ptr<const detail::World> world,
               std::shared_ptr<const detail::RouteSettings> settings, std::chrono::milliseconds ping_timeout);
    ~NetworkMap();
    NetworkMap(const NetworkMap&) = delete;
    NetworkMap& operator=(const NetworkMap&) = delete;

    // Both parts absent while the bridge has not answered a ping through the interface.
    std::variant<Error, DualStackPing> get_ping_from_client_to_bridge(NetworkInterfaceID interface,
                                                                      BridgeServerID bridge) const;
    std::variant<Error, Ping> get_ping_from_bridge_to_bridge(BridgeServerID from, BridgeServerID to) const;
    std::variant<Error, Ping> get_ping_from_bridge_to_final(BridgeServerID bridge,
                                                            FinalServerID final_server) const;
    // Fills the result with up to four routes per interface, best first. The
    // port is the traffic's destination port; routes do not depend on it here.
    [[nodiscard]] Error get_best_initial_routes(const AppID& app, FinalServerID final_server, Port port,
                                                GetBestInitialRoutesFlags flags, std::uint64_t routes,
                                                BestInitialRoutesMap& result) const;
    // Starts a run of UDP pings to the bridges, through the default interface and each multi-internet
    // interface; its callbacks follow on this thread.
    [[nodiscard]] Error ping_routes(const PingRoutesOptions& options);
    // Replaces the adapters used besides the default one (none when empty); each gets its own routes,
    // planned like the default's. What was measured through a dropped adapter is forgotten.
    void set_multi_internet_interfaces(std::vector<NetworkInterface> interfaces);
    const std::vector<NetworkInterface>& multi_internet_interfaces() const { return interfaces_; }

    // For the library's own use: the servers, and the routes a new connection may take.
    const detail::World& world() const { return *world_; }
    BestInitialRoutesMap plan(const detail::RouteRequest& request) const;
    // Keeps what a ping run measured of one bridge through one interface over one IP version; nothing
    // makes the part absent. Ignored for an interface no longer in use.
    void record_client_ping(NetworkInterfaceID interface, BridgeServerID bridge, bool ipv6,
                            std::optional<Ping> ping);
    // The same through the default interface.
    void record_client_ping(BridgeServerID bridge, bool ipv6, std::optional<Ping> ping) {
        record_client_ping(kDefaultInterface, bridge, ipv6, ping);
    }
    // Ends the pending pings; later runs end at once.
    void stop();
    bool is_stopped() const { return stopped_; }

private:
    // The default interface, then each multi-internet one.
    std::vector<NetworkInterfaceID> interface_ids() const;
    bool knows_interface(NetworkInterfaceID interface) const;
    // The multi-internet adapter of that number; null for the default interface or an unknown one.
    const NetworkInterface* adapter(NetworkInterfaceID interface) const;
    const std::shared_ptr<detail::BridgePinger>& pinger_for(NetworkInterfaceID interface);

    std::shared_ptr<boost::asio::io_context> io_context_;
    std::shared_ptr<const detail::World> world_;
    std::shared_ptr<const detail::RouteSettings> settings_;
    std::chrono::milliseconds ping_timeout_;
    std::vector<NetworkInterface> interfaces_;
    std::map<NetworkInterfaceID, std::shared_ptr<detail::BridgePinger>> pingers_;
    detail::ClientPings client_pings_;
    bool stopped_ = false;
};

}  // namespace libmorvane

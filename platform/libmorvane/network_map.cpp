#include "platform/libmorvane/network_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/libmorvane/bridge_pinger.h"
#include "platform/libmorvane/log.h"
#include "platform/libmorvane/ping_run.h"

namespace libmorvane {

namespace {

bool pings_ipv6() {
    auto code = LowerPingProtocols::m_user_protocols.load();
    if (code == LowerPingProtocols::automatic) {
        code = LowerPingProtocols::m_remote_protocols.load();
    }
    return code != LowerPingProtocols::ipv4;
}

}  // namespace

NetworkMap::NetworkMap(std::shared_ptr<boost::asio::io_context> io_context,
                       std::shared_ptr<const detail::World> world,
                       std::shared_ptr<const detail::RouteSettings> settings,
                       std::chrono::milliseconds ping_timeout)
    : io_context_(std::move(io_context)),
      world_(std::move(world)),
      settings_(std::move(settings)),
      ping_timeout_(ping_timeout) {}

NetworkMap::~NetworkMap() = default;

std::variant<Error, DualStackPing> NetworkMap::get_ping_from_client_to_bridge(NetworkInterfaceID interface,
                                                                              BridgeServerID bridge) const {
    if (interface != kDefaultInterface) {
        return Error::from_text(fmt::format("Unknown network interface #{}", interface));
    }
    if (world_->bridge(bridge) == nullptr) {
        return Error::from_text(fmt::format("Unknown bridge server #{}", bridge));
    }
    const auto found = client_pings_.find({interface, bridge});
    return found != client_pings_.end() ? found->second : DualStackPing{};
}

std::variant<Error, Ping> NetworkMap::get_ping_from_bridge_to_bridge(BridgeServerID from,
                                                                     BridgeServerID to) const {
    if (const auto ping = world_->bridge_to_bridge(from, to)) {
        return *ping;
    }
    return Error::from_text(fmt::format("No ping is known from bridge #{} to bridge #{}", from, to));
}

std::variant<Error, Ping> NetworkMap::get_ping_from_bridge_to_final(BridgeServerID bridge,
                                                                    FinalServerID final_server) const {
    if (const auto ping = world_->bridge_to_final(bridge, final_server)) {
        return *ping;
    }
    return Error::from_text(
        fmt::format("No ping is known from bridge #{} to final server #{}", bridge, final_server));
}

Error NetworkMap::get_best_initial_routes(const AppID& app, FinalServerID final_server, Port,
                                          GetBestInitialRoutesFlags flags, std::uint64_t routes,
                                          BestInitialRoutesMap& result) const {
    if (world_->final_server(final_server) == nullptr) {
        return Error::from_text(fmt::format("Unknown final server #{}", final_server));
    }
    detail::RouteRequest request;
    request.final_server = final_server;
    request.routes = routes;
    request.prefer_local_bridges = flags.prefer_local_bridges != 0;
    request.prefer_ipv6 = flags.prefer_ipv6_routes != 0;
    if (const auto* routing = world_->routing_of(app)) {
        request.allowed_bridges = routing->bridges;
    }
    result = plan(request);
    return {};
}

BestInitialRoutesMap NetworkMap::plan(const detail::RouteRequest& request) const {
    auto complete = request;
    complete.multibridge = settings_->multibridge.load();
    complete.user_continent = settings_->user_continent.load();
    return detail::plan_routes(*world_, client_pings_, {kDefaultInterface}, complete);
}

Error NetworkMap::ping_routes(const PingRoutesOptions& options) {
    if (stopped_) {
        return Error::from_static("The library has been stopped");
    }
    std::set<BridgeServerID> chosen;
    if (options.bridge_count > 0 && options.bridge_ids == nullptr) {
        return Error::from_static("The bridge list of the ping run is missing");
    }
    for (std::size_t i = 0; i < options.bridge_count; ++i) {
        chosen.insert(options.bridge_ids[i]);
    }
    const bool ipv6 = pings_ipv6();
    std::vector<detail::PingRun::Target> targets;
    for (const auto& [id, bridge] : world_->bridges) {
        const bool wanted = options.bridge_count > 0
                                ? chosen.count(id) != 0
                                : !options.continents.any() || options.continents.has(bridge.continent);
        if (!wanted || bridge.udp_port == 0) {
            continue;
        }
        if (bridge.ipv4) {
            targets.push_back({&bridge, {*bridge.ipv4, bridge.udp_port}, false});
        }
        if (bridge.ipv6 && ipv6) {
            targets.push_back({&bridge, {*bridge.ipv6, bridge.udp_port}, true});
        }
    }
    if (!pinger_) {
        pinger_ = std::make_shared<detail::BridgePinger>(*io_context_);
    }
    detail::log_debug(fmt::format("[NetworkMap] Pinging {} addresses of bridges", targets.size()));
    std::make_shared<detail::PingRun>(*io_context_, weak_from_this(), pinger_, ping_timeout_, options,
                                      std::move(targets))
        ->start();
    return {};
}

void NetworkMap::record_client_ping(BridgeServerID bridge, bool ipv6, std::optional<Ping> ping) {
    auto& entry = client_pings_[{kDefaultInterface, bridge}];
    (ipv6 ? entry.ipv6 : entry.ipv4) = ping;
}

void NetworkMap::stop() {
    stopped_ = true;
    if (pinger_) {
        pinger_->close();
    }
}

}  // namespace libmorvane

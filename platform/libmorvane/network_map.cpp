/*
 * Answers latency queries, plans routes and starts ping runs over a fixed set of servers. The
 * client's own pings meet in client_pings_, keyed by interface and bridge: record_client_ping
 * writes them, and the client-to-bridge query and plan read them. The list of extra adapters
 * decides which interfaces count as known, and replacing it also discards the pingers and pings
 * tied to the old ones. Pingers are created when a run first needs them and closed when adapters
 * change or the map stops.
 */
#include "platform/libmorvane/network_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/libmorvane/bridge_pinger.h"
#include "platform/libmorvane/log.h"
#include "platform/libmorvane/ping_run.h"

namespace libmorvane {

namespace {

// The user's choice wins; automatic defers to the remote setting. Only ipv4 as the outcome rules
// IPv6 out, so automatic in both places allows it.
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
    if (!knows_interface(interface)) {
        return Error::from_text(fmt::format("Unknown network interface #{}", interface));
    }
    if (world_->bridge(bridge) == nullptr) {
        return Error::from_text(fmt::format("Unknown bridge server #{}", bridge));
    }
    // Looked up with find, so asking about an unmeasured bridge adds no entry; the caller gets an
    // empty ping, not an error.
    const auto found = client_pings_.find({interface, bridge});
    return found != client_pings_.end() ? found->second : DualStackPing{};
}

std::variant<Error, Ping> NetworkMap::get_ping_from_bridge_to_bridge(BridgeServerID from,
                                                                     BridgeServerID to) const {
    if (const auto ping = world_->bridge_to_bridge(from, to)) {
        return *ping;
    }
    // The ids are not checked on their own: whatever makes the lookup come back empty ends in this
    // one error.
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
    // On this error the caller's result is left untouched; on success it is replaced, not merged.
    if (world_->final_server(final_server) == nullptr) {
        return Error::from_text(fmt::format("Unknown final server #{}", final_server));
    }
    detail::RouteRequest request;
    request.final_server = final_server;
    request.routes = routes;
    request.prefer_local_bridges = flags.prefer_local_bridges != 0;
    request.prefer_ipv6 = flags.prefer_ipv6_routes != 0;
    // An application without routing data leaves allowed_bridges at its default.
    if (const auto* routing = world_->routing_of(app)) {
        request.allowed_bridges = routing->bridges;
    }
    result = plan(request);
    return {};
}

BestInitialRoutesMap NetworkMap::plan(const detail::RouteRequest& request) const {
    // Works on a copy because the two values below come from the live settings and overwrite
    // whatever the caller put there. They are loaded on each call, so a changed setting counts
    // from the next plan on.
    auto complete = request;
    complete.multibridge = settings_->multibridge.load();
    complete.user_continent = settings_->user_continent.load();
    return detail::plan_routes(*world_, client_pings_, interface_ids(), complete);
}

std::vector<NetworkInterfaceID> NetworkMap::interface_ids() const {
    // The default interface is always in the list, so planning and pinging work without extra
    // adapters.
    std::vector<NetworkInterfaceID> ids{kDefaultInterface};
    for (const auto& entry : interfaces_) {
        ids.push_back(static_cast<NetworkInterfaceID>(entry.index));
    }
    return ids;
}

bool NetworkMap::knows_interface(NetworkInterfaceID interface) const {
    const auto ids = interface_ids();
    return std::find(ids.begin(), ids.end(), interface) != ids.end();
}

void NetworkMap::set_multi_internet_interfaces(std::vector<NetworkInterface> interfaces) {
    // The default interface keeps its own number; an adapter listed twice counts once, as listed last.
    std::vector<NetworkInterface> kept;
    // Walks backwards so that the last listing of a number is met first, and inserts at the front
    // to restore the order. Adapters 3, 5, 3 become 5 followed by the second 3.
    for (auto it = interfaces.rbegin(); it != interfaces.rend(); ++it) {
        const auto index = static_cast<NetworkInterfaceID>(it->index);
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const NetworkInterface& other) {
            return static_cast<NetworkInterfaceID>(other.index) == index;
        });
        if (index != kDefaultInterface && !seen) {
            kept.insert(kept.begin(), *it);
        }
    }
    interfaces_ = std::move(kept);
    // Pings in flight through the old adapters end unanswered; what they measured no longer counts.
    for (auto it = pingers_.begin(); it != pingers_.end();) {
        if (it->first == kDefaultInterface) {
            ++it;
            continue;
        }
        // Closed explicitly because a running ping run was handed the pinger too, so erasing it
        // here need not destroy it. Pingers of adapters that stay are closed as well, since each
        // is bound to the adapter data it was created with; pinger_for builds new ones.
        it->second->close();
        it = pingers_.erase(it);
    }
    // Must follow the replacement of interfaces_, which knows_interface reads. Going from adapters
    // 3 and 5 to 5 and 7 drops the pings of 3 and keeps those of 5.
    std::erase_if(client_pings_, [this](const auto& entry) { return !knows_interface(entry.first.first); });
}

// Creates the pinger on first use and returns a reference into the map, valid until that entry is
// erased. The default interface has no adapter, so its pinger gets none.
const std::shared_ptr<detail::BridgePinger>& NetworkMap::pinger_for(NetworkInterfaceID interface) {
    auto& pinger = pingers_[interface];
    if (!pinger) {
        const auto* source = adapter(interface);
        pinger = std::make_shared<detail::BridgePinger>(
            *io_context_, source != nullptr ? std::optional(*source) : std::nullopt);
    }
    return pinger;
}

// The pointer leads into interfaces_ and is invalid once the adapters are replaced.
const NetworkInterface* NetworkMap::adapter(NetworkInterfaceID interface) const {
    const auto found =
        std::find_if(interfaces_.begin(), interfaces_.end(), [&](const NetworkInterface& entry) {
            return static_cast<NetworkInterfaceID>(entry.index) == interface;
        });
    return found != interfaces_.end() ? &*found : nullptr;
}

Error NetworkMap::ping_routes(const PingRoutesOptions& options) {
    if (stopped_) {
        return Error::from_static("The library has been stopped");
    }
    // A set, so a bridge listed twice is pinged once. Ids unknown to the world match nothing below
    // and are passed over without an error.
    std::set<BridgeServerID> chosen;
    if (options.bridge_count > 0 && options.bridge_ids == nullptr) {
        return Error::from_static("The bridge list of the ping run is missing");
    }
    for (std::size_t i = 0; i < options.bridge_count; ++i) {
        chosen.insert(options.bridge_ids[i]);
    }
    // Read once, so that all targets of the run follow the same protocol choice.
    const bool ipv6 = pings_ipv6();
    std::vector<detail::PingRun::Target> targets;
    for (const auto interface : interface_ids()) {
        const auto& pinger = pinger_for(interface);
        // An adapter without an address of an IP version sends nothing over it: no attempt is made.
        const auto* source = adapter(interface);
        const bool over_ipv4 = source == nullptr || source->ipv4 != decltype(source->ipv4){};
        const bool over_ipv6 = ipv6 && (source == nullptr || source->ipv6 != decltype(source->ipv6){});
        for (const auto& [id, bridge] : world_->bridges) {
            // Explicit ids override the continent filter. With neither ids nor continents given,
            // every bridge is wanted.
            const bool wanted = options.bridge_count > 0
                                    ? chosen.count(id) != 0
                                    : !options.continents.any() || options.continents.has(bridge.continent);
            if (!wanted || bridge.udp_port == 0) {
                continue;
            }
            // A bridge with both addresses can give two targets per interface: ten such bridges
            // over the default and one dual-stack adapter make 40 when IPv6 is allowed.
            if (bridge.ipv4 && over_ipv4) {
                targets.push_back({&bridge, {*bridge.ipv4, bridge.udp_port}, false, interface, pinger});
            }
            if (bridge.ipv6 && over_ipv6) {
                targets.push_back({&bridge, {*bridge.ipv6, bridge.udp_port}, true, interface, pinger});
            }
        }
    }
    detail::log_debug(fmt::format("[NetworkMap] Pinging {} addresses of bridges through {} interfaces",
                                  targets.size(), interfaces_.size() + 1));
    // The run gets only a weak pointer to this map and so does not keep it alive; that pointer is
    // empty unless the map is owned by a shared_ptr. No reference to the run is stored here.
    std::make_shared<detail::PingRun>(*io_context_, weak_from_this(), ping_timeout_, options,
                                      std::move(targets))
        ->start();
    return {};
}

void NetworkMap::record_client_ping(NetworkInterfaceID interface, BridgeServerID bridge, bool ipv6,
                                    std::optional<Ping> ping) {
    // A result may arrive after its adapter was dropped; storing it would bring back an entry that
    // set_multi_internet_interfaces has erased.
    if (!knows_interface(interface)) {
        return;
    }
    // Creates the entry if needed and sets one IP version's part, leaving the other as it was.
    auto& entry = client_pings_[{interface, bridge}];
    (ipv6 ? entry.ipv6 : entry.ipv4) = ping;
}

void NetworkMap::stop() {
    // The closed pingers stay in the map; this flag keeps ping_routes from using them again.
    // Latency queries and planning go on with what was measured.
    stopped_ = true;
    for (auto& [interface, pinger] : pingers_) {
        pinger->close();
    }
}

}  // namespace libmorvane

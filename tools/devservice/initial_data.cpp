/*
 * Builds the start-time JSON document for one client by parsing the request body into a filter and
 * running the service's world data through it. The bridges are filtered first, and the ids that
 * survive then decide which datacenter entries and bridge pings stay, so the document does not
 * refer to a bridge it leaves out. Everything is filtered into fresh arrays, so the shared service
 * data stays as it was and each call starts from the full set.
 */
#include "tools/devservice/initial_data.h"

#include <boost/json.hpp>
#include <set>

namespace devservice {

namespace {

namespace bj = boost::json;

// What one request asks for. A default-constructed filter, as an empty JSON object gives, lets
// through every bridge and server that carries no branch.
struct ServerFilter {
    std::set<std::int64_t> bridge_ids;
    std::string branch_mode;
    std::set<std::string> branches;

    // A missing, non-string or empty branch counts as untagged. With mode "use_only" and branches
    // {"beta"}, an untagged server is refused, one tagged "beta" passes and one tagged "dev" does
    // not.
    bool allows_branch(const bj::object& server) const {
        const auto* branch = server.if_contains("branch");
        if (branch == nullptr || !branch->is_string() || branch->get_string().empty()) {
            return branch_mode != "use_only";
        }
        // Any non-empty mode admits the listed branches; only "use_only" also shuts out the
        // untagged servers above. Without a mode the list has no effect.
        return !branch_mode.empty() && branches.count(std::string(branch->get_string())) != 0;
    }

    bool allows_bridge(const bj::object& bridge) const {
        const auto* id = bridge.if_contains("id");
        // An empty set means no restriction, not that no bridge is allowed. Once ids are given, a
        // bridge without an integer id cannot match and is left out.
        const bool listed =
            bridge_ids.empty() || (id != nullptr && id->is_int64() && bridge_ids.count(id->get_int64()));
        return listed && allows_branch(bridge);
    }
};

// Only a body that is not a JSON object fails. A field that is absent or of the wrong type leaves
// its part of the filter at the default, and list elements of the wrong type are skipped.
std::optional<ServerFilter> read_filter(const std::string& body) {
    boost::system::error_code ec;
    const auto document = bj::parse(body, ec);
    if (ec || !document.is_object()) {
        return std::nullopt;
    }
    const auto& request = document.get_object();
    ServerFilter filter;
    if (const auto* ids = request.if_contains("restricted_bridge_ids"); ids && ids->is_array()) {
        for (const auto& id : ids->get_array()) {
            if (id.is_int64()) {
                filter.bridge_ids.insert(id.get_int64());
            }
        }
    }
    if (const auto* mode = request.if_contains("server_branch_mode"); mode && mode->is_string()) {
        filter.branch_mode = mode->get_string();
    }
    if (const auto* branches = request.if_contains("server_branches"); branches && branches->is_array()) {
        for (const auto& branch : branches->get_array()) {
            if (branch.is_string()) {
                filter.branches.emplace(branch.get_string());
            }
        }
    }
    return filter;
}

// Copies the object entries under the key that the predicate accepts, in their order; a missing or
// non-array key gives an empty array. Since only objects get in, ids_of and set_ports can call
// get_object on each element without checking.
template <class Keep>
bj::array kept(const bj::object& world, const char* key, Keep&& keep) {
    bj::array result;
    if (const auto* entries = world.if_contains(key); entries && entries->is_array()) {
        for (const auto& entry : entries->get_array()) {
            if (entry.is_object() && keep(entry.get_object())) {
                result.push_back(entry);
            }
        }
    }
    return result;
}

std::set<std::int64_t> ids_of(const bj::array& entries) {
    std::set<std::int64_t> ids;
    for (const auto& entry : entries) {
        if (const auto* id = entry.get_object().if_contains("id"); id && id->is_int64()) {
            ids.insert(id->get_int64());
        }
    }
    return ids;
}

// Drops bridges that the client does not get from a datacenter's lists.
void prune_datacenter(bj::object& datacenter, const std::set<std::int64_t>& bridges) {
    if (auto* list = datacenter.if_contains("bridges"); list && list->is_array()) {
        bj::array pruned;
        for (const auto& id : list->get_array()) {
            if (id.is_int64() && bridges.count(id.get_int64())) {
                pruned.push_back(id);
            }
        }
        *list = std::move(pruned);
    }
    if (auto* pings = datacenter.if_contains("remote_pings"); pings && pings->is_array()) {
        bj::array pruned;
        for (const auto& ping : pings->get_array()) {
            // A ping that is not an object, or whose bridge is not an integer, is dropped like one
            // to a bridge left out.
            const auto* bridge = ping.is_object() ? ping.get_object().if_contains("bridge") : nullptr;
            if (bridge != nullptr && bridge->is_int64() && bridges.count(bridge->get_int64())) {
                pruned.push_back(ping);
            }
        }
        *pings = std::move(pruned);
    }
}

// Overwrites the ports of the bridges found in the map; a bridge without an entry there keeps the
// values from the world data.
void set_ports(bj::array& bridges, const BridgePortMap& ports) {
    for (auto& bridge : bridges) {
        auto& entry = bridge.get_object();
        const auto* id = entry.if_contains("id");
        const auto found = id != nullptr && id->is_int64()
                               ? ports.find(static_cast<std::uint32_t>(id->get_int64()))
                               : ports.end();
        if (found != ports.end()) {
            entry["tcp_port"] = std::int64_t{found->second.tcp};
            entry["udp_port"] = std::int64_t{found->second.udp};
            if (const auto& address = found->second.address) {
                // Both families go before one is written, so that the client cannot pick the world
                // data's address of the other family: with an IPv4 override only "ipv4" remains.
                entry.erase("ipv4");
                entry.erase("ipv6");
                entry[address->is_v4() ? "ipv4" : "ipv6"] = address->to_string();
            }
        }
    }
}

// The service's pings between the bridges the client gets.
bj::array bridge_pings_among(const bj::object& world, const std::set<std::int64_t>& bridges) {
    return kept(world, "bridge_pings", [&](const bj::object& ping) {
        const auto* from = ping.if_contains("from");
        const auto* to = ping.if_contains("to");
        return from != nullptr && to != nullptr && from->is_int64() && to->is_int64() &&
               bridges.count(from->get_int64()) && bridges.count(to->get_int64());
    });
}

}  // namespace

std::optional<bj::object> initial_data_for(const ServiceData& data, const std::string& request_body,
                                           const BridgePortMap& ports) {
    const auto filter = read_filter(request_body);
    if (!filter) {
        return std::nullopt;
    }
    bj::object document;
    auto bridges =
        kept(data.world, "bridges", [&](const bj::object& bridge) { return filter->allows_bridge(bridge); });
    // Must be collected before the bridges are moved into the document below.
    const auto bridge_ids = ids_of(bridges);
    set_ports(bridges, ports);
    // Every datacenter stays, even one whose bridge lists end up empty after pruning.
    auto datacenters = kept(data.world, "datacenters", [](const bj::object&) { return true; });
    for (auto& datacenter : datacenters) {
        prune_datacenter(datacenter.get_object(), bridge_ids);
    }
    document["cities"] = kept(data.world, "cities", [](const bj::object&) { return true; });
    document["datacenters"] = std::move(datacenters);
    document["bridges"] = std::move(bridges);
    document["bridge_pings"] = bridge_pings_among(data.world, bridge_ids);
    // Final servers are chosen by branch alone; the restriction to bridge ids does not touch them.
    document["final_servers"] = kept(data.world, "final_servers",
                                     [&](const bj::object& server) { return filter->allows_branch(server); });
    document["ip_groups"] = kept(data.world, "ip_groups", [](const bj::object&) { return true; });
    document["apps"] = data.apps;
    document["community_servers"] = data.community_servers;
    return document;
}

}  // namespace devservice

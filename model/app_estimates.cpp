// Continents, background-ping registration and ping estimates of an App.
#include "core/log.h"
#include "model/app.h"
#include "model/continents.h"
#include "model/model_host.h"
#include "model/network_map.h"

namespace {

// A final server on none of the six continents counts for none of them.
void add_continent(libmorvane::Continents& continents, MORVANE_CONTINENT continent) {
    if (!continent_to_code(continent).empty()) {
        continents.set(continent);
    }
}

}  // namespace

void App::add_continents_of(libmorvane::Continents& continents,
                            const std::vector<libmorvane::FinalServerID>& ids, const NetworkMap& map) const {
    for (const auto fs : ids) {
        if (const auto server = map.findFinalServer(fs)) {
            add_continent(continents, server->continent);
        }
    }
}

libmorvane::Continents App::available_continents(MORVANE_CONTINENT filter) const {
    libmorvane::Continents continents;
    const auto map = host_network_map();
    if (!map) {
        return continents;
    }
    for (const auto fs : allowed_fs_) {
        const auto server = map->findFinalServer(fs);
        if (server && (filter == 0 || server->continent == filter)) {
            add_continent(continents, server->continent);
        }
    }
    return continents;
}

libmorvane::Continents App::optimization_continents() const {
    libmorvane::Continents continents;
    const auto map = host_network_map();
    if (!map) {
        return continents;
    }
    const auto selection = fs_selection();
    if (selection.static_fs) {
        if (const auto server = map->findFinalServer(*selection.static_fs)) {
            add_continent(continents, server->continent);
        }
        return continents;
    }
    if (!selection.automatic) {
        return continents;
    }
    if (has_regions_) {
        const auto region = find_region(selection.region_id);
        if (region && region->id) {
            for (const auto& server : region->final_servers) {
                add_continent(continents, server->continent);
            }
            return continents;
        }
    } else if (selection.continent != 0) {
        add_continent(continents, selection.continent);
        return continents;
    }
    add_continents_of(continents, allowed_fs_, *map);
    return continents;
}

void App::update_smart_optimization_filter() {
    if (!is_enabled()) {
        // Dropped even without the library: the registration keeps the filter it counted in.
        smart_optimization_registration_.reset();
        return;
    }
    auto* host = modelHost();
    auto filter = host ? host->smart_optimization_filter() : nullptr;
    if (!filter) {
        return;
    }
    const auto continents = optimization_continents();
    smart_optimization_registration_.reset();
    smart_optimization_registration_.emplace(std::move(filter), continents);
}

bool App::has_fs_available() const {
    if (!community_servers_.empty()) {
        return true;
    }
    const auto map = host_network_map();
    return map && std::any_of(allowed_fs_.begin(), allowed_fs_.end(),
                              [&map](auto fs) { return map->findFinalServer(fs) != nullptr; });
}

bool App::is_static_fs_unavailable() const {
    const auto fs = static_fs_id();
    const auto map = host_network_map();
    if (!fs || !map) {
        return false;
    }
    const auto server = map->findFinalServer(*fs);
    if (!server) {
        return true;
    }
    const auto measured = modelHost()->measured_continents();
    if (measured && (*measured & server->continent) == 0) {
        return false;  // not pinged yet: no routes to judge by
    }
    const auto routes = map->getBestInitialRoutes(*fs, EstimatePort, prefer_local_bridges(),
                                                  prefer_ipv6_routes(), max_routes(), library_app_id());
    return std::all_of(routes.begin(), routes.end(),
                       [](const auto& entry) { return entry.second.count == 0; });
}

std::optional<MORVANE_CONTINENT> App::optimized_ping_continent(
    std::optional<MORVANE_CONTINENT> requested) const {
    if (!host_network_map()) {
        logError("[App] Cannot calculate optimized ping because network map is unavailable");
        return std::nullopt;
    }
    const auto selection = fs_selection();
    if (has_regions_) {
        const auto region = find_region(selection.region_id);
        if (!region) {
            logDebug(
                "[App] Skip calculate optimized ping because for the selected region, region is not found");
            return std::nullopt;
        }
        return region->continent;
    }
    if (description_ && description_->worldwide_selection) {
        if (selection.continent != 0) {
            return selection.continent;
        }
        logDebug(
            "[App] Skip calculate optimized ping because for the selected continent, continent is not found");
        return std::nullopt;
    }
    if (!continent_selection_available_) {
        return std::nullopt;
    }
    if (!requested) {
        logDebug(
            "[App] Skip calculate optimized ping because for the selected continent, continent is not "
            "defined");
    }
    return requested;
}

OptimizedPingParams App::make_optimized_ping_params(std::optional<MORVANE_CONTINENT> requested) const {
    OptimizedPingParams params;
    params.allowed_fs = allowed_fs_;
    for (const auto& datacenter : datacenters_) {
        params.datacenters[datacenter->id] = datacenter->final_servers;
    }
    params.prefer_local_bridges = prefer_local_bridges();
    params.prefer_ipv6_routes = prefer_ipv6_routes();
    if (supports_tcp_) {
        params.tcp_connection_routes = tcp_routes_for_tcp_connection() + udp_routes_for_tcp_connection();
    }
    if (supports_udp_) {
        params.udp_connection_routes = tcp_routes_for_udp_connection() + udp_routes_for_udp_connection();
    }
    params.continent = optimized_ping_continent(requested);
    params.app = {id_, false};
    return params;
}

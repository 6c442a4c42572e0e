/*
 * Finds the final server with the lowest estimated ping plus datacenter delay. It walks every
 * datacenter's servers, drops those on another continent or not allowed, and asks the network map
 * for the rest. Having no map, datacenters or allowed servers is logged as an error and gives an
 * empty result.
 */
#include "model/optimized_ping.h"

#include "core/log.h"
#include "model/model_host.h"
#include "model/network_map.h"

namespace {

OptimizedPing nothing(const char* reason) {
    logError(std::string("[OptimizedPingParams] Cannot get optimized ping because ") + reason);
    return {};
}

}  // namespace

OptimizedPing OptimizedPingParams::get_optimized_ping() const {
    const auto map = host_network_map();
    if (!map) {
        return nothing("network map is unavailable");
    }
    if (datacenters.empty()) {
        return nothing("no datacenters are associated with the app");
    }
    if (allowed_fs.empty()) {
        return nothing("no FS is allowed for the app");
    }
    // The keys double as the list of allowed servers, so a server not found here is skipped below.
    std::unordered_map<libmorvane::FinalServerID, std::uint32_t> estimates;  // 0: not estimated yet
    for (const auto fs : allowed_fs) {
        estimates.emplace(fs, 0);
    }
    std::optional<OptimizedPing> best;
    for (const auto& [datacenter_id, servers] : datacenters) {
        for (const auto& [fs, additional_ms] : servers) {
            if (continent) {
                const auto server = map->findFinalServer(fs);
                // A server the map does not know passes the continent filter.
                if (server && server->continent != *continent) {
                    continue;
                }
            }
            const auto cached = estimates.find(fs);
            if (cached == estimates.end()) {
                continue;
            }
            // A server listed in two datacenters is estimated once: 40 ms with delays of 5 and 12
            // gives candidates 45 and 52. A failed estimate leaves the 0, so the next datacenter
            // asks again.
            if (cached->second == 0) {
                const auto estimate = map->estimateOptimizedPing(*this, fs, EstimatePort);
                if (!estimate) {
                    logDebug("[OptimizedPingParams] Cannot get ping to FS #" + std::to_string(fs));
                    continue;
                }
                cached->second = *estimate;
            }
            const auto candidate = static_cast<std::int32_t>(cached->second + additional_ms);
            logDebug("[OptimizedPingParams] Optimized ping to FS #{} in DC #{}: #{} ms", fs, datacenter_id,
                     candidate);
            // On a tie the first candidate stays, and the order of the datacenters is unspecified.
            if (!best || candidate < best->ping) {
                best = OptimizedPing{fs, candidate};
            }
        }
    }
    if (!best) {
        logInfo(
            "[OptimizedPingParams] Could not determine any optimized ping because no allowed FS has ping "
            "information");
        return {};
    }
    logInfo("[OptimizedPingParams] Best optimized ping is #{} ms via FS #{}", best->ping, *best->best_fs);
    return *best;
}

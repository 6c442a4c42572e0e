#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/server_records.h"
#include "platform/libmorvane/network_types.h"
#include "platform/libmorvane/types.h"

struct InitialData;
struct OptimizedPingParams;

// The game port that route estimates are asked for when no game port is known yet.
inline constexpr std::uint16_t EstimatePort = 50000;

// The program's route-estimation map: the service's bridge and final servers by id,
// filled once from the initial data and read-only afterwards. The route queries
// belong to the route-estimation layer, which derives from this class.
class NetworkMap {
public:
    NetworkMap() = default;
    NetworkMap(const NetworkMap&) = delete;
    NetworkMap& operator=(const NetworkMap&) = delete;
    virtual ~NetworkMap() = default;

    // Makes the server records of the initial data; a description that cannot be used is logged and skipped.
    void buildServerMaps(const InitialData& data);

    std::shared_ptr<const BridgeServer> findBridgeServer(libmorvane::BridgeServerID id) const;
    std::shared_ptr<const FinalServer> findFinalServer(libmorvane::FinalServerID id) const;
    // The first final server, in id order, whose alias equals the text exactly.
    std::shared_ptr<const FinalServer> findFinalServerByName(const std::string& alias) const;
    const std::map<libmorvane::FinalServerID, std::shared_ptr<const FinalServer>>& finalServers() const {
        return final_servers_;
    }

    // The best routes to the final server per network interface; waits for the relay library.
    virtual libmorvane::BestInitialRoutesMap getBestInitialRoutes(libmorvane::FinalServerID fs,
                                                                  std::uint16_t port,
                                                                  bool prefer_local_bridges,
                                                                  bool prefer_ipv6_routes, unsigned routes,
                                                                  libmorvane::AppID app) = 0;
    // The lowest estimated route ping to the final server in ms, empty when none is known.
    virtual std::optional<std::uint32_t> estimateOptimizedPing(const OptimizedPingParams& params,
                                                               libmorvane::FinalServerID fs,
                                                               std::uint16_t port) = 0;

private:
    std::map<libmorvane::BridgeServerID, std::shared_ptr<const BridgeServer>> bridge_servers_;
    std::map<libmorvane::FinalServerID, std::shared_ptr<const FinalServer>> final_servers_;
};

/*
 * Turns the server descriptions of the initial data into shared, immutable records and finds them
 * by id or alias. buildServerMaps() must finish before other threads search, because the maps have
 * no lock.
 */
#include "model/network_map.h"

#include <exception>

#include "core/log.h"
#include "model/initial_data.h"

void NetworkMap::buildServerMaps(const InitialData& data) {
    for (const auto& description : data.bridge_servers) {
        // The try block is inside the loop, so one bad description costs only its own record.
        try {
            // A later description with the same id replaces the earlier one.
            bridge_servers_.insert_or_assign(description.id,
                                             std::make_shared<const BridgeServer>(description));
        } catch (const std::exception& e) {
            logError("Cannot parse BS #" + std::to_string(description.id) + ": " + e.what());
        }
    }
    for (const auto& server : data.final_servers) {
        try {
            final_servers_.insert_or_assign(server.id, std::make_shared<const FinalServer>(server));
        } catch (const std::exception& e) {
            logError("Cannot parse FS #" + std::to_string(server.id) + ": " + e.what());
        }
    }
}

std::shared_ptr<const BridgeServer> NetworkMap::findBridgeServer(libmorvane::BridgeServerID id) const {
    const auto it = bridge_servers_.find(id);
    return it == bridge_servers_.end() ? nullptr : it->second;
}

std::shared_ptr<const FinalServer> NetworkMap::findFinalServer(libmorvane::FinalServerID id) const {
    const auto it = final_servers_.find(id);
    return it == final_servers_.end() ? nullptr : it->second;
}

std::shared_ptr<const FinalServer> NetworkMap::findFinalServerByName(const std::string& alias) const {
    // The alias has no index, so this walks the servers in ascending id order until one matches.
    for (const auto& [id, server] : final_servers_) {
        if (server->alias == alias) {
            return server;
        }
    }
    return nullptr;
}

/*
 * Gathers what the library delivers during a start into an InitialData. collectInitialData stores
 * the address of data as the user data and installs callbacks that capture nothing; each gets the
 * address back as an argument and reaches the object through it. Bridge lists are attached to
 * datacenters already present, and applications are built with the datacenter map, so datacenters
 * have to be delivered before both.
 */
#include "tests/model/initial_data_collector.h"

namespace model_testing {

namespace {

// The cast holds only because collectInitialData stored a pointer to exactly this type; a change
// of type there has to be made here too.
InitialData& of(MORVANE_USER_DATA user_data) {
    return *static_cast<InitialData*>(user_data);
}

}  // namespace

void collectInitialData(libmorvane::StartupOptions& options, InitialData& data) {
    options.user_data = &data;
    auto& callbacks = options.callbacks;
    callbacks.on_datacenter_received = [](const libmorvane::DatacenterDescription& description,
                                          MORVANE_USER_DATA user) {
        make_datacenter(*of(user).datacenters, description);
    };
    callbacks.on_datacenter_bridges_received = [](const libmorvane::DatacenterBridgesMap& bridges,
                                                  MORVANE_USER_DATA user) {
        // Goes through the known datacenters, not the delivered map. Bridges of an unknown
        // datacenter are ignored, and a datacenter without an entry keeps its present links.
        for (auto& [id, datacenter] : *of(user).datacenters) {
            if (const auto it = bridges.find(id); it != bridges.end()) {
                datacenter->linked_ids = it->second.bridge_ids;
            }
        }
    };
    callbacks.on_bridge_server_received = [](const libmorvane::BridgeServerDescription& description,
                                             MORVANE_USER_DATA user) {
        of(user).bridge_servers.push_back(BridgeServerDescription::from_library(description));
    };
    callbacks.on_final_server_received = [](const libmorvane::FinalServerDescription& description,
                                            MORVANE_USER_DATA user) {
        of(user).final_servers.push_back(FinalServer::from_library(description));
    };
    callbacks.on_ip_groups_received = [](const libmorvane::IpGroups& groups, MORVANE_USER_DATA user) {
        *of(user).ip_groups = groups;
    };
    callbacks.on_app_received = [](const std::shared_ptr<libmorvane::AppDescription>& app,
                                   MORVANE_USER_DATA user) {
        of(user).apps.push_back(make_app_info(app, *of(user).datacenters));
    };
    callbacks.on_community_server_received =
        [](const std::shared_ptr<libmorvane::CommunityServerDescription>& server, MORVANE_USER_DATA user) {
            of(user).community_servers.push_back(server);
        };
}

}  // namespace model_testing

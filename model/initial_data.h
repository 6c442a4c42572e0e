#pragma once

#include <memory>
#include <vector>

#include "model/app_info.h"
#include "model/datacenter.h"
#include "model/ip_group_map.h"
#include "model/server_records.h"
#include "platform/libmorvane/app_descriptions.h"

// What the relay library's start delivers after sign-in, gathered by its callbacks and
// handed from sign-in to the network map and the applications.
struct InitialData {
    std::vector<AppInfo> apps;  // in the service's order
    std::vector<std::shared_ptr<const libmorvane::CommunityServerDescription>> community_servers;
    std::shared_ptr<Datacenters> datacenters = std::make_shared<Datacenters>();
    std::shared_ptr<IpGroupMap> ip_groups = std::make_shared<IpGroupMap>();
    std::vector<BridgeServerDescription> bridge_servers;
    std::vector<FinalServer> final_servers;
};

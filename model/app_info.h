#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/datacenter.h"
#include "platform/libmorvane/app_descriptions.h"

// An inclusive range of ports.
struct PortRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

// Traffic whose quality is measured: protocol 0 TCP only, 1 UDP only, any other value both.
struct QualityRule {
    std::int32_t protocol = 0;
    std::vector<PortRange> port_ranges;
};

// A region as the service describes it for one application.
struct AppRegionInfo {
    std::int32_t id = 0;
    QString name;
    MORVANE_CONTINENT continent = libmorvane::continent::none;
    std::vector<libmorvane::FinalServerID> final_servers;
    std::vector<std::uint32_t> datacenter_ids;
};

// A region offered for game ping.
struct GamePingRegionInfo {
    std::int32_t id = 0;
    QString name;
    MORVANE_CONTINENT continent = libmorvane::continent::none;
    std::vector<std::uint32_t> datacenter_ids;
};

// One supported application as sign-in delivered it; copied into its App.
struct AppInfo {
    std::shared_ptr<const libmorvane::AppDescription> description;  // null for the tool applications
    std::int32_t id = 0;
    QString name;
    QString tags;
    QString category;
    QString rules;
    std::vector<libmorvane::FinalServerID> allowed_fs;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<AppRegionInfo> regions;
    std::vector<GamePingRegionInfo> game_ping_regions;
    std::uint32_t created_at = 0;
    bool quality_measurement_enabled = false;
    std::vector<QualityRule> quality_rules;
};

// The record of one application description. Datacenter ids missing from the map are left
// out; quality rules without a protocol are dropped with a Warning.
AppInfo make_app_info(std::shared_ptr<const libmorvane::AppDescription> description,
                      const Datacenters& datacenters);

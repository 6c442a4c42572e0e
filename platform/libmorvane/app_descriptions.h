#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/libmorvane/types.h"

// Supported applications and community servers as the start-time callbacks
// deliver them; each is held by a shared pointer and owns its data.
namespace libmorvane {

struct AppRegionDescription {
    std::int32_t id = 0;
    std::string name;
    MORVANE_CONTINENT continent = continent::none;
    std::vector<FinalServerID> final_server_ids;
    std::vector<std::uint32_t> datacenter_ids;
};

// An inclusive port range; either end may be missing in the service's data.
struct PortRangeDescription {
    std::optional<std::uint32_t> first;
    std::optional<std::uint32_t> last;
};

// Traffic whose direct and relayed quality is compared: protocol 0 is TCP, any other value UDP.
struct QualityRuleDescription {
    std::optional<std::uint32_t> protocol;
    std::vector<PortRangeDescription> port_ranges;
};

struct AppDescription {
    std::int32_t id = 0;
    std::string tags;
    std::string name;
    std::string category;
    std::vector<FinalServerID> allowed_final_servers;
    std::vector<std::uint32_t> datacenter_ids;
    std::vector<AppRegionDescription> regions;
    std::string rules;
    std::int64_t created_at = 0;
    bool has_quality_rules = false;
    std::vector<QualityRuleDescription> quality_rules;
    bool routes_configurable = false;
    bool supports_tcp = false;
    bool supports_udp = false;
    bool worldwide_selection = false;
    bool game_ping = false;
    bool send_direct_rtt = false;  // the client measures the direct path for its connection reports
    std::string icon_url;
    std::string icon_hash;
};

// A game server run by another operator, offered for one application.
struct CommunityServerDescription {
    CommunityServerID id = 0;
    std::int32_t app_id = 0;
    std::vector<FinalServerID> final_server_ids;
    std::vector<std::uint32_t> datacenter_ids;
    std::vector<BridgeServerID> bridge_server_ids;
    std::string rules;
    std::string name;
    std::string game_description;
    std::string game_name;
    std::optional<std::int64_t> created_at;
    std::string category;
    std::vector<std::string> genres;
    std::optional<std::pair<std::string, std::string>> image;  // image address, its hash
    std::string provider;
    std::optional<std::pair<std::string, std::string>> provider_image;
    std::string website;
    std::optional<std::int32_t> online_status;  // 1 means online
    std::uint32_t ipv4 = 0;                     // network order
    std::uint32_t players_online = 0;
    std::uint32_t max_players = 0;
};

}  // namespace libmorvane

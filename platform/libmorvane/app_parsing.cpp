#include "platform/libmorvane/app_parsing.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/json.hpp>
#include <cstring>

#include "platform/libmorvane/json_fields.h"

namespace libmorvane::detail {

namespace {

namespace bj = boost::json;

std::optional<std::uint32_t> optional_u32(const bj::object& object, std::string_view key) {
    const auto value = json::integer_at(object, key);
    if (!value || *value < 0 || *value > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}

std::optional<std::pair<std::string, std::string>> image_at(const bj::object& entry, std::string_view key) {
    const auto* image = json::object_at(entry, key);
    if (image == nullptr) {
        return std::nullopt;
    }
    return std::make_pair(std::string(json::string_at(*image, "url")),
                          std::string(json::string_at(*image, "hash")));
}

std::vector<AppRegionDescription> regions_of(const bj::object& entry) {
    std::vector<AppRegionDescription> regions;
    if (const auto* array = json::array_at(entry, "regions")) {
        for (const auto& element : *array) {
            if (const auto* region = element.if_object()) {
                regions.push_back({static_cast<std::int32_t>(json::integer_at(*region, "id").value_or(0)),
                                   std::string(json::string_at(*region, "name")),
                                   continent::from_code(json::string_at(*region, "continent")),
                                   json::ids_at(*region, "final_servers"),
                                   json::ids_at(*region, "datacenters")});
            }
        }
    }
    return regions;
}

void read_quality_rules(const bj::object& entry, AppDescription& app) {
    const auto* rules = json::array_at(entry, "quality_rules");
    app.has_quality_rules = rules != nullptr;
    if (rules == nullptr) {
        return;
    }
    for (const auto& element : *rules) {
        const auto* rule = element.if_object();
        if (rule == nullptr) {
            continue;
        }
        QualityRuleDescription quality;
        const auto protocol = json::string_at(*rule, "protocol");
        if (protocol == "tcp") {
            quality.protocol = 0;
        } else if (protocol == "udp") {
            quality.protocol = 1;
        }
        if (const auto* ranges = json::array_at(*rule, "ports")) {
            for (const auto& range : *ranges) {
                if (const auto* ends = range.if_object()) {
                    quality.port_ranges.push_back(
                        {optional_u32(*ends, "first"), optional_u32(*ends, "last")});
                }
            }
        }
        app.quality_rules.push_back(std::move(quality));
    }
}

}  // namespace

std::shared_ptr<AppDescription> read_app_description(const bj::object& entry) {
    auto app = std::make_shared<AppDescription>();
    app->id = static_cast<std::int32_t>(json::integer_at(entry, "id").value_or(0));
    app->tags = json::string_at(entry, "tags");
    app->name = json::string_at(entry, "name");
    app->category = json::string_at(entry, "category");
    app->allowed_final_servers = json::ids_at(entry, "final_servers");
    app->datacenter_ids = json::ids_at(entry, "datacenters");
    app->regions = regions_of(entry);
    app->rules = json::string_at(entry, "rules");
    app->created_at = json::integer_at(entry, "created_at").value_or(0);
    read_quality_rules(entry, *app);
    if (const auto* flags = json::object_at(entry, "flags")) {
        app->routes_configurable = json::bool_at(*flags, "routes_configurable").value_or(false);
        app->supports_tcp = json::bool_at(*flags, "supports_tcp").value_or(false);
        app->supports_udp = json::bool_at(*flags, "supports_udp").value_or(false);
        app->worldwide_selection = json::bool_at(*flags, "worldwide_selection").value_or(false);
        app->game_ping = json::bool_at(*flags, "game_ping").value_or(false);
        app->send_direct_rtt = json::bool_at(*flags, "send_direct_rtt").value_or(false);
    }
    if (const auto icon = image_at(entry, "icon")) {
        app->icon_url = icon->first;
        app->icon_hash = icon->second;
    }
    return app;
}

std::shared_ptr<CommunityServerDescription> read_community_server_description(const bj::object& entry) {
    auto server = std::make_shared<CommunityServerDescription>();
    server->id = optional_u32(entry, "id").value_or(0);
    server->app_id = static_cast<std::int32_t>(json::integer_at(entry, "app_id").value_or(0));
    server->final_server_ids = json::ids_at(entry, "final_servers");
    server->datacenter_ids = json::ids_at(entry, "datacenters");
    server->bridge_server_ids = json::ids_at(entry, "bridges");
    server->rules = json::string_at(entry, "rules");
    server->name = json::string_at(entry, "name");
    server->game_description = json::string_at(entry, "game_description");
    server->game_name = json::string_at(entry, "game_name");
    server->created_at = json::integer_at(entry, "created_at");
    server->category = json::string_at(entry, "category");
    server->genres = json::strings_at(entry, "genres");
    server->image = image_at(entry, "image");
    server->provider = json::string_at(entry, "provider");
    server->provider_image = image_at(entry, "provider_image");
    server->website = json::string_at(entry, "website");
    if (const auto online = json::integer_at(entry, "online")) {
        server->online_status = static_cast<std::int32_t>(*online);
    }
    const auto address =
        boost::asio::ip::address_v4(json::parse_ipv4(json::string_at(entry, "ipv4")).value_or(0));
    std::memcpy(&server->ipv4, address.to_bytes().data(), sizeof server->ipv4);
    server->players_online = optional_u32(entry, "players_online").value_or(0);
    server->max_players = optional_u32(entry, "max_players").value_or(0);
    return server;
}

}  // namespace libmorvane::detail

#include "tests/platform/start_events.h"

namespace testing_support {

namespace {

StartEvents& events(MORVANE_USER_DATA data) {
    return *static_cast<StartEvents*>(data);
}

}  // namespace

libmorvane::StartupOptions StartEvents::install(libmorvane::StartupOptions options) {
    auto& callbacks = options.callbacks;
    options.user_data = this;
    callbacks.on_authentication_response_received = [](const libmorvane::AuthenticationResponse& response,
                                                       void* d) {
        events(d).order.push_back("auth");
        events(d).auth = response;
    };
    callbacks.on_public_key_received = [](const std::shared_ptr<libmorvane::RsaPublicKey>& key, void* d) {
        events(d).order.push_back("key");
        events(d).key = key;
    };
    callbacks.on_encrypted_password_generated = [](const libmorvane::EncryptedPassword& password, void* d) {
        events(d).order.push_back("encrypted_password");
        events(d).encrypted_password = password.text;
    };
    callbacks.on_city_received = [](const libmorvane::CityDescription& city, void* d) {
        events(d).order.push_back("city");
        events(d).cities.push_back({city.id, std::string(city.name), city.continent});
    };
    callbacks.on_datacenter_received = [](const libmorvane::DatacenterDescription& dc, void* d) {
        events(d).order.push_back("datacenter");
        events(d).datacenters.push_back({dc.id,
                                         dc.city_id,
                                         {dc.subnets.begin(), dc.subnets.end()},
                                         dc.ping_address,
                                         dc.ping_method,
                                         dc.ping_port,
                                         {dc.ping_payload.begin(), dc.ping_payload.end()},
                                         std::string(dc.name)});
    };
    callbacks.on_datacenter_bridges_received = [](const libmorvane::DatacenterBridgesMap& map, void* d) {
        events(d).order.push_back("datacenter_bridges");
        events(d).datacenter_bridges = map;
    };
    callbacks.on_bridge_server_received = [](const libmorvane::BridgeServerDescription& bs, void* d) {
        events(d).order.push_back("bridge");
        events(d).bridges.push_back(
            {bs.id, std::string(bs.name),
             bs.ipv4.family == 4 ? std::optional(bs.ipv4.ipv4_host_order()) : std::nullopt,
             bs.ipv6.family == 6, bs.tcp_port, bs.udp_port, std::string(bs.hostname), bs.continent});
    };
    callbacks.on_final_server_received = [](const libmorvane::FinalServerDescription& fs, void* d) {
        events(d).order.push_back("final");
        events(d).finals.push_back({fs.id, std::string(fs.name), std::string(fs.alias), std::string(fs.group),
                                    std::string(fs.country_code), fs.continent, fs.supports_ipv6 != 0});
    };
    callbacks.on_ip_groups_received = [](const libmorvane::IpGroups& groups, void* d) {
        events(d).order.push_back("ip_groups");
        events(d).ip_groups = groups;
    };
    callbacks.on_app_received = [](const std::shared_ptr<libmorvane::AppDescription>& app, void* d) {
        events(d).order.push_back("app");
        events(d).apps.push_back(app);
    };
    callbacks.on_community_server_received =
        [](const std::shared_ptr<libmorvane::CommunityServerDescription>& server, void* d) {
            events(d).order.push_back("community_server");
            events(d).community_servers.push_back(server);
        };
    callbacks.on_webservices_pinged = [this](const libmorvane::PingedWebServices& services) {
        order.push_back("pinged");
        pinged = services;
    };
    callbacks.on_remote_pings_received = [this](const std::shared_ptr<libmorvane::RemotePings>& pings) {
        order.push_back("remote_pings");
        auto guard = pings->read();
        remote_pings.insert(guard.table().begin(), guard.table().end());
    };
    return options;
}

std::vector<std::string> StartEvents::stages() const {
    std::vector<std::string> stages;
    for (const auto& kind : order) {
        if (stages.empty() || stages.back() != kind) {
            stages.push_back(kind);
        }
    }
    return stages;
}

}  // namespace testing_support

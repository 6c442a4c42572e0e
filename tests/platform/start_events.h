#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/libmorvane/startup_options.h"

namespace testing_support {

// Copies of everything the start-time callbacks delivered, in arrival order.
// Texts of the descriptions are copied, since they are valid during the call only.
struct StartEvents {
    struct Bridge {
        libmorvane::BridgeServerID id;
        std::string name;
        std::optional<std::uint32_t> ipv4;
        bool has_ipv6;
        std::uint16_t tcp_port;
        std::uint16_t udp_port;
        std::string hostname;
        MORVANE_CONTINENT continent;
    };
    struct Final {
        libmorvane::FinalServerID id;
        std::string name, alias, group, country_code;
        MORVANE_CONTINENT continent;
        bool ipv6;
    };
    struct City {
        std::uint32_t id;
        std::string name;
        MORVANE_CONTINENT continent;
    };
    struct Datacenter {
        std::uint32_t id, city_id;
        std::vector<libmorvane::Subnet> subnets;
        std::uint32_t ping_address, ping_method;
        std::uint16_t ping_port;
        std::vector<std::uint8_t> ping_payload;
        std::string name;
    };

    // Options that deliver into this record; the caller fills the login.
    libmorvane::StartupOptions install(libmorvane::StartupOptions options);
    // The kinds of callback in arrival order, each run of one kind counted once.
    std::vector<std::string> stages() const;

    std::vector<std::string> order;
    std::optional<libmorvane::AuthenticationResponse> auth;
    std::shared_ptr<libmorvane::RsaPublicKey> key;
    std::optional<std::string> encrypted_password;
    libmorvane::PingedWebServices pinged;
    std::vector<City> cities;
    std::vector<Datacenter> datacenters;
    libmorvane::DatacenterBridgesMap datacenter_bridges;
    std::vector<Bridge> bridges;
    std::vector<Final> finals;
    libmorvane::IpGroups ip_groups;
    std::vector<std::shared_ptr<libmorvane::AppDescription>> apps;
    std::vector<std::shared_ptr<libmorvane::CommunityServerDescription>> community_servers;
    std::map<std::uint32_t, std::vector<libmorvane::RemotePingEntry>> remote_pings;
};

}  // namespace testing_support

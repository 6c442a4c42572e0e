#include <gtest/gtest.h>
#include "morvane_test_paths.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/json.hpp>
#include <set>

#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/start_events.h"
#include "tools/devservice/service_data.h"

namespace {

namespace bj = boost::json;
namespace login = libmorvane::login;

const bj::object& dataFile(const char* name) {
    static std::map<std::string, bj::value> files;
    auto& file = files[name];
    if (file.is_null()) {
        file = devservice::read_json_file(std::filesystem::path(MORVANE_DEVSERVICE_DATA_DIR) / name);
    }
    return file.as_object();
}

std::string text(const bj::value& object, const char* key) {
    const auto* value = object.as_object().if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

bool untagged(const bj::value& server) {
    return !server.as_object().contains("branch");
}

std::uint32_t ipv4(const std::string& text) {
    return boost::asio::ip::make_address_v4(text).to_uint();
}

void expectSubnet(const libmorvane::Subnet& got, const std::string& text) {
    const auto slash = text.find('/');
    const int prefix = std::stoi(text.substr(slash + 1));
    EXPECT_EQ(got.mask, prefix == 0 ? 0u : ~0u << (32 - prefix)) << text;
    EXPECT_EQ(got.network, ipv4(text.substr(0, slash))) << text;
}

class StartData : public ::testing::Test {
protected:
    void TearDown() override { testing_support::expectNoUnexpectedRequests(local.service().recorder()); }

    libmorvane::Error start(libmorvane::StartupOptions options = {}) {
        const auto& data = local.service().data();
        auto request = testing_support::signInOptions(data.demo_email, login::Password{data.demo_password});
        request.restricted_bridge_ids = options.restricted_bridge_ids;
        request.server_branch_mode = options.server_branch_mode;
        request.server_branches = options.server_branches;
        return client.start(events.install(request));
    }

    testing_support::LibraryWithLocalService local;
    testing_support::ApiOnThread client;
    testing_support::StartEvents events;
};

TEST_F(StartData, CallbacksArriveInTheOrderTheClientRelies) {
    ASSERT_FALSE(start().failed());
    const std::vector<std::string> expected{"pinged",
                                            "key",
                                            "encrypted_password",
                                            "auth",
                                            "city",
                                            "datacenter",
                                            "datacenter_bridges",
                                            "bridge",
                                            "final",
                                            "ip_groups",
                                            "app",
                                            "community_server",
                                            "remote_pings"};
    EXPECT_EQ(events.stages(), expected);
    ASSERT_EQ(events.pinged.size(), 1u);
    EXPECT_EQ(events.pinged[0].port, local.service().port());
    EXPECT_GE(events.pinged[0].rtt_ms, 0);
    const auto progress = client.on_io([&] { return client.api()->start_progress.get(); });
    EXPECT_EQ(progress.progress, 100);
    EXPECT_EQ(progress.text, "Started");
}

TEST_F(StartData, GeographyArrivesAsTheDataFilesHoldIt) {
    ASSERT_FALSE(start().failed());
    const auto& world = dataFile("world.json");

    const auto& cities = world.at("cities").as_array();
    ASSERT_EQ(events.cities.size(), cities.size());
    for (std::size_t i = 0; i < cities.size(); ++i) {
        EXPECT_EQ(events.cities[i].id, cities[i].at("id").to_number<std::uint32_t>());
        EXPECT_EQ(events.cities[i].name, text(cities[i], "name"));
        EXPECT_EQ(events.cities[i].continent, libmorvane::continent::from_code(text(cities[i], "continent")));
    }

    std::set<std::uint32_t> offered;  // bridges of a branch reach only the clients that ask for it
    for (const auto& bridge : world.at("bridges").as_array()) {
        if (untagged(bridge)) {
            offered.insert(bridge.at("id").to_number<std::uint32_t>());
        }
    }
    const auto& datacenters = world.at("datacenters").as_array();
    ASSERT_EQ(events.datacenters.size(), datacenters.size());
    for (std::size_t i = 0; i < datacenters.size(); ++i) {
        const auto& expected = datacenters[i];
        const auto& got = events.datacenters[i];
        EXPECT_EQ(got.id, expected.at("id").to_number<std::uint32_t>());
        EXPECT_EQ(got.city_id, expected.at("city_id").to_number<std::uint32_t>());
        EXPECT_EQ(got.name, text(expected, "name"));
        const auto& subnets = expected.at("subnets").as_array();
        ASSERT_EQ(got.subnets.size(), subnets.size());
        for (std::size_t k = 0; k < subnets.size(); ++k) {
            expectSubnet(got.subnets[k], std::string(subnets[k].as_string()));
        }
        EXPECT_EQ(got.ping_address, ipv4(text(expected.at("ping"), "address")));
        std::vector<std::uint32_t> bridges;
        for (const auto& id : expected.at("bridges").as_array()) {
            if (offered.count(id.to_number<std::uint32_t>())) {
                bridges.push_back(id.to_number<std::uint32_t>());
            }
        }
        EXPECT_EQ(events.datacenter_bridges.at(got.id).bridge_ids, bridges);
        std::vector<libmorvane::RemotePingEntry> pings;
        for (const auto& ping : expected.at("remote_pings").as_array()) {
            if (!offered.count(ping.at("bridge").to_number<std::uint32_t>())) {
                continue;
            }
            pings.push_back(libmorvane::make_remote_ping(ping.at("bridge").to_number<std::uint32_t>(),
                                                         ping.at("ms").to_number<std::uint32_t>()));
        }
        EXPECT_EQ(events.remote_pings.at(got.id), pings);
    }
    EXPECT_EQ(events.datacenters[0].ping_method, libmorvane::ping_udp);
    EXPECT_EQ(events.datacenters[0].ping_port, 27015);
    EXPECT_EQ(events.datacenters[0].ping_payload, (std::vector<std::uint8_t>{'p', 'i', 'n', 'g'}));

    std::vector<const bj::value*> bridges;
    for (const auto& bridge : world.at("bridges").as_array()) {
        if (untagged(bridge)) {
            bridges.push_back(&bridge);
        }
    }
    ASSERT_EQ(events.bridges.size(), bridges.size());
    for (std::size_t i = 0; i < bridges.size(); ++i) {
        const auto& expected = *bridges[i];
        const auto& got = events.bridges[i];
        EXPECT_EQ(got.id, expected.at("id").to_number<std::uint32_t>());
        EXPECT_EQ(got.name, text(expected, "name"));
        EXPECT_EQ(got.hostname, text(expected, "hostname"));
        EXPECT_EQ(got.has_ipv6, expected.as_object().contains("ipv6"));
        EXPECT_EQ(got.ipv4.has_value(), expected.as_object().contains("ipv4"));
        if (got.ipv4) {
            EXPECT_EQ(*got.ipv4, ipv4(text(expected, "ipv4")));
        }
        const auto ports = local.service().bridges()->ports().at(got.id);
        EXPECT_EQ(got.tcp_port, ports.tcp) << "the port the bridge's relay listens on";
        EXPECT_EQ(got.udp_port, ports.udp);
        EXPECT_EQ(got.continent, libmorvane::continent::from_code(text(expected, "continent")));
    }

    std::set<std::uint32_t> finals;
    for (const auto& server : world.at("final_servers").as_array()) {
        if (untagged(server)) {
            finals.insert(server.at("id").to_number<std::uint32_t>());
        }
    }
    std::set<std::uint32_t> received;
    for (const auto& server : events.finals) {
        received.insert(server.id);
    }
    EXPECT_EQ(received, finals);
    EXPECT_EQ(events.finals[0].alias, "fra-1");
    EXPECT_EQ(events.finals[0].country_code, "DE");
    EXPECT_TRUE(events.finals[0].ipv6);

    ASSERT_EQ(events.ip_groups.size(), world.at("ip_groups").as_array().size());
    EXPECT_TRUE(events.ip_groups.at(1)->owns_ipv4(ipv4("127.30.2.77")));
    EXPECT_FALSE(events.ip_groups.at(1)->owns_ipv4(ipv4("127.30.10.1")));
}

TEST_F(StartData, ApplicationsAndCommunityServersArriveAsTheDataFilesHoldThem) {
    ASSERT_FALSE(start().failed());
    const auto& apps = dataFile("apps.json").at("apps").as_array();
    ASSERT_EQ(events.apps.size(), apps.size());
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const auto& expected = apps[i];
        const auto& got = *events.apps[i];
        EXPECT_EQ(got.id, expected.at("id").to_number<std::int32_t>());
        EXPECT_EQ(got.name, text(expected, "name"));
        EXPECT_EQ(got.category, text(expected, "category"));
        EXPECT_EQ(got.tags, text(expected, "tags"));
        EXPECT_EQ(got.rules, text(expected, "rules"));
        EXPECT_EQ(got.created_at, expected.at("created_at").to_number<std::int64_t>());
        EXPECT_EQ(got.allowed_final_servers.size(), expected.at("final_servers").as_array().size());
        EXPECT_EQ(got.datacenter_ids.size(), expected.at("datacenters").as_array().size());
        ASSERT_EQ(got.regions.size(), expected.at("regions").as_array().size());
        EXPECT_EQ(got.regions[0].continent,
                  libmorvane::continent::from_code(text(expected.at("regions").as_array()[0], "continent")));
        EXPECT_EQ(got.supports_udp, expected.at("flags").at("supports_udp").as_bool());
        EXPECT_EQ(got.has_quality_rules, expected.as_object().contains("quality_rules"));
    }
    const auto& valorant = *events.apps[2];
    ASSERT_EQ(valorant.quality_rules.size(), 2u);
    EXPECT_EQ(valorant.quality_rules[0].protocol, 1u);
    EXPECT_EQ(valorant.quality_rules[1].protocol, 0u);
    EXPECT_EQ(valorant.quality_rules[1].port_ranges[0].first, 443u);
    EXPECT_FALSE(valorant.quality_rules[1].port_ranges[0].last);

    const auto& servers = dataFile("community_servers.json").at("community_servers").as_array();
    ASSERT_EQ(events.community_servers.size(), servers.size());
    const auto& first = *events.community_servers[0];
    EXPECT_EQ(first.id, servers[0].at("id").to_number<std::uint32_t>());
    EXPECT_EQ(first.app_id, servers[0].at("app_id").to_number<std::int32_t>());
    EXPECT_EQ(first.rules, text(servers[0], "rules"));
    EXPECT_EQ(first.online_status, 1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&first.ipv4);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{127, 40, 1, 1})) << "network order";
}

TEST_F(StartData, ServerChoiceOfTheOptionsReachesTheService) {
    libmorvane::StartupOptions choice;
    choice.restricted_bridge_ids = {201, 213};
    choice.server_branch_mode = libmorvane::ServerBranchMode::add;
    choice.server_branches = {"feature-a"};
    ASSERT_FALSE(start(choice).failed());
    std::set<std::uint32_t> bridges;
    for (const auto& bridge : events.bridges) {
        bridges.insert(bridge.id);
    }
    EXPECT_EQ(bridges, (std::set<std::uint32_t>{201, 213}));
    EXPECT_EQ(events.finals.back().id, 312u);
}

TEST_F(StartData, SessionTokenOpensTheWebApiAfterTheStart) {
    ASSERT_FALSE(start().failed());
    auto request = std::make_shared<libmorvane::HttpRequest>();
    request->target = "/v2/ping_for_games_feature_data";
    request->headers[libmorvane::http_header::accept] = "application/json";
    request->headers[libmorvane::http_header::accept_encoding] = "identity";
    MORVANE_HTTP_CODE status = 0;
    std::string body;
    const auto& api = *client.api();

    auto error =
        client.run(api.web_service->send_http_request(request, status, body, api.get_stop_flag(), false));
    ASSERT_FALSE(error.failed()) << error.message();
    EXPECT_EQ(status, 401) << "without the token";

    request->headers[libmorvane::http_header::authorization] =
        "Bearer " + client.on_io([&] { return api.authentication_token; });
    error = client.run(api.web_service->send_http_request(request, status, body, api.get_stop_flag(), false));
    ASSERT_FALSE(error.failed()) << error.message();
    EXPECT_EQ(status, 200);
    const auto reply = bj::parse(body).as_object();
    EXPECT_EQ(reply.at("regionsByAppId").as_object().size(),
              dataFile("webapi/ping_for_games_feature_data.json").at("regionsByAppId").as_object().size());
}

}  // namespace

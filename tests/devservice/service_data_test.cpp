#include <gtest/gtest.h>
#include "morvane_test_paths.h"

#include <algorithm>
#include <boost/json.hpp>
#include <set>

#include "tests/devservice/service_fixture.h"
#include "tools/devservice/initial_data.h"
#include "tools/devservice/password_hash.h"
#include "tools/devservice/service_data.h"

namespace {

namespace bj = boost::json;

TEST(PasswordRecord, MatchesOnlyItsSecretAndSaltsEachRecord) {
    const auto first = devservice::make_password_record("correct horse", 1000);
    const auto second = devservice::make_password_record("correct horse", 1000);
    EXPECT_TRUE(devservice::verify_password(first, "correct horse"));
    EXPECT_FALSE(devservice::verify_password(first, "correct horsE"));
    EXPECT_FALSE(devservice::verify_password(first, ""));
    EXPECT_NE(first.salt_hex, second.salt_hex);
    EXPECT_NE(first.hash_hex, second.hash_hex);
    const auto round_trip = devservice::password_record_from_json(devservice::password_record_to_json(first));
    EXPECT_TRUE(devservice::verify_password(round_trip, "correct horse"));
    EXPECT_FALSE(devservice::verify_password(devservice::password_record_from_json(bj::value()), ""));
}

TEST(ServiceDataFolder, DemoAccountSignsInWithThePrintedPassword) {
    const auto data = devservice::load_service_data(MORVANE_DEVSERVICE_DATA_DIR);
    const auto demo =
        std::find_if(data.accounts.begin(), data.accounts.end(),
                     [&](const devservice::Account& account) { return account.email == data.demo_email; });
    ASSERT_NE(demo, data.accounts.end());
    EXPECT_TRUE(devservice::verify_password(demo->password, data.demo_password));
    EXPECT_EQ(demo->status, "active");
}

TEST(ServiceDataFolder, WorldReferencesOnlyKnownServers) {
    const auto data = devservice::load_service_data(MORVANE_DEVSERVICE_DATA_DIR);
    auto ids = [&](const char* key) {
        std::set<std::int64_t> found;
        for (const auto& entry : data.world.at(key).as_array()) {
            found.insert(entry.at("id").as_int64());
        }
        return found;
    };
    const auto bridges = ids("bridges");
    const auto datacenters = ids("datacenters");
    const auto finals = ids("final_servers");
    for (const auto& datacenter : data.world.at("datacenters").as_array()) {
        for (const auto& bridge : datacenter.at("bridges").as_array()) {
            EXPECT_TRUE(bridges.count(bridge.as_int64())) << "bridge " << bridge.as_int64();
        }
    }
    EXPECT_GE(data.apps.size(), 12u);
    for (const auto& app : data.apps) {
        for (const auto& id : app.at("final_servers").as_array()) {
            EXPECT_TRUE(finals.count(id.as_int64())) << "app " << app.at("id").as_int64();
        }
        for (const auto& id : app.at("datacenters").as_array()) {
            EXPECT_TRUE(datacenters.count(id.as_int64())) << "app " << app.at("id").as_int64();
        }
        EXPECT_FALSE(app.at("rules").as_string().empty());
    }
}

struct FilterCase {
    const char* request;
    std::set<std::int64_t> bridges;
    bool has_branch_final_server;
};

class ServerFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ServerFilter, OffersTheBridgesAndServersAsked) {
    const auto data = devservice::load_service_data(MORVANE_DEVSERVICE_DATA_DIR);
    const devservice::BridgePortMap ports{{201, {4001, 4002}}};
    const auto document = devservice::initial_data_for(data, GetParam().request, ports);
    ASSERT_TRUE(document);
    std::set<std::int64_t> bridges;
    for (const auto& bridge : document->at("bridges").as_array()) {
        bridges.insert(bridge.at("id").as_int64());
        if (bridge.at("id").as_int64() == 201) {
            EXPECT_EQ(bridge.at("tcp_port").as_int64(), 4001) << "the port the relay listens on";
            EXPECT_EQ(bridge.at("udp_port").as_int64(), 4002);
        }
    }
    for (const auto& ping : document->at("bridge_pings").as_array()) {
        EXPECT_TRUE(bridges.count(ping.at("from").as_int64()) && bridges.count(ping.at("to").as_int64()))
            << "pings between bridges the client does not get";
    }
    if (!GetParam().bridges.empty()) {
        EXPECT_EQ(bridges, GetParam().bridges);
    } else {
        EXPECT_FALSE(bridges.count(213)) << "the branch bridge is offered without its branch";
    }
    const auto& finals = document->at("final_servers").as_array();
    const bool branch_server = std::any_of(finals.begin(), finals.end(), [](const bj::value& server) {
        return server.at("id").as_int64() == 312;
    });
    EXPECT_EQ(branch_server, GetParam().has_branch_final_server);
    for (const auto& datacenter : document->at("datacenters").as_array()) {
        for (const auto& bridge : datacenter.at("bridges").as_array()) {
            EXPECT_TRUE(bridges.count(bridge.as_int64()));
        }
        for (const auto& ping : datacenter.at("remote_pings").as_array()) {
            EXPECT_TRUE(bridges.count(ping.at("bridge").as_int64()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    InitialData, ServerFilter,
    ::testing::Values(
        FilterCase{R"({})", {}, false}, FilterCase{R"({"restricted_bridge_ids": [201, 213]})", {201}, false},
        FilterCase{R"({"restricted_bridge_ids": [201, 213], "server_branch_mode": "add",
                       "server_branches": ["feature-a"]})",
                   {201, 213},
                   true},
        FilterCase{R"({"server_branch_mode": "use_only", "server_branches": ["feature-a"]})", {213}, true},
        FilterCase{R"({"server_branch_mode": "use_only", "server_branches": ["other"]})", {}, false}));

// Bridges moved onto a test network's address are offered there, and only there.
TEST(ServerFilter, NamesTheAddressTheBridgesListenOn) {
    const auto data = devservice::load_service_data(MORVANE_DEVSERVICE_DATA_DIR);
    devservice::BridgePortMap ports{{201, {4001, 4002, boost::asio::ip::make_address("198.18.9.1")}}};
    const auto document = devservice::initial_data_for(data, R"({"restricted_bridge_ids": [201]})", ports);
    ASSERT_TRUE(document);
    const auto& bridge = document->at("bridges").as_array().at(0).as_object();
    EXPECT_EQ(bridge.at("ipv4").as_string(), "198.18.9.1");
    EXPECT_FALSE(bridge.contains("ipv6"));
    EXPECT_EQ(bridge.at("tcp_port").as_int64(), 4001);
}

TEST(ServerFilter, RefusesABodyThatIsNoObject) {
    const auto data = devservice::load_service_data(MORVANE_DEVSERVICE_DATA_DIR);
    EXPECT_FALSE(devservice::initial_data_for(data, "[1]", {}));
    EXPECT_FALSE(devservice::initial_data_for(data, "nope", {}));
}

}  // namespace

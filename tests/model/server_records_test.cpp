#include <gtest/gtest.h>

#include "model/datacenter.h"
#include "model/initial_data.h"
#include "model/network_map.h"
#include "tests/model/model_test_host.h"
#include "tests/support/log_lines.h"

namespace {

std::uint32_t ipv4(const char* dotted) {
    return boost::asio::ip::make_address_v4(dotted).to_uint();
}

TEST(Datacenters, SpanCoversEverySubnet) {
    const libmorvane::Subnet subnets[] = {{ipv4("255.255.255.0"), ipv4("10.0.1.0")},
                                          {ipv4("255.255.0.0"), ipv4("10.2.0.0")}};
    libmorvane::DatacenterDescription description;
    description.id = 5;
    description.city_id = 9;
    description.subnets = subnets;
    description.ping_address = ipv4("10.0.1.1");
    description.name = "fra1";
    Datacenters map;
    make_datacenter(map, description);
    const auto& datacenter = *map.at(5);
    EXPECT_EQ(datacenter.lowest_address, ipv4("10.0.1.0"));
    EXPECT_EQ(datacenter.highest_address, ipv4("10.2.255.255"));
    EXPECT_EQ(datacenter.tag, 9);
    EXPECT_EQ(datacenter.name, "fra1");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&datacenter.ping_address);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 4), (std::vector<std::uint8_t>{10, 0, 1, 1}));

    description.subnets = {};
    description.name = "empty";
    make_datacenter(map, description);  // replaces the first record
    EXPECT_EQ(map.at(5)->name, "empty");
    EXPECT_EQ(map.at(5)->lowest_address, 0xFFFFFFFFu);
    EXPECT_EQ(map.at(5)->highest_address, 0u);
}

struct PingTargetCase {
    std::uint32_t address;
    std::uint32_t method;
    std::uint16_t port;
    bool payload;
    bool expected;
};

class PingTargets : public ::testing::TestWithParam<PingTargetCase> {};

TEST_P(PingTargets, NeedWhatTheirMethodNeeds) {
    const auto& c = GetParam();
    Datacenter datacenter;
    datacenter.ping_address = c.address;
    datacenter.ping_method = c.method;
    datacenter.ping_port = c.port;
    if (c.payload) {
        datacenter.ping_payload = {1};
    }
    EXPECT_EQ(datacenter.has_ping_target(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PingTargets,
    ::testing::Values(PingTargetCase{0, 1, 0, false, false}, PingTargetCase{1, 1, 0, false, true},
                      PingTargetCase{1, 2, 0, false, false}, PingTargetCase{1, 2, 80, false, true},
                      PingTargetCase{1, 3, 80, false, false}, PingTargetCase{1, 3, 80, true, true},
                      PingTargetCase{0, 3, 80, true, false}, PingTargetCase{1, 4, 80, true, false}));

TEST(BridgeServers, KeepIpv4FirstAndNeedAnAddress) {
    BridgeServerDescription description;
    description.id = 7;
    description.ipv6 =
        libmorvane::AddressSlot::from_ipv6(boost::asio::ip::make_address_v6("2001:db8::7").to_bytes());
    EXPECT_EQ(BridgeServer(description).addresses.size(), 1u);
    EXPECT_TRUE(BridgeServer(description).addresses[0].is_v6());
    description.ipv4 = libmorvane::AddressSlot::from_ipv4(ipv4("127.20.0.7"));
    const BridgeServer both(description);
    ASSERT_EQ(both.addresses.size(), 2u);
    EXPECT_EQ(both.addresses[0], boost::asio::ip::make_address("127.20.0.7"));

    std::vector<std::string> lines;
    captureLogLines(lines);
    InitialData data;
    data.bridge_servers.push_back(description);
    BridgeServerDescription without_address;
    without_address.id = 9;
    data.bridge_servers.push_back(without_address);
    model_testing::FakeNetworkMap map;
    map.buildServerMaps(data);
    Log::resetForTesting();
    EXPECT_TRUE(map.findBridgeServer(7));
    EXPECT_FALSE(map.findBridgeServer(9));
    EXPECT_EQ(lines, std::vector<std::string>{"Cannot parse BS #9: No valid IP address assigned"});
}

TEST(FinalServers, AreFoundByIdAndByAlias) {
    model_testing::FakeNetworkMap map;
    map.addFinalServer(2, libmorvane::continent::asia, "tokyo");
    map.addFinalServer(1, libmorvane::continent::europe, "tokyo");
    EXPECT_EQ(map.findFinalServer(2)->continent, libmorvane::continent::asia);
    EXPECT_FALSE(map.findFinalServer(3));
    EXPECT_EQ(map.findFinalServerByName("tokyo")->id, 1u);
    EXPECT_FALSE(map.findFinalServerByName("Tokyo"));
}

}  // namespace

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/json.hpp>

#include "latency/route_network_map.h"
#include "model/initial_data.h"
#include "model/optimized_ping.h"
#include "platform/libmorvane/network_map.h"
#include "platform/libmorvane/world.h"
#include "tests/latency/measurement_test_host.h"
#include "tests/support/log_lines.h"

namespace {

namespace continent = libmorvane::continent;
using libmorvane::BridgeServerID;

// Three bridges: 1 and 2 in Europe with 30 ms between them, 3 in North America with no
// ping to 1; the Europe final server 10 is 5 ms behind bridge 2, the North America one 20
// is 9 ms behind bridge 3.
const char* const kWorld = R"({
  "bridges": [
    {"id": 1, "ipv4": "127.20.1.1", "udp_port": 1, "continent": "EU"},
    {"id": 2, "ipv4": "127.20.2.1", "udp_port": 1, "continent": "EU"},
    {"id": 3, "ipv4": "127.20.3.1", "udp_port": 1, "continent": "NA"}
  ],
  "bridge_pings": [{"from": 1, "to": 2, "ms": 30}, {"from": 2, "to": 3, "ms": 70}],
  "datacenters": [
    {"id": 100, "city_id": 1, "subnets": ["127.10.1.0/24"], "remote_pings": [{"bridge": 2, "ms": 5}, {"bridge": 1, "ms": 60}]},
    {"id": 200, "city_id": 2, "subnets": ["127.10.2.0/24"], "remote_pings": [{"bridge": 3, "ms": 9}]}
  ],
  "final_servers": [{"id": 10, "continent": "EU", "datacenter": 100}, {"id": 20, "continent": "NA", "datacenter": 200}]
})";

using DirectAccess = latency_testing::DirectMapAccess;

BridgeServerDescription bridge(BridgeServerID id, MORVANE_CONTINENT where) {
    BridgeServerDescription description;
    description.id = id;
    description.ipv4 = libmorvane::AddressSlot::from_ipv4(0x7f140001u + (id << 8));
    description.continent = where;
    return description;
}

FinalServer finalServer(libmorvane::FinalServerID id, MORVANE_CONTINENT where) {
    FinalServer server;
    server.id = id;
    server.continent = where;
    return server;
}

class RouteEstimates : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        auto world = libmorvane::detail::read_world(boost::json::parse(kWorld).as_object());
        access->map = std::make_shared<libmorvane::NetworkMap>(
            std::make_shared<boost::asio::io_context>(), world,
            std::make_shared<libmorvane::detail::RouteSettings>(), std::chrono::milliseconds(100));
        // Client to bridge 1: IPv4 12, IPv6 15; to bridge 2: IPv4 20, IPv6 15; bridge 3 never answered.
        access->map->record_client_ping(1, false, 12);
        access->map->record_client_ping(1, true, 15);
        access->map->record_client_ping(2, false, 20);
        access->map->record_client_ping(2, true, 15);

        InitialData data;
        data.bridge_servers = {bridge(1, continent::europe), bridge(2, continent::europe),
                               bridge(3, continent::north_america)};
        data.final_servers = {finalServer(10, continent::europe), finalServer(20, continent::north_america)};
        map.buildServerMaps(data);
    }
    void TearDown() override { Log::resetForTesting(); }

    Route route(std::initializer_list<BridgeServerID> ids) const {
        Route result;
        for (const auto id : ids) {
            result.bridges.push_back(map.findBridgeServer(id));
        }
        return result;
    }

    std::vector<std::string> lines;
    std::shared_ptr<DirectAccess> access = std::make_shared<DirectAccess>();
    std::atomic<MORVANE_CONTINENT> analysed{continent::europe};
    RouteNetworkMap map{access, &analysed};
};

struct RouteCase {
    const char* name;
    std::vector<BridgeServerID> bridges;
    libmorvane::FinalServerID finalServer;
    std::optional<int> expected;
};

class RouteEstimateCases : public RouteEstimates, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteEstimateCases, SumsTheHops) {
    Route chosen;
    for (const auto id : GetParam().bridges) {
        chosen.bridges.push_back(map.findBridgeServer(id));
    }
    EXPECT_EQ(map.estimateRoutePing(0, chosen, GetParam().finalServer), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteEstimateCases,
    ::testing::Values(RouteCase{"TwoBridgesLowerFirstHop", {1, 2}, 10, 47},  // 12 + 30 + 5
                      RouteCase{"EqualPartsTakeTheLowerIpv6", {2}, 10, 20},  // min(20, 15) + 5
                      RouteCase{"OneBridgeNoBridgeToBridge", {1}, 10, 72},   // 12 + 60
                      RouteCase{"FirstHopNeverMeasured", {3}, 20, std::nullopt},
                      RouteCase{"MissingBridgeToBridge", {1, 3}, 20, std::nullopt},
                      RouteCase{"MissingLastHop", {2}, 20, std::nullopt},
                      RouteCase{"NoBridges", {}, 10, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RouteEstimates, BestKeepsTheLowestOverEveryInterface) {
    RoutesByInterface routes;
    routes[0] = {route({1, 2}), route({1, 3})};
    // Nothing was measured through interface 7, so its route gives no value.
    routes[7] = {route({2})};
    EXPECT_EQ(map.estimateBestRoutePing(routes, 10), 47);
    routes[0].push_back(route({2}));
    EXPECT_EQ(map.estimateBestRoutePing(routes, 10), 20);
}

TEST_F(RouteEstimates, BestNeedsAnAnalysedContinentAndAKnownServer) {
    RoutesByInterface routes;
    routes[0] = {route({2})};
    analysed = continent::north_america;
    EXPECT_EQ(map.estimateRoutePing(0, routes[0][0], 10), 20);
    EXPECT_EQ(map.estimateBestRoutePing(routes, 10), std::nullopt);
    analysed = continent::europe;
    EXPECT_EQ(map.estimateBestRoutePing(routes, 99), std::nullopt);

    RouteNetworkMap withoutController(access, nullptr);
    EXPECT_EQ(withoutController.estimateBestRoutePing(routes, 10), std::nullopt);
}

TEST_F(RouteEstimates, OptimizedPingTakesTheLibraryRoutes) {
    OptimizedPingParams params;
    params.tcp_connection_routes = 2;
    params.udp_connection_routes = 3;
    // The library's best route to 10 is bridge 2 alone (15 + 5).
    EXPECT_EQ(map.estimateOptimizedPing(params, 10, 50000), 20u);
    const auto routes = map.get_best_routes(10, 50000, false, false, 3, {});
    ASSERT_EQ(routes.count(0), 1u);
    ASSERT_FALSE(routes.at(0).empty());
    EXPECT_EQ(routes.at(0).front().bridges.front()->id, 2u);
}

TEST_F(RouteEstimates, WithoutLibraryMapEveryQueryIsEmptyAndLogged) {
    access->mode = DirectAccess::Mode::NoMap;
    const auto ping = map.find_best_ping_from_us_to_bs(0, 1);
    EXPECT_FALSE(ping.ipv4 || ping.ipv6);
    EXPECT_EQ(map.find_ping_from_bs_to_bs(1, 2), std::nullopt);
    EXPECT_TRUE(map.get_best_routes(10, 50000, false, false, 2, {}).empty());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pointer to the network map is undefined"), 3);
}

TEST_F(RouteEstimates, StoppingClientAnswersEmptyInSilence) {
    access->mode = DirectAccess::Mode::Stopping;
    EXPECT_EQ(map.estimateRoutePing(0, route({1, 2}), 10), std::nullopt);
    EXPECT_EQ(map.find_ping_from_bs_to_fs(2, 10), std::nullopt);
    EXPECT_TRUE(lines.empty());
}

TEST(RouteConversion, DropsRoutesThroughUnknownBridges) {
    std::vector<std::string> lines;
    captureLogLines(lines);
    auto known = std::make_shared<const BridgeServer>(bridge(1, continent::europe));
    libmorvane::BestInitialRoutesMap found;
    auto& best = found[3];
    best.count = 4;
    best.routes[0] = {1, 0, 0, libmorvane::kRouteFlagIpv6};
    best.routes[1] = {1, 9, 0, 0};  // bridge 9 is unknown
    best.routes[2] = {0, 1, 0, 0};  // a second bridge alone names nothing
    best.routes[3] = {1, 1, 0, 0};
    const auto routes = toRoutes(
        found, [&](BridgeServerID id) { return id == 1 ? known : std::shared_ptr<const BridgeServer>(); });
    Log::resetForTesting();

    ASSERT_EQ(routes.at(3).size(), 3u);
    EXPECT_TRUE(routes.at(3)[0].ipv6);
    EXPECT_EQ(routes.at(3)[0].bridges.size(), 1u);
    EXPECT_TRUE(routes.at(3)[1].bridges.empty());
    EXPECT_EQ(routes.at(3)[2].bridges.size(), 2u);
    EXPECT_EQ(lines, std::vector<std::string>{"Bridge #9 not found"});
}

}  // namespace

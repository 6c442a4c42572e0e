#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "platform/libmorvane/network_map.h"
#include "platform/libmorvane/route_planner.h"
#include "platform/libmorvane/world.h"

namespace {

using libmorvane::BridgeServerID;
using libmorvane::DualStackPing;
using libmorvane::detail::ClientPings;
using libmorvane::detail::RouteRequest;

// Three bridges in Europe (4 only over IPv6), one in North America; a final
// server in each continent; the service's pings between them.
const char* const kWorld = R"({
  "bridges": [
    {"id": 1, "ipv4": "127.20.1.1", "ipv6": "::1", "udp_port": 1, "continent": "EU"},
    {"id": 2, "ipv4": "127.20.2.1", "udp_port": 1, "continent": "EU"},
    {"id": 3, "ipv4": "127.20.3.1", "udp_port": 1, "continent": "NA"},
    {"id": 4, "ipv6": "::1", "udp_port": 1, "continent": "EU"}
  ],
  "bridge_pings": [{"from": 1, "to": 2, "ms": 3}, {"from": 3, "to": 2, "ms": 40}, {"from": 1, "to": 3, "ms": 50},
                   {"from": 4, "to": 2, "ms": 2}],
  "datacenters": [
    {"id": 100, "city_id": 1, "subnets": ["127.10.1.0/24"], "remote_pings": [{"bridge": 1, "ms": 5}, {"bridge": 2, "ms": 20}]},
    {"id": 200, "city_id": 2, "subnets": ["127.10.2.0/24"], "remote_pings": [{"bridge": 3, "ms": 10}]}
  ],
  "final_servers": [{"id": 10, "continent": "EU", "datacenter": 100}, {"id": 20, "continent": "NA", "datacenter": 200}],
  "community_servers": [{"id": 7, "final_servers": [10], "bridges": [2]}]
})";

std::shared_ptr<const libmorvane::detail::World> fixtureWorld() {
    return libmorvane::detail::read_world(boost::json::parse(kWorld).as_object());
}

DualStackPing v4(libmorvane::Ping ms) {
    return {ms, std::nullopt};
}

const ClientPings kMeasured{{{0, 1}, v4(30)}, {{0, 2}, v4(10)}, {{0, 3}, v4(80)}};

struct Route {
    BridgeServerID first;
    BridgeServerID second;
    std::uint32_t estimate;
    bool ipv6 = false;
    friend bool operator==(const Route&, const Route&) = default;
};

void PrintTo(const Route& route, std::ostream* out) {
    *out << route.first << "->" << route.second << " (" << route.estimate << (route.ipv6 ? " v6)" : ")");
}

struct PlanCase {
    const char* name;
    ClientPings pings;
    RouteRequest request;
    std::vector<Route> expected;
};

RouteRequest request(std::uint64_t routes, void (*adjust)(RouteRequest&) = nullptr) {
    RouteRequest request;
    request.final_server = 10;
    request.routes = routes;
    if (adjust) {
        adjust(request);
    }
    return request;
}

class RoutePlanning : public ::testing::TestWithParam<PlanCase> {};

TEST_P(RoutePlanning, RanksRoutesByTheirEstimate) {
    const auto world = fixtureWorld();
    const auto plan = libmorvane::detail::plan_routes(*world, GetParam().pings, {0}, GetParam().request);
    ASSERT_EQ(plan.size(), 1u);
    const auto& found = plan.at(0);
    std::vector<Route> routes;
    for (std::size_t i = 0; i < found.count; ++i) {
        const auto& route = found.routes[i];
        routes.push_back({route.first_bridge, route.second_bridge, route.estimated_ping,
                          (route.flags & libmorvane::kRouteFlagIpv6) != 0});
    }
    EXPECT_EQ(routes, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    FixtureMap, RoutePlanning,
    ::testing::Values(
        PlanCase{"two_best", kMeasured, request(2), {{2, 1, 18}, {2, 0, 30}}},
        PlanCase{"at_most_four", kMeasured, request(9), {{2, 1, 18}, {2, 0, 30}, {1, 0, 35}, {1, 2, 53}}},
        PlanCase{"one_bridge_only",
                 kMeasured,
                 request(4, [](RouteRequest& r) { r.multibridge = false; }),
                 {{2, 0, 30}, {1, 0, 35}}},
        PlanCase{"local_bridges_first",
                 kMeasured,
                 request(3,
                         [](RouteRequest& r) {
                             r.prefer_local_bridges = true;
                             r.user_continent = libmorvane::continent::north_america;
                         }),
                 {{3, 1, 135}, {3, 2, 140}, {2, 1, 18}}},
        PlanCase{"faster_ipv6_leg",
                 {{{0, 1}, {30, 25}}, {{0, 2}, v4(90)}},
                 request(2),
                 {{1, 0, 30, true}, {1, 2, 48, true}}},
        PlanCase{"ipv6_routes_first",
                 {{{0, 1}, {30, 32}}, {{0, 2}, v4(10)}, {{0, 4}, {std::nullopt, 12}}},
                 request(3, [](RouteRequest& r) { r.prefer_ipv6 = true; }),
                 {{4, 2, 34, true}, {1, 0, 37, true}, {1, 2, 55, true}}},
        PlanCase{"unanswered_bridge_left_out",
                 {{{0, 1}, {}}, {{0, 2}, v4(10)}},
                 request(4),
                 {{2, 1, 18}, {2, 0, 30}}},
        PlanCase{"before_any_ping", {}, request(4), {{1, 0, 5}, {2, 1, 8}, {2, 0, 20}, {4, 2, 22, true}}},
        PlanCase{"allowed_bridges_only",
                 kMeasured,
                 request(4, [](RouteRequest& r) { r.allowed_bridges = {2}; }),
                 {{2, 0, 30}}},
        PlanCase{
            "unknown_final_server", kMeasured, request(4, [](RouteRequest& r) { r.final_server = 99; }), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NetworkMapQueries, AnswerFromTheServicesTablesAndTheMeasurements) {
    auto context = std::make_shared<boost::asio::io_context>();
    auto settings = std::make_shared<libmorvane::detail::RouteSettings>();
    auto map =
        std::make_shared<libmorvane::NetworkMap>(context, fixtureWorld(), settings, std::chrono::seconds(1));

    auto between = map->get_ping_from_bridge_to_bridge(2, 1);
    ASSERT_TRUE(std::holds_alternative<libmorvane::Ping>(between));
    EXPECT_EQ(std::get<libmorvane::Ping>(between), 3) << "either direction";
    EXPECT_TRUE(std::holds_alternative<libmorvane::Error>(map->get_ping_from_bridge_to_bridge(2, 9)));
    auto exit = map->get_ping_from_bridge_to_final(3, 20);
    ASSERT_TRUE(std::holds_alternative<libmorvane::Ping>(exit));
    EXPECT_EQ(std::get<libmorvane::Ping>(exit), 10);
    EXPECT_TRUE(std::holds_alternative<libmorvane::Error>(map->get_ping_from_bridge_to_final(3, 10)));

    libmorvane::BestInitialRoutesMap routes;
    EXPECT_TRUE(map->get_best_initial_routes({1, false}, 99, 50000, {}, 4, routes).failed());
    EXPECT_FALSE(map->get_best_initial_routes({7, true}, 10, 50000, {}, 4, routes).failed());
    ASSERT_EQ(routes.at(0).count, 1u) << "the community server allows bridge 2 only";
    EXPECT_EQ(routes.at(0).routes[0].first_bridge, 2u);

    map->record_client_ping(libmorvane::kDefaultInterface, 1, true, 12);
    const auto measured = std::get<DualStackPing>(map->get_ping_from_client_to_bridge(0, 1));
    EXPECT_FALSE(measured.ipv4);
    EXPECT_EQ(measured.ipv6, libmorvane::Ping{12});
    EXPECT_TRUE(std::holds_alternative<libmorvane::Error>(map->get_ping_from_client_to_bridge(5, 1)))
        << "an interface the library does not use";

    settings->multibridge = false;
    EXPECT_FALSE(map->get_best_initial_routes({1, false}, 10, 50000, {0, 0, 1}, 4, routes).failed());
    ASSERT_EQ(routes.at(0).count, 1u) << "only bridge 1 has been measured, and without its second hop";
    EXPECT_EQ(routes.at(0).routes[0].first_bridge, 1u);
    EXPECT_EQ(routes.at(0).routes[0].second_bridge, 0u);
}

}  // namespace

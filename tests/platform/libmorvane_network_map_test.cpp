#include <gtest/gtest.h>

#include <algorithm>
#include <boost/asio/ip/address_v4.hpp>
#include <set>

#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/ping_run_probe.h"

namespace {

using namespace std::chrono_literals;
namespace login = libmorvane::login;

class NetworkMapPings : public ::testing::Test {
protected:
    void TearDown() override { testing_support::expectNoUnexpectedRequests(local.service().recorder()); }

    void signIn() {
        const auto& data = local.service().data();
        const auto error = client.start(
            testing_support::signInOptions(data.demo_email, login::Password{data.demo_password}));
        ASSERT_FALSE(error.failed()) << error.message();
    }

    std::shared_ptr<libmorvane::NetworkMap> map() { return client.api()->get_nullable_network_map(); }

    libmorvane::DualStackPing clientPing(libmorvane::BridgeServerID bridge,
                                         libmorvane::NetworkInterfaceID interface = 0) {
        auto result = client.on_io([&] { return map()->get_ping_from_client_to_bridge(interface, bridge); });
        EXPECT_TRUE(std::holds_alternative<libmorvane::DualStackPing>(result));
        return std::get<libmorvane::DualStackPing>(result);
    }

    testing_support::LibraryWithLocalService local;
    testing_support::ApiOnThread client;
};

TEST_F(NetworkMapPings, MapExistsOnceStarted) {
    EXPECT_EQ(map(), nullptr);
    signIn();
    ASSERT_NE(map(), nullptr);
    const auto before = clientPing(201);
    EXPECT_FALSE(before.ipv4 || before.ipv6) << "nothing measured before a ping run";
    auto unknown = client.on_io([&] { return map()->get_ping_from_client_to_bridge(0, 999); });
    EXPECT_TRUE(std::holds_alternative<libmorvane::Error>(unknown));
}

TEST_F(NetworkMapPings, RunReportsItsCourseAndLeavesThePings) {
    signIn();
    const auto run = testing_support::runPings(client, {201, 204, 209});
    ASSERT_TRUE(run.done);
    EXPECT_EQ(run.error, 0);
    EXPECT_EQ(run.order.back(), "done");
    EXPECT_EQ(
        std::set<MORVANE_CONTINENT>(run.continents.begin(), run.continents.end()),
        (std::set<MORVANE_CONTINENT>{libmorvane::continent::europe, libmorvane::continent::north_america,
                                     libmorvane::continent::asia}));
    EXPECT_EQ(run.total_routes, 3u);
    EXPECT_EQ(run.experiments, 3u) << "one first and two second repetitions";
    EXPECT_EQ(run.analyzed.size(), 3u);
    // 201 and 204 answer over IPv4 and IPv6, 209 over IPv4: three pings each.
    EXPECT_EQ(run.pings.size(), 15u);
    EXPECT_EQ(run.statistic.total_attempts, 15u);
    EXPECT_EQ(run.statistic.successful_attempts, 15u);
    EXPECT_FALSE(run.statistic.detected);
    for (const auto& ping : run.pings) {
        EXPECT_EQ(ping.protocol, libmorvane::measured_protocol::udp);
        EXPECT_GE(ping.ms, 0);
    }

    const auto dual = clientPing(201);
    EXPECT_TRUE(dual.ipv4 && dual.ipv6);
    const auto single = clientPing(209);
    EXPECT_TRUE(single.ipv4 && !single.ipv6);
    EXPECT_FALSE(clientPing(202).ipv4) << "a bridge the run left out stays unmeasured";
}

TEST_F(NetworkMapPings, ShapedBridgeShowsItsAddedLatency) {
    signIn();
    ASSERT_TRUE(local.service().bridges()->shape(202, 60ms, 0));
    const auto run = testing_support::runPings(client, {202, 203});
    ASSERT_EQ(run.error, 0);
    const auto shaped = clientPing(202);
    ASSERT_TRUE(shaped.ipv4);
    EXPECT_GE(*shaped.ipv4, 60);
    EXPECT_LT(*shaped.ipv4, 60 + 900);
    const auto plain = clientPing(203);
    ASSERT_TRUE(plain.ipv4);
    EXPECT_LT(*plain.ipv4, *shaped.ipv4);

    // Amsterdam's best route no longer starts at its own slow bridge.
    libmorvane::BestInitialRoutesMap routes;
    const auto error = client.on_io([&] {
        return map()->get_best_initial_routes({1, false}, 302, 50000, {0, 0, 0}, 4, routes);
    });
    ASSERT_FALSE(error.failed()) << error.message();
    ASSERT_EQ(routes.size(), 1u);
    const auto& best = routes.at(0);
    ASSERT_GE(best.count, 1u);
    EXPECT_EQ(best.routes[0].first_bridge, 203u);
    EXPECT_EQ(best.routes[0].second_bridge, 202u);
}

libmorvane::NetworkInterface adapter(std::int32_t index, const char* ipv4) {
    libmorvane::NetworkInterface entry;
    entry.index = index;
    entry.ipv4 = boost::asio::ip::make_address_v4(ipv4).to_bytes();
    return entry;
}

TEST_F(NetworkMapPings, MultiInternetInterfacesAreMeasuredAndRoutedEachThroughItsOwnAddress) {
    signIn();
    // Two loopback addresses stand for two adapters; the third adapter's address is not on this machine.
    client.on_io([&] {
        map()->set_multi_internet_interfaces(
            {adapter(11, "127.0.0.2"), adapter(12, "127.0.0.3"), adapter(13, "192.0.2.1")});
        return 0;
    });
    const auto run = testing_support::runPings(client, {201, 203});
    ASSERT_EQ(run.error, 0);
    EXPECT_TRUE(clientPing(201).ipv4 && clientPing(201).ipv6);
    for (const libmorvane::NetworkInterfaceID interface : {11, 12}) {
        EXPECT_TRUE(clientPing(201, interface).ipv4) << interface;
        EXPECT_FALSE(clientPing(201, interface).ipv6) << "adapter " << interface << " has no IPv6 address";
    }
    EXPECT_FALSE(clientPing(201, 13).ipv4) << "nothing leaves from an address the machine lacks";
    // The only failures are adapter 13's three IPv4 pings of each bridge: where an adapter has no
    // address of a version, no attempt is made, so that it cannot look like a limit on pings.
    EXPECT_EQ(run.statistic.total_attempts - run.statistic.successful_attempts, 6u);

    libmorvane::BestInitialRoutesMap routes;
    const auto plan = [&] {
        return client.on_io([&] {
            return map()->get_best_initial_routes({1, false}, 302, 50000, {0, 0, 0}, 4, routes);
        });
    };
    ASSERT_FALSE(plan().failed());
    ASSERT_EQ(routes.size(), 4u);
    for (const libmorvane::NetworkInterfaceID interface : {0, 11, 12}) {
        ASSERT_GE(routes.at(interface).count, 1u) << interface;
        const auto first = routes.at(interface).routes[0].first_bridge;
        EXPECT_TRUE(first == 201 || first == 203) << "only the measured bridges start routes";
    }
    EXPECT_EQ(routes.at(13).count, 0u) << "an adapter that reached no bridge has no route";
    EXPECT_TRUE(std::holds_alternative<libmorvane::Error>(
        client.on_io([&] { return map()->get_ping_from_client_to_bridge(14, 201); })));

    // Dropping adapters forgets what was measured through them.
    client.on_io([&] {
        map()->set_multi_internet_interfaces({adapter(12, "127.0.0.3")});
        return 0;
    });
    ASSERT_FALSE(plan().failed());
    EXPECT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes.count(12), 1u);
    EXPECT_TRUE(std::holds_alternative<libmorvane::Error>(
        client.on_io([&] { return map()->get_ping_from_client_to_bridge(11, 201); })));
}

TEST_F(NetworkMapPings, LostPingsAreTakenForALimitOnPings) {
    signIn();
    for (libmorvane::BridgeServerID bridge : {205u, 206u, 207u}) {
        ASSERT_TRUE(local.service().bridges()->shape(bridge, 0ms, 100));
    }
    const auto run =
        testing_support::runPings(client, {205, 206, 207}, [](libmorvane::PingRoutesOptions& options) {
            options.rate_limit = 50;
            options.has_rate_limit = true;
            options.first_repetitions = 4;
            options.second_repetitions = 0;
        });
    ASSERT_TRUE(run.done);
    EXPECT_EQ(run.error, 0);
    EXPECT_TRUE(run.statistic.detected);
    EXPECT_GE(run.statistic.detected_at, 10u);
    EXPECT_EQ(run.statistic.successful_attempts, 0u);
    EXPECT_EQ(std::count(run.order.begin(), run.order.end(), "limit"), 1);
    EXPECT_TRUE(run.pings.empty());
    EXPECT_FALSE(clientPing(205).ipv4);
}

TEST_F(NetworkMapPings, ContinentFilterChoosesTheBridges) {
    signIn();
    const auto run = testing_support::runPings(client, {}, [](libmorvane::PingRoutesOptions& options) {
        options.continents.set(libmorvane::continent::oceania | libmorvane::continent::africa);
    });
    ASSERT_EQ(run.error, 0);
    std::set<libmorvane::BridgeServerID> pinged;
    for (const auto& ping : run.pings) {
        pinged.insert(ping.bridge);
    }
    EXPECT_EQ(pinged, (std::set<libmorvane::BridgeServerID>{210, 211}));
}

TEST_F(NetworkMapPings, TablePingsAndPlaces) {
    signIn();
    auto between = client.on_io([&] { return map()->get_ping_from_bridge_to_bridge(202, 201); });
    ASSERT_TRUE(std::holds_alternative<libmorvane::Ping>(between));
    EXPECT_EQ(std::get<libmorvane::Ping>(between), 7);
    auto exit = client.on_io([&] { return map()->get_ping_from_bridge_to_final(201, 302); });
    ASSERT_TRUE(std::holds_alternative<libmorvane::Ping>(exit));
    EXPECT_EQ(std::get<libmorvane::Ping>(exit), 14);
    auto unknown = client.on_io([&] { return map()->get_ping_from_bridge_to_final(209, 302); });
    EXPECT_TRUE(std::holds_alternative<libmorvane::Error>(unknown));

    auto frankfurt = client.on_io(
        [&] { return client.api()->get_ip_geolocation(boost::asio::ip::make_address_v4("127.10.1.77")); });
    ASSERT_TRUE(std::holds_alternative<libmorvane::Geolocation>(frankfurt));
    EXPECT_EQ(std::get<libmorvane::Geolocation>(frankfurt).country, "DE");
    EXPECT_EQ(std::get<libmorvane::Geolocation>(frankfurt).city, "Frankfurt");
    auto nowhere = client.on_io(
        [&] { return client.api()->get_ip_geolocation(boost::asio::ip::make_address_v4("192.0.2.1")); });
    EXPECT_TRUE(std::holds_alternative<libmorvane::Error>(nowhere));
}

}  // namespace

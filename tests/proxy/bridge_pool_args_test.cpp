#include <gtest/gtest.h>

#include <functional>

#include "model/app.h"
#include "model/app_info.h"
#include "model/datacenter.h"
#include "model/proxy_rule.h"
#include "proxy/bridge_pool_args.h"
#include "proxy/connection_info.h"
#include "proxy/proxy_conn_owner.h"
#include "tests/proxy/log_capture.h"

namespace {

std::unique_ptr<App> makeApp() {
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = 7;
    description->name = "Game";
    description->allowed_final_servers = {301};
    description->routes_configurable = true;
    description->supports_tcp = true;
    description->supports_udp = true;
    return std::make_unique<App>(make_app_info(description, Datacenters()), std::make_shared<Datacenters>(),
                                 std::nullopt, nullptr);
}

struct SelectionCase {
    const char* name;
    std::function<void(App&)> choose;
    bool made;
    libmorvane::FinalServerSelection expected;
};

class BridgePoolArgs : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(BridgePoolArgs, CarryTheApplicationsChoiceAndTheConnection) {
    testing_support::LogCapture log;
    auto app = makeApp();
    GetParam().choose(*app);
    app->set_prefer_ipv6_routes(true);
    const ProxyRule rule;
    const ProxyConnOwner owner{4242, L"game.exe", {}};
    const auto destination = libmorvane::AddressSlot::from_ipv4(0x0a000001);

    const auto args = make_bridge_pool_args(app.get(), rule, false, destination, 27015, owner);

    ASSERT_EQ(args.has_value(), GetParam().made);
    if (!args) {
        EXPECT_TRUE(log.has(0, "[Proxy] Static FS ID is undefined for app #7"));
        return;
    }
    EXPECT_EQ(args->final_server.value, GetParam().expected.value);
    EXPECT_EQ(args->final_server.kind, GetParam().expected.kind);
    EXPECT_EQ(args->protocol, libmorvane::protocol_udp);
    EXPECT_EQ(args->destination_port, 27015);
    EXPECT_EQ(args->bridge_preferences, libmorvane::kPreferIpv6Routes);
    ASSERT_TRUE(args->process);
    EXPECT_EQ(args->process->name, "game.exe");
    EXPECT_EQ(args->process->pid, 4242u);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, BridgePoolArgs,
    ::testing::Values(
        SelectionCase{
            "Static", [](App& app) { app.switch_to_static_fs(301); }, true, {301, libmorvane::fs_static}},
        SelectionCase{"Continent",
                      [](App& app) { app.switch_to_dynamic_fs_continent(libmorvane::continent::europe); },
                      true,
                      {libmorvane::continent::europe, libmorvane::fs_continent}},
        SelectionCase{"WorldWide", [](App& app) { app.switch_to_dynamic_fs_continent(0); }, true, {0, 0}},
        SelectionCase{"ManualWithoutServer", [](App& app) { app.reset_fs_selection(); }, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DestinationAddress, PrefersTheIpv4FormOfAMappedAddress) {
    const auto mapped = ConnectionInfo::from_endpoints(17, 5000, 27015, boost::asio::ip::make_address("::1"),
                                                       boost::asio::ip::make_address("::ffff:10.0.0.1"));
    const auto slot = destination_address(mapped);
    ASSERT_TRUE(slot);
    const auto expected = libmorvane::AddressSlot::from_ipv4(0x0a000001);
    EXPECT_EQ(slot->family, expected.family);
    EXPECT_EQ(slot->bytes, expected.bytes);
}

}  // namespace

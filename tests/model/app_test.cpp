#include <gtest/gtest.h>

#include "model/app.h"
#include "tests/model/app_signal_log.h"
#include "tests/model/model_test_host.h"
#include "tests/support/log_lines.h"

using model_testing::appInfo;
using model_testing::AppSignalLog;

namespace {

std::optional<AppRules> rulesOf(const QString& text, std::int32_t id = 1) {
    return parse_app_rules(id, text, nullptr, nullptr);
}

class AppRecord : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override { Log::resetForTesting(); }

    std::unique_ptr<App> makeApp(const QString& rules = {}, AppInfo info = appInfo(1)) {
        return std::make_unique<App>(info, std::make_shared<Datacenters>(),
                                     rules.isEmpty() ? std::nullopt : rulesOf(rules), nullptr);
    }

    model_testing::TestModelHost host;
    std::vector<std::string> lines;
};

TEST_F(AppRecord, EnablingNeedsASelectionAndHappensOnce) {
    auto app = makeApp();
    AppSignalLog log(*app);
    app->enable();
    EXPECT_FALSE(app->is_enabled());
    EXPECT_EQ(lines.back(), "[App #1] Will not be enabled because FS is undefined");

    app->switch_to_static_fs(1);
    log.take();
    app->enable();
    app->enable();
    EXPECT_TRUE(app->is_enabled());
    EXPECT_EQ(log.take(), std::vector<std::string>{"enabled"});
    EXPECT_EQ(host.dns_flushes, 0);  // no DNS redirections

    app->disable();
    app->disable();
    EXPECT_EQ(log.take(), std::vector<std::string>{"disabled"});  // no session was open
}

TEST_F(AppRecord, EnablingAnApplicationWithDnsRedirectionsFlushesTheCacheOnce) {
    auto app = makeApp("[dns] redirect game.example to 10.1.2.3;");
    app->switch_to_static_fs(1);
    app->enable();
    app->enable();
    EXPECT_EQ(host.dns_flushes, 1);
}

struct RoutePairCase {
    int tcp;
    int udp;
    bool valid;
};

class RoutePairs : public AppRecord, public ::testing::WithParamInterface<RoutePairCase> {};

TEST_P(RoutePairs, AreCheckedBeforeAnythingChanges) {
    const auto& c = GetParam();
    auto app = makeApp();
    ASSERT_TRUE(app->set_tcp_connection_routes(1, 1));
    EXPECT_EQ(app->set_tcp_connection_routes(c.tcp, c.udp), c.valid);
    EXPECT_EQ(app->tcp_routes_for_tcp_connection(), c.valid ? c.tcp : 1);
    EXPECT_EQ(app->udp_routes_for_tcp_connection(), c.valid ? c.udp : 1);
    EXPECT_EQ(app->set_udp_connection_routes(c.tcp, c.udp), c.valid);
}

INSTANTIATE_TEST_SUITE_P(Pairs, RoutePairs,
                         ::testing::Values(RoutePairCase{0, 0, false}, RoutePairCase{5, 0, false},
                                           RoutePairCase{3, 2, false}, RoutePairCase{-1, 2, false},
                                           RoutePairCase{2, -1, false}, RoutePairCase{4, 0, true},
                                           RoutePairCase{0, 1, true}, RoutePairCase{2, 2, true}));

TEST_F(AppRecord, RouteSettersSignalOnlyTheCountsThatChange) {
    auto app = makeApp();
    ASSERT_TRUE(app->set_tcp_connection_routes(2, 0));
    ASSERT_TRUE(app->set_udp_connection_routes(0, 3));
    AppSignalLog log(*app);
    ASSERT_TRUE(app->set_tcp_connection_routes(2, 1));
    ASSERT_TRUE(app->set_udp_connection_routes(1, 3));
    EXPECT_EQ(log.take(), (std::vector<std::string>{"udp_routes_for_tcp_connection_changed(1)",
                                                    "tcp_routes_for_udp_connection_changed(1)"}));
    EXPECT_EQ(app->max_routes(), 4u);
}

TEST_F(AppRecord, MaxRoutesCountsOnlyTheProtocolsTheApplicationUses) {
    auto info = appInfo(1);
    auto description = std::make_shared<libmorvane::AppDescription>(*info.description);
    description->supports_tcp = false;
    description->supports_udp = false;
    info.description = description;
    auto app = makeApp({}, info);
    ASSERT_TRUE(app->set_tcp_connection_routes(2, 1));
    EXPECT_EQ(app->max_routes(), 0u);

    description->supports_tcp = true;
    auto tcp_only = makeApp({}, info);
    ASSERT_TRUE(tcp_only->set_tcp_connection_routes(1, 1));
    ASSERT_TRUE(tcp_only->set_udp_connection_routes(4, 0));
    EXPECT_EQ(tcp_only->max_routes(), 2u);
}

TEST_F(AppRecord, ViaCountsOfTheRuleWinOverTheApplicationsCounts) {
    auto app = makeApp();
    ASSERT_TRUE(app->set_tcp_connection_routes(1, 2));
    ASSERT_TRUE(app->set_udp_connection_routes(3, 1));
    const auto rules = rulesOf(
        "proxify tcp via 3 tcp { file: a.exe; }\n"
        "proxify udp via 2 icmp { file: a.exe; }\n"
        "proxify { file: a.exe; }");
    const auto& list = *rules->rules;
    ASSERT_EQ(list.size(), 3u);
    const auto tcp_via = app->routes_for_connection(17, *list[0]);
    EXPECT_EQ((std::pair{tcp_via.tcp, tcp_via.udp}), (std::pair<std::uint8_t, std::uint8_t>{3, 0}));
    const auto icmp_via = app->routes_for_connection(17, *list[1]);
    EXPECT_EQ((std::pair{icmp_via.tcp, icmp_via.udp}), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));
    const auto tcp = app->routes_for_connection(6, *list[2]);
    EXPECT_EQ((std::pair{tcp.tcp, tcp.udp}), (std::pair<std::uint8_t, std::uint8_t>{1, 2}));
    const auto udp = app->routes_for_connection(17, *list[2]);
    EXPECT_EQ((std::pair{udp.tcp, udp.udp}), (std::pair<std::uint8_t, std::uint8_t>{3, 1}));
    const auto icmp = app->routes_for_connection(1, *list[2]);
    EXPECT_EQ((std::pair{icmp.tcp, icmp.udp}), (std::pair<std::uint8_t, std::uint8_t>{0, 0}));
}

TEST_F(AppRecord, LauncherProxyingNeedsTheLauncherAttribute) {
    auto plain = makeApp("proxify { file: a.exe; }");
    plain->set_proxify_launcher(true);
    EXPECT_FALSE(plain->proxify_launcher());

    auto offered = makeApp("[launcher enabled] proxify { file: l.exe; }");
    AppSignalLog log(*offered);
    EXPECT_TRUE(offered->proxify_launcher());
    offered->set_proxify_launcher(true);  // the default already: nothing to store
    offered->set_proxify_launcher(false);
    EXPECT_FALSE(offered->proxify_launcher());
    EXPECT_EQ(log.take(), std::vector<std::string>{"proxify_launcher_changed(0)"});

    auto redirected = makeApp("[launcher] proxify { file: l.exe; }", appInfo(7));
    EXPECT_FALSE(redirected->proxify_launcher());
    host.login_redirected.insert(7);
    EXPECT_TRUE(redirected->proxify_launcher());
}

TEST_F(AppRecord, DownloadFromTheContentNetworkIsOnUntilStored) {
    auto app = makeApp();
    EXPECT_TRUE(app->download_from_cdn());
    app->set_download_from_cdn(false);
    EXPECT_FALSE(app->download_from_cdn());
    EXPECT_EQ(app->property("download_from_morvane_cdn"), QVariant(false));
}

TEST_F(AppRecord, ResetRestoresTheRuleDefaultsAndSignalsInOrder) {
    auto app =
        makeApp("default { tcp_bridges: 2; udp_bridges: 1; }\n[launcher enabled] proxify { file: l.exe; }");
    ASSERT_TRUE(app->set_tcp_connection_routes(1, 3));
    app->set_prefer_local_bridges(true);
    app->set_prefer_ipv6_routes(true);
    app->set_proxify_launcher(false);
    app->switch_to_static_fs(1);
    app->enable();
    app->set_download_from_cdn(false);
    ASSERT_TRUE(app->start_session(0));

    AppSignalLog log(*app);
    app->reset();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"route_selection_method_changed(0)", "disabled",
                                                    "session_stopped", "reset_done"}));
    EXPECT_EQ(app->tcp_routes_for_tcp_connection(), 2);
    EXPECT_EQ(app->udp_routes_for_tcp_connection(), 1);
    EXPECT_FALSE(app->prefer_local_bridges());
    EXPECT_FALSE(app->prefer_ipv6_routes());
    EXPECT_TRUE(app->proxify_launcher());
    EXPECT_FALSE(app->has_fs_selection());
    EXPECT_FALSE(app->download_from_cdn());  // stored again only for applications with game redirectors
}

}  // namespace

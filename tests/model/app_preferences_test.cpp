#include <gtest/gtest.h>

#include "tests/model/registry_fixture.h"

using model_testing::RegistryFixture;

namespace {

struct SelectionCase {
    const char* name;
    AppLocalSettings stored;
    RouteSelectionMethod method;
    std::optional<libmorvane::FinalServerID> static_fs;
    MORVANE_CONTINENT continent;
    std::vector<std::string> registry_signals;
    bool enabled;
    const char* log_line;
};

AppLocalSettings stored(const std::function<void(AppLocalSettings&)>& fill) {
    AppLocalSettings settings;
    fill(settings);
    return settings;
}

class Preferences : public RegistryFixture {
protected:
    // Loads one application (allowed final servers 1 and 2) with the stored settings.
    App& restore(const AppLocalSettings& settings,
                 const QString& rules = QStringLiteral("proxify { file: a.exe; }"),
                 std::vector<libmorvane::FinalServerID> allowed = {1, 2}) {
        addApp(1, "Alpha", allowed, rules);
        auto& loaded = load({{1, settings}});
        return *loaded.find_app(1);
    }

    std::vector<std::string> recorded;
};

class SelectionFallbacks : public Preferences, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionFallbacks, FollowTheTable) {
    const auto& c = GetParam();
    addApp(1, "Alpha", {1, 2});
    registry = std::make_unique<AppsRegistry>(nullptr);
    host.registry = registry.get();
    QObject::connect(registry.get(), &AppsRegistry::app_region_not_found,
                     [this](App*, const std::string& name, const std::string& country) {
                         recorded.push_back("region_not_found(" + name + ", " + country + ")");
                     });
    QObject::connect(
        registry.get(), &AppsRegistry::app_community_server_not_found,
        [this](App*, const std::string& name) { recorded.push_back("cs_not_found(" + name + ")"); });
    AppFactory factory(data.datacenters, build_app_rules_table(data));
    registry->load_apps(factory, data, {{1, c.stored}});
    App& app = *registry->find_app(1);

    EXPECT_EQ(app.route_selection_method(), c.method);
    EXPECT_EQ(app.static_fs_id(), c.static_fs);
    EXPECT_EQ(app.fs_selection().continent, c.continent);
    EXPECT_EQ(recorded, c.registry_signals);
    EXPECT_EQ(app.is_enabled(), c.enabled);
    if (c.log_line) {
        EXPECT_TRUE(logged(c.log_line)) << c.log_line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionFallbacks,
    ::testing::Values(
        SelectionCase{"NothingStored", {}, RouteSelectionMethod::None, std::nullopt, 0, {}, false, nullptr},
        SelectionCase{"GroupWinsOverAlias",
                      stored([](auto& s) {
                          s.fs_group = "group-2";
                          s.fs_alias = "alias-1";
                          s.enabled = true;
                      }),
                      RouteSelectionMethod::Static,
                      2,
                      0,
                      {},
                      true,
                      "App is enabled: Alpha (1)"},
        SelectionCase{"AliasOfAServerNotAllowedWhileEnabled",
                      stored([](auto& s) {
                          s.fs_group = "group-9";
                          s.fs_alias = "alias-3";
                          s.enabled = true;
                      }),
                      RouteSelectionMethod::None,
                      std::nullopt,
                      0,
                      {"region_not_found(FS 3, C3)"},
                      false,
                      "No FS-group \"group-9\" for app #1"},
        SelectionCase{"AliasOfAServerNotAllowedWhileDisabled",
                      stored([](auto& s) { s.fs_alias = "alias-3"; }),
                      RouteSelectionMethod::Static,
                      3,
                      0,
                      {},
                      false,
                      nullptr},
        SelectionCase{"NothingFoundWithStoredNameAndCountry",
                      stored([](auto& s) {
                          s.fs_alias = "gone";
                          s.fs_name = "Old";
                          s.fs_country = "XX";
                          s.enabled = true;
                      }),
                      RouteSelectionMethod::None,
                      std::nullopt,
                      0,
                      {"region_not_found(Old, XX)"},
                      false,
                      "No FS \"gone\" for app #1"},
        SelectionCase{"CommunityServerGoneWithName",
                      stored([](auto& s) {
                          s.community_server_id = 9;
                          s.community_server_name = "Old CS";
                      }),
                      RouteSelectionMethod::None,
                      std::nullopt,
                      0,
                      {"cs_not_found(Old CS)"},
                      false,
                      nullptr},
        SelectionCase{"CommunityServerGoneWithoutName",
                      stored([](auto& s) { s.community_server_id = 9; }),
                      RouteSelectionMethod::None,
                      std::nullopt,
                      0,
                      {},
                      false,
                      nullptr},
        SelectionCase{"ContinentCode",
                      stored([](auto& s) {
                          s.automatic_fs = true;
                          s.automatic_fs_continent = "EU";
                          s.enabled = true;
                      }),
                      RouteSelectionMethod::Automatic,
                      std::nullopt,
                      4,
                      {},
                      true,
                      "[App #1] Use automatic FS continent EU"},
        SelectionCase{"UnknownContinentCode",
                      stored([](auto& s) {
                          s.automatic_fs = true;
                          s.automatic_fs_continent = "XX";
                      }),
                      RouteSelectionMethod::Automatic,
                      std::nullopt,
                      0,
                      {},
                      false,
                      "[App #1] Cannot parse FS continent alias \"XX\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Preferences, FlagsAlwaysApplyAndLauncherProxyingEndsOff) {
    App& app = restore(
        {}, QStringLiteral("default { tcp_bridges: 2; }\n[launcher enabled] proxify { file: l.exe; }"));
    EXPECT_FALSE(app.proxify_launcher());
    EXPECT_FALSE(app.enable_overlay());
    EXPECT_EQ(app.tcp_routes_for_tcp_connection(), 2);  // the rule's counts
    EXPECT_FALSE(app.is_enabled());
}

TEST_F(Preferences, WithoutAllowedServersOnlyFlagsAndPropertiesApply) {
    App& app = restore(stored([](auto& s) {
                           s.overlay = true;
                           s.automatic_fs = true;
                           s.enabled = true;
                           s.other_properties = {{QStringLiteral("custom"), QStringLiteral("x")}};
                       }),
                       QStringLiteral("proxify { file: a.exe; }"), {});
    EXPECT_TRUE(app.enable_overlay());
    EXPECT_EQ(app.property("custom").toString(), QStringLiteral("x"));
    EXPECT_EQ(app.route_selection_method(), RouteSelectionMethod::None);
    EXPECT_FALSE(app.is_enabled());
}

TEST_F(Preferences, AStoredRegionThatIsGoneIsReportedAndLeavesTheSelection) {
    AppInfo& info = addApp(1, "Alpha", {1, 2});
    info.regions.push_back({5, QStringLiteral("Europe"), libmorvane::continent::europe, {1}, {}});
    registry = std::make_unique<AppsRegistry>(nullptr);
    host.registry = registry.get();
    QObject::connect(registry.get(), &AppsRegistry::app_region_not_found,
                     [this](App*, const std::string& name, const std::string& country) {
                         recorded.push_back(name + "/" + country);
                     });
    AppFactory factory(data.datacenters, build_app_rules_table(data));
    registry->load_apps(factory, data, {{1, stored([](auto& s) {
                                             s.automatic_fs = true;
                                             s.automatic_fs_region_id = 6;
                                             s.automatic_fs_region_name = "Old region";
                                         })}});
    EXPECT_EQ(recorded, std::vector<std::string>{"Old region/"});
    EXPECT_EQ(registry->find_app(1)->route_selection_method(), RouteSelectionMethod::None);
}

struct CountsCase {
    int tcp_tcp, tcp_udp, udp_tcp, udp_udp;
    int expected[4];
};

class StoredCounts : public Preferences, public ::testing::WithParamInterface<CountsCase> {};

TEST_P(StoredCounts, AreBroughtIntoRange) {
    const auto& c = GetParam();
    App& app = restore(
        stored([&c](auto& s) {
            s.tcp_connection__tcp_routes = c.tcp_tcp;
            s.tcp_connection__udp_routes = c.tcp_udp;
            s.udp_connection__tcp_routes = c.udp_tcp;
            s.udp_connection__udp_routes = c.udp_udp;
        }),
        QStringLiteral("default { tcp_connection_routes: 1 tcp, 1 udp; udp_connection_routes: 2 udp; }"
                       "\nproxify { file: a.exe; }"));
    EXPECT_EQ(app.tcp_routes_for_tcp_connection(), c.expected[0]);
    EXPECT_EQ(app.udp_routes_for_tcp_connection(), c.expected[1]);
    EXPECT_EQ(app.tcp_routes_for_udp_connection(), c.expected[2]);
    EXPECT_EQ(app.udp_routes_for_udp_connection(), c.expected[3]);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredCounts,
                         ::testing::Values(CountsCase{6, 1, 0, 0, {4, 0, 0, 2}},
                                           CountsCase{0, 2, 0, 0, {1, 2, 0, 2}},
                                           CountsCase{0, 0, 3, 3, {1, 1, 1, 3}},
                                           CountsCase{0, 0, 0, 0, {1, 1, 0, 2}},
                                           CountsCase{1, -3, 0, 0, {1, 1, 0, 2}}));

TEST_F(Preferences, CountsOfApplicationsWithFixedRoutesStayAsTheRulesSay) {
    auto& info = addApp(1, "Alpha");
    auto description = std::make_shared<libmorvane::AppDescription>(*info.description);
    description->routes_configurable = false;
    info.description = description;
    AppLocalSettings settings;
    settings.tcp_connection__tcp_routes = 3;
    EXPECT_EQ(load({{1, settings}}).find_app(1)->tcp_routes_for_tcp_connection(), 0);
}

}  // namespace

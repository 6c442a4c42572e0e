#include <gtest/gtest.h>

#include <thread>

#include "model/app.h"
#include "model/community_server.h"
#include "tests/model/app_signal_log.h"
#include "tests/model/model_test_host.h"
#include "tests/support/log_lines.h"

using model_testing::appInfo;
using model_testing::AppSignalLog;
namespace continent = libmorvane::continent;

namespace {

class Selection : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        host.map->addFinalServer(3, continent::europe);
        host.map->addFinalServer(7, continent::north_america);
        host.map->addFinalServer(9, continent::asia, "", "", true);
    }
    void TearDown() override { Log::resetForTesting(); }

    // Final servers 7, 3, 7; one region "Asia" (id 5) with 3 and 9 and datacenters 100 and 404.
    AppInfo withRegion() {
        AppInfo info = appInfo(1, {7, 3, 7});
        info.regions.push_back({5, QStringLiteral("Asia"), continent::asia, {3, 9}, {100, 404}});
        return info;
    }

    std::unique_ptr<App> makeApp(const AppInfo& info, const QString& rules = {}) {
        std::optional<AppRules> parsed;
        if (!rules.isEmpty()) {
            parsed = parse_app_rules(info.id, rules, nullptr, nullptr);
        }
        return std::make_unique<App>(info, datacenters, std::move(parsed), nullptr);
    }

    std::shared_ptr<CommunityServer> communityServer(libmorvane::CommunityServerID id,
                                                     const std::string& name) {
        libmorvane::CommunityServerDescription description;
        description.id = id;
        description.name = name;
        description.final_server_ids = {3, 11};
        return std::make_shared<CommunityServer>(description);
    }

    model_testing::TestModelHost host;
    std::shared_ptr<Datacenters> datacenters = [] {
        auto map = std::make_shared<Datacenters>();
        auto datacenter = std::make_shared<Datacenter>();
        datacenter->id = 100;
        datacenter->final_servers = {{3, 5}, {7, 5}};
        (*map)[100] = datacenter;
        return map;
    }();
    std::vector<std::string> lines;
};

TEST_F(Selection, ConstructionCollectsFinalServersAndRegions) {
    auto app = makeApp(withRegion());
    EXPECT_EQ(app->allowed_fs(), (std::vector<libmorvane::FinalServerID>{7, 3, 7, 9}));
    EXPECT_TRUE(app->any_allowed_fs_ipv6());
    ASSERT_EQ(app->regions().size(), 1u);
    EXPECT_EQ(app->regions()[0]->final_servers.size(), 2u);
    ASSERT_EQ(app->datacenters().size(), 1u);  // datacenter 404 is unknown
    EXPECT_EQ(app->datacenters()[0]->id, 100u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[App] Datacenter not found: 404"), lines.end());
    EXPECT_TRUE(app->region_selection_available());
}

TEST_F(Selection, SwitchesSignalOnlyRealChanges) {
    auto app = makeApp(withRegion());
    AppSignalLog log(*app);
    app->switch_to_static_fs(3);
    app->switch_to_static_fs(3);
    EXPECT_EQ(log.take(),
              (std::vector<std::string>{"switched_to_static_fs(3)", "route_selection_method_changed(2)"}));

    app->switch_to_dynamic_fs_continent(0);
    app->switch_to_static_fs(3);
    EXPECT_EQ(log.take(), (std::vector<std::string>{
                              "switched_to_dynamic_fs_continent(0)", "route_selection_method_changed(1)",
                              "switched_to_static_fs(3)", "route_selection_method_changed(2)"}));

    ASSERT_TRUE(app->set_region(5));
    app->switch_to_dynamic_fs_continent(0);  // a selected region does not count
    EXPECT_EQ(log.take(), (std::vector<std::string>{"switched_to_dynamic_fs_region(5)",
                                                    "route_selection_method_changed(1)"}));
    EXPECT_EQ(app->fs_selection().region_id, 5);

    EXPECT_FALSE(app->set_region(6));
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(lines.back(), "Trying to set an unknown region: 6");
}

TEST_F(Selection, CommunityServersSelectAndDrop) {
    auto app = makeApp(appInfo(1, {3}));
    AppRules rules;
    app->add_community_server(communityServer(42, "Retakes"), rules, datacenters);
    EXPECT_EQ(app->allowed_fs(), (std::vector<libmorvane::FinalServerID>{3, 11}));
    AppSignalLog log(*app);

    EXPECT_FALSE(app->set_community_server(43));
    EXPECT_TRUE(log.take().empty());

    ASSERT_TRUE(app->set_community_server(42));
    EXPECT_EQ(app->route_selection_method(), RouteSelectionMethod::CommunityServer);
    EXPECT_TRUE(app->fs_selection().automatic);
    EXPECT_EQ(app->library_app_id(), (libmorvane::AppID{42, true}));
    EXPECT_TRUE(app->set_community_server(42));
    EXPECT_EQ(log.take(), (std::vector<std::string>{"changed_community_server(42, Retakes)",
                                                    "route_selection_method_changed(3)"}));

    ASSERT_TRUE(app->set_community_server(0));
    EXPECT_EQ(log.take(), (std::vector<std::string>{"changed_community_server(0, )",
                                                    "route_selection_method_changed(1)"}));
    EXPECT_EQ(app->route_selection_method(), RouteSelectionMethod::Automatic);
    EXPECT_EQ(app->library_app_id(), (libmorvane::AppID{1, false}));
    app->enable();
    EXPECT_TRUE(app->is_enabled());
}

TEST_F(Selection, ContinentsFollowTheSelection) {
    auto app = makeApp(withRegion());
    EXPECT_FALSE(app->optimization_continents().any());  // no selection
    const auto all = app->available_continents(0);
    EXPECT_TRUE(all.has(continent::europe) && all.has(continent::north_america) && all.has(continent::asia));
    EXPECT_EQ(app->available_continents(continent::asia),
              (libmorvane::Continents{{false, false, false, true}}));

    app->switch_to_static_fs(7);
    EXPECT_EQ(app->optimization_continents(), (libmorvane::Continents{{true}}));
    ASSERT_TRUE(app->set_region(5));
    EXPECT_EQ(app->optimization_continents(), (libmorvane::Continents{{false, false, true, true}}));
    ASSERT_TRUE(app->set_region(0));  // no region: all allowed servers
    EXPECT_EQ(app->optimization_continents(), all);
}

TEST_F(Selection, RegistrationCountsExactlyWhatItIncremented) {
    auto app = makeApp(withRegion());
    auto& counters = host.filter->continent_counters;
    app->switch_to_static_fs(7);
    app->enable();
    EXPECT_EQ(counters[0].load(), 1u);
    ASSERT_TRUE(app->set_region(5));  // re-registers on the region's continents
    EXPECT_EQ(counters[0].load(), 0u);
    EXPECT_EQ(counters[2].load(), 1u);
    EXPECT_EQ(counters[3].load(), 1u);
    app->disable();
    for (const auto& counter : counters) {
        EXPECT_EQ(counter.load(), 0u);
    }
}

TEST_F(Selection, OptimizedPingSkipsServersOfOtherContinents) {
    auto app = makeApp(withRegion());
    host.map->estimates = {{3, 20}, {7, 20}};
    ASSERT_TRUE(app->set_region(0) && app->fs_selection().automatic);
    const auto params = app->make_optimized_ping_params(std::nullopt);
    EXPECT_EQ(params.continent, std::optional<MORVANE_CONTINENT>(0));
    EXPECT_FALSE(params.get_optimized_ping().best_fs);
    EXPECT_EQ(lines.back(),
              "[OptimizedPingParams] Could not determine any optimized ping because no allowed FS has ping "
              "information");

    AppInfo info = appInfo(2, {3, 7});
    info.datacenters = {datacenters->at(100)};
    auto world = makeApp(info);
    const auto params_without_filter = world->make_optimized_ping_params(std::nullopt);
    EXPECT_FALSE(params_without_filter.continent);
    const auto best = params_without_filter.get_optimized_ping();
    EXPECT_EQ(best.best_fs, std::optional<libmorvane::FinalServerID>(3));  // equal candidates: the first met
    EXPECT_EQ(best.ping, 25);
}

TEST_F(Selection, StaticServerAvailabilityAsksForRoutesOnlyWhenMeasured) {
    auto app = makeApp(appInfo(1, {3, 7}));
    EXPECT_FALSE(app->is_static_fs_unavailable());
    app->switch_to_static_fs(77);
    EXPECT_TRUE(app->is_static_fs_unavailable());  // unknown to the network map
    app->switch_to_static_fs(3);
    host.measured = continent::north_america;
    EXPECT_FALSE(app->is_static_fs_unavailable());
    EXPECT_EQ(host.map->route_queries, 0);
    host.measured = continent::europe;
    EXPECT_TRUE(app->is_static_fs_unavailable());
    host.map->route_counts[3] = 2;
    EXPECT_FALSE(app->is_static_fs_unavailable());
}

// The relay I/O thread reads the selection while the GUI thread switches it: every copy
// it gets is one whole choice, never half of one.
TEST_F(Selection, ReadersSeeWholeSelections) {
    auto app = makeApp(withRegion());
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done.load()) {
            const auto selection = app->fs_selection();
            if (selection.static_fs && selection.automatic) {
                ++torn;
            }
        }
    });
    for (int i = 0; i < 2000; ++i) {
        app->switch_to_static_fs(3);
        app->switch_to_dynamic_fs_continent(continent::europe);
    }
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
}

}  // namespace

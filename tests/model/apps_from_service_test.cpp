/*
 * Checks that the applications and community servers a local service delivers at sign-in become
 * working registry objects, and that choices made on them survive a restart. SetUp signs in and
 * fills data; load then builds a fresh registry from that data and from whatever the temporary
 * settings hold. The test host refers to the current registry and storage through raw pointers, so
 * these are set again whenever one of the two is replaced.
 */
#include <gtest/gtest.h>

#include "core/settings/disk_storage.h"
#include "model/app_factory.h"
#include "model/apps_registry.h"
#include "model/overwatch.h"
#include "tests/model/initial_data_collector.h"
#include "tests/model/model_test_host.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/support/temp_settings.h"

namespace {

// Sign-in against the local service, then the applications as the client builds them.
class AppsFromService : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& service = local.service().data();
        auto options = testing_support::signInOptions(service.demo_email,
                                                      libmorvane::login::Password{service.demo_password});
        // The callbacks must be in options before the start, since data is filled while the start
        // runs.
        model_testing::collectInitialData(options, data);
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test works on
        // half-filled data.
        ASSERT_FALSE(client.start(options).failed());
        host.map->buildServerMaps(data);
        host.settings = &settings.storage();
    }
    void TearDown() override {
        host.registry = nullptr;
        registry.reset();
        testing_support::expectNoUnexpectedRequests(local.service().recorder());
    }

    // Replaces the registry, so references from an earlier call must not be used afterwards. The
    // host's pointer stays null while the old registry is being destroyed.
    AppsRegistry& load() {
        host.registry = nullptr;
        registry = std::make_unique<AppsRegistry>(nullptr);
        host.registry = registry.get();
        // A factory hands out an application's rules only once, so each load needs a new one.
        AppFactory factory(data.datacenters, build_app_rules_table(data));
        registry->load_apps(factory, data, AppsRegistry::load_local_settings());
        return *registry;
    }

    testing_support::LibraryWithLocalService local;
    testing_support::ApiOnThread client;
    InitialData data;
    model_testing::TestModelHost host;
    testing_support::TempSettings settings;
    std::unique_ptr<AppsRegistry> registry;
};

TEST_F(AppsFromService, EveryApplicationOfTheInitialDataIsBuilt) {
    ASSERT_EQ(data.apps.size(), 13u);
    auto& loaded = load();
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(loaded.apps().size(), data.apps.size());
    for (const auto& info : data.apps) {
        App* app = loaded.find_app(info.id);
        ASSERT_NE(app, nullptr) << info.id;
        EXPECT_EQ(app->name(), info.name);
        EXPECT_TRUE(app->rules()) << info.id;
        EXPECT_FALSE(app->file_names().empty()) << info.id;
        EXPECT_FALSE(app->is_enabled());
    }
    EXPECT_NE(dynamic_cast<Overwatch*>(loaded.find_app(33)), nullptr);
    EXPECT_NE(dynamic_cast<Overwatch2*>(loaded.find_app(790)), nullptr);
    App* counter_strike = loaded.find_app(1);
    EXPECT_EQ(counter_strike->regions().size(), 5u);
    EXPECT_TRUE(counter_strike->game_ping_available());
    EXPECT_TRUE(counter_strike->quality_measurement_enabled());
    EXPECT_EQ(counter_strike->tcp_routes_for_tcp_connection(), 1);
    EXPECT_EQ(counter_strike->udp_routes_for_udp_connection(), 2);

    ASSERT_FALSE(data.community_servers.empty());
    for (const auto& description : data.community_servers) {
        const auto server = loaded.find_community_server(description->id);
        ASSERT_TRUE(server) << description->id;
        EXPECT_EQ(server->owner, loaded.find_app(description->app_id));
    }
}

TEST_F(AppsFromService, AChoiceMadeOnAnApplicationComesBackAfterARestart) {
    {
        auto& loaded = load();
        App* app = loaded.find_app(1);
        ASSERT_TRUE(app->set_region(14));
        app->enable();
        ASSERT_TRUE(loaded.find_app(5)->set_community_server(503));
    }
    // With the registry gone and the store reopened, the next load can find only what was written
    // to disk.
    registry.reset();
    settings.reopen();
    host.settings = &settings.storage();

    auto& loaded = load();
    App* app = loaded.find_app(1);
    EXPECT_EQ(app->fs_selection().region_id, 14);
    EXPECT_EQ(app->route_selection_method(), RouteSelectionMethod::Automatic);
    EXPECT_TRUE(app->is_enabled());
    // The true in AppID marks the number as a community server's, so application 5 now goes by
    // server 503.
    EXPECT_EQ(loaded.find_app(5)->library_app_id(), (libmorvane::AppID{503, true}));
}

}  // namespace

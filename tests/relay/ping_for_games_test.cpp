#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "model/initial_data.h"
#include "relay/ping_for_games.h"

namespace {

InitialData withApps(std::initializer_list<std::int32_t> ids) {
    InitialData data;
    for (auto id : ids) {
        AppInfo app;
        app.id = id;
        data.apps.push_back(app);
    }
    return data;
}

std::string region(const char* continent, const char* extra = "") {
    return std::string(R"({"id":3,"name":"Frankfurt","continent":")") + continent + "\"" + extra + "}";
}

TEST(PingForGames, RegionsAreAppendedToTheirApplications) {
    auto data = withApps({7, 8});
    const std::string body = R"({"regionsByAppId":{"7":{"regions":[)" +
                             region("CONTINENT_EUROPE", R"(,"datacenterIds":[3,"x",5.5])") +
                             R"(]},"+7":{"regions":[)" + region("CONTINENT_ASIA") +
                             R"(]},"99":{"regions":[1]}}})";
    const auto error = addPingRegions(body, data);
    ASSERT_FALSE(error.failed()) << error.message();
    const auto& regions = data.apps[0].game_ping_regions;
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].id, 3);
    EXPECT_EQ(regions[0].name, QStringLiteral("Frankfurt"));
    EXPECT_EQ(regions[0].continent, 4);
    EXPECT_EQ(regions[0].datacenter_ids, (std::vector<std::uint32_t>{3, 0, 0}));
    EXPECT_EQ(regions[1].continent, 8);
    EXPECT_TRUE(regions[1].datacenter_ids.empty());
    EXPECT_TRUE(data.apps[1].game_ping_regions.empty());
}

struct BadReply {
    const char* body;
    const char* error;
};

class PingForGamesErrors : public ::testing::TestWithParam<BadReply> {};

TEST_P(PingForGamesErrors, EndTheFetchWithTheirError) {
    auto data = withApps({7});
    const auto error = addPingRegions(GetParam().body, data);
    ASSERT_TRUE(error.failed());
    EXPECT_NE(std::string(error.message()).find(GetParam().error), std::string::npos) << error.message();
}

INSTANTIATE_TEST_SUITE_P(
    Replies, PingForGamesErrors,
    ::testing::Values(BadReply{"", "(on parsing response)"}, BadReply{"[]", "(on parsing response)"},
                      BadReply{R"({"regionsByAppId":{"7":{"regions":[1]}}})",
                               "[App #7] Cannot parse ping-for-game data: Region is not a JSON-object"},
                      BadReply{R"({"regionsByAppId":{"07":{"regions":[{"continent":"continent_europe"}]}}})",
                               "[App #07] Cannot parse ping-for-game data: Unknow Continent"},
                      BadReply{R"({"regionsByAppId":{"7":{"regions":[{"continent":"EUROPE"}]}}})",
                               "Unknow Continent"},
                      BadReply{R"({"regionsByAppId":{"7":{"regions":[{}]}}})", "Unknow Continent"}));

TEST(PingForGames, EmptyRepliesAddNothing) {
    for (const char* body : {"{}", R"({"regionsByAppId":{}})", R"({"regionsByAppId":[]})"}) {
        auto data = withApps({7});
        EXPECT_FALSE(addPingRegions(body, data).failed()) << body;
        EXPECT_TRUE(data.apps[0].game_ping_regions.empty());
    }
}

TEST(PingForGames, KeysThatAreNoDecimalNumbersThrow) {
    for (const char* key : {" 7", "7a", "", "4294967296"}) {
        auto data = withApps({7});
        const std::string body = std::string(R"({"regionsByAppId":{")") + key + R"(":{"regions":[]}}})";
        EXPECT_THROW((void)addPingRegions(body, data), boost::bad_lexical_cast) << key;
    }
}

TEST(PingForGames, ContinentNames) {
    EXPECT_EQ(continent_from_name(QStringLiteral("CONTINENT_NORTH_AMERICA")), 1);
    EXPECT_EQ(continent_from_name(QStringLiteral("CONTINENT_OCEANIA")), 32);
    EXPECT_FALSE(continent_from_name(QString()).has_value());
    EXPECT_FALSE(continent_from_name(QStringLiteral("continent_europe")).has_value());
}

}  // namespace

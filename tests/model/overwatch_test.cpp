// Pinning one destination server of a voice-chat game and excluding the others.
#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include "model/overwatch.h"
#include "tests/model/model_test_host.h"
#include "tests/support/log_lines.h"

using model_testing::appInfo;

namespace {

// Three destination servers (eu, na, as) with a proxify rule between the first two.
const QString ThreeServers = QStringLiteral(
    "forceregion udp { alias: eu; name: Europe; remote_ip: 10.1.0.0/16; }\n"
    "proxify udp { remote_port: 3478; }\n"
    "forceregion udp { alias: na; name: America; remote_ip: 10.2.0.0/16, fd02::/16; }\n"
    "forceregion udp { alias: as; name: Asia; remote_ip: 10.3.0.0/16; }\n");

class PinnedServer : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override { Log::resetForTesting(); }

    std::unique_ptr<Overwatch> makeGame(const QString& rules) {
        return std::make_unique<Overwatch>(appInfo(33), std::make_shared<Datacenters>(),
                                           parse_app_rules(33, rules, nullptr, nullptr), nullptr);
    }
    static bool excluded(const Overwatch& game, const char* address) {
        return game.is_excluded_server(boost::asio::ip::make_address(address));
    }

    model_testing::TestModelHost host;
    std::vector<std::string> lines;
};

TEST_F(PinnedServer, PinsOneServerExcludesTheOthersAndStoresTheChoice) {
    auto game = makeGame(ThreeServers);
    ASSERT_TRUE(game->set_specific_ds(1));
    EXPECT_TRUE(game->use_specific_ds());
    EXPECT_EQ(game->specific_ds_alias(), "na");
    EXPECT_EQ(game->property("specific_ds_alias").toString(), "na");
    EXPECT_TRUE(game->property("use_specific_ds").toBool());
    EXPECT_TRUE(excluded(*game, "10.1.2.3"));
    EXPECT_TRUE(excluded(*game, "10.3.2.3"));
    EXPECT_FALSE(excluded(*game, "10.2.2.3"));
    EXPECT_FALSE(excluded(*game, "fd02::1"));

    // Another choice replaces the whole set.
    ASSERT_TRUE(game->set_specific_ds(0));
    EXPECT_FALSE(excluded(*game, "10.1.2.3"));
    EXPECT_TRUE(excluded(*game, "10.2.2.3"));
    EXPECT_TRUE(excluded(*game, "fd02::1"));
    EXPECT_EQ(game->specific_ds_alias(), "eu");

    // Clearing opens everything but keeps the alias for the next preselection.
    game->clear_specific_ds();
    EXPECT_FALSE(game->use_specific_ds());
    EXPECT_FALSE(game->property("use_specific_ds").toBool());
    EXPECT_FALSE(excluded(*game, "10.2.2.3"));
    EXPECT_EQ(game->specific_ds_alias(), "eu");
    EXPECT_EQ(game->property("specific_ds_alias").toString(), "eu");
}

struct RefusedPin {
    const char* name;
    QString rules;
    std::uint64_t index;
    bool aliasStoredBefore;
};

class RefusedPins : public PinnedServer, public ::testing::WithParamInterface<RefusedPin> {};

// A refused choice changes nothing: the earlier pin, its flag, its alias and its exclusions stay.
TEST_P(RefusedPins, ChangeNothing) {
    const auto& given = GetParam();
    auto game = makeGame(given.rules);
    if (given.aliasStoredBefore) {
        game->setProperty("specific_ds_alias", "zz");
        emit game->new_property_from_disk_created("specific_ds_alias", "zz");
        emit game->new_property_from_disk_created("use_specific_ds", true);
    }
    const bool flagBefore = game->use_specific_ds();
    const QString aliasBefore = game->specific_ds_alias();
    EXPECT_FALSE(game->set_specific_ds(given.index)) << given.name;
    EXPECT_EQ(game->use_specific_ds(), flagBefore) << given.name;
    EXPECT_EQ(game->specific_ds_alias(), aliasBefore) << given.name;
    EXPECT_FALSE(excluded(*game, "10.1.2.3")) << given.name;
    EXPECT_EQ(lines.back(),
              "No destination server at index " + std::to_string(given.index) + " for application 33")
        << given.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pins, RefusedPins,
    ::testing::Values(RefusedPin{"past the last server", ThreeServers, 3, false},
                      RefusedPin{"no destination servers at all",
                                 QStringLiteral("proxify udp { remote_port: 1; }"), 0, false},
                      RefusedPin{"a server without alias while one is stored",
                                 QStringLiteral("forceregion udp { remote_ip: 10.9.0.0/16; }\n"
                                                "forceregion udp { alias: b; remote_ip: 10.1.0.0/16; }"),
                                 0, true}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

// With no alias on either side there is nothing to pin, and nothing is refused.
TEST_F(PinnedServer, AServerWithoutAliasIsAcceptedWhileNoneIsStored) {
    auto game =
        makeGame(QStringLiteral("forceregion udp { remote_ip: 10.9.0.0/16; }\n"
                                "forceregion udp { alias: b; remote_ip: 10.1.0.0/16; }"));
    EXPECT_TRUE(game->set_specific_ds(0));
    EXPECT_FALSE(game->use_specific_ds());
    EXPECT_FALSE(excluded(*game, "10.1.2.3"));
}

TEST_F(PinnedServer, ResetClearsThePinBeforeTheApplicationsOwnReset) {
    auto game = makeGame(ThreeServers);
    ASSERT_TRUE(game->set_specific_ds(2));
    bool pinnedAtResetDone = true;
    QObject::connect(game.get(), &App::reset_done, [&] { pinnedAtResetDone = game->use_specific_ds(); });
    game->reset();
    EXPECT_FALSE(pinnedAtResetDone);
    EXPECT_FALSE(excluded(*game, "10.1.2.3"));
}

}  // namespace

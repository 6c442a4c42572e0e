/*
 * Feeds JSON text to parseGamesMapping and checks the entries it returns together with the log
 * text the fixture collects in `lines`. Unusable items are left out and odd values fall back
 * without a log line, a repeated app_id costs a warning, and a document that cannot be used gives
 * an empty result and one error. The last test calls the function without a text and reads the
 * built-in mapping.
 */
#include <gtest/gtest.h>

#include "games/games_mapping.h"
#include "tests/games/fixture_machine.h"

using scanner_helper::NormalizedPath;

namespace {

class GamesMappingTest : public games_testing::FixtureMachine {};

TEST_F(GamesMappingTest, FirstEntryOfAnIdWinsWithAWarning) {
    const auto entries =
        parseGamesMapping(R"([{"app_id": 7, "steam_id": 570}, {"app_id": 7, "epic_path": "x.exe"}])");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].app_id, 7);
    EXPECT_EQ(entries[0].steam_id, "570");
    EXPECT_FALSE(entries[0].epic_path);
    EXPECT_TRUE(logged("Duplicate app_id 7 found in games_mapping, skipping duplicate entry"));
}

TEST_F(GamesMappingTest, ValuesAsTheyAreRead) {
    // Ten items go in and four come out: an app_id given as a string, with a fraction, below zero
    // or at 4294967296 (one past the unsigned 32-bit maximum) drops its item, as does an item that
    // is no object. 7.0 has no fraction and reads as 7.
    const auto entries = parseGamesMapping(R"([
        {"app_id": "7"}, {"app_id": 7.5}, {"app_id": -1}, {"app_id": 4294967296}, 3, [],
        {"app_id": 7.0, "steam_id": null},
        {"app_id": 8, "steam_id": "0570", "epic_path": "Shooter/Bin/Game.EXE", "other_paths": ["A/B.exe", 3, null, "c.exe"]},
        {"app_id": 9, "steam_id": 570.5, "epic_path": 4, "other_paths": "A/B.exe"},
        {"app_id": 10, "steam_id": true, "epic_path": null}
    ])");
    ASSERT_EQ(entries.size(), 4u);
    // The streamed lines.front() is evaluated only when the check fails, so an empty vector is not
    // touched.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(entries[0].app_id, 7);
    EXPECT_FALSE(entries[0].steam_id);
    EXPECT_EQ(entries[1].steam_id, "0570");
    EXPECT_EQ(entries[1].epic_path->text(), "shooter\\bin\\game.exe");
    ASSERT_EQ(entries[1].other_paths.size(), 2u);
    EXPECT_EQ(entries[1].other_paths[0].text(), "a\\b.exe");
    EXPECT_EQ(entries[1].other_paths[1].text(), "c.exe");
    // A wrong type is not the same as null: 570.5 becomes "0", true becomes "", and a numeric
    // epic_path is present but empty, while null leaves the field unset.
    EXPECT_EQ(entries[2].steam_id, "0");
    ASSERT_TRUE(entries[2].epic_path);
    EXPECT_TRUE(entries[2].epic_path->empty());
    EXPECT_TRUE(entries[2].other_paths.empty());
    EXPECT_EQ(entries[3].steam_id, "");
    EXPECT_FALSE(entries[3].epic_path);
}

TEST_F(GamesMappingTest, UnusableDocumentsGiveNothingAndOneError) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"app_id": 1})", "games_mapping has invalid format: expected an array"},
        {"[]", "games_mapping has invalid format: expected an array"},
        {R"([{"app_id": 1, "ste)", "Failed to parse internal games_mapping: "},
    };
    for (const auto& c : cases) {
        // The log is emptied for each case, or the count of one below would include earlier
        // errors.
        lines.clear();
        EXPECT_TRUE(parseGamesMapping(c.text).empty()) << c.text;
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_TRUE(lines[0].starts_with(c.error)) << lines[0];
    }
}

TEST_F(GamesMappingTest, TheBuiltInMappingReads) {
    const auto entries = parseGamesMapping();
    EXPECT_FALSE(entries.empty());
    EXPECT_TRUE(lines.empty());
}

}  // namespace

/*
 * Checks the conversions around shaping rules: JSON text to rules and back, policy names, the byte
 * limits given to a flow, and the stored form of the global limits. Reading is lenient, dropping
 * or adjusting bad entries instead of failing as a whole, while writing has one exact form. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "shaper/shaping_rule.h"

namespace {

TEST(ShapingRules, StoredTextReadsWithClampsAndFirstEntriesWinning) {
    struct Case {
        const char* name;
        const char* text;
        // The global download limit that caps each rule's own; the upload one is fixed at 1000 in
        // the call below.
        std::uint64_t dl_global;
        ShapingRules expected;
        // Set only for text that parses as JSON but is no array; text that does not parse gives no
        // rules and leaves it false.
        bool not_array;
    };
    const ShapingRules none;
    // An unknown policy falls back to SecondaryPrio and keeps its limit of 100. A string or a
    // fraction reads as 0, but -5 ends at the global 5000. With a global limit of 0, a limit of
    // 300 becomes 0: the SecondaryPrio rule then disappears, while the CustomLimit one stays.
    const Case cases[] = {
        {"empty text", "", 5000, none, false},
        {"not JSON (an unterminated array)", R"([{"id":"a","policy":"Block"})", 5000, none, false},
        {"an object", R"({"id":"a"})", 5000, none, true},
        {"the first entry of an id wins",
         R"([{"id":"a","policy":"Block"},{"id":"a","policy":"PrimaryPrio"}])",
         5000,
         {{"a", {{ShapingPolicy::Block, 0, 0}, ""}}},
         false},
        {"letter case of a policy counts",
         R"([{"id":"a","policy":"block","dl_limit":100}])",
         5000,
         {{"a", {{ShapingPolicy::SecondaryPrio, 100, 0}, ""}}},
         false},
        {"a limit as a string, a fraction and a negative one",
         R"([{"id":"s","policy":"CustomLimit","dl_limit":"100"},{"id":"f","policy":"CustomLimit","dl_limit":1.5},)"
         R"({"id":"n","policy":"CustomLimit","dl_limit":-5,"label":"Game"}])",
         5000,
         {{"s", {{ShapingPolicy::CustomLimit, 0, 0}, ""}},
          {"f", {{ShapingPolicy::CustomLimit, 0, 0}, ""}},
          {"n", {{ShapingPolicy::CustomLimit, 5000, 0}, "Game"}}},
         false},
        {"no global limit clamps a rule away",
         R"([{"policy":"SecondaryPrio","dl_limit":300,"ul_limit":0,"id":"a"},{"id":"b","policy":"CustomLimit","dl_limit":300}])",
         0,
         {{"b", {{ShapingPolicy::CustomLimit, 0, 0}, ""}}},
         false},
        {"entries without an id, and elements that are no objects", R"([{"policy":"Block"},7,"x",{"id":""}])",
         5000, none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool not_array = false;
        const ShapingRules rules = rules_from_json(c.text, c.dl_global, 1000, not_array);
        EXPECT_EQ(not_array, c.not_array);
        // Equal sizes, together with each expected id being found below, rule out extra entries.
        // The assertion also ends the test before at() could be asked for a missing id.
        ASSERT_EQ(rules.size(), c.expected.size());
        for (const auto& [id, entry] : c.expected) {
            ASSERT_EQ(rules.count(id), 1u) << id.toStdString();
            EXPECT_EQ(rules.at(id).rule, entry.rule) << rules.at(id).rule.to_string();
            EXPECT_EQ(rules.at(id).label, entry.label);
        }
    }
}

TEST(ShapingRules, WrittenCompactWithKeysInOrderAndReadBack) {
    const ShapingRules rules{{"@winapp", {{ShapingPolicy::CustomLimit, 2000, 500}, ""}},
                             {"C:\\Games\\game.exe", {{ShapingPolicy::Block, 0, 0}, "Game \"One\""}}};
    const QByteArray text = rules_to_json(rules);
    EXPECT_EQ(
        text.toStdString(),
        R"([{"dl_limit":2000,"id":"@winapp","label":"","policy":"CustomLimit","ul_limit":500},)"
        R"({"dl_limit":0,"id":"C:\\Games\\game.exe","label":"Game \"One\"","policy":"Block","ul_limit":0}])");
    // Starts as true so that the check below proves the call writes false on success.
    bool not_array = true;
    // Both global limits lie above the rules' 2000 and 500, so clamping changes nothing on the way
    // back.
    const ShapingRules back = rules_from_json(text, 10'000, 10'000, not_array);
    EXPECT_FALSE(not_array);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at("C:\\Games\\game.exe").label, "Game \"One\"");
    EXPECT_EQ(back.at("@winapp").rule.to_string(), "<policy=CustomLimit, dl=2000, ul=500>");
    EXPECT_EQ(rules_to_json({}), "[]");
}

TEST(ShapingRules, PolicyTextsAndFlowData) {
    // Starts at a value other than the one parsed later, which shows that a failed parse leaves
    // the output alone.
    ShapingPolicy policy = ShapingPolicy::Block;
    EXPECT_FALSE(parse_shaping_policy("primaryprio", policy));
    EXPECT_EQ(policy, ShapingPolicy::Block);
    EXPECT_TRUE(parse_shaping_policy("PrimaryPrio", policy));
    EXPECT_EQ(policy, ShapingPolicy::PrimaryPrio);
    EXPECT_EQ(shaping_policy_to_text(static_cast<ShapingPolicy>(4)), "");
    const ShapingRule custom{ShapingPolicy::CustomLimit, 2000, 500};
    // Limits are in kbps and flow data in bytes per second: 2000 * 1000 / 8 = 250,000.
    EXPECT_EQ(custom.to_flow_data(true).inLimit, 250'000u);
    EXPECT_EQ(custom.to_flow_data(true).outLimit, 62'500u);
    EXPECT_EQ(custom.to_flow_data(false).inLimit, 0u);
    // Only a custom limit reaches the flow data; a priority rule's 2000 does not. The extra
    // parentheses keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_EQ((ShapingRule{ShapingPolicy::SecondaryPrio, 2000, 500}.to_flow_data(true).inLimit), 0u);
    // A blocked class is held whether the shaper limits now or not: 0 would mean no limit.
    for (const bool limited : {true, false}) {
        const auto blocked = ShapingRule{ShapingPolicy::Block, 0, 0}.to_flow_data(limited);
        EXPECT_EQ(blocked.inLimit, BlockedBytesPerSecond);
        EXPECT_EQ(blocked.outLimit, BlockedBytesPerSecond);
    }
}

TEST(ShapingRules, StoredGlobalLimitsComeBackWhole) {
    struct Case {
        std::uint64_t kbps;
        std::int64_t stored;
    };
    // The stored form is 128 per kbps (1024 / 8), not the 125 used for flow data. From 4,194,304
    // kbps on, kbps * 1024 no longer fits in 32 bits, and the last stored value does not fit
    // either.
    const Case cases[] = {{0, 0},
                          {1, 128},
                          {4'194'303, 536'870'784},
                          {4'194'304, 536'870'912},
                          {6'000'000, 768'000'000},
                          {100'000'000, 12'800'000'000}};
    for (const Case& c : cases) {
        EXPECT_EQ(stored_limit(c.kbps), c.stored) << c.kbps;
        EXPECT_EQ(limit_from_stored(stored_limit(c.kbps)), c.kbps);
    }
    // A negative stored value reads as 0 instead of wrapping to a huge unsigned limit.
    EXPECT_EQ(limit_from_stored(-128), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include "performance/fast_keys.h"
#include "performance/journaled_tweak.h"
#include "performance/tweak_journal.h"
#include "tests/performance/logged_standin_fixture.h"

namespace {

const FilterKeys custom{24, 3, 0, 170, 1, 0};
const FilterKeys users{24, 0x7E, 500, 700, 300, 0};

FilterKeys current() {
    FilterKeys keys;
    int error = 0;
    EXPECT_TRUE(getFilterKeys(keys, error));
    return keys;
}

class FastKeysTest : public LoggedStandInFixture {
protected:
    void SetUp() override {
        LoggedStandInFixture::SetUp();
        int error = 0;
        ASSERT_TRUE(setFilterKeys(users, error));
    }
};

TEST_F(FastKeysTest, TheUsersKeysAreReadOnceAndPutBack) {
    {
        FastKeys keys;
        EXPECT_TRUE(keys.disable());  // nothing applied: no call
        ASSERT_TRUE(keys.enable());
        EXPECT_EQ(current(), custom);
        EXPECT_EQ(lines.back(), "[FastKeys] Enabled");
        ASSERT_TRUE(keys.disable());
        EXPECT_EQ(current(), users);
        ASSERT_TRUE(keys.enable());
        // Refused: the custom keys stay in force.
        StandInState::instance().injectFailure("filterKeys.set", 5);
        EXPECT_FALSE(keys.disable());
        EXPECT_EQ(lines.back(), "[FastKeys] Cannot set custom filter keys (error 5)");
        EXPECT_EQ(current(), custom);
    }
    EXPECT_EQ(current(), users);

    FastKeys refused;
    StandInState::instance().injectFailure("filterKeys.get", 5);
    EXPECT_FALSE(refused.enable());
    EXPECT_EQ(lines.back(), "[FastKeys] Cannot get original filter keys (error 5)");
    EXPECT_EQ(current(), users);
}

TEST_F(FastKeysTest, AfterACrashTheNextStartPutsTheUsersKeysBack) {
    const QString path = dataDir.path() + "/tweak-journal.json";
    TweakJournal journal(path);
    FastKeys crashed(&journal);
    ASSERT_TRUE(crashed.enable());

    // The next start, before it applies the stored choice again.
    TweakJournal restarted(path);
    EXPECT_EQ(restarted.recover(), QStringList{tweak_names::quickKeys});
    EXPECT_EQ(current(), users);
    FastKeys next(&restarted);
    ASSERT_TRUE(next.enable());
    ASSERT_TRUE(next.disable());
    EXPECT_EQ(current(), users);
    EXPECT_FALSE(TweakJournal(path).holds(tweak_names::quickKeys));
}

}  // namespace

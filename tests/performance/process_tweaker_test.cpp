// The priority options on real processes: children copied from sleep under the names the options look for.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <memory>

#include "performance/journaled_tweak.h"
#include "performance/process_tweaker.h"
#include "performance/tweak_journal.h"
#include "platform/win/privileges.h"
#include "platform/win/process_handle.h"
#include "tests/performance/child_processes.h"
#include "tests/support/log_lines.h"

namespace {

using testing_support::SleepingChild;

int niceOf(std::uint32_t processId) {
    errno = 0;
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(processId));
}

class ProcessTweakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = std::make_unique<TweakJournal>(dataDir.path() + "/tweak-journal.json");
        captureLogLines(lines);
    }
    void TearDown() override { Log::resetForTesting(); }

    // A child seen by the tweaker, started at the given nice value, or at this process's own
    // where that is higher: a suite run under `nice` cannot start its children above itself.
    SleepingChild& child(const QString& name, int nice) {
        SleepingChild& started = children.start(name);
        EXPECT_EQ(::setpriority(PRIO_PROCESS, started.id(), startingNice(nice)), 0);
        return started;
    }
    static int startingNice(int nice) { return std::max(nice, ::getpriority(PRIO_PROCESS, 0)); }
    // Whether this process may put a raised nice value back down to `nice`: without CAP_SYS_NICE
    // the kernel lets it go no lower than the floor its RLIMIT_NICE sets (none, by default).
    static bool mayLowerNiceTo(int nice) {
        if (setPrivilege(L"SeIncreaseBasePriorityPrivilege", true)) {
            return true;
        }
        rlimit limit{};
        return ::getrlimit(RLIMIT_NICE, &limit) == 0 && nice >= 20 - static_cast<int>(limit.rlim_cur);
    }
    bool loggedKept(const SleepingChild& process, const std::string& name) const {
        return std::find(lines.begin(), lines.end(),
                         "Priority of process " + std::to_string(process.id()) + " (" + name +
                             ") is kept: it could not be raised back") != lines.end();
    }
    std::unique_ptr<ProcessTweaker> tweaker() {
        return std::make_unique<ProcessTweaker>(
            ProcessTweaker::Options{[this] { return prioritizeGames; },
                                    [this] { return deprioritizeSystem; }},
            *journal, children.roots);
    }

    QTemporaryDir dataDir;
    ChildProcesses children;
    std::unique_ptr<TweakJournal> journal;
    std::vector<std::string> lines;
    bool prioritizeGames = true;
    bool deprioritizeSystem = true;
};

TEST_F(ProcessTweakerTest, ListedProgramsGoIdleOnATickAndGetTheirNiceBackWhenSwitchedOff) {
    const int idle = *niceOfPriorityClass(priority_class::idle);
    const int start = startingNice(3);
    SleepingChild& listed = child("MsMpEng.exe", start);
    SleepingChild& other = child("notlisted.exe", start);
    auto processes = tweaker();

    deprioritizeSystem = false;
    processes->lowerBackgroundProcesses();
    EXPECT_EQ(niceOf(listed.id()), start);

    deprioritizeSystem = true;
    processes->lowerBackgroundProcesses();
    if (!mayLowerNiceTo(start)) {
        // A priority this user could not give back is never taken.
        EXPECT_EQ(niceOf(listed.id()), start);
        EXPECT_TRUE(loggedKept(listed, "msmpeng.exe"));
        EXPECT_FALSE(TweakJournal(journal->path()).holds(tweak_names::deprioritizeSystem));
        return;
    }
    EXPECT_EQ(niceOf(listed.id()), idle);
    EXPECT_EQ(niceOf(other.id()), start);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Priority of process " + std::to_string(listed.id()) +
                            " (msmpeng.exe) has been decreased to IDLE"),
              lines.end());

    // At IDLE already: left alone, and the nice value first found stays the one to go back to.
    const auto logged = lines.size();
    processes->lowerBackgroundProcesses();
    EXPECT_EQ(lines.size(), logged);

    processes->restoreLowered();
    EXPECT_EQ(niceOf(listed.id()), start);
    EXPECT_FALSE(TweakJournal(journal->path()).holds(tweak_names::deprioritizeSystem));
}

TEST_F(ProcessTweakerTest, LoweredProcessesAreRestoredAtTheEndAndAfterACrash) {
    const int start = startingNice(4);
    if (!mayLowerNiceTo(start)) {
        GTEST_SKIP() << "nothing is lowered without CAP_SYS_NICE (the test above checks that)";
    }
    SleepingChild& listed = child("onedrive.exe", start);
    auto processes = tweaker();
    processes->lowerBackgroundProcesses();
    ASSERT_NE(niceOf(listed.id()), start);

    // The next start finds the entry of a client that ended without restoring.
    TweakJournal afterCrash(journal->path());
    EXPECT_EQ(afterCrash.recover(), QStringList{tweak_names::deprioritizeSystem});
    EXPECT_EQ(niceOf(listed.id()), start);

    processes->lowerBackgroundProcesses();
    ASSERT_NE(niceOf(listed.id()), start);
    processes.reset();
    EXPECT_EQ(niceOf(listed.id()), start);
}

TEST_F(ProcessTweakerTest, AGameIsRaisedWhileConnectedAndPutBackExactly) {
    if (!setPrivilege(L"SeIncreaseBasePriorityPrivilege", true)) {
        GTEST_SKIP() << "raising a priority needs CAP_SYS_NICE";
    }
    const int high = *niceOfPriorityClass(priority_class::high);
    const int start = startingNice(2);
    SleepingChild& game = child("game.exe", start);
    SleepingChild& tool = child("tool.exe", start);
    auto processes = tweaker();

    processes->onFirstAppConnectionCreated(tool.id(), false);
    EXPECT_EQ(niceOf(tool.id()), start);
    prioritizeGames = false;
    processes->onFirstAppConnectionCreated(game.id(), true);
    EXPECT_EQ(niceOf(game.id()), start);

    prioritizeGames = true;
    processes->onFirstAppConnectionCreated(game.id(), true);
    EXPECT_EQ(niceOf(game.id()), high);
    prioritizeGames = false;  // turned off in between: the game still gets its priority back
    processes->restorePriority(game.id());
    EXPECT_EQ(niceOf(game.id()), start);
    EXPECT_FALSE(TweakJournal(journal->path()).holds(tweak_names::prioritizeGames));

    // Already high: nothing remembered, nothing put back.
    ASSERT_EQ(::setpriority(PRIO_PROCESS, game.id(), high), 0);
    prioritizeGames = true;
    processes->onFirstAppConnectionCreated(game.id(), true);
    EXPECT_EQ(lines.back(), "Priority of process " + std::to_string(game.id()) + " is already high");
    processes->restorePriority(game.id());
    EXPECT_EQ(niceOf(game.id()), high);
}

}  // namespace

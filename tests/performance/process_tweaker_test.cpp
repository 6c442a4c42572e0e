// The priority options on real processes: children copied from sleep under the names the options look for.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

    // A child seen by the tweaker, started at the given nice value.
    SleepingChild& child(const QString& name, int nice) {
        SleepingChild& started = children.start(name);
        EXPECT_EQ(::setpriority(PRIO_PROCESS, started.id(), nice), 0);
        return started;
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
    SleepingChild& listed = child("MsMpEng.exe", 3);
    SleepingChild& other = child("notlisted.exe", 3);
    auto processes = tweaker();

    deprioritizeSystem = false;
    processes->lowerBackgroundProcesses();
    EXPECT_EQ(niceOf(listed.id()), 3);

    deprioritizeSystem = true;
    processes->lowerBackgroundProcesses();
    EXPECT_EQ(niceOf(listed.id()), idle);
    EXPECT_EQ(niceOf(other.id()), 3);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Priority of process " + std::to_string(listed.id()) +
                            " (msmpeng.exe) has been decreased to IDLE"),
              lines.end());

    // At IDLE already: left alone, and the nice value first found stays the one to go back to.
    const auto logged = lines.size();
    processes->lowerBackgroundProcesses();
    EXPECT_EQ(lines.size(), logged);

    processes->restoreLowered();
    EXPECT_EQ(niceOf(listed.id()), 3);
    EXPECT_FALSE(TweakJournal(journal->path()).holds(tweak_names::deprioritizeSystem));
}

TEST_F(ProcessTweakerTest, LoweredProcessesAreRestoredAtTheEndAndAfterACrash) {
    SleepingChild& listed = child("onedrive.exe", 4);
    auto processes = tweaker();
    processes->lowerBackgroundProcesses();
    ASSERT_NE(niceOf(listed.id()), 4);

    // The next start finds the entry of a client that ended without restoring.
    TweakJournal afterCrash(journal->path());
    EXPECT_EQ(afterCrash.recover(), QStringList{tweak_names::deprioritizeSystem});
    EXPECT_EQ(niceOf(listed.id()), 4);

    processes->lowerBackgroundProcesses();
    ASSERT_NE(niceOf(listed.id()), 4);
    processes.reset();
    EXPECT_EQ(niceOf(listed.id()), 4);
}

TEST_F(ProcessTweakerTest, AGameIsRaisedWhileConnectedAndPutBackExactly) {
    if (!setPrivilege(L"SeIncreaseBasePriorityPrivilege", true)) {
        GTEST_SKIP() << "raising a priority needs CAP_SYS_NICE";
    }
    const int high = *niceOfPriorityClass(priority_class::high);
    SleepingChild& game = child("game.exe", 2);
    SleepingChild& tool = child("tool.exe", 2);
    auto processes = tweaker();

    processes->onFirstAppConnectionCreated(tool.id(), false);
    EXPECT_EQ(niceOf(tool.id()), 2);
    prioritizeGames = false;
    processes->onFirstAppConnectionCreated(game.id(), true);
    EXPECT_EQ(niceOf(game.id()), 2);

    prioritizeGames = true;
    processes->onFirstAppConnectionCreated(game.id(), true);
    EXPECT_EQ(niceOf(game.id()), high);
    prioritizeGames = false;  // turned off in between: the game still gets its priority back
    processes->restorePriority(game.id());
    EXPECT_EQ(niceOf(game.id()), 2);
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

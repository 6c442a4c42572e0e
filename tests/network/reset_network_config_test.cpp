// The network-configuration reset over a recording command runner: the thirteen commands in turn,
// how a failed one ends the sequence, a stop, and the renewal a released address is owed.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <condition_variable>
#include <mutex>

#include "core/static_data.h"
#include "network/reset_network_config.h"
#include "platform/win/command_runner.h"
#include "tests/support/log_lines.h"

namespace {

QString commandText(const CommandCall& call) {
    return (QStringList{call.program} + call.arguments).join(' ');
}

class ResetNetworkConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        setCommandRunner(runner);
        runner->setHandler([this](const CommandCall& call) {
            std::unique_lock lock(mutex);
            const auto text = commandText(call);
            if (text == holdAt) {
                held = true;
                changed.notify_all();
                changed.wait(lock, [this] { return !held; });
            }
            const auto answer = answers.find(text);
            return answer == answers.end() ? CommandResult::exited(0) : answer->second;
        });
    }
    void TearDown() override {
        release();
        QThreadPool::globalInstance()->waitForDone();
        setCommandRunner(nullptr);
        Log::resetForTesting();
    }
    void release() {
        std::lock_guard lock(mutex);
        held = false;
        changed.notify_all();
    }
    // The results before the held command come back through the event loop.
    bool waitUntilHeld() {
        return QTest::qWaitFor(
            [this] {
                std::lock_guard lock(mutex);
                return held;
            },
            5000);
    }
    QStringList calls() const {
        QStringList made;
        for (const auto& call : runner->calls()) {
            made << commandText(call);
        }
        return made;
    }
    static QStringList firstCommands(std::size_t count) {
        QStringList list;
        for (std::size_t i = 0; i < count; ++i) {
            list << (QStringList{networkResetCommands[i].first} + networkResetCommands[i].second).join(' ');
        }
        return list;
    }
    // Lets the pool's results arrive and the owed renewal run.
    static void settle() {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
        QThreadPool::globalInstance()->waitForDone();
    }

    std::shared_ptr<RecordingCommandRunner> runner = std::make_shared<RecordingCommandRunner>();
    std::vector<std::string> lines;
    std::mutex mutex;
    std::condition_variable changed;
    QString holdAt;
    bool held = false;
    std::map<QString, CommandResult> answers;
    ResetNetworkConfig reset;
    QSignalSpy steps{&reset, &ResetNetworkConfig::step_changed};
    QSignalSpy successes{&reset, &ResetNetworkConfig::success};
    QSignalSpy errors{&reset, &ResetNetworkConfig::error};
};

TEST_F(ResetNetworkConfigTest, RunsTheThirteenCommandsInTurn) {
    reset.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return successes.count() == 1; }, 5000));
    ASSERT_EQ(steps.count(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(steps.at(i).first().toInt(), i);
    }
    EXPECT_EQ(calls(), firstCommands(13));
    EXPECT_EQ(lines.front(), "[ResetNetworkConfig] ipconfig /release");
    EXPECT_EQ(lines.back(), "[ResetNetworkConfig] done");
    EXPECT_TRUE(errors.isEmpty());
    reset.stop();
    EXPECT_EQ(lines.back(), "[ResetNetworkConfig] done");
}

struct FailureCase {
    const char* name;
    int failingStep;  // list index
    CommandResult result;
    bool renewAfter;  // the released address is renewed after the failure
};

class ResetFailures : public ResetNetworkConfigTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ResetFailures, EndTheSequenceAtTheFailedCommand) {
    const auto failing = firstCommands(GetParam().failingStep + 1).last();
    answers[failing] = GetParam().result;
    reset.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == 1; }, 5000));
    settle();
    EXPECT_EQ(errors.first().first().toString(),
              QString("command #%1 failed").arg(GetParam().failingStep + 1));
    EXPECT_TRUE(successes.isEmpty());
    auto expected = firstCommands(GetParam().failingStep + 1);
    if (GetParam().renewAfter) {
        expected << "ipconfig /renew";
    }
    EXPECT_EQ(calls(), expected);
    EXPECT_FALSE(reset.running());
    // The next start runs the whole list again.
    answers.clear();
    reset.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return successes.count() == 1; }, 5000));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ResetFailures,
    ::testing::Values(FailureCase{"WinsockExitsWithOne", 3, CommandResult::exited(1), false},
                      FailureCase{"LastCannotStart", 12, CommandResult::notStarted("missing"), false},
                      FailureCase{"ReleaseFails", 0, CommandResult::exited(2), true},
                      FailureCase{"RenewNegative", 1, CommandResult::exited(-1), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResetNetworkConfigTest, AStopAtTheFifthEmitsNothingAndAStartBeginsAgain) {
    holdAt = firstCommands(5).last();
    reset.start();
    ASSERT_TRUE(waitUntilHeld());
    reset.start();  // running: ignored
    reset.stop();
    EXPECT_EQ(lines.back(), "[ResetNetworkConfig] stop called");
    release();
    settle();
    EXPECT_TRUE(successes.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(steps.count(), 5);
    EXPECT_EQ(calls(), firstCommands(5));
    {
        std::lock_guard lock(mutex);
        holdAt.clear();
    }
    steps.clear();
    reset.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return successes.count() == 1; }, 5000));
    EXPECT_EQ(steps.first().first().toInt(), 0);
}

TEST_F(ResetNetworkConfigTest, AStopDuringTheReleaseRenewsOnceItEnded) {
    holdAt = "ipconfig /release";
    reset.start();
    ASSERT_TRUE(waitUntilHeld());
    reset.stop();
    EXPECT_EQ(calls(), QStringList{"ipconfig /release"});
    release();
    settle();
    EXPECT_EQ(calls(), (QStringList{"ipconfig /release", "ipconfig /renew"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ResetNetworkConfigTest, TheMachinesRunnerRefusesAndTheResetFails) {
    setCommandRunner(nullptr);
    reset.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == 1; }, 5000));
    EXPECT_EQ(errors.first().first().toString(), "command #1 failed");
}

}  // namespace

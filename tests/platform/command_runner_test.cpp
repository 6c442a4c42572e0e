#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/win/command_runner.h"
#include "tests/support/temp_dirs.h"

TEST(RecordingCommandRunner, FailsTheQueuedTimesThenAnswersTheDefault) {
    RecordingCommandRunner runner;
    runner.queue("net", CommandResult::exited(2), 2);
    runner.setDefault("net", CommandResult::exited(0, "done"));
    EXPECT_EQ(runner.run("net.exe", {"stop", "winmgmt"}, -1).exitCode, 2);
    EXPECT_EQ(runner.run("C:\\Windows\\System32\\NET.EXE", {"start"}, -1).exitCode, 2);
    const CommandResult third = runner.run("net", {"start", "winmgmt"}, -1);
    EXPECT_TRUE(third.succeeded());
    EXPECT_EQ(third.standardOutput, "done");
    EXPECT_TRUE(runner.run("sc", {}, 5).succeeded());

    ASSERT_EQ(runner.callsTo("net").size(), 3u);
    EXPECT_EQ(runner.callsTo("net")[2].arguments, QStringList({"start", "winmgmt"}));
    EXPECT_EQ(runner.calls().size(), 4u);
    EXPECT_EQ(runner.calls()[3].timeoutMs, 5);
}

TEST(RecordingCommandRunner, HandlerAnswersWhatTheQueueDoesNot) {
    RecordingCommandRunner runner;
    runner.queue("winmgmt", CommandResult::notStarted("missing"));
    runner.setHandler([](const CommandCall& call) { return CommandResult::exited(call.arguments.size()); });
    EXPECT_FALSE(runner.run("winmgmt", {"/x"}, -1).started);
    EXPECT_EQ(runner.run("winmgmt", {"/x", "/y"}, -1).exitCode, 2);
}

class GuardedRunnerRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(GuardedRunnerRefuses, SystemChangingProgramsWithoutRunningThem) {
    GuardedCommandRunner runner;
    const CommandResult result = runner.run(GetParam(), {"stop", "winmgmt"}, 1000);
    EXPECT_FALSE(result.started);
    EXPECT_TRUE(result.error.startsWith("Refused to run")) << result.error.toStdString();
    ASSERT_EQ(runner.calls().size(), 1u);
    EXPECT_EQ(runner.calls()[0].program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Programs, GuardedRunnerRefuses,
                         ::testing::Values("sc", "net.exe", "C:\\Windows\\System32\\WINMGMT.EXE", "netsh",
                                           "ipconfig", "shutdown", "/usr/sbin/ip", "systemctl", "sudo",
                                           "sh"));

TEST(GuardedCommandRunner, RunsHarmlessProgramsByAbsolutePath) {
    GuardedCommandRunner runner;
    const CommandResult echo = runner.run("echo", {"hello"}, 10000);
    EXPECT_TRUE(echo.succeeded());
    EXPECT_EQ(echo.standardOutput, "hello\n");
    EXPECT_EQ(runner.run("false", {}, 10000).exitCode, 1);
    const CommandResult slow = runner.run("sleep", {"30"}, 100);
    EXPECT_TRUE(slow.timedOut);
    EXPECT_FALSE(slow.succeeded());
}

TEST(ResolveSystemProgram, NeverUsesTheSearchPathOrWorkingDirectory) {
    testing_support::ScopedEnvDir bin("PATH");
    const QString name = "morvane-planted-tool";
    QFile planted(bin.path() + "/" + name);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("#!/bin/sh\nexit 0\n");
    planted.close();
    planted.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(bin.path());

    EXPECT_EQ(resolveSystemProgram(name), QString());
    EXPECT_EQ(resolveSystemProgram("./" + name), QString());
    EXPECT_EQ(resolveSystemProgram(bin.path() + "/" + name), bin.path() + "/" + name);
    EXPECT_TRUE(resolveSystemProgram("true").startsWith("/"));
    EXPECT_FALSE(GuardedCommandRunner().run(name, {}, 1000).started);
    QDir::setCurrent(oldDir);
}

TEST(CommandRunnerAccessor, NullPutsTheGuardedDefaultBack) {
    auto recording = std::make_shared<RecordingCommandRunner>();
    setCommandRunner(recording);
    EXPECT_EQ(commandRunner(), recording);
    setCommandRunner(nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GuardedCommandRunner>(commandRunner()), nullptr);
}

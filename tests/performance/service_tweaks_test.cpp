#include <gtest/gtest.h>

#include "performance/service_tweaks.h"
#include "platform/win/command_runner.h"
#include "platform/win/standin_state.h"
#include "platform/win/standin_tools.h"
#include "tests/performance/logged_standin_fixture.h"

namespace {

class ServiceTweaksTest : public LoggedStandInFixture {
protected:
    static QString startType(const QString& name) {
        // Keeps all that follows the word START_TYPE and squeezes its white space, giving for
        // example ": 4 DISABLED". Output without that word gives an empty string.
        return commandRunner()
            ->run("sc.exe", {"qc", name}, 1000)
            .standardOutput.section("START_TYPE", 1)
            .simplified();
    }
};

struct QueryCase {
    const char* output;
    bool started;
    bool running;
};

TEST_F(ServiceTweaksTest, ARunningServiceIsOneThatIsNotStopping) {
    auto runner = std::make_shared<RecordingCommandRunner>();
    setCommandRunner(runner);
    // The text decides: STOP_PENDING outweighs a RUNNING beside it, START_PENDING counts as
    // running, and lower case is not recognised.
    const QueryCase cases[] = {
        {"STATE : 4  RUNNING", true, true},
        {"STATE : 2  START_PENDING", true, true},
        {"STATE : 4  RUNNING\r\nSTATE : 3  STOP_PENDING", true, false},
        {"state : 4  running", true, false},
        {"STATE : 1  STOPPED", true, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        runner->queue("sc", c.started ? CommandResult::exited(0, c.output) : CommandResult::notStarted("no"));
        EXPECT_EQ(isSuperFetchRunning(), c.running) << c.output;
    }
    EXPECT_EQ(runner->callsTo("sc").front().arguments, (QStringList{"queryex", "SysMain"}));
    // A command that could not be started has no exit code and is logged as -2.
    runner->queue("cmd", CommandResult::notStarted("no"));
    setWindowsSearchDisabled(true);
    EXPECT_EQ(lines.back(), "Command to disabled Windows Search returned -2");
}

TEST_F(ServiceTweaksTest, SwitchingAServiceOfTheStandIn) {
    standin_tools::seedService("SysMain", false, "auto");
    standin_tools::seedService("WSearch", true, "delayed-auto");

    // Stopped already: its stop fails, and it is disabled all the same.
    setSuperFetchDisabled(true);
    EXPECT_EQ(startType("SysMain"), ": 4 DISABLED");
    EXPECT_EQ(lines.back(), "Command to disabled SuperFetch returned 0");

    setSuperFetchDisabled(false);
    EXPECT_TRUE(isSuperFetchRunning());
    EXPECT_EQ(startType("SysMain"), ": 2 AUTO_START");

    setWindowsSearchDisabled(true);
    EXPECT_FALSE(isWindowsSearchRunning());
    // A configuration that fails leaves the service stopped.
    StandInState::instance().injectFailure("tools.sc", 5);
    setWindowsSearchDisabled(false);
    EXPECT_FALSE(isWindowsSearchRunning());
    EXPECT_EQ(lines.back(), "Command to enabled Windows Search returned 5");
    // The injected failure was used up by the call before, so the same switch now goes through.
    setWindowsSearchDisabled(false);
    EXPECT_TRUE(isWindowsSearchRunning());
    EXPECT_EQ(startType("WSearch"), ": 2 AUTO_START (DELAYED)");

    // What the stand-in does not keep is refused, also inside a chain.
    EXPECT_FALSE(commandRunner()->run("sc.exe", {"stop", "winmgmt"}, 1000).started);
    EXPECT_FALSE(
        commandRunner()->run("cmd.exe", {"/C", "sc.exe", "stop", "SysMain", "&", "del", "x"}, 1000).started);
    // The chain was refused as a whole: its first command, a stop that is allowed by itself, did
    // not run either.
    EXPECT_TRUE(isSuperFetchRunning());
}

}  // namespace

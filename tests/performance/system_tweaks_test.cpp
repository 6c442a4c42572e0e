/*
 * Checks the file-system, registry and version functions with substitutes for what they ask. A
 * recording runner answers fsutil with queued text, so an answer has to be queued before the call
 * that reads it. The registry tests go through the fixture's own setDword and dword as well as the
 * functions under test, so a stored value is seen directly and not just through the query that
 * belongs to the switch.
 */
#include <gtest/gtest.h>

#include "performance/system_tweaks.h"
#include "platform/win/command_runner.h"
#include "platform/win/registry_key.h"
#include "platform/win/standin_state.h"
#include "tests/performance/logged_standin_fixture.h"

namespace {

const wchar_t* const SettingsKey =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Settings";
const wchar_t* const ConfigKey =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Config";

class SystemTweaksTest : public LoggedStandInFixture {
protected:
    void SetUp() override {
        LoggedStandInFixture::SetUp();
        runner = std::make_shared<RecordingCommandRunner>();
        // Installed after the base set-up, so that nothing done there can replace it.
        setCommandRunner(runner);
    }

    // ASSERT_TRUE needs a function returning void and leaves only this helper: a failed write is
    // reported, but the calling test goes on.
    static void setDword(const wchar_t* key, const wchar_t* name, std::uint32_t value) {
        RegistryKey handle;
        ASSERT_TRUE(handle.create(0, key));
        ASSERT_TRUE(handle.setDword(name, value));
    }
    // A missing key and a missing value both give nullopt, which keeps "not there" apart from a
    // stored 0.
    static std::optional<std::uint32_t> dword(const wchar_t* key, const wchar_t* name) {
        RegistryKey handle;
        std::uint32_t value = 0;
        if (!handle.open(0, key, false, 0) || !handle.queryDword(name, value))
            return std::nullopt;
        return value;
    }

    std::shared_ptr<RecordingCommandRunner> runner;
};

struct FsutilCase {
    const char* output;
    bool started;
    bool disabled;
};

TEST_F(SystemTweaksTest, NtfsLastAccessReadsTheToolsAnswer) {
    // Only a lone 1 reads as disabled. The values 2 and 3 do not, nor does a 1 followed by a 0,
    // and a tool that could not be started is taken, and logged, as enabled.
    const FsutilCase cases[] = {
        {"DisableLastAccess = 1  (User Managed, Disabled)\r\n", true, true},
        {"DisableLastAccess = 0\r\n", true, false},
        {"DisableLastAccess = 2  (System Managed, Enabled)\r\n", true, false},
        {"DisableLastAccess = 3\r\n", true, false},
        {"DisableLastAccess = 1\r\nDisableLastAccess = 0\r\n", true, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        runner->queue("fsutil",
                      c.started ? CommandResult::exited(0, c.output) : CommandResult::notStarted("no"));
        EXPECT_EQ(isNtfsLastAccessDisabled(), c.disabled) << c.output;
        EXPECT_EQ(lines.back(),
                  std::string("NTFS Last Access Update: ") + (c.disabled ? "Disabled" : "Enabled"));
    }
    const auto calls = runner->callsTo("fsutil");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].arguments, (QStringList{"behavior", "query", "disableLastAccess"}));
    EXPECT_EQ(calls[0].timeoutMs, 30000);
}

TEST_F(SystemTweaksTest, NtfsSwitchNeedsTheToolsEcho) {
    // All three answers exit with 0, so the result hangs on the echoed value: "Access is denied."
    // has none and counts as a failure.
    runner->queue("fsutil", CommandResult::exited(0, "DisableLastAccess = 1\r\n"));
    EXPECT_TRUE(setNtfsLastAccessDisabled(true));
    runner->queue("fsutil", CommandResult::exited(0, "Access is denied.\r\n"));
    EXPECT_FALSE(setNtfsLastAccessDisabled(true));
    runner->queue("fsutil", CommandResult::exited(0, "DisableLastAccess = 0\r\n"));
    EXPECT_TRUE(setNtfsLastAccessDisabled(false));
    EXPECT_EQ(runner->callsTo("fsutil").back().arguments,
              (QStringList{"behavior", "set", "disableLastAccess", "0"}));
}

TEST_F(SystemTweaksTest, DeliveryOptimizationStates) {
    EXPECT_FALSE(isDeliveryOptimizationEnabled());  // neither value present
    EXPECT_EQ(lines.back(), "Windows Update Delivery Optimization: Disabled");
    setDword(SettingsKey, L"DownloadMode", 0);
    // One value above 0 is enough to count as enabled: DownloadMode is 0 here and DODownloadMode
    // is 3.
    setDword(ConfigKey, L"DODownloadMode", 3);
    EXPECT_TRUE(isDeliveryOptimizationEnabled());
    EXPECT_TRUE(disableDeliveryOptimization());
    EXPECT_EQ(dword(SettingsKey, L"DownloadMode"), 0u);
    EXPECT_EQ(dword(ConfigKey, L"DODownloadMode"), 0u);
    EXPECT_FALSE(isDeliveryOptimizationEnabled());
}

TEST_F(SystemTweaksTest, OneWritableValueIsEnough) {
    // The failure hits the first registry write only. That is the one to Settings, so DownloadMode
    // stays absent while DODownloadMode still becomes 0, and the call as a whole succeeds.
    StandInState::instance().injectFailure("registry.set", 5);
    // Emptied so that the whole list can be compared, which also shows that nothing else is
    // logged.
    lines.clear();
    EXPECT_TRUE(disableDeliveryOptimization());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Failed to change registry key to Windows Update Delivery Optimization",
                         "Windows Update Delivery Optimization: Disabled"}));
    EXPECT_EQ(dword(ConfigKey, L"DODownloadMode"), 0u);
    EXPECT_EQ(dword(SettingsKey, L"DownloadMode"), std::nullopt);
}

TEST_F(SystemTweaksTest, PerformanceCountersValue) {
    EXPECT_FALSE(isPerformanceCountersDisabled());
    EXPECT_TRUE(setPerformanceCountersDisabled(true));
    EXPECT_TRUE(isPerformanceCountersDisabled());
    EXPECT_TRUE(setPerformanceCountersDisabled(false));
    EXPECT_FALSE(isPerformanceCountersDisabled());
}

TEST_F(SystemTweaksTest, WindowsVersion) {
    setOperatingSystemVersionForTesting(QOperatingSystemVersion::Windows10);
    EXPECT_TRUE(isWindows10OrLater());
    setOperatingSystemVersionForTesting(QOperatingSystemVersion::Windows8_1);
    EXPECT_FALSE(isWindows10OrLater());
    // The major number of this macOS version is not below 10, so a check of the number alone would
    // pass; the system type has to count too.
    setOperatingSystemVersionForTesting(QOperatingSystemVersion::MacOSBigSur);
    EXPECT_FALSE(isWindows10OrLater());
    // Ends the override, which would otherwise stay in force for later tests in the same process.
    setOperatingSystemVersionForTesting(std::nullopt);
}

}  // namespace

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include "platform/win/command_runner.h"
#include "platform/win/exit_windows.h"
#include "platform/win/registry_key.h"
#include "platform/win/standin_registry.h"
#include "platform/win/standin_wmi.h"
#include "platform/win/wmi_repair.h"
#include "tests/platform/platform_test_support.h"
#include "tests/platform/standin_fixture.h"

namespace {

const QStringList salvageLines = {"sc config winmgmt start= disabled",
                                  "net stop winmgmt",
                                  "winmgmt /salvagerepository %windir%\\System32\\wbem",
                                  "winmgmt /salvagerepository %windir%\\System32\\wbem",
                                  "sc config winmgmt start= auto",
                                  "net start winmgmt"};
const QStringList rebuildLines = {"sc config winmgmt start= disabled", "net stop winmgmt",
                                  "sc config winmgmt start= auto", "net start winmgmt"};
const QStringList restartLines = {"winmgmt /resetrepository", "net stop winmgmt /y",
                                  "winmgmt /resetrepository", "net start winmgmt"};
const QString cimom = "SOFTWARE\\Microsoft\\Wbem\\CIMOM";

}  // namespace

class WmiRepairTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        windows = dataDir.path() + "/Windows";
        StandInState::instance().setValue("knownFolders", "Windows", windows);
        setCommandRunner(runner);
        setMessageBoxPresenter(boxes);
        environment = defaultWmiRepairEnvironment();
        environment.setPrivilege = [this](const wchar_t* name, bool enable) {
            privileges.push_back(QString::fromWCharArray(name) + (enable ? "+" : "-"));
            return privilegeGranted;
        };
        environment.exitProcess = [this](int code) { exitCodes.push_back(code); };
        environment.sleep = [this](std::chrono::milliseconds pause) { pauses.push_back(pause); };
    }
    void TearDown() override {
        setCommandRunner(nullptr);
        setMessageBoxPresenter(nullptr);
        StandInFixture::TearDown();
    }

    // The command lines run, with each program's path made relative to the Windows folder.
    QStringList commandLines() const {
        QStringList lines;
        for (const CommandCall& call : runner->calls()) {
            EXPECT_TRUE(call.program.startsWith(windows + "/System32/")) << call.program.toStdString();
            EXPECT_EQ(call.timeoutMs, -1);
            lines << (QStringList{call.program.section('/', -1).chopped(4)} + call.arguments).join(' ');
        }
        return lines;
    }

    QString windows;
    LogCapture log;
    std::shared_ptr<RecordingCommandRunner> runner = std::make_shared<RecordingCommandRunner>();
    std::shared_ptr<ScriptedMessageBoxes> boxes = std::make_shared<ScriptedMessageBoxes>();
    WmiRepairEnvironment environment;
    bool privilegeGranted = true;
    QStringList privileges;
    std::vector<int> exitCodes;
    std::vector<std::chrono::milliseconds> pauses;
};

TEST_F(WmiRepairTest, CheckLooksForTheSystemDrivesRootDirectory) {
    QString error = "stale";
    EXPECT_TRUE(checkWmi(environment, error));
    EXPECT_TRUE(error.isEmpty());
    environment.systemDriveLetter = [] { return L'D'; };
    EXPECT_FALSE(checkWmi(environment, error));
    EXPECT_TRUE(error.isEmpty());
    wmi_standin::setUnavailable(static_cast<HResult>(0x80080005));
    EXPECT_FALSE(checkWmi(environment, error));
    EXPECT_EQ(error, "IWbemLocator::ConnectServer() returned error 0x80080005");
}

TEST_F(WmiRepairTest, AnsweringWmiAsksNothingAndRunsNothing) {
    checkAndRepairWmi(environment);
    EXPECT_TRUE(log.contains(Log::Debug, "Check WMI..."));
    EXPECT_TRUE(log.contains(Log::Debug, "WMI is accessable"));
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_TRUE(runner->calls().empty());
}

TEST_F(WmiRepairTest, DecliningTheRepairRunsNoStep) {
    wmi_standin::setUnavailable(static_cast<HResult>(0x80080005));
    checkAndRepairWmi(environment);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, "Morvane");
    EXPECT_EQ(boxes->shown[0].text,
              "WMI is not accessable!\n\nIWbemLocator::ConnectServer() returned error 0x80080005\n\n"
              "Try to repair WMI automatically?");
    EXPECT_EQ(boxes->shown[0].icon, MessageBoxIcon::Warning);
    EXPECT_EQ(boxes->shown[0].buttons, MessageBoxButtons::YesNo);
    EXPECT_TRUE(log.contains(
        Log::Error, "WMI is not accessable: IWbemLocator::ConnectServer() returned error 0x80080005"));
    EXPECT_TRUE(runner->calls().empty());
}

struct EscalationCase {
    int failedChecks;  // the check fails this often, then WMI answers
    QStringList commands;
    int boxes;
    bool finalMessage;
};

class WmiRepairEscalation : public WmiRepairTest, public ::testing::WithParamInterface<EscalationCase> {};

TEST_P(WmiRepairEscalation, StopsAtTheFirstStepAfterWhichWmiAnswers) {
    StandInState::instance().injectFailure("wmi.connectServer", static_cast<int>(0x80080005),
                                           GetParam().failedChecks);
    boxes->answers = {MessageBoxAnswer::Yes};
    // The programs fail, as they may on a broken machine; the loop does not look at them.
    runner->setDefault("sc", CommandResult::exited(1060));
    runner->setDefault("net", CommandResult::notStarted("missing"));
    checkAndRepairWmi(environment);

    EXPECT_EQ(commandLines(), GetParam().commands);
    EXPECT_EQ(static_cast<int>(boxes->shown.size()), GetParam().boxes);
    EXPECT_EQ(log.contains(Log::Debug, "WMI is accessable"), !GetParam().finalMessage);
    EXPECT_EQ(log.contains(Log::Error, "UI-message: Cannot recover WMI.\n\nRestart computer and try again."),
              GetParam().finalMessage);
    EXPECT_EQ(log.count("Check WMI..."), std::min(GetParam().failedChecks + 1, 6));
    EXPECT_TRUE(exitCodes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, WmiRepairEscalation,
    ::testing::Values(EscalationCase{1, {}, 1, false}, EscalationCase{2, salvageLines, 1, false},
                      EscalationCase{3, salvageLines + rebuildLines, 1, false},
                      EscalationCase{4, salvageLines + rebuildLines + restartLines, 1, false},
                      EscalationCase{5, salvageLines + rebuildLines + restartLines, 2, false},
                      EscalationCase{100, salvageLines + rebuildLines + restartLines, 3, true}));

TEST_F(WmiRepairTest, RebuildDeletesTheRepositoryAndRetriesWhenItCannot) {
    QDir().mkpath(windows + "/System32/wbem/repository/FS");
    QFile file(windows + "/System32/wbem/repository/FS/OBJECTS.DATA");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    rebuildWmiRepository(environment);
    EXPECT_FALSE(QDir(windows + "/System32/wbem/repository").exists());
    EXPECT_TRUE(QDir(windows + "/System32/wbem").exists());
    EXPECT_TRUE(pauses.empty());

    // "wbem" as a file: the repository path cannot be removed.
    QDir(windows + "/System32/wbem").removeRecursively();
    QFile blocker(windows + "/System32/wbem");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rebuildWmiRepository(environment);
    EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds>(4, std::chrono::seconds(2)));
    EXPECT_EQ(log.count("Cannot clean up WMI-repository: Not a directory"), 4);
    EXPECT_EQ(commandLines().size(), 8);
}

TEST_F(WmiRepairTest, RefresherAndAutorecoverListAreWrittenOnlyWhereNeeded) {
    enableWmiRefresher();
    const auto refresher = registry_standin::storedValue(0, cimom + "\\SecuredHostProviders", "WMIRefresher");
    ASSERT_TRUE(refresher);
    EXPECT_EQ(refresher->type, registry_type::string);
    EXPECT_EQ(refresher->data, QByteArray("1\0\0\0", 4));
    EXPECT_TRUE(log.contains(Log::Debug, "WMI Refresher has been enabled"));

    restoreAutorecoverMofs();
    const auto mofs = registry_standin::storedValue(0, cimom, "Autorecover MOFs");
    ASSERT_TRUE(mofs);
    EXPECT_EQ(mofs->type, registry_type::multiString);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(mofs->data.constData()), mofs->data.size() / 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("%windir%\\system32\\wbem\\cimwin32.mof") + QChar(0)));
    EXPECT_TRUE(text.endsWith(QString(2, QChar(0))));
    EXPECT_TRUE(log.contains(Log::Debug, "Reset \"Autorecover MOFs\" to default value..."));
    EXPECT_TRUE(log.contains(Log::Debug, "Paths to MOFs has been initialized"));

    registry_standin::seedValue(0, cimom, "Autorecover MOFs", registry_type::multiString, QByteArray(6, 'a'));
    restoreAutorecoverMofs();
    EXPECT_EQ(registry_standin::storedValue(0, cimom, "Autorecover MOFs")->data, QByteArray(6, 'a'));
    EXPECT_TRUE(log.contains(Log::Debug, "Autorecover MOFs exists and contains value of size 6 bytes"));
}

TEST_F(WmiRepairTest, RegistryFailuresShowTheRecoveryMessage) {
    registry_standin::setReadOnly(0, cimom, true);
    enableWmiRefresher();
    restoreAutorecoverMofs();
    registry_standin::setReadOnly(0, cimom, false);
    StandInState::instance().injectFailure("registry.set", 1009, 2);
    enableWmiRefresher();
    restoreAutorecoverMofs();
    QStringList texts;
    for (const auto& box : boxes->shown) {
        EXPECT_EQ(box.title, "Morvane WMI Recovery Tool");
        EXPECT_EQ(box.icon, MessageBoxIcon::Error);
        texts << box.text;
    }
    EXPECT_EQ(texts, QStringList(
                         {"Cannot open SecuredHostProviders: error 5", "Cannot open Wbem/CIMOM: error 5",
                          "Cannot enable WMI Refresher: error 1009", "Cannot set recover MOFs: error 1009"}));
    EXPECT_TRUE(log.contains(Log::Error, "UI-message: Cannot set recover MOFs: error 1009"));
}

TEST_F(WmiRepairTest, RebootIsRequestedOnlyWhenTheUserAgrees) {
    promptRebootForWmi(environment);
    EXPECT_TRUE(privileges.isEmpty());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text,
              "WMI is still not available. System reboot is needed.\n\nRestart system now?");
    EXPECT_EQ(boxes->shown[0].icon, MessageBoxIcon::Question);

    boxes->answers = {MessageBoxAnswer::Yes};
    promptRebootForWmi(environment);
    EXPECT_EQ(privileges, QStringList({"SeShutdownPrivilege+"}));
    EXPECT_EQ(exitCodes, std::vector<int>({0}));
    const QJsonArray requests = StandInState::instance().value("restart", "exitWindowsEx").toArray();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].toObject().value("flags").toInt(), 2);
    EXPECT_EQ(requests[0].toObject().value("reason").toInt(), 0x00040015);
}

TEST_F(WmiRepairTest, FailedRebootIsLoggedAndShown) {
    boxes->answers = {MessageBoxAnswer::Yes, MessageBoxAnswer::Ok, MessageBoxAnswer::Yes};
    privilegeGranted = false;
    promptRebootForWmi(environment);
    privilegeGranted = true;
    StandInState::instance().injectFailure("restart.exitWindowsEx", 1);
    promptRebootForWmi(environment);
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_TRUE(
        log.contains(Log::Error, "Cannot reboot computer: Getting the SE_SHUTDOWN_NAME privilege failed"));
    EXPECT_TRUE(log.contains(Log::Error, "Cannot reboot computer: Returned code 0"));
    ASSERT_EQ(boxes->shown.size(), 4u);
    EXPECT_EQ(boxes->shown[3].text,
              "Cannot reboot computer to complete WMI recoveration. Please do it manually.");
}

TEST(SplitCommandLine, BlanksSeparateQuotesGroup) {
    EXPECT_EQ(splitCommandLine("sc config winmgmt start= disabled"),
              QStringList({"sc", "config", "winmgmt", "start=", "disabled"}));
    EXPECT_EQ(splitCommandLine("  a \"b c\"  d\"e f\" \"\" "), QStringList({"a", "b c", "de f", ""}));
    EXPECT_TRUE(splitCommandLine("   ").isEmpty());
}

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include "platform/win/hot_keys.h"
#include "platform/win/shell_execute.h"
#include "tests/platform/platform_test_support.h"
#include "tests/platform/standin_fixture.h"

TEST(ShellExecute, HandsTheVerbAndParametersToTheLauncher) {
    auto launcher = std::make_shared<RecordingShellLauncher>();
    setShellLauncher(launcher);
    EXPECT_TRUE(shellExecute("/tmp/setup.run", "", false));
    launcher->result = false;  // a refused elevation
    EXPECT_FALSE(shellExecute("/tmp/reboot-helper", "--now \"x y\"", true));
    // Uninstalled before the checks, because a failing ASSERT returns at once and would leave the
    // recorder in place for later tests. The local pointer keeps the recorder alive for reading.
    setShellLauncher(nullptr);

    const auto requests = launcher->requests();
    // The refused request is recorded as well: refusal changes the returned value, not what
    // reaches the launcher.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].file, "/tmp/setup.run");
    EXPECT_TRUE(requests[0].parameters.isEmpty());
    EXPECT_FALSE(requests[0].elevated);
    EXPECT_EQ(requests[1].parameters, "--now \"x y\"");
    EXPECT_TRUE(requests[1].elevated);
}

class DesktopShellLauncherTest : public StandInFixture {
protected:
    // A program that writes its arguments, one a line, next to itself.
    QString writeProgram() {
        const QString program = dir.path() + "/tool.sh";
        QFile file(program);
        file.open(QIODevice::WriteOnly);
        // The script writes to a temporary name and then renames it, so a reader that sees the
        // args file finds it complete.
        file.write(
            "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
            "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return program;
    }
    QByteArray waitForArguments() {
        QFile args(dir.path() + "/args");
        // Waits up to 500 * 10 ms = 5 s. If the file has not appeared by then, the result is empty
        // and the caller's comparison fails instead of hanging.
        for (int i = 0; i < 500 && !args.exists(); ++i) {
            QThread::msleep(10);
        }
        args.open(QIODevice::ReadOnly);
        return args.readAll();
    }
    QTemporaryDir dir;
    DesktopShellLauncher launcher;
};

TEST_F(DesktopShellLauncherTest, RunsAProgramWithSplitParameters) {
    const QString program = writeProgram();
    EXPECT_TRUE(launcher.execute({program, "one \"two words\"", false}));
    // The quotes group "two words" into one argument and are removed, so two lines come out rather
    // than three.
    EXPECT_EQ(waitForArguments(), "one\ntwo words\n");
}

TEST_F(DesktopShellLauncherTest, ElevationIsRecordedNeverPerformed) {
    const QString program = writeProgram();
    EXPECT_TRUE(launcher.execute({program, "--install", true}));
    // Makes the second elevated request fail: it must return false and leave no record, which is
    // why one entry is expected below.
    StandInState::instance().injectFailure("shellExecute.runas", 1223);
    EXPECT_FALSE(launcher.execute({program, "--refused", true}));

    const QJsonArray recorded = StandInState::instance().value("shell", "elevated").toArray();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].toObject().value("file").toString(), program);
    EXPECT_EQ(recorded[0].toObject().value("parameters").toString(), "--install");
    // Gives a wrongly started program time to write its file before its absence is checked.
    QThread::msleep(100);
    EXPECT_FALSE(QFile::exists(dir.path() + "/args")) << "the program ran";
}

// A web address whose opener the caller watches: the desktop's opener (xdg-open, on PATH) that
// ends with an error is reported later, one that takes the address is not; one that cannot start
// is a refusal at once.
TEST_F(DesktopShellLauncherTest, AFailingBrowserOpenerIsReportedLater) {
    const QByteArray path = qgetenv("PATH");
    const QString opener = dir.path() + "/xdg-open";
    const auto writeOpener = [&](int exitCode) {
        QFile file(opener);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/opened\"\nexit ") +
                   QByteArray::number(exitCode) + "\n");
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    };
    // The temporary directory goes first so that its xdg-open is the one found. The old entries
    // stay because the script itself needs dirname from them.
    qputenv("PATH", dir.path().toUtf8() + ":" + path);
    for (const int exitCode : {3, 0}) {
        writeOpener(exitCode);
        // Without this the marker from the first round would make the second look as if its opener
        // had already run.
        QFile::remove(dir.path() + "/opened");
        bool failed = false;
        // Starting succeeds in both rounds, so execute returns true even for exit code 3; that
        // failure can arrive only through the callback.
        EXPECT_TRUE(launcher.execute(
            {"https://consent.invalid/authorize?state=1", "", false, [&] { failed = true; }}));
        // The opener's end is what the launcher waits on, so the check waits on it too: for the
        // report, or (exit code 0) for the opener to have run and some time for a wrong report.
        QElapsedTimer waited;
        waited.start();
        const auto settled = [&] {
            return QFile::exists(dir.path() + "/opened") &&
                   (failed || (exitCode == 0 && waited.elapsed() > 300));
        };
        while (!settled() && waited.elapsed() < 20000) {
            // The report needs the event loop, which no one else runs here. The 20 s cap turns a
            // missing report into a failed check instead of a hang.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        // With no event loop running, processEvents leaves deleteLater requests pending, so they
        // are delivered here before the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QFile::exists(dir.path() + "/opened"));
        EXPECT_EQ(failed, exitCode != 0) << "exit code " << exitCode;
    }
    qputenv("PATH", path);
}

namespace {

// Swaps in a recording registrar and error reporter for each test. The HotKey objects are locals
// of the test bodies, so their destructors run before TearDown and still reach the recording
// registrar.
class HotKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        setHotKeyRegistrar(registrar);
        setHotKeyErrorReporter([this](const QString& title, const QString& text) {
            shown.push_back({title, text});
        });
    }
    void TearDown() override {
        // The reporter captures this fixture, so it must be removed before the fixture is
        // destroyed.
        setHotKeyErrorReporter(nullptr);
        setHotKeyRegistrar(nullptr);
    }

    std::shared_ptr<RecordingHotKeyRegistrar> registrar = std::make_shared<RecordingHotKeyRegistrar>();
    std::vector<std::pair<QString, QString>> shown;
    LogCapture log;
};

constexpr std::uint32_t ctrl = hot_key_modifier::control;
constexpr std::uint32_t ctrlAlt = hot_key_modifier::control | hot_key_modifier::alt;

}  // namespace

TEST_F(HotKeyTest, SameCombinationKeepsItsIdAndNewOneRebinds) {
    HotKey key;
    const int first = key.bind(ctrl, 'K');
    ASSERT_NE(first, 0);
    EXPECT_EQ(key.bind(ctrl, 'K'), first);
    EXPECT_EQ(log.lines().size(), 1u) << "the second bind registers and logs nothing";

    // A new combination gets a higher id and replaces the old one, whose lookup then gives 0. The
    // log lines below fix the order: the old one is unregistered before the new one is registered.
    const int second = key.bind(ctrlAlt, 'K');
    EXPECT_GT(second, first);
    EXPECT_EQ(registrar->idOf(ctrlAlt, 'K'), second);
    EXPECT_EQ(registrar->idOf(ctrl, 'K'), 0);
    EXPECT_EQ(registrar->registrations(), 1u);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    // 'K' is 75; control alone prints as 2, and control with alt as 3.
    EXPECT_EQ(lines[0].text, "Registered HotKey #" + std::to_string(first) + ": vk=75, mods=2");
    EXPECT_EQ(lines[1].text, "Unregistered HotKey #" + std::to_string(first));
    EXPECT_EQ(lines[2].text, "Registered HotKey #" + std::to_string(second) + ": vk=75, mods=3");
    EXPECT_TRUE(shown.empty());
}

TEST_F(HotKeyTest, TakenCombinationIsReportedAndThePreviousOneRestored) {
    registrar->markTaken(ctrlAlt, 'Q');
    {
        // With no earlier combination to fall back on, a refused bind leaves the key unregistered.
        HotKey fresh;
        EXPECT_EQ(fresh.bind(ctrlAlt, 'Q'), 0);
        EXPECT_FALSE(fresh.registered());
        EXPECT_EQ(registrar->registrations(), 0u);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "HotKey error");
    EXPECT_EQ(shown[0].second, "Failed to rebind to hot key {3, 81}, GLE=1409");
    EXPECT_TRUE(log.contains(Log::Error, "Failed to rebind to hot key {3, 81}, GLE=1409"));

    HotKey key;
    const int id = key.bind(ctrl, 'K');
    // Returns 0 for the refused combination, yet the key stays registered: the earlier combination
    // is back under its old id. So 0 means that this bind failed, not that the key is unbound.
    EXPECT_EQ(key.bind(ctrlAlt, 'Q'), 0);
    EXPECT_TRUE(key.registered());
    EXPECT_EQ(registrar->idOf(ctrl, 'K'), id) << "presses carry the id of the last successful bind";
    // One message from the fresh key and one from this refusal; restoring the old combination adds
    // none.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(key.bind(ctrl, 'K'), id) << "the restored combination is the current one";
}

TEST_F(HotKeyTest, DestructionUnregisters) {
    int id = 0;
    {
        HotKey key;
        id = key.bind(ctrl, 'K');
    }
    EXPECT_EQ(registrar->registrations(), 0u);
    EXPECT_TRUE(log.contains(Log::Info, "Unregistered HotKey #" + std::to_string(id)));
    // The id is not handed out again after its hot key is gone; the next one is still one higher.
    EXPECT_EQ(HotKey::nextId(), id + 1);
}

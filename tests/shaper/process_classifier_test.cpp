/*
 * Checks how a process is put into a class by walking up its ancestors, and how long a cached
 * answer lasts. The fixture holds a fake process tree, a desktop that names the shell's pid and a
 * clock the tests move by hand. A snapshot of the running processes is taken after the tree is
 * built and handed to the direct classifications, while the cached path is asked by pid alone.
 */
#include <gtest/gtest.h>

#include "platform/win/desktop_windows.h"
#include "shaper/process_classifier.h"
#include "tests/support/fake_proc_tree.h"

namespace {

using namespace std::chrono_literals;
using testing_support::FakeProcTree;

constexpr std::uint32_t Shell = 10;
constexpr std::uint32_t Steam = 20;
constexpr std::uint32_t Game = 30;
constexpr std::uint32_t GameChild = 31;
constexpr std::uint32_t Launcher = 40;
constexpr std::uint32_t Launched = 41;
constexpr std::uint32_t SystemTool = 50;
constexpr std::uint32_t Unreadable = 60;

// Windows-shaped processes under a shell that the desktop names.
class ProcessClassifierTest : public testing::Test {
protected:
    void SetUp() override {
        desktop->shell = Shell;
        setDesktopWindows(desktop);
        start(Shell, "C:\\Windows\\explorer.exe", 1);
        start(Steam, "C:\\Steam\\steam.exe", Shell);
        start(Game, "C:\\Games\\game.exe", Steam);
        start(GameChild, "C:\\Games\\helper.exe", Game);
        start(Launcher, "C:\\Tools\\launcher.exe", Shell);
        start(Launched, "C:\\Tools\\app.exe", Launcher);
        start(SystemTool, "C:\\Windows\\System32\\tool.exe", Shell);
        start(Unreadable, "", Shell);
    }
    // The desktop is installed through a free function, outside the fixture, so it is taken out
    // again here to keep one test's shell from reaching the next.
    void TearDown() override { setDesktopWindows(nullptr); }

    // Both calls matter: the image names a class, and the parent link is what the walk to the
    // shell follows.
    void start(std::uint32_t pid, const QString& image, std::uint32_t parent) {
        tree.run(pid, image);
        tree.setParent(pid, parent);
    }

    FakeProcTree tree;
    std::shared_ptr<ListedDesktopWindows> desktop = std::make_shared<ListedDesktopWindows>();
    // The classifiers read this through a lambda that captures the fixture, so assigning it moves
    // their time without any sleeping.
    std::chrono::steady_clock::time_point now{1h};
};

TEST_F(ProcessClassifierTest, ClassesFollowLaunchersAndTheShell) {
    const ProcessClassifier classifier(
        tree.roots, [this] { return now; }, "C:\\");
    const RunningProcesses snapshot = getRunningProcesses(tree.roots);
    struct Case {
        const char* name;
        std::uint32_t pid;
        QString id;
        // Differs from pid where an ancestor gives the class: 31 goes up to 30 and stops below the
        // launcher 20, while 41 goes up to 40, just below the shell.
        std::uint32_t class_pid;
    };
    const Case cases[] = {
        {"the system process", 4, "@winapp", 4},
        {"an image in a protected folder", SystemTool, "@winapp", SystemTool},
        {"an image that cannot be read", Unreadable, "@winapp", Unreadable},
        {"a game started by a stop launcher", Game, "C:\\Games\\game.exe", Game},
        {"the game's child", GameChild, "C:\\Games\\game.exe", Game},
        {"a program of an unlisted launcher", Launched, "C:\\Tools\\launcher.exe", Launcher},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessClass found = classifier.classify(c.pid, snapshot);
        EXPECT_EQ(found.id.toStdString(), c.id.toStdString());
        EXPECT_EQ(found.pid, c.class_pid);
    }
    // A lower-case root is another path: not protected.
    tree.run(51, "c:\\windows\\system32\\tool.exe");
    EXPECT_EQ(classifier.classify(51, snapshot).id.toStdString(), "c:\\windows\\system32\\tool.exe");
    // No shell window: no ancestor is looked at.
    desktop->shell = 0;
    // The desktop object is shared, so clearing its field is enough. The same child that took the
    // game's class above now keeps its own image.
    EXPECT_EQ(classifier.classify(GameChild, snapshot).id.toStdString(), "C:\\Games\\helper.exe");
}

TEST_F(ProcessClassifierTest, AProcessWithFiveOrdinaryAncestorsIsItsOwnClass) {
    // Builds 10, 101, 102 and so on to 106, each the parent of the next, so the shell is the fifth
    // ancestor of 105 but the sixth of 106.
    for (std::uint32_t pid = 101; pid <= 106; ++pid) {
        start(pid, QStringLiteral("C:\\Chain\\%1.exe").arg(pid), pid == 101 ? Shell : pid - 1);
    }
    const ProcessClassifier classifier(
        tree.roots, [this] { return now; }, "C:\\");
    const RunningProcesses snapshot = getRunningProcesses(tree.roots);
    EXPECT_EQ(classifier.classify(106, snapshot).pid, 106u);  // 105 to 101 are all ordinary
    EXPECT_EQ(classifier.classify(105, snapshot).pid, 101u);  // the shell is the fifth ancestor
}

TEST_F(ProcessClassifierTest, AnswersLastWhileAskedForWithinTenSeconds) {
    ProcessClassifier classifier(
        tree.roots, [this] { return now; }, "C:\\");
    // Times are offsets from the fixed start of one hour, not steps from the previous question.
    const auto ask = [&](std::chrono::seconds at) {
        now = std::chrono::steady_clock::time_point{1h} + at;
        return classifier.classify_cached(Game).id.toStdString();
    };
    EXPECT_EQ(ask(0s), "C:\\Games\\game.exe");
    tree.end(Game);  // a fresh classification would find no image
    EXPECT_EQ(ask(9s), "C:\\Games\\game.exe");
    // The answer at 9 s holds until 19 s, so 18 s still hits it. Counted from the first question,
    // it would have run out at 10 s.
    EXPECT_EQ(ask(18s), "C:\\Games\\game.exe") << "each answer moves the expiry on";
    EXPECT_EQ(ask(29s), "@winapp") << "11 s after the last question";
    // The system root on this machine has no drive letter.
    EXPECT_EQ(get_system_drive_root().toStdString(), "C:\\");
}

}  // namespace

// The memory clean-up over children copied from sleep only: each child's copy of the program is a file
// mapping no other process shares, so a trim shows as its RssFile falling.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "performance/ram_cleanup.h"
#include "platform/win/native_api.h"
#include "platform/win/processes.h"
#include "platform/win/standin_state.h"
#include "tests/performance/child_processes.h"
#include "tests/performance/logged_standin_fixture.h"

namespace {

using testing_support::SleepingChild;

// Takes the number from the RssFile line of the process's status. A process that is gone, or a
// status without that line, gives 0, so a caller must check its first reading before it takes a
// fall for a trim.
std::uint64_t rssFileKiB(std::uint32_t processId) {
    QFile status(QStringLiteral("/proc/%1/status").arg(processId));
    status.open(QIODevice::ReadOnly);
    const auto match = QRegularExpression("RssFile:\\s+(\\d+)").match(QString::fromLatin1(status.readAll()));
    return match.captured(1).toULongLong();
}

// Turns each recorded call into one string, the class number, a colon and the block in hex, so
// that order, class and bytes can be compared as a single list.
QStringList systemInformationCalls() {
    QStringList calls;
    for (const QJsonValue& call : StandInState::instance().value("native", "systemInformation").toArray()) {
        calls << QString::number(call["class"].toInt()) + ":" + call["data"].toString();
    }
    return calls;
}

class RamCleanupTest : public LoggedStandInFixture {
protected:
    void TearDown() override {
        // A missing entry point set by a test is state outside the fixture and would reach the
        // tests after it.
        native_api_standin::reset();
        LoggedStandInFixture::TearDown();
    }
    std::string loggedText() const {
        std::string text;
        for (const auto& line : lines) {
            text += line + "\n";
        }
        return text;
    }
    bool loggedLine(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    ChildProcesses children;
};

TEST_F(RamCleanupTest, TrimsTheChildrenButTheWhitelistItselfAndTheExceptions) {
    RamCleanup cleanup(children.roots);
    if (!cleanup.available()) {
        GTEST_SKIP() << "trimming other processes needs CAP_SYS_NICE and CAP_SYS_ADMIN";
    }
    SleepingChild& trimmed = children.start("trimmed");
    SleepingChild& excepted = children.start("excepted");
    children.start("MsMpEng.exe");
    // The test's own process joins the tree, so that the clean-up has itself to spare.
    children.show(currentProcessId());
    const std::uint64_t before = rssFileKiB(trimmed.id());
    ASSERT_GT(before, 0u);
    // Both readings are taken before the trim: one has to fall, the other has to stay exactly the
    // same.
    const std::uint64_t exceptedBefore = rssFileKiB(excepted.id());

    EXPECT_TRUE(cleanup.optimizeProcesses({excepted.program().toStdWString()}, nullptr)) << loggedText();
    EXPECT_LT(rssFileKiB(trimmed.id()), before);
    EXPECT_EQ(rssFileKiB(excepted.id()), exceptedBefore);
    // Four processes are in the tree: "trimmed" is optimized, MsMpEng.exe and this process count
    // as whitelisted, and "excepted" is the one exception.
    EXPECT_EQ(lines.back(), "[RamCleanup] 1 optimized, 2 whitelisted, 1 exceptions");
    EXPECT_TRUE(loggedLine("[RamCleanup] Whitelist: 26 items"));

    // The flag is set before the call, so the run is cancelled from the start and has to return
    // false.
    const std::atomic<bool> cancel{true};
    lines.clear();
    EXPECT_FALSE(cleanup.optimizeProcesses({}, &cancel));
    EXPECT_FALSE(loggedLine("[RamCleanup] 1 optimized, 2 whitelisted, 0 exceptions"));
    EXPECT_GT(cleanup.totalWorkingSetSize(), 0u);
}

TEST_F(RamCleanupTest, TheSystemCallsCarryTheirBlocks) {
    RamCleanup cleanup(children.roots);
    if (!cleanup.available()) {
        GTEST_SKIP() << "the clean-up needs CAP_SYS_NICE and CAP_SYS_ADMIN";
    }
    EXPECT_TRUE(cleanup.optimizeSystemWorkingSet());
    EXPECT_TRUE(cleanup.flushModifiedPages());
    EXPECT_TRUE(cleanup.combinePages());
    // Two hex digits make a byte: 24 zero bytes, 16 bytes of ff and 24 zero bytes, a block of 64
    // bytes.
    const QString cache = "21:" + QString(48, '0') + QString(32, 'f') + QString(48, '0');
    EXPECT_EQ(systemInformationCalls(),
              (QStringList{cache, "80:0300000004000000", "130:" + QString(32, '0')}));

    // The log prints the status as a signed 32-bit number: 0xC0000022 is 3221225506, and less
    // 4294967296 that is -1073741790.
    StandInState::instance().injectFailure("native.NtSetSystemInformation", static_cast<int>(0xC0000022));
    EXPECT_FALSE(cleanup.combinePages());
    EXPECT_EQ(lines.back(), "[RamCleanup] Error: -1073741790");
}

TEST_F(RamCleanupTest, WithoutTheEntryPointNothingIsTried) {
    // Taken away before the clean-up is built, so that it is missing however early it is looked
    // up.
    native_api_standin::setMissing("NtSetSystemInformation", true);
    RamCleanup cleanup(children.roots);
    EXPECT_FALSE(cleanup.available());
    EXPECT_EQ(lines.back(), "[RamCleanup] API unavailable");
    // With a child to trim, the refusal below cannot come from an empty process list.
    children.start("untouched");
    EXPECT_FALSE(cleanup.optimizeProcesses({}, nullptr));
    EXPECT_FALSE(cleanup.optimizeSystemWorkingSet());
    EXPECT_TRUE(systemInformationCalls().isEmpty());
    // The statistics need no entry point.
    EXPECT_GT(cleanup.totalWorkingSetSize(), 0u);
}

}  // namespace

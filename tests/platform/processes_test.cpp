#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>
#include <tuple>
#include <vector>

#include "core/win_api_error.h"
#include "platform/win/desktop_windows.h"
#include "platform/win/privileges.h"
#include "platform/win/process_handle.h"
#include "platform/win/process_working_set.h"
#include "platform/win/processes.h"
#include "tests/platform/fixture_tree.h"
#include "tests/platform/platform_test_support.h"
#include "tests/support/sleeping_child.h"

using testing_support::SleepingChild;

TEST(ProcessesReal, ListsThisProcessAndItsChildrenWithParentsAndFullNames) {
    SleepingChild child("a_name_longer_than_fifteen_characters");
    const RunningProcesses processes = getRunningProcesses();

    const auto self = processes.find(currentProcessId());
    ASSERT_NE(self, processes.end());
    EXPECT_EQ(self->second.parentProcessId, static_cast<std::uint32_t>(getppid()));
    EXPECT_EQ(self->second.executableName, QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    const auto found = processes.find(child.id());
    ASSERT_NE(found, processes.end());
    EXPECT_EQ(found->second.parentProcessId, currentProcessId());
    EXPECT_EQ(found->second.executableName, "a_name_longer_than_fifteen_characters");
    EXPECT_EQ(getProcessName(child.id()), L"a_name_longer_than_fifteen_characters");
    EXPECT_EQ(QString::fromStdWString(getProcessImagePath(child.id())), child.program());
}

TEST(ProcessesReal, MissingProcessesGiveEmptyAnswers) {
    EXPECT_EQ(getProcessImagePath(0), L"");
    EXPECT_EQ(getProcessImagePath(4), L"");
    EXPECT_EQ(getProcessName(0x7ffffff0), L"");
    EXPECT_EQ(getProcessImagePath(0x7ffffff0), L"");
}

TEST(ProcessesFixture, NamesFromExeCommAndCommandLine) {
    FixtureTree proc;
    proc.link("1/exe", "/sbin/init");
    proc.write("1/stat", "1 (systemd) S 0 1 1 0 -1\n");
    proc.write("2/stat", "2 (kthreadd) S 0 0 0 0 -1\n");
    proc.write("2/comm", "kthreadd\n");
    // Another user's process: no readable exe, the kernel's name cut at 15 characters.
    proc.write("300/stat", "300 (averyveryveryl) S 1 300 300 0 -1\n");
    proc.write("300/comm", "averyveryveryl\n");
    proc.write("301/stat", "301 (averyveryverylo) S 1 301 301 0 -1\n");
    proc.write("301/comm", "averyveryverylo\n");
    proc.write("301/cmdline", QByteArray("/opt/x/averyveryverylongname\0--flag\0", 36));
    // A name with blanks and parentheses does not shift the parent's field.
    proc.link("302/exe", "/usr/bin/odd) (name");
    proc.write("302/stat", "302 (odd) (name) S 300 302 302 0 -1\n");
    proc.link("303/exe", "/usr/lib/gone-binary (deleted)");
    proc.write("303/stat", "303 (gone-binary) S 1 303 303 0 -1\n");
    proc.write("self/stat", "1 (x) S 0\n");
    proc.write("304/comm", "vanished\n");  // no stat: ended while the list was read

    const HostRoots roots{proc.path()};
    const RunningProcesses processes = getRunningProcesses(roots);
    const std::vector<std::tuple<std::uint32_t, std::uint32_t, QString>> expected{
        {1, 0, "init"},
        {2, 0, "kthreadd"},
        {300, 1, "averyveryveryl"},
        {301, 1, "averyveryverylongname"},
        {302, 300, "odd) (name"},
        {303, 1, "gone-binary"}};
    EXPECT_EQ(processes.size(), expected.size());
    for (const auto& [id, parent, name] : expected) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(processes.count(id));
        EXPECT_EQ(processes.at(id).processId, id);
        EXPECT_EQ(processes.at(id).parentProcessId, parent);
        EXPECT_EQ(processes.at(id).executableName, name);
        EXPECT_EQ(getProcessName(id, roots), name.toStdWString());
    }
    EXPECT_EQ(getProcessImagePath(303, roots), L"/usr/lib/gone-binary");
    EXPECT_EQ(getProcessImagePath(2, roots), L"");
}

TEST(ProcessesFixture, WorkingSetIsTheResidentPagesOfStatm) {
    const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // Contents of <pid>/statm as the kernel writes them, and as it never should.
    const std::vector<std::tuple<const char*, QByteArray, std::optional<std::uint64_t>>> cases{
        {"the kernel's line", "5000 1234 300 10 0 900 0\n", 1234 * page},
        {"no pages resident", "5000 0 0 10 0 900 0\n", 0},
        {"counts past 32 bits", "9000000000 5000000000 1 1 0 1 0\n", 5000000000ull * page},
        {"only two fields", "5000 77\n", 77 * page},
        {"a line longer than any the kernel writes", "1 2 " + QByteArray(400, '3') + "\n", 2 * page},
        {"empty", "", std::nullopt},
        {"one field", "5000\n", std::nullopt},
        {"not a number", "5000 many 3\n", std::nullopt},
        {"a number with letters", "5000 12ab 3\n", std::nullopt},
        {"a negative count", "5000 -12 3\n", std::nullopt}};
    FixtureTree proc;
    std::uint32_t id = 100;
    for (const auto& [name, content, expected] : cases) {
        SCOPED_TRACE(name);
        proc.write(QStringLiteral("%1/statm").arg(++id), content);
        EXPECT_EQ(processWorkingSetSize(id, HostRoots{proc.path()}), expected);
    }
    EXPECT_EQ(processWorkingSetSize(99, HostRoots{proc.path()}), std::nullopt) << "no such process";
    const auto own = processWorkingSetSize(currentProcessId());
    ASSERT_TRUE(own.has_value());
    EXPECT_GT(*own, 0u);
}

TEST(ProcessesFixture, UnreadableProcIsLogged) {
    LogCapture log;
    const HostRoots roots{"/nonexistent/proc"};
    EXPECT_TRUE(getRunningProcesses(roots).empty());
    EXPECT_TRUE(log.contains(Log::Error, "Getting running processes failed: 2"));
    EXPECT_EQ(getProcessName(1, roots), L"");
    EXPECT_TRUE(log.contains(Log::Error, "Call ::CreateToolhelp32Snapshot failed, GLE=2"));
}

TEST(PriorityClass, NiceValuesMapToClassesAndBack) {
    const std::vector<std::pair<int, std::uint32_t>> cases{
        {-20, priority_class::realtime},   {-15, priority_class::high},       {-10, priority_class::high},
        {-5, priority_class::aboveNormal}, {-1, priority_class::normal},      {0, priority_class::normal},
        {4, priority_class::belowNormal},  {10, priority_class::belowNormal}, {11, priority_class::idle},
        {19, priority_class::idle}};
    for (const auto& [nice, expected] : cases) {
        EXPECT_EQ(priorityClassOfNice(nice), expected) << nice;
    }
    for (const std::uint32_t c :
         {priority_class::idle, priority_class::belowNormal, priority_class::normal,
          priority_class::aboveNormal, priority_class::high, priority_class::realtime}) {
        ASSERT_TRUE(niceOfPriorityClass(c).has_value());
        EXPECT_EQ(priorityClassOfNice(*niceOfPriorityClass(c)), c);
    }
    EXPECT_FALSE(niceOfPriorityClass(0x1234).has_value());
}

TEST(ProcessHandleReal, ChangesAChildsClassAndLetsGoOfItWhenItEnds) {
    // The child inherits this process's nice value (a suite run under `nice` starts above 0), and
    // a process without CAP_SYS_NICE may only lower its children's priority from there.
    const int ownNice = ::getpriority(PRIO_PROCESS, 0);
    const std::uint32_t started = priorityClassOfNice(ownNice);
    if (started == priority_class::idle)
        GTEST_SKIP() << "this process already runs in the lowest class (nice " << ownNice << ")";
    const std::uint32_t lowered =
        started == priority_class::belowNormal ? priority_class::idle : priority_class::belowNormal;
    auto child = std::make_unique<SleepingChild>();
    ProcessHandle handle(child->id(), process_access::setInformation | process_access::queryInformation);
    EXPECT_EQ(handle.priorityClass(), started);
    EXPECT_TRUE(handle.setPriorityClass(lowered));
    EXPECT_EQ(handle.priorityClass(), lowered);
    EXPECT_FALSE(handle.setPriorityClass(0x1234));

    child->stop();  // reaped: its id may be reused, the handle must not follow it
    EXPECT_EQ(handle.priorityClass(), 0u);
    EXPECT_FALSE(handle.setPriorityClass(priority_class::normal));
}

TEST(ProcessHandleReal, MissingProcessThrowsWithTheRequestedRights) {
    try {
        ProcessHandle handle(0x7ffffff0, process_access::queryLimitedInformation);
        FAIL() << "opened a process that does not exist";
    } catch (const WinApiError& error) {
        EXPECT_STREQ(error.what(), "Cannot open process 2147483632 with access rights 4096 (error 3)");
        EXPECT_EQ(error.code, 3u);
    }
    EXPECT_THROW(ProcessHandle(0, process_access::queryLimitedInformation), WinApiError);
}

TEST(Privileges, HeldCapabilityDecidesFromTheProcessStatus) {
    const struct {
        std::string name;
        const wchar_t* privilege;
        const char* status;  // null: no status file
        bool result;
        std::string logged;
    } cases[] = {
        {"held", L"SeShutdownPrivilege", "CapPrm:\t0000000000400000\n", true, ""},
        {"not_held", L"SeShutdownPrivilege", "CapPrm:\t000001fffebfffff\n", false,
         "The SeShutdownPrivilege privilege is not available"},
        {"no_such_privilege", L"SeNoSuchPrivilege", "CapPrm:\t000001ffffffffff\n", false,
         "LookupPrivilegeValue SeNoSuchPrivilege failed: 1313"},
        {"unreadable_token", L"SeShutdownPrivilege", nullptr, false,
         "OpenProcessToken SeShutdownPrivilege failed: 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureTree proc;
        if (c.status) {
            proc.write("self/status", QByteArray("Name:\tx\nCapInh:\t0\n") + c.status);
        }
        LogCapture log;
        EXPECT_EQ(setPrivilege(c.privilege, true, HostRoots{proc.path()}), c.result);
        EXPECT_EQ(setPrivilege(c.privilege, false, HostRoots{proc.path()}), c.result);
        if (c.logged.empty()) {
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_EQ(log.count(c.logged), 2);
        }
    }
}

TEST(Privileges, RealAnswerFollowsTheKernelsCapabilities) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    const bool holdsBoot = (data[0].permitted & (1u << CAP_SYS_BOOT)) != 0;
    EXPECT_EQ(setPrivilege(L"SeShutdownPrivilege", true), holdsBoot);
}

TEST(DesktopWindows, MainWindowIsTheFirstVisibleUnownedOne) {
    auto desktop = std::make_shared<ListedDesktopWindows>();
    desktop->windows = {{10, 7, 0, false, L"hidden", std::nullopt},
                        {11, 8, 0, true, L"other process", std::nullopt},
                        {12, 7, 10, true, L"owned", std::nullopt},
                        {13, 7, 0, true, L"Main", std::nullopt},
                        {14, 7, 0, true, L"second", std::nullopt}};
    desktop->foreground = 11;
    setDesktopWindows(desktop);
    EXPECT_EQ(findMainWindow(7), 13u);
    EXPECT_EQ(getProcessWindowTitle(7), L"Main");
    EXPECT_EQ(getForegroundProcessId(), 8u);
    EXPECT_EQ(findMainWindow(9), 0u);
    EXPECT_EQ(getProcessWindowTitle(9), L"");
    setDesktopWindows(nullptr);
    EXPECT_EQ(getForegroundProcessId(), 0u);
}

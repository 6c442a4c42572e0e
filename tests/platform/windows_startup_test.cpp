#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>

#include "platform/win/windows_startup.h"
#include "tests/platform/platform_test_support.h"
#include "tests/support/temp_dirs.h"

class WindowsStartupTest : public ::testing::Test {
protected:
    QString entry(const std::wstring& name) const {
        return dataDir.path() + "/autostart/" + QString::fromStdWString(name) + "-" +
               QString::number(getuid()) + ".desktop";
    }
    QByteArray read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testing_support::ScopedDataDir dataDir;
    LogCapture log;
};

TEST_F(WindowsStartupTest, CreateReplacesQueryAndDelete) {
    WindowsStartup startup;
    EXPECT_TRUE(log.contains(Log::Info, "WindowsStartup initialized"));
    EXPECT_FALSE(startup.hasTask(L"Morvane"));
    startup.createTask(L"Morvane", L"/opt/morvane/morvane", L"--old", L"");
    startup.createTask(L"Morvane", L"/opt/morvane/morvane", L"--minimized", L"/opt/morvane");
    EXPECT_TRUE(startup.hasTask(L"Morvane"));
    EXPECT_EQ(QDir(dataDir.path() + "/autostart").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(read(entry(L"Morvane")),
              "[Desktop Entry]\nType=Application\nName=Morvane-" + QByteArray::number(getuid()) +
                  "\nExec=\"/opt/morvane/morvane\" \"--minimized\"\nPath=/opt/morvane\n"
                  "Terminal=false\nX-GNOME-Autostart-enabled=true\n");

    startup.deleteTask(L"Morvane");
    EXPECT_FALSE(startup.hasTask(L"Morvane"));
    EXPECT_NO_THROW(startup.deleteTask(L"Morvane"));
}

TEST_F(WindowsStartupTest, ExecLineKeepsEveryCharacterLiteral) {
    WindowsStartup startup;
    startup.createTask(L"App", L"/opt/My App/run$%", L"--name \"a b\" 50%", L"");
    const QByteArray text = read(entry(L"App"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/My App/run\\\\$%%\" \"--name\" \"a b\" \"50%%\"\n"))
        << text.data();
    EXPECT_FALSE(text.contains("Path="));

    startup.createTask(L"Bad\nName", L"/bin/x\nHidden=true", L"", L"");
    const QByteArray injected = read(entry(L"Bad\nName"));
    EXPECT_FALSE(injected.contains("\nHidden=true")) << injected.data();
}

TEST_F(WindowsStartupTest, TaskNamesTellUsersApart) {
    EXPECT_EQ(WindowsStartup::taskName(L"Morvane", L"1000"), L"Morvane-1000");
    EXPECT_NE(WindowsStartup::taskName(L"Morvane", L"1000"), WindowsStartup::taskName(L"Morvane", L"1001"));
    EXPECT_EQ(currentUserSid(), std::to_wstring(getuid()));
    WindowsStartup startup;
    EXPECT_TRUE(startup.entryPath(L"../escape").startsWith(dataDir.path() + "/autostart/.._escape"));
}

TEST_F(WindowsStartupTest, RefusedRegistrationIsReportedAndLeavesNoTask) {
    WindowsStartup startup;
    startup.createTask(L"Morvane", L"/opt/morvane/morvane", L"", L"");
    // A file where the entry must go: the new entry cannot be saved.
    QDir(dataDir.path() + "/autostart").removeRecursively();
    QFile blocker(dataDir.path() + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        startup.createTask(L"Morvane", L"/opt/morvane/morvane", L"--minimized", L"");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot save the task: error 0x80004005");
    }
    EXPECT_TRUE(log.contains(Log::Info, "Cannot save the task: error 0x80004005"));
    EXPECT_FALSE(startup.hasTask(L"Morvane"));
}

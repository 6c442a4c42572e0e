// The user's data directory, settings database with its journal, and logs are the owner's alone, even
// under a permissive umask and when an earlier version left them readable by others.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/file_log.h"
#include "core/owner_only_files.h"
#include "core/settings/disk_storage.h"
#include "tests/support/temp_settings.h"

namespace {

mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

// The umask that made other users' read access the default.
class OwnerOnlyFiles : public ::testing::Test {
protected:
    void SetUp() override { previous_ = ::umask(022); }
    void TearDown() override { ::umask(previous_); }

    // A file as an earlier version left it: readable by everyone.
    void leaveReadable(const QString& path, const QByteArray& contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    }

    QTemporaryDir root_;
    mode_t previous_ = 0;
};

TEST_F(OwnerOnlyFiles, DataDirectoryIsMadeOrNarrowedToTheOwner) {
    const QString fresh = root_.filePath("config/Morvane");
    ASSERT_TRUE(makeOwnerOnlyDirectory(fresh));
    EXPECT_EQ(modeOf(fresh), 0700u);

    const QString existing = root_.filePath("old");
    ASSERT_TRUE(QDir().mkpath(existing));
    ASSERT_EQ(::chmod(QFile::encodeName(existing).constData(), 0755), 0);
    ASSERT_TRUE(makeOwnerOnlyDirectory(existing));
    EXPECT_EQ(modeOf(existing), 0700u);

    QFile blocker(root_.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(makeOwnerOnlyDirectory(root_.filePath("file/Morvane")));
}

TEST_F(OwnerOnlyFiles, SettingsDatabaseAndItsJournalAreTheOwners) {
    testing_support::TempSettings settings;
    const QString database = QDir(settings.folder()).filePath("storage.db");
    EXPECT_EQ(modeOf(database), 0600u);
    // An open write transaction keeps its rollback journal on disk.
    ASSERT_EQ(settings.execute("BEGIN IMMEDIATE"), QString());
    ASSERT_EQ(settings.execute("INSERT INTO user_text VALUES ('probe', 'x')"), QString());
    const QString journal = database + "-journal";
    ASSERT_TRUE(QFile::exists(journal));
    EXPECT_EQ(modeOf(journal), 0600u);
    ASSERT_EQ(settings.execute("ROLLBACK"), QString());
}

TEST_F(OwnerOnlyFiles, ReadableDatabaseOfAnEarlierVersionIsNarrowedAndKept) {
    const QString database = root_.filePath("storage.db");
    {
        testing_support::TempSettings settings;  // a valid database to copy
        ASSERT_TRUE(QFile::copy(QDir(settings.folder()).filePath("storage.db"), database));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(database).constData(), 0644), 0);
    DiskStorage storage(nullptr);
    QString error;
    ASSERT_TRUE(storage.open(QDir(root_.path()), error)) << error.toStdString();
    EXPECT_EQ(modeOf(database), 0600u);
}

TEST_F(OwnerOnlyFiles, LogFileIsTheOwnersWhetherNewOrLeftBefore) {
    for (const bool append : {false, true}) {
        const QString fresh = root_.filePath(append ? "fresh-append.log" : "fresh.log");
        { FileLog log(fresh.toStdString(), append); }
        EXPECT_EQ(modeOf(fresh), 0600u) << append;

        const QString earlier = root_.filePath(append ? "earlier-append.log" : "earlier.log");
        leaveReadable(earlier, "before\n");
        { FileLog log(earlier.toStdString(), append); }
        EXPECT_EQ(modeOf(earlier), 0600u) << append;
    }
}

// A damaged database is named in the reason and left exactly as it was, for the user or support to look at.
TEST_F(OwnerOnlyFiles, DamagedDatabaseIsNamedAndLeftAlone) {
    const QString database = root_.filePath("storage.db");
    const QByteArray damaged = QByteArray("SQLite format 3") + QByteArray(3000, '\x5a');
    leaveReadable(database, damaged);
    DiskStorage storage(nullptr);
    QString error;
    EXPECT_FALSE(storage.open(QDir(root_.path()), error));
    EXPECT_TRUE(error.startsWith("Cannot open `" + database + "`: ")) << error.toStdString();
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

}  // namespace

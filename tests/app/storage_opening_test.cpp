/*
 * Checks what openDiskStorage does with a database file that cannot be used, and how
 * damagedDatabaseName picks a name for setting such a file aside. Each parameterised run damages a
 * store in a temporary folder, snapshots its bytes, confirms that DiskStorage by itself refuses
 * it, then calls openDiskStorage with a scripted Yes or No. No must leave the file as it was; Yes
 * must yield a fresh store and the old bytes under a new name. Scripted boxes are installed before
 * opening and removed afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>

#include "app/storage_opening.h"
#include "core/settings/disk_storage.h"
#include "tests/platform/platform_test_support.h"

namespace {

// A file that is missing or cannot be opened gives an empty array, the same as an empty file; the
// journal check in the test relies on that.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ReadWrite keeps the bytes around the patch, where WriteOnly alone would truncate the file first.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A store as a user leaves it: an e-mail and a language set.
void writeUsedStore(const QDir& folder) {
    DiskStorage storage(nullptr);
    QString error;
    ASSERT_TRUE(storage.open(folder, error)) << error.toStdString();
    ASSERT_TRUE(storage.user.email.write(QStringLiteral("user@example.org")));
    ASSERT_TRUE(storage.user.language.write(QStringLiteral("de")));
}

void runOnStore(const QDir& folder, const QStringList& statements) {
    DiskStorage storage(nullptr);
    QString error;
    ASSERT_TRUE(storage.open(folder, error)) << error.toStdString();
    // Held while the raw connection is used; locals go in reverse order, so the query ends first,
    // then the lock, then the storage.
    std::lock_guard lock(storage.mutex);
    QSqlQuery query(storage.database);
    for (const QString& statement : statements) {
        ASSERT_TRUE(query.exec(statement))
            << statement.toStdString() << ": " << query.lastError().text().toStdString();
    }
}

struct DamageCase {
    const char* name;
    std::function<void(const QDir&)> damage;
};

const DamageCase damages[] = {
    {"APageInsideIsGarbage",
     [](const QDir& folder) {
         writeUsedStore(folder);
         // The first page (header and schema) stays; a table's page behind it does not.
         overwrite(folder.filePath("storage.db"), 3 * 4096, QByteArray(4096, '\x5a'));
         // A zeroed header makes no valid rollback journal, so SQLite does not play it back; the
         // file is here to be found again beside the database set aside.
         QFile journal(folder.filePath("storage.db-journal"));
         ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
         journal.write(QByteArray(512, '\0'));
     }},
    {"ATableOfTheWrongShape",
     [](const QDir& folder) {
         writeUsedStore(folder);
         // The file stays a valid SQLite database, so the damage lies only in the table's columns
         // and cannot be found by reading pages alone.
         runOnStore(folder, {"DROP TABLE user_text", "CREATE TABLE user_text (key TEXT, data TEXT)"});
     }},
    {"NoDatabaseAtAll",
     [](const QDir& folder) {
         QFile file(folder.filePath("storage.db"));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         // The literal gives 15 bytes, without its terminating zero; SQLite's magic string needs
         // that zero as its 16th byte, and here 0x42 stands there.
         file.write(QByteArray("SQLite format 3") + QByteArray(4096, '\x42'));
     }},
};

class StorageOpeningTest : public ::testing::TestWithParam<std::tuple<DamageCase, MessageBoxAnswer>> {
protected:
    void SetUp() override { setMessageBoxPresenter(boxes); }
    void TearDown() override { setMessageBoxPresenter(nullptr); }

    QStringList asideFiles() const {
        // The pattern also matches companions such as a name ending in -journal, so a caller that
        // wants the database alone has to filter further.
        return QDir(dir.path()).entryList({"storage.db.damaged-*"}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    QDir folder{dir.path()};
    std::shared_ptr<ScriptedMessageBoxes> boxes = std::make_shared<ScriptedMessageBoxes>();
};

TEST_P(StorageOpeningTest, ADamagedFileIsOfferedAsideAndNothingIsDeleted) {
    const auto& [damage, answer] = GetParam();
    damage.damage(folder);
    const QString database = folder.filePath("storage.db");
    // Taken before anything opens the damaged file, so later comparisons are with the bytes as
    // damaged.
    const QByteArray damaged = contents(database);
    const QByteArray journal = contents(database + "-journal");
    {
        // The store alone refuses the file and says the file is at fault.
        DiskStorage alone(nullptr);
        QString error;
        EXPECT_FALSE(alone.open(folder, error));
        EXPECT_TRUE(alone.damagedFile()) << error.toStdString();
    }

    boxes->answers = {answer};
    StorageOpening opening = openDiskStorage(folder);

    ASSERT_EQ(boxes->shown.size(), 1u);
    const auto& box = boxes->shown.front();
    EXPECT_EQ(box.buttons, MessageBoxButtons::YesNo);
    EXPECT_EQ(box.icon, MessageBoxIcon::Error);
    EXPECT_TRUE(box.text.startsWith("Cannot open disk storage: Cannot open `" + database + "`: "))
        << box.text.toStdString();
    if (answer == MessageBoxAnswer::No) {
        EXPECT_EQ(opening.storage, nullptr);
        EXPECT_TRUE(opening.shown);
        EXPECT_TRUE(box.text.startsWith(opening.failure));
        EXPECT_EQ(contents(database), damaged);
        EXPECT_TRUE(asideFiles().isEmpty());
        return;
    }

    ASSERT_NE(opening.storage, nullptr) << opening.failure.toStdString();
    const QStringList aside =
        asideFiles().filter(QRegularExpression("^storage\\.db\\.damaged-\\d{8}-\\d{6}$"));
    ASSERT_EQ(aside.size(), 1) << asideFiles().join(", ").toStdString();
    EXPECT_TRUE(box.text.contains(aside.front())) << box.text.toStdString();
    EXPECT_EQ(contents(folder.filePath(aside.front())), damaged);
    if (!journal.isEmpty()) {
        EXPECT_EQ(contents(folder.filePath(aside.front() + "-journal")), journal);
    }
    // A fresh store: defaults, and it keeps what is written.
    DiskStorage& fresh = *opening.storage;
    EXPECT_EQ(fresh.user.email.read().toString(), QString());
    EXPECT_TRUE(fresh.user.email.write(QStringLiteral("again@example.org")));
    // Without this the read could be answered from memory, and the write to the new file would go
    // unproved.
    fresh.user.email.set_cache_enabled(false);
    EXPECT_EQ(fresh.user.email.read().toString(), QStringLiteral("again@example.org"));
}

INSTANTIATE_TEST_SUITE_P(Damages, StorageOpeningTest,
                         ::testing::Combine(::testing::ValuesIn(damages),
                                            ::testing::Values(MessageBoxAnswer::Yes, MessageBoxAnswer::No)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == MessageBoxAnswer::Yes ? "Yes" : "No");
                         });

TEST(StorageOpeningOther, AFolderThatCannotHoldTheFileIsNoDamage) {
    QTemporaryDir dir;
    auto boxes = std::make_shared<ScriptedMessageBoxes>();
    setMessageBoxPresenter(boxes);
    const StorageOpening opening = openDiskStorage(QDir(dir.filePath("missing")));
    setMessageBoxPresenter(nullptr);
    EXPECT_EQ(opening.storage, nullptr);
    EXPECT_TRUE(opening.failure.startsWith("Cannot open disk storage: Cannot open `"))
        << opening.failure.toStdString();
    // False here and true after a refused offer: it tells the caller whether the user has already
    // seen the failure.
    EXPECT_FALSE(opening.shown);
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(StorageOpeningOther, TheAsideNameCarriesTheTimeAndNeverTakesAnExistingFile) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(damagedDatabaseName(folder, "storage.db", when), "storage.db.damaged-20260304-050607");
    // The temporary QFile creates an empty file and closes it at the end of the statement, so the
    // name is taken and the next call has to add -2.
    QFile(folder.filePath("storage.db.damaged-20260304-050607")).open(QIODevice::WriteOnly);
    EXPECT_EQ(damagedDatabaseName(folder, "storage.db", when), "storage.db.damaged-20260304-050607-2");
}

}  // namespace

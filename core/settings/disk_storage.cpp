/*
 * Opens the SQLite file behind the settings and looks after writes that failed. open() checks the
 * whole file, then walks the catalogue, attaching each setting and comparing each table's columns
 * once; a setting is unusable until it is attached. From then on Setting runs its own statements
 * on the shared connection under `mutex` and hands a failed write back through keep_failed_write,
 * which starts a timer on the store's thread. Each tick calls flush(), which replays the kept
 * values until none is left.
 */
#include "core/settings/disk_storage.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <exception>
#include <stdexcept>

#include "core/log.h"
#include "core/owner_only_files.h"
#include "core/static_data.h"

namespace {

const char* typeWord(SqliteType type) {
    switch (type) {
        case SqliteType::Text:
            return "TEXT";
        case SqliteType::Blob:
            return "BLOB";
        case SqliteType::Integer:
            return "INTEGER";
    }
    throw std::logic_error("Unknown SQLite data type");
}

// SQLite's result codes that put the fault in the file itself.
constexpr int sqliteError = 1;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// For example 267, an extended corruption code, gives 267 & 0xff = 11. Text that is no number
// converts to 0, which damageCode does not count as damage.
int sqliteCode(const QSqlError& error) {
    // The low byte is the primary code, whether or not extended codes are on.
    return error.nativeErrorCode().toInt() & 0xff;
}

bool damageCode(int code) {
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

DivertDriver driverOrDefault(const QString& text) {
    return divertDriverFromText(text).value_or(DivertDriver::NetFilterSdk);
}

}  // namespace

constexpr std::chrono::milliseconds failedSettingRetryInterval{5000};

DiskStorage::DiskStorage(QObject* parent) : QObject(parent) {
    retryTimer_.setInterval(failedSettingRetryInterval);
    QObject::connect(&retryTimer_, &QTimer::timeout, this, [this] { retry_failed_writes(); });
}

DiskStorage::~DiskStorage() {
    if (!database.isValid()) {
        return;
    }
    const QString connection = database.connectionName();
    database.close();
    // removeDatabase wants no handle left on the connection, so the member is replaced by an empty
    // one first; the name had to be read before that.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
}

bool DiskStorage::open(const QDir& dataDirectory, QString& error) {
    damagedFile_ = false;
    QString path;
    {
        std::lock_guard lock(mutex);
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        path = dataDirectory.filePath(QStringLiteral("storage.db"));
        // SQLite gives the journal the database's mode, so both stay the owner's.
        makeOwnerOnlyFile(path);
        database.setDatabaseName(path);
        if (!database.open()) {
            error = QStringLiteral("Cannot open `%1`: %2").arg(path, database.lastError().text());
            return false;
        }
    }
    // SQLite reads a file only at the first statement, and damage past the first pages only when
    // it reaches them: the whole file is checked now, before any setting falls back to its default.
    if (const QString damage = check_integrity(); !damage.isEmpty()) {
        error = QStringLiteral("Cannot open `%1`: %2").arg(path, damage);
        return false;
    }
    QSet<QString> checkedTables;
    try {
        for (const CatalogueEntry& entry : settingsCatalogue(*this)) {
            attach_setting(*entry.setting, entry.table, entry.key, entry.type);
            // Several settings share a table: user_text holds three, is checked at the first and
            // skipped for the other two. The check follows the attach because on a fresh file the
            // table exists only from then on.
            if (checkedTables.contains(entry.table)) {
                continue;
            }
            checkedTables.insert(entry.table);
            if (const QString wrong = check_shape(entry.table); !wrong.isEmpty()) {
                damagedFile_ = true;
                error = QStringLiteral("Cannot open `%1`: %2").arg(path, wrong);
                return false;
            }
        }
    } catch (const std::exception& e) {
        error = QStringLiteral("Cannot open `%1`: %2").arg(path, QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

QString DiskStorage::check_integrity() {
    std::lock_guard lock(mutex);
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        // A query can also fail for reasons outside the file's content: a busy database, code 5,
        // leaves the flag false.
        damagedFile_ = damageCode(sqliteCode(query.lastError()));
        return query.lastError().text();
    }
    QStringList findings;
    while (query.next()) {
        findings << query.value(0).toString();
    }
    if (query.lastError().isValid()) {
        damagedFile_ = damageCode(sqliteCode(query.lastError()));
        return query.lastError().text();
    }
    if (findings == QStringList{QStringLiteral("ok")}) {
        return {};
    }
    damagedFile_ = true;
    // The first findings say enough; a badly damaged file has one per page.
    return QStringLiteral("The database is damaged: ") + findings.mid(0, 3).join(QStringLiteral("; "));
}

QString DiskStorage::check_shape(const QString& table) {
    std::lock_guard lock(mutex);
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        return query.lastError().text();
    }
    QStringList columns;
    while (query.next()) {
        columns << query.value(1).toString();
    }
    // Order and spelling must match exactly; the column types are not compared, so an INTEGER
    // entry may use a TEXT table.
    if (columns == QStringList{QStringLiteral("name"), QStringLiteral("value")}) {
        return {};
    }
    return QStringLiteral("The table `%1` has the columns (%2) instead of (name, value)")
        .arg(table, columns.join(QStringLiteral(", ")));
}

void DiskStorage::attach_setting(Setting& setting, const QString& table, const QString& key,
                                 SqliteType type) {
    // An existing table is left as it is, so the type matters only to the entry that creates it.
    const QString statement =
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT, value %2)").arg(table, typeWord(type));
    // Set before the statement runs, because the exception below names the setting through them.
    setting.table_ = table;
    setting.name_ = key;
    std::lock_guard lock(mutex);
    QSqlQuery query(database);
    if (!query.exec(statement)) {
        const int code = sqliteCode(query.lastError());
        // A plain error here is a name that something other than the table took.
        damagedFile_ = damageCode(code) || code == sqliteError;
        throw std::runtime_error("Cannot init setting " + setting.qualified_name() + ": " +
                                 query.lastError().text().toStdString());
    }
    // Only now is the setting usable: a setting without its table stays detached.
    setting.storage_ = this;
}

const LanguageInfo& DiskStorage::language() {
    return findLanguage(user.language.read().toString());
}

DivertDriver DiskStorage::packet_redirection_method() {
    const QString method = packet_redirection.method2.read().toString();
    if (method != QLatin1String("auto")) {
        return driverOrDefault(method);
    }
    // Copied under the lock and called outside it, so a slow provider holds up nobody and may even
    // replace itself without a deadlock.
    std::function<QString()> provider;
    {
        std::lock_guard lock(providerMutex_);
        provider = remoteDefaultMethod_;
    }
    const QString remote = provider ? provider() : QString();
    // With "auto" stored, "winpkf" from the provider gives WinpkFilter; an empty text, "auto" or
    // another unknown word gives NetFilterSdk.
    return remote.isEmpty() ? DivertDriver::NetFilterSdk : driverOrDefault(remote);
}

void DiskStorage::setRemoteDefaultMethodProvider(std::function<QString()> provider) {
    std::lock_guard lock(providerMutex_);
    remoteDefaultMethod_ = std::move(provider);
}

void DiskStorage::setWriteFailureNotice(std::function<void()> notice) {
    std::lock_guard lock(mutex);
    writeFailureNotice_ = std::move(notice);
}

void DiskStorage::setRetryInterval(std::chrono::milliseconds interval) {
    retryTimer_.setInterval(interval);
}

void DiskStorage::keep_failed_write(Setting& setting, const QVariant& value) {
    // Keyed by address, which holds because settings are members of the store and cannot be
    // copied; a second failure overwrites the kept value.
    failedWrites_[&setting] = value;
    setting.waitsForRetry_ = true;
    // Decided under the caller's lock, so that of two threads failing together only one gives the
    // notice.
    const bool first = !failureNoticed_;
    failureNoticed_ = true;
    // Writes come from any thread; the timer and the notice belong to the store's.
    QMetaObject::invokeMethod(
        this,
        [this, first] {
            // Runs later from the event loop, even for a write on the store's own thread: called
            // in place, the lock below would wait for the mutex that the failed write still holds.
            if (!retryTimer_.isActive()) {
                retryTimer_.start();
            }
            if (!first) {
                return;
            }
            std::function<void()> notice;
            {
                std::lock_guard lock(mutex);
                notice = writeFailureNotice_;
            }
            if (notice) {
                notice();
            }
        },
        Qt::QueuedConnection);
}

void DiskStorage::drop_failed_write(Setting& setting) {
    setting.waitsForRetry_ = false;
    failedWrites_.erase(&setting);
    // The timer is left running; a tick that finds nothing to write stops it.
    if (failedWrites_.empty()) {
        failureNoticed_ = false;
    }
}

std::size_t DiskStorage::flush() {
    std::lock_guard lock(mutex);
    for (auto kept = failedWrites_.begin(); kept != failedWrites_.end();) {
        if (kept->first->write_locked(*this, kept->second, false)) {
            logInfo("[Settings] Saved " + kept->first->qualified_name() + " on a later try");
            // Cleared only after write_locked has updated the cache: a read tests this flag
            // without the mutex and could otherwise pick up the older cached value.
            kept->first->waitsForRetry_ = false;
            kept = failedWrites_.erase(kept);
        } else {
            ++kept;
        }
    }
    if (failedWrites_.empty()) {
        failureNoticed_ = false;
    }
    return failedWrites_.size();
}

std::size_t DiskStorage::unsavedWrites() {
    std::lock_guard lock(mutex);
    return failedWrites_.size();
}

void DiskStorage::retry_failed_writes() {
    if (flush() == 0) {
        // A write that fails between flush and this stop is not forgotten: its queued call runs
        // afterwards on this same thread and starts the timer again.
        retryTimer_.stop();
    }
}

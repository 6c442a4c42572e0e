#include "core/settings/setting.h"

#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

#include "core/log.h"
#include "core/settings/disk_storage.h"

namespace {

const QString nameParameter = QStringLiteral(":name");
const QString valueParameter = QStringLiteral(":value");

// Booleans go in as the integers 1 and 0 whatever the driver would make of them.
QVariant boundValue(const QVariant& value) {
    return value.typeId() == QMetaType::Bool ? QVariant(value.toBool() ? 1 : 0) : value;
}

void logFailure(const char* what, const std::string& qualifiedName, const QSqlQuery& query) {
    if (hasLog()) {
        logError(what + qualifiedName + ": " + query.lastError().text().toStdString());
    }
}

// Prepares and runs a statement on the store's connection; the caller holds the store's mutex.
bool run(QSqlQuery& query, const QString& statement, const QString& name) {
    if (!query.prepare(statement)) {
        return false;
    }
    query.bindValue(nameParameter, name);
    return query.exec();
}

}  // namespace

DiskStorage& Setting::attachedStorage() const {
    if (!storage_) {
        throw std::logic_error("The setting has not been attached to a storage");
    }
    return *storage_;
}

void Setting::storeInCache(const QVariant& value) {
    std::lock_guard lock(cacheMutex_);
    cached_ = value;
}

QVariant Setting::read() {
    if (auto value = read_checked()) {
        return *value;
    }
    return default_;
}

std::optional<QVariant> Setting::read_checked() {
    if (waitsForRetry_) {
        // The value the user chose, which the store is still trying to write.
        DiskStorage& storage = attachedStorage();
        std::lock_guard storeLock(storage.mutex);
        if (const auto kept = storage.failedWrites_.find(this); kept != storage.failedWrites_.end()) {
            return kept->second;
        }
    }
    if (cacheEnabled_) {
        std::lock_guard lock(cacheMutex_);
        if (cached_.isValid()) {
            return cached_;
        }
    }
    DiskStorage& storage = attachedStorage();
    // The cache is filled before the store's mutex is released: a write that
    // follows this query can then never be overwritten by its older result.
    std::lock_guard storeLock(storage.mutex);
    QSqlQuery query(storage.database);
    if (!run(query, QStringLiteral("SELECT value FROM %1 WHERE name=:name LIMIT 1").arg(table_), name_)) {
        logFailure("Cannot read ", qualified_name(), query);
        return std::nullopt;
    }
    QVariant result = default_;
    if (query.next()) {
        result = query.value(0);
    } else if (query.lastError().isValid()) {
        logFailure("Cannot read ", qualified_name(), query);
        return std::nullopt;
    }
    if (cacheEnabled_) {
        storeInCache(result);
    }
    return result;
}

bool Setting::write(const QVariant& value) {
    DiskStorage& storage = attachedStorage();
    std::lock_guard storeLock(storage.mutex);
    if (!write_locked(storage, value, true)) {
        storage.keep_failed_write(*this, value);
        return false;
    }
    storage.drop_failed_write(*this);
    return true;
}

bool Setting::write_locked(DiskStorage& storage, const QVariant& value, bool logFailed) {
    QSqlQuery query(storage.database);
    if (!run(query, QStringLiteral("SELECT COUNT(name) FROM %1 WHERE name=:name").arg(table_), name_)) {
        if (logFailed) {
            logFailure("Cannot get quantity of ", qualified_name(), query);
        }
        return false;
    }
    bool converted = false;
    const int count = query.next() ? query.value(0).toInt(&converted) : 0;
    const QString statement = converted && count != 0
                                  ? QStringLiteral("UPDATE %1 SET value=:value WHERE name=:name")
                                  : QStringLiteral("INSERT INTO %1 (name, value) VALUES (:name, :value)");
    query.finish();
    bool written = query.prepare(statement.arg(table_));
    if (written) {
        query.bindValue(nameParameter, name_);
        query.bindValue(valueParameter, boundValue(value));
        written = query.exec();
    }
    if (!written) {
        if (logFailed) {
            logFailure("Cannot write ", qualified_name(), query);
        }
        return false;
    }
    // With the cache off the old copy is dropped, so switching it on again
    // cannot bring back a value that this write replaced.
    storeInCache(cacheEnabled_ ? value : QVariant());
    return true;
}

bool Setting::erase() {
    DiskStorage& storage = attachedStorage();
    std::lock_guard storeLock(storage.mutex);
    QSqlQuery query(storage.database);
    const bool erased = run(query, QStringLiteral("DELETE FROM '%1' WHERE name=:name").arg(table_), name_);
    // What was erased is no longer wanted, whatever a failed write had left to try.
    storage.drop_failed_write(*this);
    if (!erased) {
        logFailure("Cannot erase ", qualified_name(), query);
    }
    // Cleared even on failure: the next read then shows what the database really holds.
    storeInCache(QVariant());
    return erased;
}

std::string Setting::qualified_name() const {
    return "`" + table_.toStdString() + "::" + name_.toStdString() + "`";
}

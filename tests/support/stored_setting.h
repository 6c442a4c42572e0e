#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <mutex>

#include "core/settings/disk_storage.h"

namespace testing_support {

// The value stored for a setting, read straight from the database under the store's mutex;
// an invalid value when there is none.
inline QVariant storedSetting(DiskStorage& storage, const QString& table, const QString& name) {
    std::lock_guard lock(storage.mutex);
    QSqlQuery query(storage.database);
    query.prepare(QStringLiteral("SELECT value FROM %1 WHERE name=:name LIMIT 1").arg(table));
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec() || !query.next()) {
        return {};
    }
    return query.value(0);
}

}  // namespace testing_support

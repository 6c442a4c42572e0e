#include "core/settings/disk_storage.h"

DiskStorage::DiskStorage(QObject* parent) : QObject(parent) {}

DiskStorage::~DiskStorage() = default;

bool DiskStorage::open(const QDir& dataDirectory, QString& error) {
    std::lock_guard lock(mutex);
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    const QString path = dataDirectory.filePath(QStringLiteral("storage.db"));
    database.setDatabaseName(path);
    if (!database.open()) {
        error = QStringLiteral("Cannot open `%1`: %2").arg(path, database.lastError().text());
        return false;
    }
    return true;
}

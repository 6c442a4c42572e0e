#include "core/settings/disk_storage.h"

#include <QSqlError>
#include <QSqlQuery>
#include <exception>
#include <stdexcept>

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

DivertDriver driverOrDefault(const QString& text) {
    return divertDriverFromText(text).value_or(DivertDriver::NetFilterSdk);
}

}  // namespace

DiskStorage::DiskStorage(QObject* parent) : QObject(parent) {}

DiskStorage::~DiskStorage() {
    if (!database.isValid()) {
        return;
    }
    const QString connection = database.connectionName();
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
}

bool DiskStorage::open(const QDir& dataDirectory, QString& error) {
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
    try {
        for (const CatalogueEntry& entry : settingsCatalogue(*this)) {
            attach_setting(*entry.setting, entry.table, entry.key, entry.type);
        }
    } catch (const std::exception& e) {
        // SQLite reads a file only at the first statement: a damaged one is noticed here.
        error = QStringLiteral("Cannot open `%1`: %2").arg(path, QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

void DiskStorage::attach_setting(Setting& setting, const QString& table, const QString& key,
                                 SqliteType type) {
    const QString statement =
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT, value %2)").arg(table, typeWord(type));
    setting.table_ = table;
    setting.name_ = key;
    std::lock_guard lock(mutex);
    QSqlQuery query(database);
    if (!query.exec(statement)) {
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
    std::function<QString()> provider;
    {
        std::lock_guard lock(providerMutex_);
        provider = remoteDefaultMethod_;
    }
    const QString remote = provider ? provider() : QString();
    return remote.isEmpty() ? DivertDriver::NetFilterSdk : driverOrDefault(remote);
}

void DiskStorage::setRemoteDefaultMethodProvider(std::function<QString()> provider) {
    std::lock_guard lock(providerMutex_);
    remoteDefaultMethod_ = std::move(provider);
}

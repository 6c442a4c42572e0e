#pragma once

#include <QDir>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <mutex>

// Placeholder until the settings store lands: opens storage.db only.
class DiskStorage : public QObject {
public:
    explicit DiskStorage(QObject* parent);
    ~DiskStorage() override;

    bool open(const QDir& dataDirectory, QString& error);

    std::mutex mutex;
    QSqlDatabase database;
};

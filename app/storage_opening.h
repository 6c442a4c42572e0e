#pragma once

#include <QDateTime>
#include <QDir>
#include <QString>
#include <memory>

class DiskStorage;

// The outcome of opening the settings store at start-up.
struct StorageOpening {
    // The open store; null when none opened.
    std::unique_ptr<DiskStorage> storage;
    // "Cannot open disk storage: " and the reason, when none opened.
    QString failure;
    // The user saw the failure in a box already.
    bool shown = false;
};

// Opens "storage.db" in the data directory. When the file itself is damaged the user is asked, in
// the start-up box, whether to keep it aside under a name with the time and start afresh; nothing
// is deleted either way.
StorageOpening openDiskStorage(const QDir& dataDirectory);

// The name a damaged database is kept under: the file's name, "damaged" and the local time, made
// unique in its folder.
QString damagedDatabaseName(const QDir& folder, const QString& fileName, const QDateTime& when);

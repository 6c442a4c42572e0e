#include "app/storage_opening.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "platform/win/message_box.h"

namespace {

const QString databaseName = QStringLiteral("storage.db");
// SQLite's companions of a database: a journal left here would be played into the fresh file.
const QStringList companionSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                       QStringLiteral("-shm")};

QString failureText(const QString& error) {
    return QStringLiteral("Cannot open disk storage: ") + error;
}

// Moves the database and its companions to the aside name, all or (as far as the system lets)
// none of them.
bool moveAside(const QDir& folder, const QString& aside, QString& error) {
    QStringList moved;
    for (const QString& suffix : QStringList{QString()} + companionSuffixes) {
        QFile file(folder.filePath(databaseName + suffix));
        if (!suffix.isEmpty() && !file.exists()) {
            continue;
        }
        if (!file.rename(folder.filePath(aside + suffix))) {
            error = file.errorString();
            for (const QString& back : moved) {
                QFile::rename(folder.filePath(aside + back), folder.filePath(databaseName + back));
            }
            return false;
        }
        moved << suffix;
    }
    return true;
}

}  // namespace

QString damagedDatabaseName(const QDir& folder, const QString& fileName, const QDateTime& when) {
    const QString stem =
        fileName + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; folder.exists(name); ++n) {
        name = stem + QLatin1Char('-') + QString::number(n);
    }
    return name;
}

StorageOpening openDiskStorage(const QDir& dataDirectory) {
    StorageOpening opening;
    auto storage = std::make_unique<DiskStorage>(nullptr);
    QString error;
    if (storage->open(dataDirectory, error)) {
        opening.storage = std::move(storage);
        return opening;
    }
    opening.failure = failureText(error);
    if (!storage->damagedFile()) {
        return opening;
    }
    // The connection closes before its file moves.
    storage.reset();
    const QString aside = damagedDatabaseName(dataDirectory, databaseName, QDateTime::currentDateTime());
    const QString text =
        opening.failure + QStringLiteral("\n\n") +
        QCoreApplication::translate("StorageOpening",
                                    "The settings file is damaged. Keep it as \"%1\" in the same folder and "
                                    "start with default settings?")
            .arg(aside);
    logError("UI-message: " + text.toStdString());
    opening.shown = true;
    if (messageBoxPresenter()->show(QStringLiteral("Morvane"), text, MessageBoxIcon::Error,
                                    MessageBoxButtons::YesNo) != MessageBoxAnswer::Yes) {
        return opening;
    }
    if (!moveAside(dataDirectory, aside, error)) {
        opening.failure += QStringLiteral("; cannot keep it aside: ") + error;
        opening.shown = false;
        return opening;
    }
    logWarning("The damaged settings database was kept as " + dataDirectory.filePath(aside).toStdString());
    storage = std::make_unique<DiskStorage>(nullptr);
    if (!storage->open(dataDirectory, error)) {
        opening.failure = failureText(error);
        opening.shown = false;
        return opening;
    }
    opening.storage = std::move(storage);
    opening.failure.clear();
    opening.shown = false;
    return opening;
}

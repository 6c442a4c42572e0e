#include "ui_support/icon_cache.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>
#include <mutex>

#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/initial_data.h"
#include "ui_support/file_downloader.h"
#include "ui_support/private_dir.h"
#include "ui_support/support_host.h"

namespace {

libmorvane::AppID appId(std::int32_t id) {
    return libmorvane::AppID{id, false};
}

struct IconFields {
    QString hash;
    QString remotePath;
};

IconFields iconOf(const AppInfo& app) {
    if (!app.description) {
        return {};
    }
    return {QString::fromStdString(app.description->icon_hash),
            QString::fromStdString(app.description->icon_url)};
}

// "app<id>.<suffix>", the suffix taken from the remote path's last segment.
QString iconFileName(std::int32_t id, const QString& remotePath) {
    const QString segment = QUrl(remotePath).path().section(QLatin1Char('/'), -1);
    const qsizetype dot = segment.lastIndexOf(QLatin1Char('.'));
    return QStringLiteral("app%1.%2").arg(id).arg(dot < 0 ? QString() : segment.mid(dot + 1));
}

}  // namespace

IconCacheRequestTracker::IconCacheRequestTracker(QObject* parent) : QObject(parent) {
    connect(this, &IconCacheRequestTracker::icon_result, this, &QObject::deleteLater);
}

IconCache::IconCache(QObject* parent, DiskStorage* storage, int maxRunning)
    : QObject(parent), storage_(storage), maxRunning_(maxRunning) {
    qRegisterMetaType<libmorvane::AppID>();
}

DiskStorage* IconCache::storage() const {
    if (storage_) {
        return storage_;
    }
    UiSupportHost* host = uiSupportHost();
    return host ? host->storage() : nullptr;
}

void IconCache::load_local_paths(const InitialData& data) {
    DiskStorage* store = storage();
    if (!store) {
        return;
    }
    {
        std::lock_guard lock(store->mutex);
        QSqlQuery create(store->database);
        if (!create.exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS icons (app_id INTEGER PRIMARY KEY, file_hash TEXT, "
                "remote_path TEXT, local_path TEXT)"))) {
            logError("Cannot create table to store icons");
        }
    }
    for (const AppInfo& app : data.apps) {
        const IconFields icon = iconOf(app);
        std::lock_guard lock(store->mutex);
        QSqlQuery select(store->database);
        select.prepare(
            QStringLiteral("SELECT local_path FROM icons WHERE app_id=? AND file_hash=? AND remote_path=?"));
        select.addBindValue(app.id);
        select.addBindValue(icon.hash);
        select.addBindValue(icon.remotePath);
        if (!select.exec()) {
            if (hasLog()) {
                logError("Cannot get app #{} icon path: {}", app.id,
                         store->database.lastError().text().toStdString());
            }
            continue;
        }
        if (select.next()) {
            QMutexLocker maps(&mapsMutex_);
            localPaths_.insert(app.id, select.value(0).toString());
        }
    }
}

void IconCache::sync(const InitialData& data) {
    // Another user could swap files in a shared temporary folder; icons live in a private one.
    const PrivateDir dir = privateCacheDir(QStringLiteral("morvane_client_base_icons"));
    if (!dir.error.isEmpty()) {
        logError("[IconCache] Cannot use the icon directory: " + dir.error.toStdString());
        return;
    }
    iconsDir_.setPath(dir.path);
    for (const AppInfo& app : data.apps) {
        const IconFields icon = iconOf(app);
        if (icon.hash.isEmpty() || icon.remotePath.isEmpty()) {
            continue;
        }
        remoteIcons_.insert(app.id, {icon.hash, icon.remotePath});
        if (!has_icon(appId(app.id))) {
            download_icon(app.id, icon.hash, icon.remotePath);
        }
    }
}

bool IconCache::has_icon(libmorvane::AppID id) const {
    QMutexLocker maps(&mapsMutex_);
    if (inProgress_.contains(id.id)) {
        return false;
    }
    const QString path = localPaths_.value(id.id);
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString IconCache::get_local_path(libmorvane::AppID id) const {
    QMutexLocker maps(&mapsMutex_);
    return localPaths_.value(id.id);
}

void IconCache::download_icon(std::int32_t id, const QString& hash, const QString& remotePath) {
    {
        QMutexLocker maps(&mapsMutex_);
        if (inProgress_.contains(id)) {
            maps.unlock();
            for (qsizetype i = 0; i < pending_.size(); ++i) {
                if (pending_[i].id == id) {
                    pending_.append(pending_.takeAt(i));
                    break;
                }
            }
            if (hasLog()) {
                logDebug(QStringLiteral("[IconCache] Download %1 already in progress").arg(id).toStdString());
            }
            return;
        }
        inProgress_.insert(id);
    }
    auto task = [this, id, hash, remotePath] { run_download(id, hash, remotePath); };
    if (running_.load() < maxRunning_) {
        // The slot is taken before the task runs, so a completion can always hand it on.
        running_.fetch_add(1);
        task();
    } else {
        pending_.append({id, std::move(task)});
    }
}

void IconCache::run_download(std::int32_t id, const QString& hash, const QString& remotePath) {
    if (hasLog()) {
        logDebug(QStringLiteral("[IconCache] Download: %1...").arg(remotePath).toStdString());
    }
    const QString localPath = iconsDir_.filePath(iconFileName(id, remotePath));
    bool saved = false;
    if (DiskStorage* store = storage()) {
        std::lock_guard lock(store->mutex);
        QSqlQuery update(store->database);
        update.prepare(
            QStringLiteral("UPDATE icons SET file_hash=?, remote_path=?, local_path=? WHERE app_id=%1")
                .arg(id));
        update.addBindValue(hash);
        update.addBindValue(remotePath);
        update.addBindValue(localPath);
        saved = update.exec();
        if (saved && update.numRowsAffected() < 1) {
            QSqlQuery insert(store->database);
            insert.prepare(QStringLiteral(
                "INSERT INTO icons (app_id, file_hash, remote_path, local_path) VALUES (?, ?, ?, ?)"));
            insert.addBindValue(id);
            insert.addBindValue(hash);
            insert.addBindValue(remotePath);
            insert.addBindValue(localPath);
            saved = insert.exec();
        }
        if (!saved) {
            logError("Cannot save icon due to internal database error: " +
                     store->database.lastError().text().toStdString());
        }
    }
    if (!saved) {
        // The slot goes on to the next download and the waiting requests learn of the
        // failure; later, so that a request registered after this call is answered too.
        QTimer::singleShot(0, this, [this, id] { finish_download(id, false); });
        return;
    }
    {
        QMutexLocker maps(&mapsMutex_);
        localPaths_.insert(id, localPath);
    }
    auto* downloader = new FileDownloader(this);
    downloader->sizeLimit = iconSizeLimit;
    // Queued: a download that fails inside download() still ends after the caller's
    // request has registered its tracker, and never while the store is locked.
    connect(
        downloader, &FileDownloader::completed, this,
        [this, id, localPath](const QString& error) {
            if (error.isEmpty()) {
                logDebug("[IconCache] Downloaded: " + localPath.toStdString());
            } else {
                logError("[IconCache] Cannot download icon: " + error.toStdString());
            }
            finish_download(id, error.isEmpty());
        },
        Qt::QueuedConnection);
    connect(downloader, &FileDownloader::completed, downloader, &QObject::deleteLater, Qt::QueuedConnection);
    downloader->download(remotePath, localPath);
}

void IconCache::finish_download(std::int32_t id, bool success) {
    {
        QMutexLocker maps(&mapsMutex_);
        inProgress_.remove(id);
    }
    const auto waiting = waiting_.find(id);
    if (waiting != waiting_.end()) {
        const auto trackers = std::move(waiting->second);
        waiting_.erase(waiting);
        for (const auto& tracker : trackers) {
            if (tracker) {
                emit tracker->icon_result(appId(id), success);
            }
        }
    }
    UiSupportHost* host = uiSupportHost();
    if (pending_.isEmpty() || (host && host->closing())) {
        running_.fetch_sub(1);
    } else {
        const Pending next = pending_.takeLast();
        next.task();
    }
    if (running_.load() == 0) {
        emit icon_cache_completed();
    }
}

IconCacheRequestTracker* IconCache::request_icon(libmorvane::AppID id) {
    auto* tracker = new IconCacheRequestTracker(this);
    if (has_icon(id)) {
        QTimer::singleShot(0, tracker, [tracker, id] { emit tracker->icon_result(id, true); });
        return tracker;
    }
    const auto remote = remoteIcons_.constFind(id.id);
    if (remote == remoteIcons_.cend()) {
        if (hasLog()) {
            logWarning("[IconCache] Unknown app icon: {}", id.id);
        }
        return tracker;
    }
    download_icon(id.id, remote->hash, remote->remotePath);
    waiting_[id.id].push_back(tracker);
    return tracker;
}

QImage IconCache::get_icon(libmorvane::AppID id) {
    const QString path = get_local_path(id);
    if (path.isEmpty()) {
        return {};
    }
    QImage image(path);
    if (!image.isNull()) {
        return image;
    }
    if (hasLog()) {
        logWarning("Icon is corrupted: {}", path.toStdString());
    }
    QFile::remove(path);
    // The repair creates objects of the cache, so it runs on the cache's thread.
    QMetaObject::invokeMethod(
        this, [this, id] { repair(id.id); }, Qt::QueuedConnection);
    return {};
}

void IconCache::repair(std::int32_t id) {
    if (repairRequested_.contains(id)) {
        return;
    }
    repairRequested_.insert(id);
    request_icon(appId(id));
}

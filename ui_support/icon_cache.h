#pragma once

#include <QDir>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <vector>

#include "platform/libmorvane/types.h"

Q_DECLARE_METATYPE(libmorvane::AppID)

struct InitialData;
class DiskStorage;

// Answers once whether one application's icon is ready, then deletes itself.
class IconCacheRequestTracker : public QObject {
    Q_OBJECT
public:
    explicit IconCacheRequestTracker(QObject* parent = nullptr);

signals:
    void icon_result(libmorvane::AppID app_id, bool success);
};

// The supported applications' icons as files on disk, one per application,
// recorded in the settings database's table "icons" and fetched again only
// when the service's hash or address changed or the file is gone. One per
// session; GUI thread except where noted.
class IconCache : public QObject {
    Q_OBJECT
public:
    // The store defaults to the host's; tests give their own. maxRunning bounds the parallel downloads.
    explicit IconCache(QObject* parent = nullptr, DiskStorage* storage = nullptr, int maxRunning = 10);

    // An application's icon is a picture of a few kilobytes: ten downloads at once of the
    // installer's ceiling each would be gigabytes on disk.
    static constexpr qint64 iconSizeLimit = 4 * 1024 * 1024;

    // The stored file of every application whose icon is unchanged. Thread-pool thread,
    // before sync and before any download exists.
    void load_local_paths(const InitialData& data);
    // Learns the service's icons and fetches those that are not on disk.
    void sync(const InitialData& data);
    // Whether the icon file exists and no download of it is under way.
    bool has_icon(libmorvane::AppID id) const;
    // A tracker that answers once the icon is on disk (or its download failed);
    // an application without a known icon gets a tracker that never answers.
    IconCacheRequestTracker* request_icon(libmorvane::AppID id);
    // The icon as stored, or a null image. Any thread: an unreadable file is
    // deleted and fetched again once per session from the GUI thread.
    QImage get_icon(libmorvane::AppID id);
    QString get_local_path(libmorvane::AppID id) const;
    // Download slots in use; closing waits until it is 0.
    int running_downloads() const { return running_.load(); }

signals:
    // The running downloads fell to 0.
    void icon_cache_completed();

private:
    struct RemoteIcon {
        QString hash;
        QString remotePath;
    };
    struct Pending {
        std::int32_t id;
        std::function<void()> task;
    };

    DiskStorage* storage() const;
    void download_icon(std::int32_t id, const QString& hash, const QString& remotePath);
    void run_download(std::int32_t id, const QString& hash, const QString& remotePath);
    void finish_download(std::int32_t id, bool success);
    void repair(std::int32_t id);

    DiskStorage* storage_;
    const int maxRunning_;
    QDir iconsDir_;
    QHash<std::int32_t, RemoteIcon> remoteIcons_;
    // Read by get_icon on the image-loading thread while the GUI thread changes them.
    mutable QMutex mapsMutex_;
    QHash<std::int32_t, QString> localPaths_;
    QSet<std::int32_t> inProgress_;
    std::atomic<int> running_{0};
    QList<Pending> pending_;
    QSet<std::int32_t> repairRequested_;
    std::map<std::int32_t, std::vector<QPointer<IconCacheRequestTracker>>> waiting_;
};

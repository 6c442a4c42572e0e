#pragma once

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QSet>
#include <QSize>
#include <QString>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

class QNetworkReply;
class RequestTracker;

// Where banner images come from: the primary and fallback prefixes
// ("https://host/..."), interchangeable as whole prefixes, and the label of
// the banner host whose failures are reported. Deployment configuration; the
// defaults suit the local service.
struct BannerHosts {
    QString primaryPrefix = QStringLiteral("https://127.0.0.1:18443/banners/");
    QString fallbackPrefix = QStringLiteral("https://localhost:18443/banners-fallback/");
    QString hostLabel = QStringLiteral("127.0.0.1:18443");
};

// The banner cache's durations; tests shorten them.
struct BannerCacheTimings {
    std::chrono::milliseconds retryUnit{500};   // the wait after the n-th failure is n units
    std::chrono::milliseconds trimDelay{3000};  // from the first store to the trim
    std::chrono::milliseconds transferTimeout{5000};
};

// "cache": image://cache/<URL or qrc:path> answered from a per-user disk cache
// of at most 128 MiB, else downloaded with retries that switch between the
// banner hosts. Files are never revalidated, only trimmed oldest first.
class CachedImageProvider : public QQuickAsyncImageProvider {
public:
    using Timings = BannerCacheTimings;
    struct CacheFile {
        QString path;
        qint64 size = 0;
    };

    explicit CachedImageProvider(BannerHosts hosts = {}, Timings timings = {});

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    QString cacheFilePath(const QString& id) const;
    QImage loadFromCache(const QString& id) const;
    void saveToCache(const QString& id, const QImage& image);
    void reportFetchFailure(const QString& id,
                            const std::vector<std::pair<std::string, std::string>>& properties);
    void trim_cache();
    qint64 cacheSize() const;

    const BannerHosts& hosts() const { return hosts_; }
    const Timings& timings() const { return timings_; }

    static constexpr qint64 maximumSize = 134217728;
    // The cache's bound for this much free space and cache size.
    static qint64 trimLimit(qint64 freeBytes, qint64 cacheBytes, qint64 maximum = maximumSize);
    // The files (oldest first) to delete so that the size falls to half the limit.
    static std::vector<CacheFile> filesToTrim(const std::vector<CacheFile>& oldestFirst, qint64 cacheBytes,
                                              qint64 limit);

private:
    const BannerHosts hosts_;
    const Timings timings_;
    QMutex mutex_;
    QDir cacheDir_;
    bool usable_ = false;
    bool trimScheduled_ = false;
    QSet<QString> reported_;
};

// One image request of the engine; lives on the thread that asked for it.
class CachedImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    CachedImageResponse(CachedImageProvider* provider, const QString& id, const QSize& requestedSize);

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override { return error_; }

private slots:
    void onRequestFinished(RequestTracker* tracker);
    void signalImage();

private:
    void startDownload();

    static constexpr int attemptLimit_ = 4;
    bool onPrimaryHost_ = false;
    QNetworkAccessManager manager_;
    CachedImageProvider* provider_;
    QPointer<QNetworkReply> reply_;
    QSize requestedSize_;
    QImage image_;
    QString id_;
    QString currentUrl_;
    QString error_;
    int failures_ = 0;
    bool useFallback_ = false;
};

// "1.5 KB" and the like, for log lines.
QString formatFileSize(quint64 bytes);

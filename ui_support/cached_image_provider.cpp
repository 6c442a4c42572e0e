#include "ui_support/cached_image_provider.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

#include "core/command_line.h"
#include "core/log.h"
#include "core/reply_limit.h"
#include "service/request_tracker.h"
#include "ui_support/private_dir.h"
#include "ui_support/support_host.h"

namespace {

bool debugBanners() {
    return hasOption("debug-banners");
}

}  // namespace

QString formatFileSize(quint64 bytes) {
    if (bytes < 1024) {
        return QStringLiteral("%1 B").arg(bytes);
    }
    static const struct {
        quint64 below;
        quint64 unit;
        const char* name;
    } units[] = {{1048576ULL, 1024ULL, "KB"},
                 {1073741824ULL, 1048576ULL, "MB"},
                 {1099511627776ULL, 1073741824ULL, "GB"},
                 {~0ULL, 1099511627776ULL, "TB"}};
    for (const auto& unit : units) {
        if (bytes < unit.below || unit.unit == 1099511627776ULL) {
            const float value = float(bytes) / float(unit.unit);
            QString text = QString::number(value, 'g', 3);
            if (text.contains(QLatin1Char('e'))) {
                text = QString::number(qulonglong(value));
            }
            return text + QLatin1Char(' ') + QLatin1String(unit.name);
        }
    }
    return {};
}

CachedImageProvider::CachedImageProvider(BannerHosts hosts, Timings timings)
    : hosts_(std::move(hosts)), timings_(timings) {
    // A shared temporary folder would let another user plant images; the cache is the user's own.
    const PrivateDir dir = privateCacheDir(QStringLiteral("morvane_images_cache"));
    if (dir.error.isEmpty()) {
        cacheDir_.setPath(dir.path);
        usable_ = true;
    } else {
        logError("[ImagesCache] Cannot use the cache directory: " + dir.error.toStdString());
    }
}

QQuickImageResponse* CachedImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize) {
    return new CachedImageResponse(this, id, requestedSize);
}

QString CachedImageProvider::cacheFilePath(const QString& id) const {
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5).toHex());
    const QString segment = QUrl(id).path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
    const qsizetype dot = segment.lastIndexOf(QLatin1Char('.'));
    return cacheDir_.filePath(hash + QLatin1Char('.') + (dot < 0 ? QString() : segment.mid(dot + 1)));
}

QImage CachedImageProvider::loadFromCache(const QString& id) const {
    if (debugBanners() || !usable_) {
        return {};
    }
    const QString path = cacheFilePath(id);
    if (!QFileInfo::exists(path)) {
        return {};
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

void CachedImageProvider::saveToCache(const QString& id, const QImage& image) {
    if (id.startsWith(QLatin1String("qrc:")) || debugBanners() || !usable_) {
        return;
    }
    const QString path = cacheFilePath(id);
    image.save(path, QFileInfo(path).suffix().toLatin1().constData());
    QMutexLocker lock(&mutex_);
    if (!trimScheduled_) {
        trimScheduled_ = true;
        // Runs on the provider's (GUI) thread, whatever thread stored the image.
        QMetaObject::invokeMethod(
            this, [this] { QTimer::singleShot(timings_.trimDelay, this, [this] { trim_cache(); }); },
            Qt::QueuedConnection);
    }
}

void CachedImageProvider::reportFetchFailure(
    const QString& id, const std::vector<std::pair<std::string, std::string>>& properties) {
    {
        QMutexLocker lock(&mutex_);
        if (reported_.contains(id)) {
            return;
        }
        reported_.insert(id);
    }
    // Analytics lives on the GUI thread; the failure is known on the loader's.
    QMetaObject::invokeMethod(
        this,
        [properties] {
            if (UiSupportHost* host = uiSupportHost()) {
                host->track("banner_image_fetch_failed", properties);
            }
        },
        Qt::QueuedConnection);
}

qint64 CachedImageProvider::cacheSize() const {
    qint64 total = 0;
    for (const QFileInfo& file : cacheDir_.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        total += file.size();
    }
    return total;
}

qint64 CachedImageProvider::trimLimit(qint64 freeBytes, qint64 cacheBytes, qint64 maximum) {
    return std::min(maximum, (freeBytes + cacheBytes) / 2);
}

std::vector<CachedImageProvider::CacheFile> CachedImageProvider::filesToTrim(
    const std::vector<CacheFile>& oldestFirst, qint64 cacheBytes, qint64 limit) {
    std::vector<CacheFile> doomed;
    for (const CacheFile& file : oldestFirst) {
        if (cacheBytes <= limit / 2) {
            break;
        }
        doomed.push_back(file);
        cacheBytes -= file.size;
    }
    return doomed;
}

void CachedImageProvider::trim_cache() {
    if (usable_) {
        const qint64 freeBytes = QStorageInfo(cacheDir_).bytesAvailable();
        qint64 size = cacheSize();
        const qint64 limit = trimLimit(freeBytes, size);
        if (hasLog()) {
            logDebug("[ImagesCache] Size: {}, free disk space: {}, limit: {}",
                     formatFileSize(quint64(size)).toStdString(),
                     formatFileSize(quint64(freeBytes)).toStdString(),
                     formatFileSize(quint64(limit)).toStdString());
        }
        if (size >= limit) {
            logDebug("[ImagesCache] Trimming cache");
            std::vector<CacheFile> files;
            for (const QFileInfo& file :
                 cacheDir_.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed)) {
                files.push_back({file.absoluteFilePath(), file.size()});
            }
            for (const CacheFile& file : filesToTrim(files, size, limit)) {
                QFile::remove(file.path);
                size -= file.size;
            }
            if (hasLog()) {
                logDebug("[ImagesCache] Cache size after cleanup: {}",
                         formatFileSize(quint64(size)).toStdString());
            }
        }
    }
    QMutexLocker lock(&mutex_);
    trimScheduled_ = false;
}

CachedImageResponse::CachedImageResponse(CachedImageProvider* provider, const QString& id,
                                         const QSize& requestedSize)
    : provider_(provider), requestedSize_(requestedSize), id_(id) {
    onPrimaryHost_ = id.startsWith(provider->hosts().primaryPrefix);
    if (id.startsWith(QLatin1String("qrc:"))) {
        image_.load(id.mid(3));
        if (image_.isNull()) {
            error_ = QStringLiteral("Loading the \"%1\" image failed").arg(id);
        }
    } else {
        image_ = provider->loadFromCache(id);
        if (image_.isNull()) {
            UiSupportHost* host = uiSupportHost();
            useFallback_ = onPrimaryHost_ && host && host->countryCode() == QLatin1String("VN");
            startDownload();
            return;
        }
    }
    QTimer::singleShot(0, this, &CachedImageResponse::signalImage);
}

QQuickTextureFactory* CachedImageResponse::textureFactory() const {
    return QQuickTextureFactory::textureFactoryForImage(image_);
}

void CachedImageResponse::startDownload() {
    const BannerHosts& hosts = provider_->hosts();
    currentUrl_ = useFallback_ ? hosts.fallbackPrefix + id_.mid(hosts.primaryPrefix.size()) : id_;
    if (hasLog()) {
        logDebug("[ImagesCache] Download {} [{}/{}]", currentUrl_.toStdString(), (failures_ + 1),
                 attemptLimit_);
    }
    QNetworkRequest request{QUrl(currentUrl_)};
    request.setTransferTimeout(int(provider_->timings().transferTimeout.count()));
    reply_ = manager_.get(request);
    reply_limit::limitReply(reply_, reply_limit::picture, "ImagesCache");
    auto* tracker = new RequestTracker(reply_, currentUrl_.toStdString());
    connect(reply_, &QNetworkReply::finished, this, [this, tracker] { onRequestFinished(tracker); });
}

void CachedImageResponse::onRequestFinished(RequestTracker* tracker) {
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(tracker->parent());
    reply->deleteLater();
    if (const auto error = reply_limit::replyError(reply); error != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        error_ = reply_limit::replyErrorString(reply);
        if (hasLog()) {
            logWarning("[ImagesCache] Download of {} failed[{}]: {} ({})", currentUrl_.toStdString(),
                       int(error), error_.toStdString(), status);
        }
        if (status != 404) {
            failures_ += 1;
            if (failures_ < attemptLimit_) {
                if (failures_ == 2 && onPrimaryHost_) {
                    useFallback_ = !useFallback_;
                    logDebug("[ImagesCache] Retry with fallback URL now");
                    QTimer::singleShot(0, this, [this] { startDownload(); });
                } else {
                    const auto wait = provider_->timings().retryUnit * failures_;
                    if (hasLog()) {
                        logDebug("[ImagesCache] Will retry in {} ms", wait.count());
                    }
                    QTimer::singleShot(wait, this, [this] { startDownload(); });
                }
                return;
            }
            if (id_.contains(provider_->hosts().hostLabel)) {
                std::vector<std::pair<std::string, std::string>> properties{{"image", id_.toStdString()}};
                tracker->appendProperties(properties);
                provider_->reportFetchFailure(id_, properties);
            }
        }
    } else {
        const QImage image = QImage::fromData(reply->readAll());
        if (!image.isNull()) {
            if (hasLog()) {
                logDebug("[ImagesCache] Success {}", currentUrl_.toStdString());
            }
            image_ = image;
            provider_->saveToCache(id_, image_);
            error_.clear();
        }
    }
    signalImage();
}

void CachedImageResponse::signalImage() {
    if (requestedSize_.width() > 0 && requestedSize_.height() > 0) {
        image_ = image_.scaled(requestedSize_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    emit finished();
}

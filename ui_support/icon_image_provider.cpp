/*
 * Turns a percent-encoded path into the first icon of that file for QML. The id is decoded, the
 * icon's bytes are extracted and then decoded as ICO. If either step gives nothing, the failure is
 * logged and the shared default picture is returned.
 */
#include "ui_support/icon_image_provider.h"

#include <QImage>
#include <QUrl>

#include "core/log.h"
#include "platform/win/extract_icon.h"

namespace {
const char* const DefaultIconResource = ":/qt/qml/morvane/content/assets/images/default_process.png";
constexpr int ReportedSizeFallback = 64;
}  // namespace

IconImageProvider::IconImageProvider() : IconImageProvider(QString::fromLatin1(DefaultIconResource)) {}

IconImageProvider::IconImageProvider(QString defaultIconPath)
    : QQuickImageProvider(QQuickImageProvider::Pixmap), defaultIconPath_(std::move(defaultIconPath)) {}

IconImageProvider::~IconImageProvider() = default;

QPixmap IconImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) {
    // Each dimension falls back on its own: a request of 32 by 0 is reported as 32 by 64.
    const QSize reported(requestedSize.width() < 1 ? ReportedSizeFallback : requestedSize.width(),
                         requestedSize.height() < 1 ? ReportedSizeFallback : requestedSize.height());
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    const ExtractedIcon icon = extractFirstLargeIcon(path);
    if (!icon.icoFile.isEmpty()) {
        const QImage image = QImage::fromData(icon.icoFile, "ICO");
        if (!image.isNull()) {
            if (size) {
                *size = reported;
            }
            return QPixmap::fromImage(image);
        }
    }
    // When bytes were extracted but did not decode, icon.error doesn't describe the failure, so a
    // fixed code is logged.
    const std::uint32_t error = icon.icoFile.isEmpty() ? icon.error : 1813;
    logWarning("Loading the {} icon failed: {}", path.toStdString(), error);
    return defaultPixmap();
}

QPixmap IconImageProvider::defaultPixmap() {
    // Loaded on first use and then kept; after a failed load the pixmap stays null, so the next
    // call tries again.
    if (default_.isNull()) {
        default_.load(defaultIconPath_);
        if (default_.isNull()) {
            logError("Could not load default icon");
        }
    }
    return default_;
}

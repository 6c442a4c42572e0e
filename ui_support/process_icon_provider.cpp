/*
 * Serves the icon of a running process to QML. The process id is parsed from the part of the id
 * before the first slash, and the icon is looked up at the requested size. A malformed id gives a
 * null pixmap, while a failed lookup gives the default picture.
 */
#include "ui_support/process_icon_provider.h"

#include "core/log.h"
#include "platform/win/process_icons.h"

namespace {
const char* const defaultPicture = ":/qt/qml/morvane/content/assets/images/default_process.png";
}

ProcessIconImageProvider::ProcessIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

QPixmap ProcessIconImageProvider::defaultPixmap() {
    // The lock covers the test, the load and the copy returned, so concurrent requests cannot load
    // default_ twice.
    QMutexLocker lock(&mutex_);
    if (default_.isNull()) {
        default_.load(QString::fromLatin1(defaultPicture));
        if (default_.isNull()) {
            logError("[ProcessIcon] Could not load default process icon");
        }
    }
    return default_;
}

QPixmap ProcessIconImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // Catches both a missing slash (-1) and an empty process id (0). For "1234/x" the slash is at
    // 4 and "1234" is parsed.
    if (slash <= 0) {
        if (hasLog()) {
            logError("[ProcessIcon] Invalid id: {}", id.toStdString());
        }
        return {};
    }
    bool ok = false;
    // Fails on anything but a decimal number that fits 32 bits, such as "12a" or 4294967296.
    const std::uint32_t processId = id.left(slash).toUInt(&ok, 10);
    if (!ok) {
        return {};
    }
    const QSize iconSize(requestedSize.width() < 1 ? 64 : requestedSize.width(),
                         requestedSize.height() < 1 ? 64 : requestedSize.height());
    const ProcessIcon icon = processIcon(processId, iconSize);
    switch (icon.status) {
        case ProcessIcon::Status::ok:
            if (size) {
                *size = iconSize;
            }
            return QPixmap::fromImage(icon.image);
        case ProcessIcon::Status::cannot_open:
            if (hasLog()) {
                logError("[ProcessIcon] Cannot open process {}: error {}", processId, icon.error);
            }
            break;
        case ProcessIcon::Status::cannot_get_path:
            if (hasLog()) {
                logError("[ProcessIcon] Cannot get full name of process {}: error {}", processId, icon.error);
            }
            break;
        // A process without an icon is an ordinary case, so it gets the default picture without a
        // log entry.
        case ProcessIcon::Status::no_icon:
            break;
    }
    return defaultPixmap();
}

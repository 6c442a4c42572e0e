/*
 * Serves QML image requests: the id is read as a decimal application number and its icon is taken
 * from the host's icon cache, while a missing cache or an id that is no number gives a null image.
 */
#include "ui_support/app_icon_provider.h"

#include "core/log.h"
#include "ui_support/icon_cache.h"
#include "ui_support/support_host.h"

AppIconImageProvider::AppIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage AppIconImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    UiSupportHost* host = uiSupportHost();
    IconCache* cache = host ? host->iconCache() : nullptr;
    if (!cache) {
        logError("App icons not available yet");
        return {};
    }
    bool ok = false;
    const int appId = id.toInt(&ok, 10);
    if (!ok) {
        return {};
    }
    QImage image = cache->get_icon(libmorvane::AppID{appId, false});
    if (size) {
        *size = image.size();
    }
    return image;
}

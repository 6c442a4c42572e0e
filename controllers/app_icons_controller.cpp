#include "controllers/app_icons_controller.h"

#include <QQmlEngine>

#include "controllers/application_controllers_host.h"
#include "core/log.h"

namespace {

const QString AppIconPrefix = QStringLiteral("image://appicon/");

}  // namespace

AppIconsController::AppIconsController(QObject* parent) : QObject(parent) {}

AppIconsController* AppIconsController::create(QQmlEngine*, QJSEngine*) {
    return new AppIconsController();
}

void AppIconsController::setItemSource(const QString& source, QObject* item) {
    if (item && qmlEngine(item)) {
        item->setProperty("source", source);
    }
}

void AppIconsController::load(const QString& source, QObject* icon) {
    if (!source.startsWith(AppIconPrefix)) {
        logDebug("[AppIconsController] Unsupported icon source: " + source.toStdString());
        setItemSource(source, icon);
        return;
    }
    bool numeric = false;
    const int appId = source.mid(AppIconPrefix.size()).toInt(&numeric, 10);
    if (!numeric) {
        logDebug("[AppIconsController] Invalid icon source: " + source.toStdString());
        setItemSource(source, icon);
        return;
    }
    auto* host = applicationControllersHost();
    if (!host || !host->hasIconCache()) {
        logError("[AppIconsController] Icon cache is not available");
        return;
    }
    if (const auto found = pendingItems_.find(icon); found != pendingItems_.end()) {
        if (found->item && found->item.data() == icon) {
            if (found->source == source) {
                logDebug("[AppIconsController] Source not changed");
                return;
            }
            // A result for the earlier source must no longer reach the item.
            found->item.clear();
        } else {
            logDebug("[AppIconsController] Image address reused");
            pendingItems_.erase(found);
        }
    }
    if (host->hasIcon(appId)) {
        setItemSource(source, icon);
        return;
    }
    pendingItems_.insert(icon, Pending{source, QPointer<QObject>(icon)});
    if (const auto waiting = waitingItems_.find(appId); waiting != waitingItems_.end()) {
        logDebug("[AppIconsController] Icon {} already loading", appId);
        waiting->append(icon);
        return;
    }
    waitingItems_.insert(appId, {icon});
    logDebug("[AppIconsController] Icon {} started loading", appId);
    host->requestIcon(appId, this, [this, appId](bool success) { onIconLoaded(appId, success); });
}

void AppIconsController::onIconLoaded(int appId, bool success) {
    logDebug("[AppIconsController] Icon loaded: {}: success={}", appId, (success ? 1 : 0));
    const auto waiting = waitingItems_.find(appId);
    if (waiting == waitingItems_.end()) {
        return;
    }
    const QList<QObject*> items = *waiting;
    waitingItems_.erase(waiting);
    for (QObject* address : items) {
        const auto entry = pendingItems_.find(address);
        if (entry == pendingItems_.end()) {
            continue;
        }
        if (success && entry->item) {
            setItemSource(entry->source, entry->item.data());
        }
        pendingItems_.erase(entry);
    }
}

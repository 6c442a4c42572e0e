#include "models/recent_apps.h"

#include <QStringList>
#include <algorithm>

#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "models/models_host.h"

namespace {

Setting* storedList() {
    ModelsHost* host = modelsHost();
    DiskStorage* storage = host ? host->storage() : nullptr;
    return storage ? &storage->state.recent_apps : nullptr;
}

}  // namespace

RecentApps::RecentApps(QObject* parent) : QObject(parent) {}

RecentApps::List& RecentApps::listOf(const App* app) {
    return app->is_enabled() ? enabled_ : disabled_;
}

void RecentApps::eraseId(List& list, int id) {
    list.remove_if([id](const Entry& entry) { return entry.id == id; });
}

void RecentApps::insert(App* app, bool front) {
    List& list = listOf(app);
    const Entry entry{app, app->id()};
    if (front) {
        list.push_front(entry);
    } else {
        list.push_back(entry);
    }
    ids_.insert(app->id());
}

void RecentApps::load(AppsRegistry* registry) {
    clear();
    Setting* stored = storedList();
    const QString text = stored ? stored->read().toString() : QString();
    if (hasLog()) {
        logDebug("[RecentApps] load: " + text.toStdString());
    }
    if (registry && !text.isEmpty()) {
        for (const QString& piece : text.split(QLatin1Char(','))) {
            bool ok = false;
            const int id = piece.toInt(&ok, 10);
            App* app = ok ? registry->find_app(id) : nullptr;
            if (app && !ids_.contains(id)) {
                insert(app, false);
            }
        }
    }
    if (registry) {
        for (const auto& [id, app] : registry->apps()) {
            if (app->is_enabled() && !ids_.contains(id)) {
                insert(app, false);
            }
        }
    }
    emit changed();
}

void RecentApps::touch(App* app) {
    if (!app) {
        return;
    }
    if (!ids_.contains(app->id())) {
        insert(app, true);
        emit changed();
        save();
        return;
    }
    List& list = listOf(app);
    if (list.empty() || list.front().app == app) {
        return;
    }
    const auto found =
        std::find_if(list.begin(), list.end(), [app](const Entry& entry) { return entry.app == app; });
    if (found != list.end()) {
        list.splice(list.begin(), list, found);
    }
    emit changed();
    save();
}

bool RecentApps::remove(App* app) {
    if (!app || !ids_.contains(app->id())) {
        return false;
    }
    eraseId(listOf(app), app->id());
    ids_.remove(app->id());
    emit changed();
    save();
    if (hasLog()) {
        logDebug("Remove recent app {}", app->id());
    }
    return true;
}

void RecentApps::onAppEnabledChanged(App* app) {
    if (!app || !ids_.contains(app->id())) {
        return;
    }
    List& list = listOf(app);
    const auto found =
        std::find_if(list.begin(), list.end(), [app](const Entry& entry) { return entry.app == app; });
    if (found != list.end()) {
        if (found == list.begin()) {
            return;
        }
        list.splice(list.begin(), list, found);
    } else {
        eraseId(app->is_enabled() ? disabled_ : enabled_, app->id());
        list.push_front({app, app->id()});
    }
    emit changed();
    save();
}

void RecentApps::forEach(std::function<bool(App*)> visit) const {
    for (const List* list : {&enabled_, &disabled_}) {
        for (const Entry& entry : *list) {
            if (entry.app && !visit(entry.app)) {
                return;
            }
        }
    }
}

void RecentApps::clear() {
    if (ids_.isEmpty()) {
        return;
    }
    enabled_.clear();
    disabled_.clear();
    ids_.clear();
    emit changed();
}

void RecentApps::save() {
    QStringList ids;
    for (const List* list : {&enabled_, &disabled_}) {
        for (const Entry& entry : *list) {
            ids.append(QString::number(entry.id));
        }
    }
    const QString text = ids.join(QLatin1Char(','));
    if (hasLog()) {
        logDebug("[RecentApps] save: " + text.toStdString());
    }
    if (Setting* stored = storedList()) {
        // A failed write is logged by the store; the lists keep their new order.
        (void)stored->write(text);
    }
}

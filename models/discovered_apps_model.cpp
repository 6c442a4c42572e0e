#include "models/discovered_apps_model.h"

#include "core/log.h"
#include "model/app.h"

namespace {

void warnGone() {
    if (hasLog()) {
        logWarning("[DiscoveredAppsModel] Discovered app is null pointer");
    }
}

}  // namespace

DiscoveredAppsModel::DiscoveredAppsModel(QObject* parent) : QAbstractListModel(parent) {}

int DiscoveredAppsModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(apps_.size());
}

QHash<int, QByteArray> DiscoveredAppsModel::roleNames() const {
    return {
        {static_cast<int>(ModelRoles::Id), "id"},     {static_cast<int>(ModelRoles::Name), "name"},
        {static_cast<int>(ModelRoles::Icon), "icon"}, {static_cast<int>(ModelRoles::Provider), "provider"},
        {static_cast<int>(ModelRoles::Uri), "uri"},   {static_cast<int>(ModelRoles::Ping), "ping"}};
}

QVariant DiscoveredAppsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index) || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const App* app = apps_[index.row()].data();
    if (!app) {
        warnGone();
        return {};
    }
    if (!app->is_installed()) {
        if (hasLog()) {
            logWarning("[DiscoveredAppsModel] Discovered app has no discovery info");
        }
        return {};
    }
    const auto& record = *app->discovery_info;
    switch (static_cast<ModelRoles>(role)) {
        case ModelRoles::Id:
            return app->id();
        case ModelRoles::Name:
            return app->name();
        case ModelRoles::Icon:
            return app->description() ? QString::fromStdString(app->description()->icon_url) : QString();
        case ModelRoles::Provider:
            return static_cast<uint>(record.type);
        case ModelRoles::Uri:
            return QString::fromStdString(record.uri.value_or(std::string()));
        case ModelRoles::Ping:
            return static_cast<int>(app->boosted_ping.ping);
        default:
            return {};
    }
}

void DiscoveredAppsModel::setApps(std::vector<QPointer<App>>&& apps) {
    beginResetModel();
    apps_ = std::move(apps);
    endResetModel();
}

void DiscoveredAppsModel::forEachApp(const std::function<void(QPointer<App>)>& visit) const {
    for (const auto& app : apps_) {
        if (app) {
            visit(app);
        } else {
            warnGone();
        }
    }
}

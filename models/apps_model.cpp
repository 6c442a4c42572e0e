#include "models/apps_model.h"

#include "model/app.h"
#include "model/apps_registry.h"
#include "models/app_texts.h"
#include "models/models_host.h"

namespace {

AppsRegistry* currentRegistry() {
    ModelsHost* host = modelsHost();
    return host ? host->appsRegistry() : nullptr;
}

}  // namespace

AppsModel::AppsModel(QObject* parent) : QAbstractListModel(parent) {
    // Known from the start, so a view bound before the first reload sees the roles.
    roleNames_ = {{Id, "id"},
                  {Name, "name"},
                  {Category, "category"},
                  {Tags, "tags"},
                  {Icon, "icon"},
                  {CreatedAt, "createdAt"},
                  {Installed, "installed"},
                  {Enabled, "enabled"},
                  {GamePing, "gamePing"}};
}

int AppsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant AppsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index) || !index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const QJsonValue value = rows_[index.row()].value(QString::fromUtf8(roleNames_.value(role)));
    return value.isUndefined() ? QVariant() : value.toVariant();
}

bool AppsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    AppsRegistry* registry = currentRegistry();
    if (!registry || role != Enabled || !value.canConvert<bool>()) {
        return false;
    }
    if (index.row() < 0 || index.row() >= rows_.size()) {
        return false;
    }
    App* app = registry->find_app(rows_[index.row()].value(QStringLiteral("id")).toInt());
    if (!app) {
        return false;
    }
    if (value.toBool()) {
        app->enable();
    } else {
        app->disable();
    }
    return true;
}

void AppsModel::reload(AppsRegistry* registry) {
    beginResetModel();
    rows_.clear();
    rowById_.clear();
    enabledIds_.clear();
    if (registry) {
        for (const auto& [id, app] : registry->apps()) {
            addApp(app);
        }
    }
    setHasEnabledApps(!enabledIds_.isEmpty());
    endResetModel();
}

void AppsModel::addApp(App* app) {
    const QJsonObject row{
        {QStringLiteral("id"), app->id()},
        {QStringLiteral("name"), app->name()},
        {QStringLiteral("category"), app->category()},
        {QStringLiteral("tags"), app->tags()},
        {QStringLiteral("icon"), appIconSource(app->id())},
        {QStringLiteral("createdAt"), static_cast<qint64>(app->created_at())},
        {QStringLiteral("installed"), app->is_installed()},
        {QStringLiteral("enabled"), app->is_enabled()},
        {QStringLiteral("gamePing"), app->game_ping_available()},
    };
    if (app->is_enabled() && !enabledIds_.contains(app->id())) {
        enabledIds_.append(app->id());
    }
    rowById_.insert(app->id(), static_cast<int>(rows_.size()));
    rows_.append(row);
}

void AppsModel::onAppEnabledChanged(App* app) {
    const bool enabled = app->is_enabled();
    if (const auto found = rowById_.constFind(app->id()); found != rowById_.cend()) {
        QJsonObject& row = rows_[*found];
        if (row.value(QStringLiteral("enabled")).toBool() != enabled) {
            row.insert(QStringLiteral("enabled"), enabled);
            const QModelIndex changed = index(*found);
            emit dataChanged(changed, changed, {Enabled});
        }
    }
    const bool listed = enabledIds_.contains(app->id());
    if (listed && !enabled) {
        enabledIds_.removeAll(app->id());
    } else if (!listed && enabled) {
        enabledIds_.append(app->id());
    }
    setHasEnabledApps(!enabledIds_.isEmpty());
}

void AppsModel::refreshInstalled() {
    AppsRegistry* registry = currentRegistry();
    if (!registry || rows_.isEmpty()) {
        return;
    }
    int first = -1;
    int last = -1;
    for (int row = 0; row < rows_.size(); ++row) {
        const App* app = registry->find_app(rows_[row].value(QStringLiteral("id")).toInt());
        if (!app || app->is_installed() == rows_[row].value(QStringLiteral("installed")).toBool()) {
            continue;
        }
        rows_[row].insert(QStringLiteral("installed"), app->is_installed());
        last = row;
        if (first < 0) {
            first = row;
        }
    }
    if (first >= 0) {
        emit dataChanged(index(first), index(last), {Installed, Enabled});
    }
}

void AppsModel::setHasEnabledApps(bool value) {
    if (hasEnabledApps_ != value) {
        hasEnabledApps_ = value;
        emit hasEnabledAppsChanged(value);
    }
}

#include "models/community_servers_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/community_server.h"
#include "models/app_texts.h"
#include "models/models_host.h"

namespace {

Setting* storedFavorites() {
    ModelsHost* host = modelsHost();
    DiskStorage* storage = host ? host->storage() : nullptr;
    return storage ? &storage->community_servers.favorite : nullptr;
}

QString optionalAddress(const std::optional<std::pair<std::string, std::string>>& image) {
    return image ? QString::fromStdString(image->first) : QString();
}

}  // namespace

CommunityServersModel::CommunityServersModel(QObject* parent) : QAbstractListModel(parent) {
    loadFavorites();
}

QHash<int, QByteArray> CommunityServersModel::roleNames() const {
    // Genres has no name: delegates do not bind to it, the filter reads it by number.
    return {{Id, "id"},
            {Name, "name"},
            {CreatedAt, "createdAt"},
            {GameName, "gameName"},
            {GameDescription, "gameDescription"},
            {Category, "category"},
            {Region, "region"},
            {Image, "image"},
            {AppId, "appId"},
            {AppName, "appName"},
            {AppIcon, "appIcon"},
            {AppCategory, "appCategory"},
            {Provider, "provider"},
            {ProviderImage, "providerImage"},
            {Website, "website"},
            {Online, "online"},
            {Optimized, "optimized"},
            {Favorite, "favorite"}};
}

int CommunityServersModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(rows_.size());
}

QVariant CommunityServersModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index) || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = rows_[index.row()];
    const CommunityServer& server = *row.server;
    const App* app = row.app.data();
    switch (role) {
        case Id:
            return static_cast<quint32>(server.id);
        case Name:
            return QString::fromStdString(server.name);
        case CreatedAt:
            return static_cast<qint64>(server.created_at.value_or(0));
        case GameName:
            return QString::fromStdString(server.game_name);
        case GameDescription:
            return QString::fromStdString(server.game_description);
        case Category:
            return QString::fromStdString(server.category);
        case Genres: {
            QStringList genres;
            for (const auto& genre : server.genres) {
                genres.append(QString::fromStdString(genre));
            }
            return genres;
        }
        case Region:
            // The records carry no region yet; the page's region filter compares with this text.
            return QStringLiteral("TODO");
        case Image:
            return optionalAddress(server.image);
        case AppId:
            return app ? app->id() : -1;
        case AppName:
            return app ? app->name() : QString();
        case AppIcon:
            return app ? appIconSource(app->id()) : QString();
        case AppCategory:
            return app ? app->category() : QString();
        case Provider:
            return QString::fromStdString(server.provider);
        case ProviderImage:
            return optionalAddress(server.provider_image);
        case Website:
            return QString::fromStdString(server.website);
        case Online:
            return server.online_status.value_or(0) == 1;
        case Optimized:
            return isOptimized(row);
        case Favorite:
            return favorites_.contains(static_cast<qint32>(server.id));
        default:
            return {};
    }
}

bool CommunityServersModel::isOptimized(const Row& row) {
    const App* app = row.app.data();
    if (!app || !app->selected_community_server()) {
        return false;
    }
    return app->selected_community_server()->id == row.server->id && app->is_enabled();
}

bool CommunityServersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Favorite || !value.canConvert<bool>()) {
        return false;
    }
    if (index.row() < 0 || index.row() >= rowCount()) {
        return false;
    }
    const bool wanted = value.toBool();
    const auto id = static_cast<qint32>(rows_[index.row()].server->id);
    if (wanted == favorites_.contains(id)) {
        return true;
    }
    if (wanted) {
        favorites_.insert(id);
    } else {
        favorites_.remove(id);
    }
    saveFavorites();
    emit dataChanged(index, index, {Favorite});
    return true;
}

void CommunityServersModel::reload(AppsRegistry* registry) {
    beginResetModel();
    rows_.clear();
    if (registry) {
        for (const auto& [id, server] : registry->community_servers()) {
            rows_.push_back({server, server->owner});
        }
    }
    endResetModel();
}

void CommunityServersModel::loadFavorites() {
    favorites_.clear();
    Setting* stored = storedFavorites();
    const QString text = stored ? stored->read().toString() : QString();
    if (text.isEmpty()) {
        return;
    }
    for (const QJsonValue& element : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const double number = element.toDouble(0);
        const auto id = std::trunc(number) == number ? static_cast<qint64>(number) : 0;
        if (id > 0 && id <= std::numeric_limits<qint32>::max()) {
            favorites_.insert(static_cast<qint32>(id));
        }
    }
}

void CommunityServersModel::saveFavorites() {
    QJsonArray ids;
    for (const qint32 id : favorites_) {
        ids.append(id);
    }
    if (Setting* stored = storedFavorites()) {
        // A failed write is logged by the store; the set keeps the change.
        (void)stored->write(QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)));
    }
}

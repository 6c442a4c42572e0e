#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QVariantMap>
#include <memory>

#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "models/community_servers_model.h"
#include "models/qml_registration.h"
#include "tests/models/models_fixture.h"

// The community servers page's tests: the real list model over a registry of two games (7
// "Seven", 8 "Eight") on a temporary storage.db, which a test fills through the singleton
// CommunityWorld; the page's filter model is the real one too.
namespace {

class CommunityWorld : public QObject {
    Q_OBJECT
public:
    // Servers as {id, appId, name, gameName, genres, createdAt, online, image, providerImage,
    // website, optimized}; a fresh registry and storage, so no favourite is kept.
    Q_INVOKABLE void load(const QVariantList& servers) {
        model_.reset();
        world_.reset();  // its hosts uninstall before the next world's install
        world_ = std::make_unique<models_testing::AppsWorld>();
        world_->addApp(7, QStringLiteral("Seven"), {}, QStringLiteral("Game"));
        world_->addApp(8, QStringLiteral("Eight"), {}, QStringLiteral("Tool"));
        for (const QVariant& entry : servers) {
            add(entry.toMap());
        }
        world_->load();
        for (const QVariant& entry : servers) {
            const QVariantMap server = entry.toMap();
            if (App* app = world_->app(server.value("appId", 7).toInt());
                app && server.value("optimized").toBool()) {
                app->set_community_server(server.value("id").toInt());
                app->enable();
            }
        }
        restart();
    }
    // The list model made again, as at the program's start: favourites read from the store.
    Q_INVOKABLE void restart() {
        model_ = std::make_unique<CommunityServersModel>();
        world_->host.communityServers = model_.get();
        model_->reload(world_->registry.get());
    }
    // The registry's servers loaded again into the same list model (a reset).
    Q_INVOKABLE void reload() { model_->reload(world_->registry.get()); }
    // The same with no registry: every row goes.
    Q_INVOKABLE void empty() { model_->reload(nullptr); }
    // The region text every server reads as, while the records carry none.
    Q_INVOKABLE QString regionText() const {
        return model_->index(0).data(CommunityServersModel::Region).toString();
    }
    Q_INVOKABLE QString storedFavorites() const {
        return world_->settings.storage().community_servers.favorite.read().toString();
    }

private:
    void add(const QVariantMap& server) {
        auto& made = world_->addCommunityServer(server.value("id").toUInt(), server.value("appId", 7).toInt(),
                                                server.value("name").toString().toStdString());
        made.game_name = server.value("gameName", QStringLiteral("Seven")).toString().toStdString();
        made.created_at = server.value("createdAt", 0).toLongLong();
        for (const QString& genre : server.value("genres").toStringList()) {
            made.genres.push_back(genre.toStdString());
        }
        made.online_status = server.value("online", true).toBool() ? 1 : 0;
        if (const QString image = server.value("image").toString(); !image.isEmpty()) {
            made.image = std::make_pair(image.toStdString(), std::string("hash"));
        }
        if (const QString logo = server.value("providerImage").toString(); !logo.isEmpty()) {
            made.provider_image = std::make_pair(logo.toStdString(), std::string("hash"));
        }
        made.website = server.value("website").toString().toStdString();
    }

    // The world first: the model is destroyed before the registry its rows point to.
    std::unique_ptr<models_testing::AppsWorld> world_;
    std::unique_ptr<CommunityServersModel> model_;
};

void registerCommunityTypes() {
    registerModelsQmlTypes();
    qmlRegisterSingletonType<CommunityWorld>(
        "CommunityWorld", 1, 0, "CommunityWorld",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new CommunityWorld; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerCommunityTypes)

#include "community_setup.moc"

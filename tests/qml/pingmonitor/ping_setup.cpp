/*
 * QML tests get two types from here, both working on one static item model: a singleton that
 * replaces its rows and a proxy that shows the rows passing its properties. Because the model is
 * shared, a list set through the singleton also reaches proxies that a page has already built.
 * Registration runs while the application object is constructed, so the imports resolve before an
 * engine loads a page. The rows stay until the next list is set.
 */
#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

// The ping pages' tests: an applications list in the shape of the applications model's
// roles, which a test fills through the singleton PingGames, under the filter model's rules.
namespace {

enum Role {
    IdRole = Qt::UserRole + 1,
    NameRole,
    CategoryRole,
    TagsRole,
    IconRole,
    // Numbering restarts here: IconRole is Qt::UserRole + 5, + 6 belongs to no role, and
    // GamePingRole ends at + 9.
    InstalledRole = Qt::UserRole + 7,
    EnabledRole,
    GamePingRole
};

QStandardItemModel& games() {
    static QStandardItemModel model;
    // True on the first call alone, when the fresh model has no name for IdRole; later calls
    // return the model untouched.
    if (model.roleNames().value(IdRole) != "id") {
        model.setItemRoleNames({{IdRole, "id"},
                                {NameRole, "name"},
                                {CategoryRole, "category"},
                                {TagsRole, "tags"},
                                {IconRole, "icon"},
                                {InstalledRole, "installed"},
                                {EnabledRole, "enabled"},
                                {GamePingRole, "gamePing"}});
    }
    return model;
}

// What a test sets: the games, each {id, name, category, tags, gamePing}, in the listed order.
class PingGames : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void setGames(const QVariantList& list) {
        games().removeRows(0, games().rowCount());
        for (const auto& entry : list) {
            const auto game = entry.toMap();
            auto* item = new QStandardItem;
            item->setData(game.value("id"), IdRole);
            item->setData(game.value("name"), NameRole);
            // A missing key takes the default: category "Game", empty tags and, below, gamePing
            // true. The installed and enabled roles are left unset, so they read as invalid
            // values.
            item->setData(game.value("category", QStringLiteral("Game")), CategoryRole);
            item->setData(game.value("tags", QString()), TagsRole);
            item->setData(QStringLiteral("image://appicon/%1").arg(game.value("id").toInt()), IconRole);
            item->setData(game.value("gamePing", true), GamePingRole);
            // The model takes ownership of the item, which is filled beforehand so that views see
            // a complete row inserted.
            games().appendRow(item);
        }
    }
};

class PingAppsModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(bool gamePingOnly MEMBER gamePingOnly_ WRITE setGamePingOnly)
    Q_PROPERTY(bool filterSearchTags MEMBER filterSearchTags_ WRITE setFilterSearchTags)
public:
    PingAppsModel() { setSourceModel(&games()); }
    QString filter() const { return filter_; }
    void setFilter(const QString& text) {
        filter_ = text;
        // Rows are refiltered before the signal, so its handlers already see the new set.
        invalidateFilter();
        emit filterChanged(text);
    }
    QString category() const { return category_; }
    void setCategory(const QString& text) {
        category_ = text;
        invalidateFilter();
        emit categoryChanged(text);
    }
    void setGamePingOnly(bool on) {
        // Reads of the property go straight to the member; writes come through here so that the
        // rows are refiltered.
        gamePingOnly_ = on;
        invalidateFilter();
    }
    void setFilterSearchTags(bool on) {
        filterSearchTags_ = on;
        invalidateFilter();
    }
    Q_INVOKABLE int rowCount(const QModelIndex& parent = {}) const override {
        return QSortFilterProxyModel::rowCount(parent);
    }

signals:
    void filterChanged(QString value);
    void categoryChanged(QString value);

protected:
    // The text, category and ping conditions must all hold, and an empty string or a false flag
    // drops its condition. Matches are case-insensitive substrings: filter "voice" accepts a row
    // named "Chat" tagged "Voice", but not once filterSearchTags is false.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto index = sourceModel()->index(row, 0, parent);
        const auto has = [&](int role, const QString& text) {
            return index.data(role).toString().contains(text, Qt::CaseInsensitive);
        };
        return (filter_.isEmpty() || has(NameRole, filter_) ||
                (filterSearchTags_ && has(TagsRole, filter_))) &&
               (category_.isEmpty() || has(CategoryRole, category_)) &&
               (!gamePingOnly_ || index.data(GamePingRole).toBool());
    }

private:
    QString filter_;
    QString category_;
    bool gamePingOnly_ = false;
    bool filterSearchTags_ = true;
};

void registerPingTypes() {
    qmlRegisterType<PingAppsModel>("AppsModel", 1, 0, "AppsModel");
    qmlRegisterSingletonType<PingGames>("PingGames", 1, 0, "PingGames",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return new PingGames; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerPingTypes)

#include "ping_setup.moc"

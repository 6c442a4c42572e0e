/*
 * Makes two things available to QML as soon as the application object is constructed: a filterable
 * list of six fixed entries and the build information singleton. Each list fills its own item
 * model in its constructor and presents it through a proxy, so writing the filter hides rows while
 * the source keeps them all.
 */
#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include "ui_support/build_info_object.h"

// The sign-in view's and the navigation's tests: the real version object, and an
// applications list in the shape of the search's model over a fixed set of games.
namespace {

enum Role { IdRole = Qt::UserRole + 1, NameRole, IconRole, CategoryRole };

class SearchAppsModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
public:
    SearchAppsModel() {
        source_.setItemRoleNames(
            {{IdRole, "id"}, {NameRole, "name"}, {IconRole, "icon"}, {CategoryRole, "category"}});
        const struct {
            int id;
            const char* name;
            const char* category;
        } games[] = {{7, "Apex Legends", "Game"}, {3, "Counter-Strike 2", "Game"}, {11, "Discord", "Voice"},
                     {5, "Dota 2", "Game"},       {9, "Fortnite", "Game"},         {2, "Valorant", "Game"}};
        for (const auto& game : games) {
            auto* item = new QStandardItem;
            item->setData(game.id, IdRole);
            item->setData(QString::fromLatin1(game.name), NameRole);
            item->setData(QStringLiteral("qrc:/qt/qml/morvane/content/assets/images/default-game-icon.png"),
                          IconRole);
            item->setData(QString::fromLatin1(game.category), CategoryRole);
            // The source model takes ownership of the item here.
            source_.appendRow(item);
        }
        setSourceModel(&source_);
        // The proxy filters on the display role by default, which these items never set, so
        // without this a non-empty filter would match nothing.
        setFilterRole(NameRole);
        setFilterCaseSensitivity(Qt::CaseInsensitive);
    }
    QString filter() const { return filter_; }
    void setFilter(const QString& text) {
        filter_ = text;
        // Escaping makes typed punctuation match literally. The match may fall anywhere in the
        // name: "2" leaves "Counter-Strike 2" and "Dota 2", and an empty text brings back every
        // row.
        setFilterRegularExpression(
            QRegularExpression(QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption));
        emit filterChanged();
    }
    // Counts the rows that pass the filter, not those in the source.
    Q_INVOKABLE int rowCount(const QModelIndex& parent = {}) const override {
        return QSortFilterProxyModel::rowCount(parent);
    }

signals:
    void filterChanged();

private:
    QStandardItemModel source_;
    QString filter_;
};

void registerSignInTypes() {
    qmlRegisterType<SearchAppsModel>("AppsModel", 1, 0, "AppsModel");
    qmlRegisterSingletonInstance("BuildInfo", 1, 0, "BuildInfo", BuildInfo::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSignInTypes)

#include "signin_setup.moc"

#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <memory>
#include <vector>

class App;
class AppsRegistry;
struct CommunityServer;

// The community servers of the registry with the user's favourites, kept in
// the settings store. Each row reads its application through a guard, so rows
// that outlive a logout show no application instead of reaching a freed one.
class CommunityServersModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum ModelRoles {
        Id = Qt::UserRole + 1,
        Name,
        CreatedAt,
        GameName,
        GameDescription,
        Category,
        Genres,
        Region,
        Image,
        AppId,
        AppName,
        AppIcon,
        AppCategory,
        Provider,
        ProviderImage,
        Website,
        Online,
        Optimized,
        Favorite,
    };
    Q_ENUM(ModelRoles)

    explicit CommunityServersModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Only the favourite mark is editable.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void reload(AppsRegistry* registry);
    Q_INVOKABLE void loadMockedData() {}

private:
    struct Row {
        std::shared_ptr<CommunityServer> server;
        QPointer<App> app;
    };

    void loadFavorites();
    void saveFavorites();
    static bool isOptimized(const Row& row);

    QSet<qint32> favorites_;
    std::vector<Row> rows_;
};

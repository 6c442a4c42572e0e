#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QSortFilterProxyModel>
#include <QStringList>

// The community-servers page's view: search over server and game names, one
// genre, a list of regions, sorted by creation time or any role as text.
// Not final: the QML engine derives from the types it creates.
class CommunityServersFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(CommunityServersModel)
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY genreChanged)
    Q_PROPERTY(QStringList regions READ regions WRITE setRegions NOTIFY regionsFilterChanged)
public:
    explicit CommunityServersFilterModel(QObject* parent = nullptr);
    ~CommunityServersFilterModel() override;

    bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
    void setSortAscending(bool value);
    const QString& search() const { return search_; }
    void setSearch(const QString& value);
    const QString& genre() const { return genre_; }
    void setGenre(const QString& value);
    QStringList regions() const { return regions_; }
    void setRegions(const QStringList& value);

    Q_INVOKABLE void loadMockedData();

signals:
    void sortAscendingChanged(bool value);
    void searchChanged(QString value);
    void genreChanged(QString value);
    void regionsFilterChanged(QStringList value);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString search_;
    QString genre_;
    QStringList regions_;
};

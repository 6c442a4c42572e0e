#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QStringList>

#include "models/community_servers_model.h"
#include "models/page_filter_model.h"

// The community-servers page's view: search over server and game names, one
// genre, a list of regions, sorted by creation time or any role as text.
// Not final: the QML engine derives from the types it creates.
class CommunityServersFilterModel : public PageFilterModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(CommunityServersModel)
    QML_EXTENDED_NAMESPACE(CommunityServersModel)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY genreChanged)
    Q_PROPERTY(QStringList regions READ regions WRITE setRegions NOTIFY regionsFilterChanged)
public:
    explicit CommunityServersFilterModel(QObject* parent = nullptr);
    ~CommunityServersFilterModel() override;

    const QString& search() const { return search_; }
    void setSearch(const QString& value);
    const QString& genre() const { return genre_; }
    void setGenre(const QString& value);
    QStringList regions() const { return regions_; }
    void setRegions(const QStringList& value);

    Q_INVOKABLE void loadMockedData();

signals:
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

#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QHash>
#include <QPointer>

#include "models/page_filter_model.h"

// A page's sorted and filtered view of the applications: search over names (and
// tags), a category, game-ping only, and an alphabet index for the letter strip.
// Not final: the QML engine derives from the types it creates.
class AppsFilterModel : public PageFilterModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppsModel)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(bool gamePingOnly READ gamePingOnly WRITE setGamePingOnly RESET resetGamePingOnly NOTIFY
                   gamePingOnlyChanged)
    Q_PROPERTY(bool filterSearchTags READ filterSearchTags WRITE setFilterSearchTags RESET
                   resetFilterSearchTags NOTIFY filterSearchTagsChanged)
public:
    explicit AppsFilterModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

    const QString& filter() const { return filter_; }
    void setFilter(const QString& text);
    const QString& category() const { return category_; }
    void setCategory(const QString& text);
    bool gamePingOnly() const { return gamePingOnly_; }
    bool filterSearchTags() const { return filterSearchTags_; }

    Q_INVOKABLE void loadMockedData();
    Q_INVOKABLE void updateAlphabeticalIndexes();
    // The sorted position of the first accepted name starting with exactly that character; 0 when none.
    Q_INVOKABLE int getAlphabeticalIndex(QChar letter) const { return alphabeticalIndex_.value(letter, 0); }

signals:
    void gamePingOnlyChanged(bool value);
    void filterSearchTagsChanged(bool value);
    void filterChanged(QString value);
    void categoryChanged(QString value);

public slots:
    void setGamePingOnly(bool val);
    void resetGamePingOnly();
    void setFilterSearchTags(bool val);
    void resetFilterSearchTags();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QPointer<QObject> context_;
    QString filter_;
    QString category_;
    bool filterSearchTags_ = true;
    bool gamePingOnly_ = false;
    QHash<QChar, int> alphabeticalIndex_;
};

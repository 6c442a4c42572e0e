#pragma once

#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>

#include "shaper/traffic_shaper_model.h"

// What the traffic shaper page lists: the process model's rows filtered by a
// search text and a view mode, optimised applications first, with the model's
// totals and counts. GUI thread only.
class TrafficShaperFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(qulonglong totDownloadSpeed READ totDownloadSpeed NOTIFY totDownloadSpeedChanged)
    Q_PROPERTY(qulonglong totUploadSpeed READ totUploadSpeed NOTIFY totUploadSpeedChanged)
    Q_PROPERTY(int numBlockedRules READ numBlockedRules NOTIFY numBlockedRulesChanged)
    Q_PROPERTY(int numOptimized READ numOptimized NOTIFY numOptimizedChanged)
    Q_PROPERTY(TrafficShaperModel::ViewMode viewMode READ viewMode WRITE setViewMode RESET resetViewMode
                   NOTIFY viewModeChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(bool customRulesEnabled READ customRulesEnabled NOTIFY customRulesEnabledChanged)
    // The pointer is over the list: the rows keep their places and no row comes or goes with the
    // snapshots; the order and the rows follow again once it is set back.
    Q_PROPERTY(bool holdRows READ holdRows WRITE setHoldRows NOTIFY holdRowsChanged)

public:
    // Over the process model, which also becomes its parent.
    explicit TrafficShaperFilterModel(TrafficShaperModel* source);

    qulonglong totDownloadSpeed() const { return totDownloadSpeed_; }
    qulonglong totUploadSpeed() const { return totUploadSpeed_; }
    int numBlockedRules() const { return numBlockedRules_; }
    int numOptimized() const { return numOptimized_; }
    TrafficShaperModel::ViewMode viewMode() const { return viewMode_; }
    QString search() const { return search_; }
    bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
    bool customRulesEnabled() const { return customRulesEnabled_; }
    bool holdRows() const { return holdRows_; }
    void setHoldRows(bool hold);

    // The index is the process model's (mapToSource of a row of this one).
    Q_INVOKABLE bool setRule(const QModelIndex& index, ShapingPolicy policy, uint dl_limit, uint ul_limit);
    Q_INVOKABLE void resetRules();
    void setSearch(const QString& text);
    void setSortAscending(bool ascending);

public slots:
    // Filters again and recounts both the optimised rows and whether custom rules exist.
    void setViewMode(TrafficShaperModel::ViewMode mode);
    void resetViewMode();

signals:
    void totDownloadSpeedChanged(qulonglong value);
    void totUploadSpeedChanged(qulonglong value);
    void numBlockedRulesChanged(int value);
    void numOptimizedChanged(int value);
    void viewModeChanged(TrafficShaperModel::ViewMode value);
    void sortAscendingChanged(bool value);
    void searchChanged(QString value);
    void customRulesEnabledChanged(bool enable);
    void holdRowsChanged(bool hold);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Each row's place as shown now.
    void takeHeldPlaces();
    // An order, a search or a view the user chose: applied at once, then held again if held.
    void orderChosen();
    void resort();
    void updateNumOptimized();
    void updateCustomRulesEnabled();
    void setTotDownloadSpeed(qulonglong value);
    void setTotUploadSpeed(qulonglong value);
    void setNumBlockedRules(int value);

    TrafficShaperModel* const source_;
    qulonglong totDownloadSpeed_ = 0;
    qulonglong totUploadSpeed_ = 0;
    int numBlockedRules_ = 0;
    int numOptimized_ = 0;
    TrafficShaperModel::ViewMode viewMode_ = TrafficShaperModel::ModeAll;
    QString search_;
    bool customRulesEnabled_ = false;
    bool holdRows_ = false;
    // While held: each row's place by its id when the hold began.
    QHash<QString, int> heldPlaces_;
};

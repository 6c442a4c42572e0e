#pragma once

#include <QSortFilterProxyModel>

// What the pages' sorted and filtered views share: a sort direction QML can set, and filters
// that re-test every row before they announce their new value.
class PageFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
public:
    bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
    void setSortAscending(bool ascending);

signals:
    void sortAscendingChanged(bool value);

protected:
    // Sorted ascending by `sortRole` from the start; the source, set later, is sorted as it comes.
    PageFilterModel(int sortRole, QObject* parent);

    template <typename View, typename T>
    void setFilterValue(T& filter, const T& value, void (View::*changed)(T)) {
        filter = value;
        invalidateFilter();
        (static_cast<View*>(this)->*changed)(value);
    }
};

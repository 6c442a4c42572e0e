#include "models/page_filter_model.h"

PageFilterModel::PageFilterModel(int sortRole, QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(sortRole);
    sort(0, Qt::AscendingOrder);
}

void PageFilterModel::setSortAscending(bool ascending) {
    sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit sortAscendingChanged(ascending);
}

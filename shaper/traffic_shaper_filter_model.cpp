#include "shaper/traffic_shaper_filter_model.h"

#include <QTimer>

namespace {

int policy_sort_rank(int policy) {
    switch (static_cast<ShapingPolicy>(policy)) {
        case ShapingPolicy::PrimaryPrio:
            return 0;
        case ShapingPolicy::CustomLimit:
            return 1;
        case ShapingPolicy::SecondaryPrio:
            return 2;
        case ShapingPolicy::Block:
            return 3;
    }
    return 0;
}

}  // namespace

TrafficShaperFilterModel::TrafficShaperFilterModel(TrafficShaperModel* source)
    : QSortFilterProxyModel(source), source_(source), numBlockedRules_(source->numBlockedRules()) {
    setSourceModel(source);
    setSortRole(TrafficShaperModel::Policy);
    sort(0, Qt::AscendingOrder);
    connect(this, &QSortFilterProxyModel::sortRoleChanged, this, &TrafficShaperFilterModel::orderChosen);
    connect(source, &TrafficShaperModel::totDownloadSpeedChanged, this,
            &TrafficShaperFilterModel::setTotDownloadSpeed);
    connect(source, &TrafficShaperModel::totUploadSpeedChanged, this,
            &TrafficShaperFilterModel::setTotUploadSpeed);
    connect(source, &TrafficShaperModel::numBlockedRulesChanged, this,
            &TrafficShaperFilterModel::setNumBlockedRules);
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(TrafficShaperModel::Optimized)) {
                    QTimer::singleShot(0, this, &TrafficShaperFilterModel::updateNumOptimized);
                }
            });
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(source, signal, this, &TrafficShaperFilterModel::updateNumOptimized, Qt::QueuedConnection);
        connect(source, signal, this, &TrafficShaperFilterModel::updateCustomRulesEnabled,
                Qt::QueuedConnection);
    }
    connect(source, &QAbstractItemModel::modelReset, this, &TrafficShaperFilterModel::updateNumOptimized,
            Qt::QueuedConnection);
    updateNumOptimized();
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(TrafficShaperModel::Policy)) {
                    invalidate();
                    QTimer::singleShot(0, this, &TrafficShaperFilterModel::updateCustomRulesEnabled);
                }
            });
}

bool TrafficShaperFilterModel::setRule(const QModelIndex& index, ShapingPolicy policy, uint dl_limit,
                                       uint ul_limit) {
    return source_->setRule(index, policy, dl_limit, ul_limit);
}

void TrafficShaperFilterModel::resetRules() {
    source_->resetRules();
}

bool TrafficShaperFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (search_.isEmpty() && viewMode_ == TrafficShaperModel::ModeAll) {
        return true;
    }
    const QModelIndex row = source_->index(sourceRow, 0, sourceParent);
    if (!search_.isEmpty() &&
        !row.data(TrafficShaperModel::Name).toString().contains(search_, Qt::CaseInsensitive)) {
        return false;
    }
    switch (viewMode_) {
        case TrafficShaperModel::ModeMyPriorities:
            return row.data(TrafficShaperModel::Policy).toInt() !=
                   static_cast<int>(ShapingPolicy::SecondaryPrio);
        case TrafficShaperModel::ModeRunningProcesses:
            return row.data(TrafficShaperModel::NumProcesses).toInt() > 0;
        case TrafficShaperModel::ModeAll:
            break;
    }
    return true;
}

bool TrafficShaperFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (holdRows_) {
        // Rows not seen when the hold began (none come in meanwhile) would go last.
        const auto place = [this](const QModelIndex& index) {
            return heldPlaces_.value(index.data(TrafficShaperModel::Id).toString(), heldPlaces_.size());
        };
        // The base asks with the rows swapped when descending.
        return sortOrder() == Qt::AscendingOrder ? place(left) < place(right) : place(right) < place(left);
    }
    const int role = sortRole();
    const bool left_optimized = left.data(TrafficShaperModel::Optimized).toBool();
    if (left_optimized != right.data(TrafficShaperModel::Optimized).toBool()) {
        // The base asks with the rows swapped when descending: optimised rows lead either way.
        return sortOrder() == Qt::AscendingOrder ? left_optimized : !left_optimized;
    }
    const QVariant a = left.data(role);
    const QVariant b = right.data(role);
    const auto by_name = [&] {
        return left.data(TrafficShaperModel::Name)
                   .toString()
                   .localeAwareCompare(right.data(TrafficShaperModel::Name).toString()) < 0;
    };
    if (role == Qt::DisplayRole || role == TrafficShaperModel::Name) {
        const QString x = a.toString();
        const QString y = b.toString();
        return x != y && x.localeAwareCompare(y) < 0;
    }
    if (role == TrafficShaperModel::Policy) {
        const int x = policy_sort_rank(a.toInt());
        const int y = policy_sort_rank(b.toInt());
        return x != y ? x < y : by_name();
    }
    if (role == TrafficShaperModel::DownloadSpeed || role == TrafficShaperModel::UploadSpeed) {
        const qulonglong x = a.toULongLong();
        const qulonglong y = b.toULongLong();
        return x != y ? x < y : by_name();
    }
    return a == b ? by_name() : QSortFilterProxyModel::lessThan(left, right);
}

void TrafficShaperFilterModel::setHoldRows(bool hold) {
    if (hold == holdRows_) {
        return;
    }
    heldPlaces_.clear();
    if (hold) {
        takeHeldPlaces();
    }
    holdRows_ = hold;
    source_->setHoldRows(hold);
    if (!hold) {
        resort();
    }
    emit holdRowsChanged(hold);
}

void TrafficShaperFilterModel::takeHeldPlaces() {
    heldPlaces_.clear();
    for (int row = 0; row < rowCount(); ++row) {
        heldPlaces_.insert(index(row, 0).data(TrafficShaperModel::Id).toString(), row);
    }
}

void TrafficShaperFilterModel::orderChosen() {
    if (!holdRows_) {
        return;
    }
    // What the user asks for applies at once; the hold then keeps the rows where that put them.
    holdRows_ = false;
    resort();
    takeHeldPlaces();
    holdRows_ = true;
}

void TrafficShaperFilterModel::resort() {
    // Sorts again as a move of rows, which the list follows with the delegates it has; an
    // invalidate() would have it make every row anew, closing a row's open pop-up with it.
    setDynamicSortFilter(false);
    setDynamicSortFilter(true);
}

void TrafficShaperFilterModel::setSearch(const QString& text) {
    if (text == search_) {
        return;
    }
    search_ = text;
    invalidateFilter();
    orderChosen();
    updateNumOptimized();
    emit searchChanged(text);
}

void TrafficShaperFilterModel::setViewMode(TrafficShaperModel::ViewMode mode) {
    if (mode == viewMode_) {
        return;
    }
    viewMode_ = mode;
    invalidateFilter();
    orderChosen();
    // The count covers the rows shown, which a new mode changes.
    updateNumOptimized();
    updateCustomRulesEnabled();
    emit viewModeChanged(mode);
}

void TrafficShaperFilterModel::resetViewMode() {
    if (viewMode_ != TrafficShaperModel::ModeAll) {
        setProperty("viewMode", QVariant::fromValue(TrafficShaperModel::ModeAll));
    }
}

void TrafficShaperFilterModel::setSortAscending(bool ascending) {
    sort(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    orderChosen();
    emit sortAscendingChanged(ascending);
}

void TrafficShaperFilterModel::updateNumOptimized() {
    int count = 0;
    if (source_->numOptimized() != 0) {
        for (int row = 0; row < rowCount(); ++row) {
            count += index(row, 0).data(TrafficShaperModel::Optimized).toBool() ? 1 : 0;
        }
    }
    if (count != numOptimized_) {
        numOptimized_ = count;
        emit numOptimizedChanged(count);
    }
}

void TrafficShaperFilterModel::updateCustomRulesEnabled() {
    bool enabled = false;
    for (int row = 0; row < source_->rowCount() && !enabled; ++row) {
        enabled = source_->index(row).data(TrafficShaperModel::Policy).toInt() != 0;
    }
    if (enabled != customRulesEnabled_) {
        customRulesEnabled_ = enabled;
        emit customRulesEnabledChanged(enabled);
    }
}

void TrafficShaperFilterModel::setTotDownloadSpeed(qulonglong value) {
    if (value != totDownloadSpeed_) {
        totDownloadSpeed_ = value;
        emit totDownloadSpeedChanged(value);
    }
}

void TrafficShaperFilterModel::setTotUploadSpeed(qulonglong value) {
    if (value != totUploadSpeed_) {
        totUploadSpeed_ = value;
        emit totUploadSpeedChanged(value);
    }
}

void TrafficShaperFilterModel::setNumBlockedRules(int value) {
    if (value != numBlockedRules_) {
        numBlockedRules_ = value;
        emit numBlockedRulesChanged(value);
    }
}

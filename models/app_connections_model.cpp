#include "models/app_connections_model.h"

#include "core/log.h"
#include "models/connections_model.h"

AppConnectionsModel::AppConnectionsModel(QObject* parent) : QAbstractTableModel(parent) {}

QObject* AppConnectionsModel::connectionsModel() const {
    return source_.data();
}

void AppConnectionsModel::setConnectionsModel(QObject* model) {
    if (source_) {
        if (hasLog()) {
            logError("App connections: changing model not supported");
        }
        return;
    }
    auto* source = qobject_cast<ConnectionsModel*>(model);
    if (!source) {
        return;
    }
    source_ = source;
    emit connectionsModelChanged(model);
    if (appId_ >= 0) {
        reload();
    }
}

void AppConnectionsModel::setAppId(int val) {
    if (val == appId_) {
        return;
    }
    appId_ = val;
    emit appIdChanged(val);
    if (source_) {
        reload();
    }
}

void AppConnectionsModel::resetAppId() {
    if (appId_ != -1) {
        setProperty("appId", -1);
    }
}

int AppConnectionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_;
}

int AppConnectionsModel::columnCount(const QModelIndex& parent) const {
    return source_ && !parent.isValid() ? source_->columnCount() : 0;
}

QVariant AppConnectionsModel::data(const QModelIndex& index, int role) const {
    if (!source_ || !appIndex_.isValid() || !index.isValid()) {
        return {};
    }
    return source_->data(source_->index(index.row(), index.column(), appIndex_), role);
}

void AppConnectionsModel::reload() {
    if (!connected_) {
        connect(source_, &QAbstractItemModel::modelReset, this, &AppConnectionsModel::reload);
        connect(source_, &QAbstractItemModel::rowsAboutToBeInserted, this,
                &AppConnectionsModel::onSourceRowsAboutToBeInserted);
        connect(source_, &QAbstractItemModel::rowsInserted, this, &AppConnectionsModel::onSourceRowsInserted);
        connect(source_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &AppConnectionsModel::onSourceRowsAboutToBeRemoved);
        connect(source_, &QAbstractItemModel::rowsRemoved, this, &AppConnectionsModel::onSourceRowsRemoved);
        connect(source_, &QAbstractItemModel::dataChanged, this, &AppConnectionsModel::onSourceDataChanged);
        connected_ = true;
    }
    const QModelIndex found = findAppIndex(0, source_->rowCount() - 1);
    beginResetModel();
    appIndex_ = found;
    rowCount_ = found.isValid() ? source_->rowCount(found) : 0;
    endResetModel();
    if (hasLog()) {
        logDebug("[AppConnectionsModel] initial rows is {}", rowCount_);
    }
}

QModelIndex AppConnectionsModel::findAppIndex(int first, int last) const {
    for (int row = first; row <= last; ++row) {
        const QVariant id = source_->index(row, 0).data(ConnectionsModel::AppId);
        if (id.isValid() && id.toInt() == appId_) {
            if (hasLog()) {
                logDebug("[AppConnectionsModel] app found at index {}", row);
            }
            return source_->index(row, 0);
        }
    }
    return {};
}

void AppConnectionsModel::onSourceRowsAboutToBeInserted(const QModelIndex& parent, int first, int last) {
    if (appId_ < 0) {
        return;
    }
    if (hasLog()) {
        logDebug("[AppConnectionsModel] rows inserted parent_valid={}, app_index_valid={}",
                 int(parent.isValid()), int(appIndex_.isValid()));
    }
    if (!parent.isValid()) {
        return;
    }
    if (!appIndex_.isValid()) {
        appIndex_ = findAppIndex(parent.row(), parent.row());
    }
    if (parent == appIndex_ && last >= first) {
        pendingInserted_ = last - first + 1;
        beginInsertRows({}, first, last);
    }
}

void AppConnectionsModel::onSourceRowsInserted() {
    if (pendingInserted_ == 0) {
        return;
    }
    rowCount_ += pendingInserted_;
    endInsertRows();
    if (hasLog()) {
        logDebug("[AppConnectionsModel] insert {} rows: now has {} rows", pendingInserted_, rowCount_);
    }
    pendingInserted_ = 0;
}

void AppConnectionsModel::onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    if (appId_ < 0 || !appIndex_.isValid() || parent != appIndex_ || last < first) {
        return;
    }
    pendingRemoved_ = last - first + 1;
    beginRemoveRows({}, first, last);
}

void AppConnectionsModel::onSourceRowsRemoved() {
    if (pendingRemoved_ == 0) {
        return;
    }
    if (pendingRemoved_ < rowCount_) {
        rowCount_ -= pendingRemoved_;
    } else {
        rowCount_ = 0;
        appIndex_ = QPersistentModelIndex();
    }
    endRemoveRows();
    if (hasLog()) {
        logDebug("[AppConnectionsModel] remove {} rows: now has {} rows", pendingRemoved_, rowCount_);
    }
    pendingRemoved_ = 0;
}

void AppConnectionsModel::onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                              const QList<int>& roles) {
    if (!topLeft.isValid() || !topLeft.parent().isValid() || topLeft.parent() != appIndex_) {
        return;
    }
    const int first = topLeft.row();
    if (first >= rowCount_) {
        return;
    }
    const int last = std::min(bottomRight.row(), rowCount_ - 1);
    if (last < first) {
        return;
    }
    if (hasLog()) {
        logDebug("[AppConnectionsModel] update rows {} - {}", first, last);
    }
    emit dataChanged(index(first, topLeft.column()), index(last, bottomRight.column()), roles);
}

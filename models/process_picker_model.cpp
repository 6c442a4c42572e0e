#include "models/process_picker_model.h"

#include <QUrl>

#include "platform/win/file_versions.h"
#include "platform/win/processes.h"

ProcessPickerModel::ProcessPickerModel(QObject* parent) : QAbstractListModel(parent) {}

int ProcessPickerModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(rows_.size());
}

QHash<int, QByteArray> ProcessPickerModel::roleNames() const {
    // FirstPid has no name: only native code reads it, by number.
    return {{Qt::DisplayRole, "display"},
            {Qt::DecorationRole, "decoration"},
            {Qt::CheckStateRole, "checkState"},
            {ExePath, "exePath"},
            {Name, "name"},
            {Process, "process"}};
}

QVariant ProcessPickerModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index) || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ProcessRow& row = rows_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return QStringLiteral("%1 (%2)").arg(row.name.isEmpty() ? row.process : row.name, row.process);
        case Qt::DecorationRole:
            // The icon provider percent-decodes its id: an unencoded "%", "#" or "?" in a
            // path would name another file or cut the path short.
            return QStringLiteral("image://icon/") +
                   QString::fromLatin1(QUrl::toPercentEncoding(row.exePath));
        case Qt::CheckStateRole:
            return row.selected;
        case ExePath:
            return row.exePath;
        case Name:
            return row.name;
        case Process:
            return row.process;
        case FirstPid:
            return static_cast<uint>(row.firstPid);
        default:
            return {};
    }
}

bool ProcessPickerModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.row() < 0 || index.row() >= rowCount()) {
        return false;
    }
    const bool selected = value.toBool();
    ProcessRow& row = rows_[index.row()];
    if (row.selected == selected) {
        return true;
    }
    row.selected = selected;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    numSelected_ = selected ? numSelected_ + 1 : numSelected_ - 1;
    emit numSelectedProcessesChanged(numSelected_);
    return true;
}

void ProcessPickerModel::addProcess(std::uint32_t pid, const std::wstring& path) {
    if (!listedPaths_.insert(path).second) {
        return;
    }
    beginInsertRows({}, rowCount(), rowCount());
    rows_.push_back({QString::fromStdWString(path), QString::fromStdWString(getProcessName(pid, roots_)),
                     getFileProductName(path), pid, false});
    endInsertRows();
}

void ProcessPickerModel::clear() {
    beginResetModel();
    rows_.clear();
    listedPaths_.clear();
    numSelected_ = 0;
    emit numSelectedProcessesChanged(0);
    endResetModel();
}

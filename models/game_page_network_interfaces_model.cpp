#include "models/game_page_network_interfaces_model.h"

#include <QCoreApplication>

#include "core/language_change.h"
#include "network/network_interfaces_model.h"

namespace {

std::shared_ptr<NetworkInterface> interfaceOf(const GamePageNetworkInterfacesModel::Entry& entry) {
    const auto* weak = std::get_if<std::weak_ptr<NetworkInterface>>(&entry);
    return weak ? weak->lock() : nullptr;
}

bool isInterfaceRow(const GamePageNetworkInterfacesModel::Entry& entry) {
    return std::holds_alternative<std::weak_ptr<NetworkInterface>>(entry);
}

}  // namespace

GamePageNetworkInterfacesModel::GamePageNetworkInterfacesModel(NetworkInterfacesModel* source,
                                                               QObject* parent)
    : QAbstractListModel(parent), rows_{AllInterfaces{}} {
    if (source) {
        connect(source, &NetworkInterfacesModel::interfaceFound, this,
                &GamePageNetworkInterfacesModel::onInterfaceFound);
    }
    // The "All" row's name is this model's text.
    onLanguageChange(this, [this] { emit dataChanged(index(0), index(0), {ConnectionNameRole}); });
}

int GamePageNetworkInterfacesModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(rows_.size());
}

QHash<int, QByteArray> GamePageNetworkInterfacesModel::roleNames() const {
    return {{ConnectionNameRole, "connectionName"}};
}

QVariant GamePageNetworkInterfacesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index) || !index.isValid() || index.row() >= rowCount() || role != ConnectionNameRole) {
        return {};
    }
    const Entry& entry = rows_[index.row()];
    if (!isInterfaceRow(entry)) {
        return QCoreApplication::translate("GamePageNetworkInterfacesModel", "All");
    }
    const auto iface = interfaceOf(entry);
    return iface ? QVariant(iface->name) : QVariant();
}

std::optional<GamePageNetworkInterfacesModel::Entry> GamePageNetworkInterfacesModel::item(int row) const {
    if (row < 0 || row >= rowCount()) {
        return std::nullopt;
    }
    return rows_[row];
}

void GamePageNetworkInterfacesModel::onInterfaceFound(std::shared_ptr<NetworkInterface> iface) {
    if (!iface) {
        return;
    }
    const std::weak_ptr<NetworkInterface> weak = iface;
    connect(iface.get(), &NetworkInterface::useInMultiInternetChanged, this, [this, weak] {
        if (const auto alive = weak.lock()) {
            onInterfaceMultiInternetStatusChanged(alive);
        }
    });
    connect(iface.get(), &QObject::destroyed, this, &GamePageNetworkInterfacesModel::removeGoneInterfaces);
    onInterfaceMultiInternetStatusChanged(iface);
}

void GamePageNetworkInterfacesModel::onInterfaceMultiInternetStatusChanged(
    std::shared_ptr<NetworkInterface> iface) {
    if (!iface) {
        return;
    }
    int found = -1;
    for (int row = 0; row < rowCount(); ++row) {
        const auto listed = interfaceOf(rows_[row]);
        if (listed && listed->index == iface->index) {
            found = row;
            break;
        }
    }
    if (!iface->isActive()) {
        if (found >= 0) {
            beginRemoveRows({}, found, found);
            rows_.erase(rows_.begin() + found);
            endRemoveRows();
        }
    } else if (found >= 0) {
        rows_[found] = std::weak_ptr<NetworkInterface>(iface);
    } else {
        beginInsertRows({}, rowCount(), rowCount());
        rows_.push_back(std::weak_ptr<NetworkInterface>(iface));
        endInsertRows();
    }
}

void GamePageNetworkInterfacesModel::removeGoneInterfaces() {
    for (int row = 0; row < rowCount();) {
        if (isInterfaceRow(rows_[row]) && !interfaceOf(rows_[row])) {
            beginRemoveRows({}, row, row);
            rows_.erase(rows_.begin() + row);
            endRemoveRows();
            row = 0;
        } else {
            ++row;
        }
    }
}

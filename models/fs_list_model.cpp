#include "models/fs_list_model.h"

#include "latency/route_network_map.h"
#include "model/app.h"
#include "model/server_records.h"
#include "models/models_host.h"

FsListModel::FsListModel(std::vector<Row> rows, QObject* parent)
    : QAbstractListModel(parent), rows_(std::move(rows)) {}

int FsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QHash<int, QByteArray> FsListModel::roleNames() const {
    return {{Qt::DisplayRole, "display"},
            {Id, "id"},
            {Ping, "ping"},
            {CountryCode, "countryCode"},
            {RawPing, "rawPing"},
            {RawContinent, "rawContinent"},
            {IsUpdatePingButton, "isUpdatePingButton"}};
}

QVariant FsListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index) || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = rows_[index.row()];
    switch (role) {
        case Ping:
            return row.ping > 0 ? QStringLiteral("%1").arg(row.ping) : QStringLiteral("-");
        case RawPing:
            return row.ping;
        case IsUpdatePingButton:
            return row.ping == 0;
        default:
            break;
    }
    if (!row.server) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return row.server->name;
        case Id:
            return static_cast<int>(row.server->id);
        case CountryCode:
            return QString::fromStdString(row.server->country_code);
        case RawContinent:
            return static_cast<int>(row.server->continent);
        default:
            return {};
    }
}

void FsListModel::updatePings(const QHash<int, int>& pings) {
    for (Row& row : rows_) {
        if (!row.server) {
            continue;
        }
        if (const auto found = pings.constFind(static_cast<int>(row.server->id)); found != pings.cend()) {
            row.ping = *found;
        }
    }
    if (!rows_.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {Ping});
    }
}

void FsListModel::estimatePings(App* app) {
    ModelsHost* host = modelsHost();
    if (!app || !host) {
        return;
    }
    // Estimates need the route layer's map; a bare server table has none to give.
    const auto map = std::dynamic_pointer_cast<RouteNetworkMap>(host->networkMap());
    if (!map) {
        return;
    }
    bool estimated = false;
    for (Row& row : rows_) {
        if (row.ping != 0 || !row.server) {
            continue;
        }
        const auto routes = map->getBestInitialRoutesForApp(*app, row.server->id, EstimatePort);
        row.ping = map->estimateBestRoutePing(routes, row.server->id).value_or(0);
        estimated = true;
    }
    if (estimated) {
        beginResetModel();
        endResetModel();
    }
}

#include "models/routes_details_model.h"

#include <QCoreApplication>
#include <cmath>

#include "core/language_change.h"
#include "latency/rtt_samples_aggregator.h"
#include "model/server_records.h"
#include "model/socket.h"
#include "models/models_host.h"
#include "models/time_texts.h"
#include "platform/libmorvane/bridge_pool_socket.h"

RoutesDetailsModel::RoutesDetailsModel(QObject* parent) : QAbstractTableModel(parent) {
    connect(this, &RoutesDetailsModel::networkInterfaceListIndexChanged, this,
            &RoutesDetailsModel::rebuildChartSeries, Qt::DirectConnection);
    // The interface list's first entry and the routes' states are texts of this model.
    onLanguageChange(this, [this] {
        emit networkInterfacesChanged(networkInterfaces());
        if (rowCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    });
}

int RoutesDetailsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sockets_.size());
}

int RoutesDetailsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QHash<int, QByteArray> RoutesDetailsModel::roleNames() const {
    return {{Qt::DisplayRole, "display"}, {Established, "established"}};
}

QVariant RoutesDetailsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(sockets_.size())) {
        return {};
    }
    const Socket& socket = *sockets_[index.row()];
    if (role == Established) {
        return !socket.closed;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const RouteRow& row = rows_[index.row()];
    switch (index.column()) {
        case 0:
            return row.serverName;
        case 1:
            return socket.closed ? QCoreApplication::translate("RoutesDetailsModel", "Lost")
                                 : QCoreApplication::translate("RoutesDetailsModel", "Established");
        case 2:
            return row.protocol;
        case 3:
            return row.networkInterface;
        case 4:
            return row.duration;
        case 5:
            return QVariant::fromValue<quint64>(row.bytesSent);
        case 6:
            return QVariant::fromValue<quint64>(row.bytesReceived);
        case 7:
            return row.jitter;
        case 8:
            return row.averagePing;
        case 9:
            return row.lowerPing;
        case 10:
            return row.higherPing;
        case 11:
            return row.lastPing;
        case 12:
            return QStringLiteral("0%");
        default:
            return {};
    }
}

QStringList RoutesDetailsModel::networkInterfaces() const {
    QStringList names{QCoreApplication::translate("RoutesDetailsModel", "All")};
    for (const auto& entry : interfaces_) {
        names.append(entry.name);
    }
    return names;
}

void RoutesDetailsModel::setNetworkInterfaceListIndex(int index) {
    if (index != networkInterfaceListIndex_) {
        networkInterfaceListIndex_ = index;
        emit networkInterfaceListIndexChanged(index);
    }
}

RTT_SamplesGenerator* RoutesDetailsModel::pingSeries() const {
    return aggregator_ ? aggregator_->minSeries : nullptr;
}

RTT_SamplesGenerator* RoutesDetailsModel::smaPingSeries() const {
    return aggregator_ ? aggregator_->smaSeries : nullptr;
}

QString RoutesDetailsModel::getRouteName(int pos) const {
    return data(index(pos, 0), Qt::DisplayRole).toString();
}

RTT_SamplesGenerator* RoutesDetailsModel::getRouteSeries(int pos) const {
    if (pos < 0 || pos >= static_cast<int>(sockets_.size())) {
        return nullptr;
    }
    return sockets_[pos]->rttGenerator;
}

QString RoutesDetailsModel::protocolText(const Socket& socket) {
    QString text;
    switch (socket.protocol) {
        case 1:
            text = QStringLiteral("ICMP");
            break;
        case 2:
            text = QStringLiteral("TCP");
            break;
        case 4:
            text = QStringLiteral("UDP");
            break;
        default:
            break;
    }
    if (socket.ipVersion == 6) {
        text += QLatin1Char('6');
    }
    return text;
}

void RoutesDetailsModel::addSocket(std::shared_ptr<Socket> socket) {
    beginInsertRows({}, 0, 0);
    RouteRow row;
    if (socket->bridgeServer) {
        row.serverName = socket->bridgeServer->name;
    }
    ModelsHost* host = modelsHost();
    if (const auto library = socket->librarySocket.lock(); library && host) {
        const auto& networkInterface = library->network_interface();
        const QString name = host->networkInterfaceName(networkInterface);
        if (!name.isEmpty()) {
            row.networkInterface = name;
            const bool known = std::any_of(interfaces_.begin(), interfaces_.end(), [&](const auto& entry) {
                return entry.index == networkInterface.index;
            });
            if (!known) {
                interfaces_.push_back({networkInterface.index, name});
                emit networkInterfacesChanged(networkInterfaces());
            }
        }
    }
    row.protocol = protocolText(*socket);
    sockets_.insert(sockets_.begin(), socket);
    rows_.insert(rows_.begin(), std::move(row));
    if (aggregator_ && socket->rttGenerator && matchesInterfaceFilter(*socket)) {
        aggregator_->addSource(socket->rttGenerator);
    }
    updateChartRoutesIndexes();
    endInsertRows();
}

void RoutesDetailsModel::refreshRow(const Socket& socket, RouteRow& row) {
    row.duration =
        formatDuration(static_cast<std::int64_t>(morvane_steady_clock_elapsed_ms(socket.createdAt) / 1000));
    if (const auto library = socket.librarySocket.lock()) {
        row.bytesSent = library->bytes_sent.load();
        row.bytesReceived = library->bytes_received.load();
    }
    row.jitter = socket.jitter();
    if (const auto mean = socket.meanRtt()) {
        row.averagePing = static_cast<int>(std::trunc(*mean));
        row.lowerPing = socket.rttMin;
        row.higherPing = socket.rttMax;
    }
    if (socket.lastRtt) {
        row.lastPing = *socket.lastRtt;
    }
}

void RoutesDetailsModel::refreshAll() {
    if (closed_ || sockets_.empty()) {
        return;
    }
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        if (!sockets_[i]->closed) {
            refreshRow(*sockets_[i], rows_[i]);
        }
    }
    emit dataChanged(index(0, 4), index(static_cast<int>(sockets_.size()) - 1, ColumnCount - 1), {});
}

void RoutesDetailsModel::updateSocket(const std::shared_ptr<Socket>& socket) {
    const auto found = std::find(sockets_.begin(), sockets_.end(), socket);
    if (found == sockets_.end()) {
        return;
    }
    const int row = static_cast<int>(found - sockets_.begin());
    refreshRow(**found, rows_[row]);
    updateChartRoutesIndexes();
    emit dataChanged(index(row, 1), index(row, ColumnCount - 1), {});
}

bool RoutesDetailsModel::matchesInterfaceFilter(const Socket& socket) const {
    if (interfaceFilter_ == 0) {
        return true;
    }
    const auto library = socket.librarySocket.lock();
    return library && library->network_interface().index == interfaceFilter_;
}

void RoutesDetailsModel::updateChartRoutesIndexes() {
    QList<int> indexes;
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        if (!sockets_[i]->closed && matchesInterfaceFilter(*sockets_[i])) {
            indexes.append(static_cast<int>(i));
        }
    }
    if (indexes != chartRoutesIndexes_) {
        chartRoutesIndexes_ = indexes;
        emit chartRoutesIndexesChanged(chartRoutesIndexes_);
    }
}

void RoutesDetailsModel::rebuildChartSeries() {
    chartRoutesIndexes_.clear();
    interfaceFilter_ = 0;
    if (networkInterfaceListIndex_ >= 1 &&
        networkInterfaceListIndex_ - 1 < static_cast<int>(interfaces_.size())) {
        interfaceFilter_ = interfaces_[networkInterfaceListIndex_ - 1].index;
    }
    if (aggregator_) {
        // A chart may still hold the old series until it takes the new ones.
        aggregator_->deleteLater();
        aggregator_ = nullptr;
    }
    std::vector<RTT_SamplesGenerator*> sources;
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        const Socket& socket = *sockets_[i];
        if (!socket.closed && matchesInterfaceFilter(socket) && socket.rttGenerator) {
            sources.push_back(socket.rttGenerator);
            chartRoutesIndexes_.append(static_cast<int>(i));
        }
    }
    aggregator_ = new RTT_SamplesAggregator(sources, AverageWindow, this);
    emit pingSeriesChanged(aggregator_->minSeries);
    emit smaPingSeriesChanged(aggregator_->smaSeries);
    emit chartRoutesIndexesChanged(chartRoutesIndexes_);
}

void RoutesDetailsModel::reset() {
    beginResetModel();
    sockets_.clear();
    rows_.clear();
    rebuildChartSeries();
    endResetModel();
}

void RoutesDetailsModel::closeAll() {
    if (closed_) {
        return;
    }
    refreshAll();
    for (const auto& socket : sockets_) {
        socket->closed = true;
    }
    closed_ = true;
    if (!sockets_.empty()) {
        emit dataChanged(index(0, 1), index(static_cast<int>(sockets_.size()) - 1, 1));
    }
}

/*
 * Keeps live connections grouped by application and presents them as a two-level tree. A group's
 * rows vector holds all its connections, but the one at position main is shown on the group's own
 * line and left out of the children, so child rows and vector positions differ by one from main
 * onwards. The created and closed slots keep that mapping in step with the begin and end calls
 * that views rely on. An index carries a Node pointer, whose group field tells the two levels
 * apart. The traffic timer runs only while there are groups.
 */
#include "models/connections_model.h"

#include <QTimer>
#include <algorithm>

#include "core/language_change.h"
#include "core/log.h"
#include "model/app.h"
#include "model/connection.h"
#include "model/network_map.h"
#include "models/app_texts.h"
#include "models/models_host.h"

namespace {

// Not an owner. The model constructed last takes this place, and its destructor clears it.
ConnectionsModel* processModel = nullptr;

}  // namespace

// Null for a group without rows, a state that exists briefly while a group is being added or
// removed.
std::shared_ptr<Connection> ConnectionsModel::AppGroup::mainConnection() const {
    return main >= 0 && main < static_cast<int>(rows.size()) ? rows[main]->connection : nullptr;
}

ConnectionsModel::ConnectionsModel(QObject* parent) : QAbstractItemModel(parent) {
    if (ModelsHost* host = modelsHost()) {
        // Connections that began before the model existed take the same path as later ones, so
        // grouping and the choice of main are the same.
        for (const auto& connection : host->liveConnections()) {
            onConnectionCreated(connection);
        }
    }
    surveyTimer_ = new QTimer(this);
    connect(surveyTimer_, &QTimer::timeout, this, &ConnectionsModel::checkCsat);
    surveyTimer_->start(3000);
    processModel = this;
    // A connection's text ("Unknown" for a place not found) is made once, when it starts.
    onLanguageChange(this, [this] { retranslateTexts(); });
}

void ConnectionsModel::retranslateTexts() {
    for (int number = 0; number < static_cast<int>(groups_.size()); ++number) {
        for (auto& row : groups_[static_cast<std::size_t>(number)]->rows) {
            row->text = connectionText(*row->connection);
        }
        const QModelIndex group = index(number, 0);
        emit dataChanged(index(number, 0), index(number, columnCount() - 1));
        // A group with only its main connection has no children, and a range ending at row -1
        // would be invalid.
        if (const int rows = rowCount(group); rows > 0) {
            emit dataChanged(index(0, 0, group), index(rows - 1, columnCount(group) - 1, group));
        }
    }
}

ConnectionsModel::~ConnectionsModel() {
    // Readers of the process-wide model must not reach a destroyed one.
    if (processModel == this) {
        processModel = nullptr;
    }
}

ConnectionsModel* ConnectionsModel::instance() {
    return processModel;
}

// hasIndex checks against rowCount and columnCount, so the vector accesses below stay in range and
// a connection row is refused as a parent.
QModelIndex ConnectionsModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) {
        return {};
    }
    if (!parent.isValid()) {
        // The pointer is stored as a Node pointer at both levels, because it comes back untyped
        // and is read as a Node before its real type is known.
        return createIndex(row, column, static_cast<Node*>(groups_[row].get()));
    }
    const auto* group = static_cast<AppGroup*>(static_cast<Node*>(parent.internalPointer()));
    // Steps over the main connection. With four rows and main at 1, children 0, 1 and 2 are
    // positions 0, 2 and 3.
    const int position = row < group->main ? row : row + 1;
    return createIndex(row, column, static_cast<Node*>(group->rows[position].get()));
}

QModelIndex ConnectionsModel::parent(const QModelIndex& index) const {
    if (!index.isValid()) {
        return {};
    }
    const auto* node = static_cast<const Node*>(index.internalPointer());
    // A null group marks a group line, which sits at the top level.
    if (!node->group) {
        return {};
    }
    // The row is searched for each time, since removing an earlier group shifts those after it.
    const int row = groupRow(node->group);
    if (row < 0) {
        if (hasLog()) {
            logError("[ConnectionsModel] Invalid group: {}", static_cast<const void*>(node->group));
        }
        return {};
    }
    return createIndex(row, 0, static_cast<Node*>(node->group));
}

int ConnectionsModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children, as is usual for Qt tree models.
    if (parent.column() > 0) {
        return 0;
    }
    if (!parent.isValid()) {
        return static_cast<int>(groups_.size());
    }
    const auto* node = static_cast<const Node*>(parent.internalPointer());
    if (node->group) {
        return 0;
    }
    // The main connection is not a child, so four rows give three. The lower bound covers a group
    // that is still empty, where the result would be -1.
    return std::max(0, static_cast<int>(static_cast<const AppGroup*>(node)->rows.size()) - 1);
}

int ConnectionsModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

// The index must be valid. A group line answers with its main connection's row, or null while the
// group is empty.
const ConnectionsModel::ConnectionRow* ConnectionsModel::rowOf(const QModelIndex& index) const {
    const auto* node = static_cast<const Node*>(index.internalPointer());
    if (node->group) {
        return static_cast<const ConnectionRow*>(node);
    }
    const auto* group = static_cast<const AppGroup*>(node);
    return group->rows.empty() ? nullptr : group->rows[group->main].get();
}

QVariant ConnectionsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const ConnectionRow* row = rowOf(index);
    // Views may ask about a new group as soon as its line is inserted, before it has a connection.
    if (!row) {
        return {};
    }
    const Connection& connection = *row->connection;
    const App* app = connection.app;
    switch (role) {
        case Qt::DisplayRole:
            // Only the display role depends on the column; the roles below give the same kind of
            // answer in whichever column they are asked.
            break;
        case Id:
            return static_cast<int>(connection.id);
        case GameName:
            return app->name();
        case AppId:
            return app->id();
        case AppIcon:
            return appIconSource(app->id());
        case CountryCode:
            return row->countryCode;
        // Counts the other connections, without the main one, and is 0 for a child row or a column
        // other than the first.
        case Connections:
            return rowCount(index);
        case UsesMultiInternet:
            return connection.multi_internet;
        default:
            return {};
    }
    switch (index.column()) {
        case 0:
            return app->name();
        case 1:
            return row->finalServerName;
        case 2:
            return row->text;
        case 3:
            return connection.protocol == 2 ? QStringLiteral("TCP") : QStringLiteral("UDP");
        case 4:
            // Total first, then the rate per second.
            return QVariantList{row->bytesSent, static_cast<qulonglong>(row->bytesSentPerSecond)};
        case 5:
            return QVariantList{row->bytesReceived, static_cast<qulonglong>(row->bytesReceivedPerSecond)};
        case 6: {
            const auto ping = connection.last_ping();
            // The question mark stands for a connection with no ping value yet.
            return ping ? QStringLiteral("%1").arg(*ping) : QStringLiteral("?");
        }
        case 7:
        case 8:
            return QString();
        default:
            return {};
    }
}

Qt::ItemFlags ConnectionsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
}

QHash<int, QByteArray> ConnectionsModel::roleNames() const {
    return {{Qt::DisplayRole, "display"}, {Id, "id"},
            {GameName, "gameName"},       {AppId, "appId"},
            {AppIcon, "appIcon"},         {CountryCode, "countryCode"},
            {Connections, "connections"}, {UsesMultiInternet, "usesMultiInternet"}};
}

// Compares addresses only and gives -1 for a group that is not in the list.
int ConnectionsModel::groupRow(const AppGroup* group) const {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].get() == group) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Connections without an application are not taken in, since the application's id picks the group.
void ConnectionsModel::onConnectionCreated(std::shared_ptr<Connection> connection) {
    if (!connection || !connection->app) {
        return;
    }
    const int appId = connection->app->id();
    auto found = std::find_if(groups_.begin(), groups_.end(),
                              [appId](const auto& group) { return group->appId == appId; });
    if (found == groups_.end()) {
        const int row = static_cast<int>(groups_.size());
        // The group line is inserted empty and announced on its own; the connection follows below
        // as a separate step.
        beginInsertRows({}, row, row);
        auto group = std::make_unique<AppGroup>();
        group->appId = appId;
        groups_.push_back(std::move(group));
        endInsertRows();
        // push_back may have moved the vector's storage, so the earlier iterator can't be used.
        found = groups_.end() - 1;
    }
    AppGroup& group = **found;
    const int groupIndex = static_cast<int>(found - groups_.begin());

    auto row = std::make_unique<ConnectionRow>();
    // Groups are held by unique_ptr, so this address stays valid when groups_ grows or shifts.
    row->group = &group;
    row->connection = connection;
    row->text = connectionText(*connection);
    // Without a host, a map or a matching server the row is still added, with an empty server name
    // and country.
    if (ModelsHost* host = modelsHost()) {
        if (const auto map = host->networkMap()) {
            if (const auto server = map->findFinalServer(connection->fs_id)) {
                row->finalServerName = server->name;
                row->countryCode = QString::fromStdString(server->country_code);
            }
        }
    }
    if (group.rows.empty()) {
        // The first connection becomes the main one, at position 0. It shows on the group line, so
        // no child row is inserted.
        connection->mainConnectionFlag = true;
        group.rows.push_back(std::move(row));
    } else {
        // The new row goes last, after main. With three rows there are children 0 and 1, and the
        // new one becomes child 2.
        const int child = static_cast<int>(group.rows.size()) - 1;
        beginInsertRows(index(groupIndex, 0), child, child);
        group.rows.push_back(std::move(row));
        endInsertRows();
    }
    if (groups_.size() == 1) {
        emit connectionsModelEmptyChanged();
    }
    const QModelIndex line = index(groupIndex, 0);
    // An empty role list means that all roles may have changed, among them the connection count.
    emit dataChanged(line, line, {});
    updateTrafficTimer();
}

void ConnectionsModel::onConnectionClosed(std::shared_ptr<Connection> connection) {
    if (!connection || !connection->app) {
        return;
    }
    const int appId = connection->app->id();
    const auto found = std::find_if(groups_.begin(), groups_.end(),
                                    [appId](const auto& group) { return group->appId == appId; });
    if (found == groups_.end()) {
        return;
    }
    AppGroup& group = **found;
    const int groupIndex = static_cast<int>(found - groups_.begin());
    const auto rowFound = std::find_if(group.rows.begin(), group.rows.end(), [&](const auto& row) {
        // Matched by id, not by pointer.
        return row->connection->id == connection->id;
    });
    if (rowFound == group.rows.end()) {
        return;
    }
    const int position = static_cast<int>(rowFound - group.rows.begin());
    const QModelIndex line = index(groupIndex, 0);
    if (position == group.main) {
        connection->mainConnectionFlag = false;
        if (group.rows.size() == 1) {
            // There are no children to announce here; the group line itself is removed further
            // down.
            group.rows.clear();
        } else {
            // The busiest other connection leaves the children and takes the line.
            const int busiest = busiestConnection(group, true, false).position;
            // The view loses the promoted child, while the vector loses the closed row. With main
            // at 1 and the busiest at 3, child 2 goes; after the erase the promoted row sits at
            // position 2, which becomes main.
            const int child = busiest > group.main ? busiest - 1 : busiest;
            beginRemoveRows(line, child, child);
            group.rows.erase(rowFound);
            group.main = busiest > position ? busiest - 1 : busiest;
            endRemoveRows();
            group.rows[group.main]->connection->mainConnectionFlag = true;
            // Column 0 is left to the general update of the line at the end.
            emit dataChanged(index(groupIndex, 1), index(groupIndex, ColumnCount - 1));
        }
    } else {
        // With main at 2, closing position 3 removes child 2. Closing position 0 removes child 0
        // and moves main to 1.
        const int child = position > group.main ? position - 1 : position;
        beginRemoveRows(line, child, child);
        group.rows.erase(rowFound);
        if (position < group.main) {
            // Adjusted between the begin and end calls, so views see the rows and main change
            // together.
            --group.main;
        }
        endRemoveRows();
    }
    if (group.rows.empty()) {
        beginRemoveRows({}, groupIndex, groupIndex);
        // Destroys the group, so the reference to it must not be used after this.
        groups_.erase(found);
        endRemoveRows();
        if (groups_.empty()) {
            emit connectionsModelEmptyChanged();
        }
    } else {
        emit dataChanged(line, line, {});
    }
    updateTrafficTimer();
}

// The reset makes views drop their indexes, which would otherwise point at freed nodes.
void ConnectionsModel::clear() {
    beginResetModel();
    groups_.clear();
    endResetModel();
    emit connectionsModelEmptyChanged();
    updateTrafficTimer();
}

// Must be called after each change to the number of groups. It does nothing when the timer already
// matches.
void ConnectionsModel::updateTrafficTimer() {
    if (!groups_.empty() && !trafficTimer_) {
        trafficTimer_ = new QTimer(this);
        connect(trafficTimer_, &QTimer::timeout, this, &ConnectionsModel::updateTraffic);
        trafficTimer_->start(1000);
    } else if (groups_.empty() && trafficTimer_) {
        trafficTimer_->stop();
        // Deletion waits for the event loop, so this also works when reached from the timer's own
        // timeout. The null pointer lets the next group start a new timer.
        trafficTimer_->deleteLater();
        trafficTimer_ = nullptr;
    }
}

// Tries the main connection if it is not a launcher's, then the busiest one that is not, and falls
// back to the launcher's main connection. Null when the application has no group.
std::shared_ptr<Connection> ConnectionsModel::mainConnectionOfApp(int appId) const {
    const auto found = std::find_if(groups_.begin(), groups_.end(),
                                    [appId](const auto& group) { return group->appId == appId; });
    if (found == groups_.end()) {
        return nullptr;
    }
    const AppGroup& group = **found;
    auto main = group.mainConnection();
    if (main && !main->launcher) {
        return main;
    }
    const int busiest = busiestConnection(group, false, true).position;
    return busiest >= 0 ? group.rows[busiest]->connection : main;
}

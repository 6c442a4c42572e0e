// The connections model's periodic work and row texts.
#include <QCoreApplication>

#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "model/connection.h"
#include "model/geolocation.h"
#include "models/app_texts.h"
#include "models/connections_model.h"
#include "models/models_host.h"

QString ConnectionsModel::connectionText(const Connection& connection) {
    ModelsHost* host = modelsHost();
    GeolocationLookup* lookup = host ? host->geolocation() : nullptr;
    if (!lookup) {
        if (hasLog()) {
            logError("[Connections] Client base not defined");
        }
        return {};
    }
    const auto& address = connection.remote_address_v4().is_unspecified() ? connection.remote_address()
                                                                          : connection.remote_address_v4();
    QString addressText = QString::fromStdString(address.to_string());
    if (address.is_v6()) {
        if (addressText.size() >= 15) {
            addressText = addressText.left(7) + QStringLiteral("...") + addressText.right(7);
        }
        addressText = QLatin1Char('[') + addressText + QLatin1Char(']');
    }
    QString location = geolocation_text(connection, *lookup);
    if (location.isEmpty()) {
        location = QCoreApplication::translate("ConnectionsModel", "Unknown");
    }
    return QStringLiteral("%1\n%2:%3").arg(location, addressText).arg(connection.remote_port());
}

ConnectionsModel::Busiest ConnectionsModel::busiestConnection(const AppGroup& group, bool skipMain,
                                                              bool skipLauncher) {
    Busiest best;
    for (int position = 0; position < static_cast<int>(group.rows.size()); ++position) {
        const ConnectionRow& row = *group.rows[position];
        if ((skipMain && position == group.main) || (skipLauncher && row.connection->launcher)) {
            continue;
        }
        const qint64 rate = row.bytesReceivedPerSecond + row.bytesSentPerSecond;
        if (best.position < 0 || rate > best.rate) {
            best = {position, rate};
        }
    }
    return best;
}

bool ConnectionsModel::updateRowTraffic(ConnectionRow& row, bool hasClient) {
    Connection& connection = *row.connection;
    bool changed = false;
    const quint64 sent = connection.bytes_sent.load();
    const qint64 sentRate = connection.upstream_rate.bytes_per_second();
    if (sent != row.bytesSent || sentRate != row.bytesSentPerSecond) {
        row.bytesSent = sent;
        row.bytesSentPerSecond = sentRate;
        changed = true;
    }
    const quint64 received = connection.bytes_received.load();
    const qint64 receivedRate = connection.downstream_rate.bytes_per_second();
    if (received != row.bytesReceived || receivedRate != row.bytesReceivedPerSecond) {
        row.bytesReceived = received;
        row.bytesReceivedPerSecond = receivedRate;
        changed = true;
    }
    if (hasClient && connection.app) {
        connection.app->record_session_stats(connection.ping_stats(), row.group->mainConnection());
    }
    return changed;
}

void ConnectionsModel::updateTraffic() {
    ModelsHost* host = modelsHost();
    const bool hasClient = host && host->geolocation();
    for (int i = 0; i < static_cast<int>(groups_.size()); ++i) {
        AppGroup& group = *groups_[i];
        bool lineChanged = false;
        for (int j = 0; j < static_cast<int>(group.rows.size()); ++j) {
            if (!updateRowTraffic(*group.rows[j], hasClient)) {
                continue;
            }
            if (j == group.main) {
                lineChanged = true;
            } else {
                const int child = j > group.main ? j - 1 : j;
                const QModelIndex line = index(i, 0);
                emit dataChanged(index(child, 4, line), index(child, 6, line));
            }
        }
        if (!reselectMainConnection(i) && lineChanged) {
            emit dataChanged(index(i, 1), index(i, ColumnCount - 1));
        }
    }
}

bool ConnectionsModel::reselectMainConnection(int groupIndex) {
    const AppGroup& group = *groups_[groupIndex];
    const Busiest busiest = busiestConnection(group, false, false);
    if (busiest.position < 0) {
        return false;
    }
    const bool mainValid = group.main >= 0 && group.main < static_cast<int>(group.rows.size());
    if (mainValid && (busiest.position == group.main || busiest.rate <= 0)) {
        return false;
    }
    const auto main = group.mainConnection();
    if (!main) {
        return false;
    }
    // The old main leaves the line for the busiest and comes back as the last child.
    onConnectionClosed(main);
    onConnectionCreated(main);
    return true;
}

bool ConnectionsModel::isCsatCoolingDown(int appId, std::chrono::steady_clock::time_point now) {
    const auto found = nextSurvey_.find(appId);
    if (found == nextSurvey_.end()) {
        return false;
    }
    if (now < *found) {
        return true;
    }
    nextSurvey_.erase(found);
    return false;
}

void ConnectionsModel::checkCsat() {
    ModelsHost* host = modelsHost();
    AppsRegistry* registry = host ? host->appsRegistry() : nullptr;
    if (!registry) {
        return;
    }
    DiskStorage* storage = host->storage();
    const auto now = now_();
    for (const auto& group : groups_) {
        const auto main = group->mainConnection();
        if (!main || !main->app || !main->app->routes_configurable()) {
            continue;
        }
        App* app = registry->find_app(group->appId);
        if (!app || isCsatCoolingDown(group->appId, now) ||
            app->session_duration() < CsatMinimumSession.count()) {
            continue;
        }
        // Without a settings store the user's "don't ask again" cannot be honoured: do not ask.
        if (!storage || storage->state.dont_show_csat.read().toBool()) {
            continue;
        }
        if (hasLog()) {
            logDebug("[App session] show CSAT {}: {}", app->name().toStdString(), app->id());
        }
        host->requestCsat(main->uuid, app->name(), appIconSource(app->id()));
        nextSurvey_.insert(group->appId, now + CsatCooldown);
    }
}

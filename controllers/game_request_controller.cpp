#include "controllers/game_request_controller.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <map>

#include "controllers/controllers_host.h"
#include "controllers/process_picker.h"
#include "core/log.h"
#include "core/reply_limit.h"
#include "platform/win/processes.h"
#include "proxy/proxy_conn_owner.h"
#include "proxy/winpkfilter_thread.h"

namespace {

std::shared_ptr<WinpkFilterThread> hostFilterThread() {
    auto* host = controllersHost();
    return host ? host->winpkFilterThread() : nullptr;
}

QString transportName(std::uint32_t protocol) {
    switch (protocol) {
        case 1:
            return QStringLiteral("ICMP");
        case 6:
            return QStringLiteral("TCP");
        case 17:
            return QStringLiteral("UDP");
        default:
            return QStringLiteral("?");
    }
}

}  // namespace

GameRequestController::GameRequestController(QObject* parent, GameRequestConfig config)
    : QObject(parent),
      config_(std::move(config)),
      processPicker_(new ProcessPicker(this)),
      filterModel_(new QSortFilterProxyModel(this)) {
    filterModel_->setSourceModel(processPicker_->model());
    filterModel_->setFilterRole(Qt::DisplayRole);
    filterModel_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(processPicker_, &ProcessPicker::numSelectedProcessesChanged, this,
            [this](uint count) { emit numSelectedChanged(static_cast<int>(count)); });
    if (auto thread = hostFilterThread()) {
        attachFilterThread(thread);
    }
}

GameRequestController::~GameRequestController() = default;

QString GameRequestController::filter() const {
    return filterModel_->filterRegularExpression().pattern();
}

int GameRequestController::numSelected() const {
    return static_cast<int>(processPicker_->numSelected());
}

void GameRequestController::setFilter(const QString& val) {
    filterModel_->setFilterFixedString(val);
    emit filterChanged(val);
}

void GameRequestController::resetFilter() {
    if (filter() != QString()) {
        setProperty("filter", QString());
    }
}

void GameRequestController::attachFilterThread(const std::shared_ptr<WinpkFilterThread>& thread) {
    if (!thread) {
        return;
    }
    connect(thread.get(), &WinpkFilterThread::outbound_packet_intercepted, this,
            [this](ProxyConn conn, std::shared_ptr<ProxyConnOwner> owner, int size) {
                countPacket(conn, owner, size, true);
            });
    connect(thread.get(), &WinpkFilterThread::inbound_packet_intercepted, this,
            [this](ProxyConn conn, std::shared_ptr<ProxyConnOwner> owner, int size) {
                countPacket(conn, owner, size, false);
            });
    thread->set_packet_notifications_enabled(processPicker_->isMonitoring());
}

void GameRequestController::startMonitor() {
    if (processPicker_->isMonitoring()) {
        return;
    }
    const auto thread = hostFilterThread();
    if (!thread) {
        logError("[GameRequest] The proxy is not running, cannot start");
        return;
    }
    clear();
    processPicker_->startMonitor(QStringList());
    if (processPicker_->isMonitoring()) {
        thread->set_packet_notifications_enabled(true);
        logDebug("[GameRequest] Monitoring started");
    } else {
        logError("[GameRequest] Could not start monitoring");
    }
}

void GameRequestController::stopMonitor() {
    if (!processPicker_->isMonitoring()) {
        return;
    }
    if (const auto thread = hostFilterThread()) {
        thread->set_packet_notifications_enabled(false);
    }
    processPicker_->stopMonitor();
}

void GameRequestController::clear() {
    connections_.clear();
    order_.clear();
    processPicker_->clear();
}

void GameRequestController::countPacket(const ConnectionInfo& conn,
                                        const std::shared_ptr<ProxyConnOwner>& owner, int payloadSize,
                                        bool outbound) {
    // Notifications queued before the monitoring stopped are dropped here.
    if (!processPicker_->isMonitoring()) {
        return;
    }
    auto& record = connectionRecord(conn, owner ? owner->process_id : 0);
    if (outbound) {
        ++record.sentPackets;
        record.sentBytes += payloadSize;
    } else {
        ++record.receivedPackets;
        record.receivedBytes += payloadSize;
    }
}

GameRequestController::MonitoredConnection& GameRequestController::connectionRecord(
    const ConnectionInfo& conn, std::uint32_t pid) {
    auto found = connections_.find(conn);
    if (found == connections_.end()) {
        MonitoredConnection record;
        record.pid = pid;
        record.imagePath = QString::fromStdWString(getProcessImagePath(pid));
        record.firstSeenMs = QDateTime::currentMSecsSinceEpoch();
        found = connections_.emplace(conn, record).first;
        order_.push_back(conn);
    }
    return found->second;
}

QJsonArray GameRequestController::buildProcessesJson() const {
    // Image path, then process id in ascending order, then the order the connections came in.
    std::map<QString, std::map<std::uint32_t, QJsonArray>> groups;
    for (const auto& conn : order_) {
        const auto& record = connections_.at(conn);
        groups[record.imagePath][record.pid].append(QJsonObject{
            {QStringLiteral("timestamp"), record.firstSeenMs},
            {QStringLiteral("protocol"),
             conn.remote_address.is_v6() ? QStringLiteral("IPv6") : QStringLiteral("IPv4")},
            {QStringLiteral("transport"), transportName(conn.protocol)},
            {QStringLiteral("local_port"), conn.local_port},
            {QStringLiteral("local_address"), QString::fromStdString(conn.local_address.to_string())},
            {QStringLiteral("remote_port"), conn.remote_port},
            {QStringLiteral("remote_address"), QString::fromStdString(conn.remote_address.to_string())},
            {QStringLiteral("received_bytes"), record.receivedBytes},
            {QStringLiteral("sent_bytes"), record.sentBytes},
            {QStringLiteral("received_packets"), record.receivedPackets},
            {QStringLiteral("sent_packets"), record.sentPackets},
        });
    }
    QJsonArray processes;
    for (const auto& ticked : processPicker_->getSelectedProcessInfos()) {
        if (ticked.path.isEmpty()) {
            continue;
        }
        const auto name = QFileInfo(ticked.path).fileName();
        const auto group = groups.find(ticked.path);
        if (group == groups.end()) {
            processes.append(QJsonObject{{QStringLiteral("name"), name},
                                         {QStringLiteral("PID"), static_cast<qint64>(ticked.pid)},
                                         {QStringLiteral("connections"), QJsonArray()}});
            continue;
        }
        for (const auto& [pid, connections] : group->second) {
            processes.append(QJsonObject{{QStringLiteral("name"), name},
                                         {QStringLiteral("PID"), static_cast<qint64>(pid)},
                                         {QStringLiteral("connections"), connections}});
        }
    }
    return processes;
}

bool GameRequestController::requestOfficialGame(const QString& official_name, const QString& official_website,
                                                const QString& regional_block_info) {
    if (official_name.isEmpty() || official_website.isEmpty()) {
        logError("[GameRequest] Official game request has invalid parameters");
        return false;
    }
    QJsonObject body{{QStringLiteral("official_game_name"), official_name},
                     {QStringLiteral("official_website_url"), official_website}};
    if (!regional_block_info.isEmpty()) {
        body[QStringLiteral("regional_block")] = regional_block_info;
    }
    sendRequest(std::move(body));
    return true;
}

bool GameRequestController::requestPrivateServer(const QString& official_name,
                                                 const QString& private_server_name,
                                                 const QString& private_server_website,
                                                 const QString& regional_block_info) {
    if (official_name.isEmpty() || private_server_name.isEmpty() || private_server_website.isEmpty()) {
        logError("[GameRequest] Private server request has invalid parameters");
        return false;
    }
    QJsonObject body{{QStringLiteral("official_game_name"), official_name},
                     {QStringLiteral("private_server_name"), private_server_name},
                     {QStringLiteral("private_server_website"), private_server_website}};
    if (!regional_block_info.isEmpty()) {
        body[QStringLiteral("regional_block")] = regional_block_info;
    }
    sendRequest(std::move(body));
    return true;
}

void GameRequestController::sendRequest(QJsonObject body) {
    stopMonitor();
    body[QStringLiteral("processes")] = buildProcessesJson();
    auto* manager = new QNetworkAccessManager(this);
    manager->setTransferTimeout(static_cast<int>(config_.transferTimeout.count()));
    connect(manager, &QNetworkAccessManager::finished, this,
            [this](QNetworkReply* reply) { onReply(reply); });
    auto* host = controllersHost();
    const auto base = host ? host->webServiceUrl() : QString();
    QNetworkRequest request(QUrl(base + config_.path, QUrl::TolerantMode));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader(config_.tokenHeader, host ? host->authToken() : QByteArray());
    logDebug("[GameRequest] Send request");
    // Only the status of the answer counts.
    reply_limit::limitReply(manager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)),
                            reply_limit::receipt, "GameRequest");
}

void GameRequestController::onReply(QNetworkReply* reply) {
    reply->deleteLater();
    reply->manager()->deleteLater();
    auto status = Status::Success;
    QString text;
    if (reply_limit::replyError(reply) != QNetworkReply::NoError) {
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        status = code == 429 ? Status::TooManyRequests : Status::OtherError;
        text = reply_limit::replyErrorString(reply);
        logDebug("[GameRequest] Error {} (HTTP {}) - {}", static_cast<int>(reply->error()), code,
                 text.toStdString());
    } else {
        logDebug("[GameRequest] Success");
    }
    emit requestCompleted(status, text);
}

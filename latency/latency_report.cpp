// The ping monitor's report of each direct result to the service.
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "core/log.h"
#include "core/reply_limit.h"
#include "latency/ping_monitor.h"
#include "model/connection.h"

namespace {

constexpr int MaxUploadAttempts = 3;

// Writes one path's members under its prefix, such as direct_rtt and direct_jitter. A lost ping
// (-1) or a round trip of 0 leaves out the rtt member, while the statistics are written either
// way.
void addPath(QJsonObject& report, const char* path, const RttStats& stats, int rtt, bool withAverage) {
    const QString prefix = QLatin1String(path);
    if (rtt > 0) {
        report.insert(prefix + QLatin1String("_rtt"), rtt);
    }
    report.insert(prefix + QLatin1String("_packet_loss"), stats.packetLoss());
    report.insert(prefix + QLatin1String("_jitter"), stats.jitter());
    if (withAverage) {
        report.insert(prefix + QLatin1String("_avg"), stats.average());
    }
    report.insert(prefix + QLatin1String("_spiked"), stats.spiked());
}

}  // namespace

void PingMonitor::onConnectionPingResult(int connectionId, int rtt) {
    // A result can arrive after its entry was erased, because the pinger is only scheduled for
    // deletion; the lookup by id then drops it.
    const auto found = connections_.find(connectionId);
    if (found == connections_.end()) {
        return;
    }
    auto& entry = *found->second;
    const auto connection = entry.connection.lock();
    if (!connection) {
        return;
    }
    // A connection without a relayed ping yet counts as -1, the same value a failed direct ping
    // has. Both statistics therefore gain one sample per direct result.
    const int relayed = connection->last_ping().value_or(-1);
    entry.direct.addSample(rtt);
    entry.relayed.addSample(relayed);
    uploadReport(connectionId, makeReport(entry, rtt, relayed), 0);
}

QByteArray PingMonitor::makeReport(const MonitoredConnection& entry, int rtt, int relayed) const {
    QJsonObject report;
    // With the default clock's 100-ns units the division gives whole seconds since 1970:
    // 17'000'000'009'999'999 becomes 1'700'000'000.
    report.insert(QStringLiteral("timestamp"), static_cast<qint64>(entry.sendTime / 10'000'000));
    addPath(report, "direct", entry.direct, rtt, true);
    addPath(report, "proxy", entry.relayed, relayed, true);
    // The gateway is pinged on its own timer, so its latest sample is used rather than one
    // belonging to this ping.
    addPath(report, "gateway", gatewayStats_, gatewayStats_.lastSample(), false);
    // QJsonObject keeps its members sorted by name.
    return QJsonDocument(report).toJson(QJsonDocument::Compact);
}

void PingMonitor::uploadReport(int connectionId, const QByteArray& body, int attempt) {
    QNetworkRequest request(settings_.reportUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    applyTls(request);
    auto* reply = network_->post(request, body);
    reply_limit::limitReply(reply, reply_limit::receipt, "PingMonitor");
    // The body is copied into the handler because a retry posts the same bytes again, with the
    // original timestamp and statistics.
    connect(reply, &QNetworkReply::finished, this, [this, reply, connectionId, attempt, body] {
        onReportUploadFinished(reply, connectionId, attempt, body);
    });
}

void PingMonitor::onReportUploadFinished(QNetworkReply* reply, int connectionId, int attempt,
                                         const QByteArray& body) {
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Both conditions are needed: a 204 carries no network error but still counts as a failed
    // upload.
    if (reply_limit::replyError(reply) == QNetworkReply::NoError && status == 200) {
        logDebug("[PingMonitor #{}] Report upload success", connectionId);
        return;
    }
    logWarning("[PingMonitor #{}] Report upload failed[{}]: {} - attempt {}", connectionId, status,
               reply_limit::replyErrorString(reply).toStdString(), attempt);
    // Attempts count from 0, so after attempt 2 the sum reaches 3 and the report is dropped,
    // having been posted three times.
    if (attempt + 1 >= MaxUploadAttempts) {
        logError("[PingMonitor #{}] Abort report upload", connectionId);
        return;
    }
    QTimer::singleShot(settings_.uploadRetryDelay, this, [this, connectionId, body, attempt] {
        uploadReport(connectionId, body, attempt + 1);
    });
}

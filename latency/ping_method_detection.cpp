// The ping monitor's choice of what to ping for one connection: the service's
// ipfix lookup racing a test echo to the game server.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include "core/address_conversions.h"
#include "core/log.h"
#include "core/reply_limit.h"
#include "latency/detection_attempt.h"
#include "latency/ping_monitor.h"
#include "model/connection.h"

namespace {

constexpr int MaxDetectionAttempts = 3;

QHostAddress gameServerAddress(const Connection& connection) {
    return to_qhostaddress(connection.remote_address());
}

}  // namespace

// Starts one attempt, in which a test echo to the game server and the ipfix lookup run side by
// side under equal time limits. A usable lookup reply wins even if the echo came back first; the
// echo decides only when the lookup fails or time runs out. Without a token or a live connection
// nothing starts and no retry is scheduled.
void PingMonitor::detectPingMethod(const std::weak_ptr<Connection>& weak, int attemptNumber) {
    const auto token = host_ ? host_->authenticationToken() : std::nullopt;
    const auto connection = weak.lock();
    if (!token || !connection) {
        return;
    }
    const int id = static_cast<int>(connection->id);
    const QHostAddress server = gameServerAddress(*connection);
    // The pinger, the reply and the timer are all made children of the attempt, so they are
    // deleted together with it.
    auto* attempt = new DetectionAttempt(id, weak, attemptNumber, this);

    attempt->testPinger = makePinger(1, 0, attempt);
    connect(attempt->testPinger, &Pinger::success, attempt, [this, attempt] {
        // An echo that comes back after its attempt ended (its deletion is only scheduled) starts nothing.
        if (attempt->done) {
            return;
        }
        attempt->icmpAnswered = true;
        // While the lookup is still pending the echo is only remembered; the fallback starts here
        // only if the lookup has already failed.
        if (attempt->lookupFailed) {
            useFallbackIcmp(attempt);
        }
    });
    attempt->testPinger->ping(server, settings_.detectionTimeout);

    logDebug("[PingMonitor #{}] Detecting ping method - attempt {}", id, attemptNumber);

    QUrl url = lookupUrl_;
    url.setQuery(QStringLiteral("ip=%1").arg(server.toString()));
    QNetworkRequest request(url);
    request.setRawHeader(settings_.tokenHeader, settings_.tokenPrefix + token->toUtf8());
    request.setRawHeader("Accept", "application/json");
    applyTls(request);
    attempt->reply = network_->get(request);
    reply_limit::limitReply(attempt->reply, reply_limit::json, "PingMonitor");
    attempt->reply->setParent(attempt);
    connect(attempt->reply, &QNetworkReply::finished, this,
            [this, attempt] { onIpfixReplyFinished(attempt); });

    attempt->timer = new QTimer(attempt);
    attempt->timer->setSingleShot(true);
    connect(attempt->timer, &QTimer::timeout, this, [this, attempt] { onDetectionTimeout(attempt); });
    attempt->timer->start(settings_.detectionTimeout);
}

void PingMonitor::onIpfixReplyFinished(DetectionAttempt* attempt) {
    if (attempt->done) {
        return;
    }
    const auto connection = attempt->connection.lock();
    if (!connection) {
        attempt->finish();
        return;
    }
    // A true result means monitoring is already running, so only the attempt is left to end.
    if (parseIpfixReply(attempt->reply, connection)) {
        attempt->finish();
        return;
    }
    if (attempt->icmpAnswered) {
        useFallbackIcmp(attempt);
    } else {
        // With no echo yet the attempt stays open: a later echo starts the fallback, otherwise the
        // timeout ends it.
        attempt->lookupFailed = true;
    }
}

bool PingMonitor::parseIpfixReply(QNetworkReply* reply, const std::shared_ptr<Connection>& connection) {
    const int id = static_cast<int>(connection->id);
    if (reply_limit::replyError(reply) != QNetworkReply::NoError) {
        logDebug("[PingMonitor #{}] Getting ipfix failed[{}]: {}", id,
                 reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                 reply_limit::replyErrorString(reply).toStdString());
        return false;
    }
    logDebug("[PingMonitor #{}] Ipfix reply received", id);
    const auto target = readIpfixReply(reply->readAll(), id);
    // False also when startMonitoring refuses the target, so the caller treats that like a failed
    // lookup and turns to the echo.
    return target && startMonitoring(connection, *target);
}

void PingMonitor::onDetectionTimeout(DetectionAttempt* attempt) {
    // The lookup may still be pending here; an echo already received is preferred to another
    // attempt.
    if (attempt->icmpAnswered) {
        useFallbackIcmp(attempt);
        return;
    }
    attempt->finish();
    const int id = attempt->connectionId;
    const int next = attempt->attempt + 1;
    // Attempts count from 0: attempt 0 leads to 1 and 1 to 2, but attempt 2 gives 3 and detection
    // ends for this connection.
    if (next >= MaxDetectionAttempts) {
        logWarning("[PingMonitor #{}] No ping method available", id);
        return;
    }
    // The retry gets its own copy because the attempt will be gone when the delay has passed.
    // Being weak, it does not keep a closed connection alive meanwhile.
    std::weak_ptr<Connection> weak = attempt->connection;
    QTimer::singleShot(settings_.detectionRetryDelay, this, [this, weak, next] {
        if (!weak.expired()) {
            detectPingMethod(weak, next);
        }
    });
}

void PingMonitor::useFallbackIcmp(DetectionAttempt* attempt) {
    // Ended before the connection is checked, so the attempt is cleaned up even if the connection
    // has gone.
    attempt->finish();
    const auto connection = attempt->connection.lock();
    if (!connection) {
        return;
    }
    logDebug("[PingMonitor #{}] Using fallback ICMP method", attempt->connectionId);
    startMonitoring(connection, PingTarget{gameServerAddress(*connection), 1, 0});
}

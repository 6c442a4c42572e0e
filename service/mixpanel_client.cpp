#include "service/mixpanel_client.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUuid>
#include <atomic>

#include "core/log.h"
#include "core/reply_limit.h"
#include "model/app.h"
#include "platform/win/machine_identity.h"
#include "service/web_api_config.h"

namespace {

QJsonObject toJson(const AnalyticsProperties& properties) {
    QJsonObject object;
    for (const auto& [key, value] : properties) {
        object.insert(QString::fromStdString(key), QString::fromStdString(value));
    }
    return object;
}

QString newUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

int httpStatus(QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

}  // namespace

MixpanelClient::MixpanelClient(const QString& hostOption, QObject* parent, Timings timings)
    : QObject(parent), timings_(timings), sessionId_(newUuid()) {
    const auto& config = webApiConfig();
    host_ = hostOption.isEmpty() ? config.analyticsHost : hostOption;
    if (const auto* host = serviceHost()) {
        if (const auto user = host->user()) {
            distinctId_ = QString::number(user->userId);
        }
    }
    profileTimer_ = new QTimer(this);
    profileTimer_->setSingleShot(true);
    connect(profileTimer_, &QTimer::timeout, this, &MixpanelClient::sendProfileSet);
}

void MixpanelClient::track(const std::string& name, const AnalyticsProperties& properties) {
    const QJsonObject event{
        {"name", QString::fromStdString(name)}, {"timestamp", nowMs()}, {"props", toJson(properties)}};
    if (!queue_) {
        queue_ = std::make_unique<QJsonArray>();
        flushTimer_ = new QTimer(this);
        flushTimer_->setSingleShot(true);
        connect(flushTimer_, &QTimer::timeout, this, [this] { sendEvents(0); });
        flushTimer_->start(timings_.flush);
    }
    queue_->append(event);
    if (queue_->size() >= kBatchSize) {
        sendEvents(0);
    }
}

bool MixpanelClient::hasPendingEvents() const {
    return batchesInFlight_ > 0 || (queue_ && !queue_->isEmpty());
}

void MixpanelClient::addCommonProperty(const std::string& key, const std::string& value) {
    commonProperties_.emplace_back(key, value);
}

void MixpanelClient::appendAppProperties(AnalyticsProperties& properties, const App* app) {
    if (app == nullptr) {
        return;
    }
    properties.emplace_back("app_id", std::to_string(app->id()));
    properties.emplace_back("app_name", app->name().toStdString());
    properties.emplace_back("app_category", app->category().toStdString());
}

void MixpanelClient::sendEvents(int deadlineSeconds) {
    if (!queue_ || queue_->isEmpty()) {
        return;
    }
    const auto* host = serviceHost();
    const auto user = host != nullptr ? host->user() : nullptr;
    const QString token = user ? user->authToken : QString();
    const QString session = host != nullptr ? host->sessionId() : QString();
    if (token.isEmpty() || session.isEmpty()) {
        logError("[Analytics] missing login data");
        queue_.reset();
        return;
    }
    deadlineReached_ = false;
    if (deadlineSeconds > 0) {
        delete deadlineTimer_;
        deadlineTimer_ = new QTimer(this);
        deadlineTimer_->setSingleShot(true);
        connect(deadlineTimer_, &QTimer::timeout, this, [this] {
            deadlineReached_ = true;
            emit events_send_completed();
            logDebug("[Analytics] send deadline reached");
        });
        deadlineTimer_->start(timings_.deadlineUnit * deadlineSeconds);
    }
    if (hasLog()) {
        logDebug("[Analytics] sending {} events", queue_->size());
    }
    const auto& config = webApiConfig();
    const QJsonObject body{
        {config.analyticsAuthMember,
         QJsonObject{{config.analyticsAuthTokenKey, token}, {config.analyticsAuthSessionKey, session}}},
        {"app_events", *queue_},
        {"app_events_common_props", toJson(commonProperties_)}};
    auto batch = std::make_shared<const QByteArray>(QJsonDocument(body).toJson(QJsonDocument::Compact));
    postBatch(batch, timings_.firstRetry);
    ++batchesInFlight_;
    if (flushTimer_ != nullptr) {
        flushTimer_->stop();
        flushTimer_->deleteLater();
        flushTimer_ = nullptr;
    }
    queue_.reset();
}

void MixpanelClient::postBatch(std::shared_ptr<const QByteArray> batch,
                               std::chrono::milliseconds retryDelay) {
    const auto& config = webApiConfig();
    QNetworkRequest request(QUrl(QStringLiteral("https://") + host_ + config.analyticsBatchPath));
    request.setHeader(QNetworkRequest::ContentTypeHeader, config.analyticsContentType);
    if (batchNetwork_ == nullptr) {
        batchNetwork_ = new QNetworkAccessManager(this);
    }
    auto* reply = batchNetwork_->post(request, *batch);
    // Only the status and a log line are taken from the answer.
    reply_limit::limitReply(reply, reply_limit::receipt, "Analytics");
    connect(reply, &QNetworkReply::finished, this, [this, reply, batch, retryDelay] {
        onSendFinished(reply, batch, retryDelay);
        reply->deleteLater();
    });
    connect(reply, &QNetworkReply::sslErrors, this, [] { logWarning("[Analytics] SSL error"); });
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply, batch, retryDelay] {
        onSendError(reply, reply_limit::replyError(reply), batch, retryDelay);
    });
}

void MixpanelClient::onSendFinished(QNetworkReply* reply, std::shared_ptr<const QByteArray> batch,
                                    std::chrono::milliseconds retryDelay) {
    const int status = httpStatus(reply);
    const bool broken = reply_limit::replyError(reply) != QNetworkReply::NoError;
    if (status == 200 && !broken) {
        logDebug("[Analytics] send ok");
        completeSend();
        return;
    }
    // A body cut off after its status is settled by the error handler, as a refused connection is.
    if (status == 0 || status == 429 || status == 200) {
        return;
    }
    if (hasLog()) {
        logWarning("[Analytics] request failed: code={} response={}", status,
                   QString::fromUtf8(reply->readAll()).toStdString());
    }
    if (reply->error() == QNetworkReply::NoError) {
        // No error signal follows such an answer: settle the batch here so that it never stays in flight.
        if (status >= 200 && status < 300) {
            completeSend();
        } else {
            scheduleRetry(std::move(batch), retryDelay);
        }
    }
}

void MixpanelClient::onSendError(QNetworkReply* reply, QNetworkReply::NetworkError error,
                                 std::shared_ptr<const QByteArray> batch,
                                 std::chrono::milliseconds retryDelay) {
    const int status = httpStatus(reply);
    if (status == 429) {
        logDebug("[Analytics] rate limiting hit");
        completeSend();
        return;
    }
    if (error == QNetworkReply::OperationCanceledError) {
        completeSend();
        return;
    }
    if (hasLog()) {
        logWarning("[Analytics] request failed[{} - {}]: {}", status, static_cast<int>(error),
                   reply_limit::replyErrorString(reply).toStdString());
    }
    scheduleRetry(std::move(batch), retryDelay);
}

void MixpanelClient::scheduleRetry(std::shared_ptr<const QByteArray> batch,
                                   std::chrono::milliseconds retryDelay) {
    if (retryDelay < timings_.retryLimit) {
        if (hasLog()) {
            logDebug("[Analytics] retry send in {} seconds", (retryDelay.count() / 1000));
        }
        QTimer::singleShot(retryDelay, this, [this, batch, retryDelay] { postBatch(batch, 2 * retryDelay); });
        return;
    }
    logWarning("[Analytics] retry timeout expired, discarding events");
    completeSend();
}

void MixpanelClient::completeSend() {
    if (batchesInFlight_ == 0) {
        return;
    }
    --batchesInFlight_;
    if (hasPendingEvents()) {
        return;
    }
    if (deadlineTimer_ != nullptr) {
        deadlineTimer_->stop();
    }
    if (deadlineReached_) {
        logDebug("[Analytics] events send completed after deadline");
        return;
    }
    emit events_send_completed();
    logDebug("[Analytics] events send completed");
}

bool MixpanelClient::isFailedResponse(QNetworkReply* reply, int status, std::string* firstByte) {
    if (status != 200 || reply_limit::replyError(reply) != QNetworkReply::NoError) {
        return true;
    }
    const auto byte = reply->read(1);
    if (firstByte != nullptr) {
        *firstByte = byte.toStdString();
    }
    return byte != "1";
}

void MixpanelClient::checkPinnedCertificate(QNetworkReply* reply) {
    const auto& pins = webApiConfig().analyticsPins;
    for (const auto& certificate : reply->sslConfiguration().peerCertificateChain()) {
        if (pins.contains(certificate.digest(QCryptographicHash::Sha1))) {
            return;
        }
    }
    logError("[Analytics] invalid certificate");
    reply->abort();
}

void MixpanelClient::profileSet(const AnalyticsProperties& properties) {
    for (const auto& [key, value] : properties) {
        pendingProfile_.insert(QString::fromStdString(key), QString::fromStdString(value));
    }
    logDebug("[Analytics] Schedule profile-set");
    profileTimer_->stop();
    if (!profileInFlight_) {
        profileTimer_->start(timings_.profileDelay);
    }
}

void MixpanelClient::sendProfileSet() {
    profileTimer_->stop();
    if (pendingProfile_.isEmpty()) {
        return;
    }
    logDebug("[Analytics] Send profile-set request");
    const auto properties = pendingProfile_;
    pendingProfile_ = QJsonObject();
    profileInFlight_ = true;
    const auto& config = webApiConfig();
    const auto* host = serviceHost();
    const bool staging = host != nullptr && host->isStaging();
    const QJsonArray body{
        QJsonObject{{"$token", staging ? config.analyticsTokenStaging : config.analyticsToken},
                    {"$distinct_id", distinctId_},
                    {"$session_id", sessionId_},
                    {"$set", properties}}};
    QNetworkRequest request{QUrl(config.analyticsProfileUrl)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (profileNetwork_ == nullptr) {
        profileNetwork_ = new QNetworkAccessManager(this);
        connect(profileNetwork_, &QNetworkAccessManager::encrypted, profileNetwork_,
                &MixpanelClient::checkPinnedCertificate, Qt::DirectConnection);
    }
    auto* reply = profileNetwork_->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    reply_limit::limitReply(reply, reply_limit::receipt, "Analytics");
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onProfileSetFinished(reply); });
    connect(reply, &QNetworkReply::sslErrors, this,
            [] { logWarning("[Analytics] SSL error in profile-set"); });
}

void MixpanelClient::onProfileSetFinished(QNetworkReply* reply) {
    reply->deleteLater();
    profileInFlight_ = false;
    const int status = httpStatus(reply);
    const bool success = !isFailedResponse(reply, status);
    if (hasLog()) {
        logDebug("[Analytics] Profile-set request completed[{}]: success={}", status, (success ? 1 : 0));
    }
    if (!pendingProfile_.isEmpty()) {
        logDebug("[Analytics] Schedule next profile-set");
        profileTimer_->start(timings_.profileDelay);
    }
}

void MixpanelClient::sendPreLoginEvent(const std::string& name, const AnalyticsProperties& properties,
                                       std::chrono::milliseconds limit) {
    static std::atomic<std::uint64_t> counter{0};
    const auto& config = webApiConfig();
    const auto time = nowMs();
    auto object = toJson(properties);
    object["token"] = config.analyticsToken;
    object["time"] = time;
    object["distinct_id"] = QStringLiteral("error-") + QString::fromStdString(getProcessorId());
    object["session_id"] = newUuid();
    object["$insert_id"] = QStringLiteral("%1-%2").arg(counter++).arg(time);
    const QJsonArray body{QJsonObject{{"event", QString::fromStdString(name)}, {"properties", object}}};

    QEventLoop loop;
    QNetworkAccessManager network;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&network, &QNetworkAccessManager::encrypted, &network, &MixpanelClient::checkPinnedCertificate,
            Qt::DirectConnection);
    QNetworkRequest request{QUrl(config.analyticsPreLoginUrl)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, config.analyticsContentType);
    auto* reply = network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    reply_limit::limitReply(reply, reply_limit::receipt, "Analytics");
    bool failed = false;
    connect(&timer, &QTimer::timeout, &loop, [&] {
        failed = true;
        loop.quit();
    });
    connect(reply, &QNetworkReply::finished, &loop, [&] {
        reply->deleteLater();
        failed = failed || isFailedResponse(reply, httpStatus(reply));
        loop.quit();
    });
    const auto fail = [&] {
        failed = true;
        loop.quit();
    };
    connect(reply, &QNetworkReply::errorOccurred, &loop, fail);
    connect(reply, &QNetworkReply::sslErrors, &loop, fail);
    timer.start(limit);
    loop.exec();
    if (failed) {
        logWarning(std::string("[Analytics] pre-login send failed"), true);
    } else {
        logDebug(std::string("[Analytics] pre-login send successful"), true);
    }
}

#include "service/event_service.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "core/log.h"
#include "core/reply_limit.h"
#include "service/service_host.h"
#include "service/web_api_config.h"

EventService::EventService(const ServiceUser* user, const QString& sessionId, const QString& hostOption,
                           QObject* parent)
    : EventPoster(parent), host_(webApiConfig().eventHost) {
    if (!hostOption.isEmpty()) {
        host_ = hostOption;
        logDebug("[EventService] Use address from CLI: {}", host_.toStdString());
    }
    if (user == nullptr) {
        logError("[EventService] Account is not defined");
        return;
    }
    session_ = QJsonObject{{"user_id", user->userId},
                           {"authentication_token", user->authToken},
                           {"authentication_session_id", sessionId}};
}

void EventService::sendError(const QString& message) {
    logDebug("[EventService] Send error...");
    send(QStringLiteral("/event.v1.EventService/Error"),
         QJsonObject{{"message", message}, {"session", session_}});
}

void EventService::send(const QString& path, const QJsonObject& body) {
    post(path, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void EventService::post(const QString& path, const QByteArray& body) {
    QNetworkRequest request(QUrl(QStringLiteral("https://%1%2").arg(host_, path)));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    // One manager per event, so that each reply is handled and released on its own.
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, manager,
            [this, manager](QNetworkReply* reply) { onReplyFinished(manager, reply); });
    // The answer is only logged.
    reply_limit::limitReply(manager->post(request, body), reply_limit::receipt, "EventService");
}

void EventService::onReplyFinished(QNetworkAccessManager* manager, QNetworkReply* reply) {
    manager->deleteLater();
    reply->deleteLater();
    if (reply_limit::replyError(reply) != QNetworkReply::NoError) {
        logError("[EventService] Cannot send request: " + reply_limit::replyErrorString(reply).toStdString());
        if (!reply_limit::exceeded(reply)) {
            logDebug("[EventService] HTTP content: " + QString::fromUtf8(reply->readAll()).toStdString());
        }
        return;
    }
    if (hasLog()) {
        logDebug("[EventService] Received HTTP {}: Content-Type={}, Content-Length={}",
                 reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                 reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString(),
                 reply->header(QNetworkRequest::ContentLengthHeader).toULongLong());
    }
}

#include "ui_support/network_factory.h"

#include <QNetworkRequest>

#include "core/reply_limit.h"

QNetworkReply* CustomNetworkAccessManagerFactory::CustomNetworkAccessManager::createRequest(
    Operation op, const QNetworkRequest& request, QIODevice* data) {
    QNetworkRequest copy(request);
    copy.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, copy, data);
    // The pages ask for JSON and pictures; either way the engine keeps the whole body.
    reply_limit::limitReply(reply, reply_limit::picture, "QmlNetwork");
    return reply;
}

QNetworkAccessManager* CustomNetworkAccessManagerFactory::create(QObject* parent) {
    return new CustomNetworkAccessManager(parent);
}

#include "ui_support/network_factory.h"

#include <QNetworkRequest>

QNetworkReply* CustomNetworkAccessManagerFactory::CustomNetworkAccessManager::createRequest(
    Operation op, const QNetworkRequest& request, QIODevice* data) {
    QNetworkRequest copy(request);
    copy.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return QNetworkAccessManager::createRequest(op, copy, data);
}

QNetworkAccessManager* CustomNetworkAccessManagerFactory::create(QObject* parent) {
    return new CustomNetworkAccessManager(parent);
}

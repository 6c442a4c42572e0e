#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

// Gives the QML engine network managers whose requests never use HTTP/2 and whose replies
// are limited as a picture is.
// Keeps no state, so the engine may call it from any of its threads.
class CustomNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    class CustomNetworkAccessManager : public QNetworkAccessManager {
    public:
        using QNetworkAccessManager::QNetworkAccessManager;

    protected:
        QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override;
    };

    QNetworkAccessManager* create(QObject* parent) override;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QString>
#include <cstdint>

// A blocking HTTPS client on Qt Network that trusts one CA file, as the application's web client does.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

class HttpsClient {
public:
    HttpsClient(std::uint16_t port, const QString& caFile, QString host = QStringLiteral("127.0.0.1"));

    HttpAnswer send(const QByteArray& method, const QString& target, const QByteArray& body = {},
                    const QList<QPair<QByteArray, QByteArray>>& headers = {});

private:
    std::uint16_t port_;
    QString caFile_;
    QString host_;
};

/*
 * Sends one request and blocks in a local event loop until the reply finishes or stalls, then
 * copies out status, body and error.
 */
#include "tests/devservice/https_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <memory>

HttpsClient::HttpsClient(std::uint16_t port, const QString& caFile, QString host)
    : port_(port), caFile_(caFile), host_(std::move(host)) {}

HttpAnswer HttpsClient::send(const QByteArray& method, const QString& target, const QByteArray& body,
                             const QList<QPair<QByteArray, QByteArray>>& headers) {
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("https://%1:%2%3").arg(host_).arg(port_).arg(target)));
    auto tls = QSslConfiguration::defaultConfiguration();
    // This replaces the list of authorities instead of adding to it, so a certificate from a
    // system authority is not accepted here.
    tls.setCaCertificates(QSslCertificate::fromPath(caFile_));
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Applied after the JSON content type, so a caller's own Content-Type header takes its place.
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    // Declared after the manager and so destroyed before it, which keeps the manager from deleting
    // the reply a second time as its child.
    std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(request, method, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A request that stops moving for 10 s is given up; a large body that a busy machine moves
    // slowly is not.
    QTimer stalled;
    stalled.setSingleShot(true);
    QObject::connect(&stalled, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    // Starting a running timer begins its 10 s anew, so each progress signal pushes the limit
    // back.
    const auto moved = [&stalled] { stalled.start(10000); };
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &stalled, moved);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &stalled, moved);
    moved();
    if (!reply->isFinished()) {
        loop.exec();
    }
    HttpAnswer answer;
    // Without an HTTP response the attribute is empty and the status becomes 0; error then tells
    // what happened.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.error = reply->error();
    return answer;
}

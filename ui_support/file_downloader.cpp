#include "ui_support/file_downloader.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <memory>

#include "ui_support/support_host.h"

FileDownloader::FileDownloader(QObject* parent, QNetworkAccessManager* manager)
    : QObject(parent), manager_(manager) {}

QNetworkAccessManager* FileDownloader::manager() {
    if (!manager_) {
        UiSupportHost* host = uiSupportHost();
        manager_ = host ? host->networkAccessManager() : new QNetworkAccessManager(this);
    }
    return manager_;
}

void FileDownloader::download(const QString& url, const QString& filePath) {
    const QUrl target(url, QUrl::TolerantMode);
    const QString scheme = target.scheme().toLower();
    // Only web addresses: a file: or other local URL would copy local files
    // wherever the caller writes.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        emit completed(QStringLiteral("Unsupported URL \"%1\"").arg(url));
        return;
    }
    auto* file = new QFile(filePath, this);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        emit completed(QStringLiteral("File \"%1\" is not writable").arg(filePath));
        return;
    }
    QNetworkReply* reply = manager()->get(QNetworkRequest(target));
    reply->setParent(this);
    auto writeError = std::make_shared<QString>();

    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::progress_changed);
    connect(reply, &QNetworkReply::readyRead, file, [reply, file, writeError] {
        if (!writeError->isEmpty()) {
            return;
        }
        const QByteArray chunk = reply->readAll();
        if (file->write(chunk) != chunk.size()) {
            *writeError =
                QStringLiteral("Cannot write \"%1\": %2").arg(file->fileName(), file->errorString());
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, writeError] {
        reply->deleteLater();
        if (writeError->isEmpty() && reply->bytesAvailable() > 0) {
            const QByteArray rest = reply->readAll();
            if (file->write(rest) != rest.size()) {
                *writeError =
                    QStringLiteral("Cannot write \"%1\": %2").arg(file->fileName(), file->errorString());
            }
        }
        if (writeError->isEmpty() && !file->flush()) {
            *writeError =
                QStringLiteral("Cannot write \"%1\": %2").arg(file->fileName(), file->errorString());
        }
        file->close();
        if (!writeError->isEmpty()) {
            emit completed(*writeError);
        } else if (reply->error() != QNetworkReply::NoError) {
            emit completed(tr("Network error %1: %2").arg(int(reply->error())).arg(reply->errorString()));
        } else {
            emit completed();
        }
    });
}

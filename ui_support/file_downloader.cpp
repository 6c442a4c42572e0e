#include "ui_support/file_downloader.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>

#include "ui_support/support_host.h"

struct FileDownloader::Transfer {
    QUrl url;
    QFile* file = nullptr;
    QNetworkReply* reply = nullptr;
    qint64 limit = 0;
    qint64 written = 0;
    int errorStatus = 0;  // an HTTP status of 400 and above: the body is an error page
    qint64 errorPageRead = 0;
    QString error{};  // the first failure of our own, which the reply's abort must not hide
};

namespace {

int effectivePort(const QUrl& url) {
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool sameOrigin(const QUrl& from, const QUrl& to) {
    return from.scheme().compare(to.scheme(), Qt::CaseInsensitive) == 0 &&
           from.host().compare(to.host(), Qt::CaseInsensitive) == 0 &&
           effectivePort(from) == effectivePort(to);
}

QString writeError(const QFile& file) {
    return QStringLiteral("Cannot write \"%1\": %2").arg(file.fileName(), file.errorString());
}

// Only a regular file is ours to delete: a caller may write to a device, where nothing stays anyway.
void discard(QFile& file) {
    file.close();
    if (QFileInfo(file.fileName()).isFile()) {
        file.remove();
    }
}

}  // namespace

FileDownloader::FileDownloader(QObject* parent, QNetworkAccessManager* manager)
    : QObject(parent), manager_(manager) {}

FileDownloader::~FileDownloader() {
    // No completed signal will say that these files are unfinished, so they must not stay.
    for (const auto& transfer : running_) {
        transfer->reply->disconnect(this);  // its abort must not complete anything from a destructor
        transfer->reply->abort();
        discard(*transfer->file);
    }
}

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
    QNetworkRequest request(target);
    // The file is only as trustworthy as the server that was asked for it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = manager()->get(request);
    reply->setParent(this);
    // Each chunk goes to the file as it comes; without a bound the network thread reads ahead
    // into memory as fast as the peer sends, far past the size limit before it is checked.
    reply->setReadBufferSize(1024 * 1024);
    auto transfer = std::make_shared<Transfer>(Transfer{target, file, reply, sizeLimit});
    running_.push_back(transfer);
    const auto tooLarge = [transfer] {
        return tr("The download of \"%1\" is larger than %2 bytes")
            .arg(transfer->url.toString())
            .arg(transfer->limit);
    };
    const auto errorPageTooLarge = [transfer] {
        return tr("The error page of \"%1\" (HTTP %2) is larger than %3 bytes")
            .arg(transfer->url.toString())
            .arg(transfer->errorStatus)
            .arg(errorPageLimit);
    };
    const auto store = [transfer, tooLarge, errorPageTooLarge](const QByteArray& chunk) -> QString {
        if (transfer->errorStatus != 0) {
            transfer->errorPageRead += chunk.size();
            return transfer->errorPageRead > errorPageLimit ? errorPageTooLarge() : QString();
        }
        if (transfer->written + chunk.size() > transfer->limit) {
            return tooLarge();
        }
        if (transfer->file->write(chunk) != chunk.size()) {
            return writeError(*transfer->file);
        }
        transfer->written += chunk.size();
        return {};
    };

    // The reply reports progress after the chunk that broke the transfer; a caller that already
    // heard of the failure must not hear of a download still going.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, transfer](qint64 received, qint64 total) {
        // An error page is no part of the download: its bytes are no progress.
        if (transfer->error.isEmpty() && transfer->errorStatus == 0) {
            emit progress_changed(received, total);
        }
    });
    connect(reply, &QNetworkReply::redirected, this, [this, transfer](const QUrl& next) {
        if (sameOrigin(transfer->url, next)) {
            emit transfer->reply->redirectAllowed();
        } else {
            fail(*transfer, tr("The redirect of \"%1\" to another server (\"%2\") was refused")
                                .arg(transfer->url.toString(), next.toString()));
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, transfer, tooLarge, errorPageTooLarge] {
        const int status = transfer->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        transfer->errorStatus = status >= 400 ? status : 0;
        const QVariant announced = transfer->reply->header(QNetworkRequest::ContentLengthHeader);
        if (!announced.isValid()) {
            return;
        }
        if (transfer->errorStatus != 0 && announced.toLongLong() > errorPageLimit) {
            fail(*transfer, errorPageTooLarge());
        } else if (announced.toLongLong() > transfer->limit) {
            fail(*transfer, tooLarge());
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, transfer, store] {
        if (transfer->error.isEmpty()) {
            const QString error = store(transfer->reply->readAll());
            if (!error.isEmpty()) {
                fail(*transfer, error);
            }
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, transfer, store] {
        if (transfer->error.isEmpty() && transfer->reply->bytesAvailable() > 0) {
            transfer->error = store(transfer->reply->readAll());
        }
        finish(transfer);
    });
}

void FileDownloader::fail(Transfer& transfer, const QString& error) {
    if (transfer.error.isEmpty()) {
        transfer.error = error;
        transfer.reply->abort();  // finishes the transfer through its finished signal
    }
}

void FileDownloader::finish(const std::shared_ptr<Transfer>& transfer) {
    running_.erase(std::remove(running_.begin(), running_.end(), transfer), running_.end());
    QNetworkReply* reply = transfer->reply;
    reply->deleteLater();
    QFile* file = transfer->file;
    QString error = transfer->error;
    if (error.isEmpty() && !file->flush()) {
        error = writeError(*file);
    }
    if (error.isEmpty() && reply->error() != QNetworkReply::NoError) {
        error = tr("Network error %1: %2").arg(int(reply->error())).arg(reply->errorString());
    }
    if (error.isEmpty()) {
        file->close();
    } else {
        discard(*file);
    }
    emit completed(error);
}

#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "core/reply_limit.h"

class QNetworkAccessManager;

// Downloads one URL into one file, writing the body as it arrives, and ends
// with one completed signal whose text is empty on success. Use one
// downloader per download and keep it until completed. A download that fails,
// or that the downloader's destruction ends, leaves no file behind: a partial
// or refused body must neither fill the disk nor pass for the real file.
class FileDownloader : public QObject {
    Q_OBJECT
public:
    // A ceiling for downloads whose size nobody announced: far above an installer package, low
    // enough that a peer streaming without end cannot fill the disk.
    static constexpr qint64 defaultSizeLimit = 512LL * 1024 * 1024;
    // An error status's page is no part of the file and never reaches it: it is read up to this
    // much and dropped, and a longer one fails the download at once.
    static constexpr qint64 errorPageLimit = reply_limit::receipt;

    // Downloads go through the host's shared network access manager, or
    // through the given one.
    explicit FileDownloader(QObject* parent = nullptr, QNetworkAccessManager* manager = nullptr);
    ~FileDownloader() override;

    // Opens (and empties) the file and sends the GET. An unwritable file or a URL
    // that is not http or https completes before the call returns. Redirects are
    // followed only to the same scheme, host and port.
    void download(const QString& url, const QString& filePath);

    // A download whose announced length or received body passes this many bytes fails;
    // it applies to the downloads started afterwards.
    qint64 sizeLimit = defaultSizeLimit;

signals:
    // Forwarded from the reply; bytes_total is -1 while the size is unknown.
    void progress_changed(qlonglong bytes_received, qlonglong bytes_total);
    // The end of the download: empty on success, else the reason.
    void completed(QString error = QString());

private:
    struct Transfer;

    QNetworkAccessManager* manager();
    void fail(Transfer& transfer, const QString& error);
    void finish(const std::shared_ptr<Transfer>& transfer);

    QNetworkAccessManager* manager_;
    std::vector<std::shared_ptr<Transfer>> running_;
};

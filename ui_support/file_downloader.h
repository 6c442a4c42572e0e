#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;

// Downloads one URL into one file, writing the body as it arrives, and ends
// with one completed signal whose text is empty on success. Use one
// downloader per download and keep it until completed.
class FileDownloader : public QObject {
    Q_OBJECT
public:
    // Downloads go through the host's shared network access manager, or
    // through the given one.
    explicit FileDownloader(QObject* parent = nullptr, QNetworkAccessManager* manager = nullptr);

    // Opens (and empties) the file and sends the GET. An unwritable file or a URL
    // that is not http or https completes before the call returns.
    void download(const QString& url, const QString& filePath);

signals:
    // Forwarded from the reply; bytes_total is -1 while the size is unknown.
    void progress_changed(qlonglong bytes_received, qlonglong bytes_total);
    // The end of the download: empty on success, else the reason.
    void completed(QString error = QString());

private:
    QNetworkAccessManager* manager();

    QNetworkAccessManager* manager_;
};

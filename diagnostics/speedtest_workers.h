#pragma once

#include <QIODevice>
#include <QNetworkRequest>
#include <QThread>

class QNetworkReply;
class QTimer;

// One download stream on a thread of its own: fetches the request's file, drops the data, and
// reports the bytes at most every 10 ms. Its thread ends when its reply is destroyed.
class SpeedtestDownloadWorker : public QThread {
    Q_OBJECT
public:
    explicit SpeedtestDownloadWorker(QNetworkRequest request) : request_(std::move(request)) {}

signals:
    // The stream's one reply, from the worker thread; delete it with deleteLater to end the stream.
    void replyCreated(QNetworkReply* reply);
    // Bytes received since the previous report, always more than 0.
    void accountBytes(qint64 size);

protected:
    void run() override;

private:
    const QNetworkRequest request_;
};

// One upload stream on a thread of its own: posts a generated body and reports the bytes handed
// to the network at most every 10 ms. Its thread ends when its reply is destroyed.
class SpeedtestUploadWorker : public QThread {
    Q_OBJECT
public:
    explicit SpeedtestUploadWorker(QNetworkRequest request) : request_(std::move(request)) {}

signals:
    // As the download worker's.
    void replyCreated(QNetworkReply* reply);
    // Bytes handed to the network manager since the previous report, always more than 0.
    void accountBytes(qint64 size);

protected:
    void run() override;

private:
    const QNetworkRequest request_;
};

// The upload's body: endless 'a's, handed out at most 256 KiB a read; the request's length ends it.
class UploadIoDevice : public QIODevice {
public:
    explicit UploadIoDevice(SpeedtestUploadWorker* worker) : worker_(worker) {}
    // Sequential: the body is made as it is read.
    bool isSequential() const override { return true; }
    // Opens once, read-only only.
    bool open(OpenMode mode) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    // Nothing can be written.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void reportPendingBytes();

    SpeedtestUploadWorker* const worker_;
    QTimer* flushTimer_ = nullptr;
    qint64 pendingBytes_ = 0;
};

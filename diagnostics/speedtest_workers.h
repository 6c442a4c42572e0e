#pragma once

#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

class QTimer;

// One transfer stream on a thread of its own: issues one request, hands its reply over and reports
// the bytes moved at most every 10 ms. Its thread ends when the reply is destroyed.
class SpeedtestTransferWorker : public QThread {
    Q_OBJECT
public:
    explicit SpeedtestTransferWorker(QNetworkRequest request) : request_(std::move(request)) {
        // replyCreated crosses to the test's thread queued, which takes a registered type: unregistered,
        // the reply never arrived, so no phase ever ended its streams.
        qRegisterMetaType<QNetworkReply*>();
    }

signals:
    // The stream's one reply, from the worker thread; delete it with deleteLater to end the stream.
    void replyCreated(QNetworkReply* reply);
    // Bytes moved since the previous report, always more than 0.
    void accountBytes(qint64 size);

protected:
    const QNetworkRequest request_;
};

// Fetches the request's file and drops the data; reports the bytes received.
class SpeedtestDownloadWorker : public SpeedtestTransferWorker {
public:
    using SpeedtestTransferWorker::SpeedtestTransferWorker;

protected:
    void run() override;
};

// Posts a generated body; reports the bytes handed to the network manager.
class SpeedtestUploadWorker : public SpeedtestTransferWorker {
public:
    using SpeedtestTransferWorker::SpeedtestTransferWorker;

protected:
    void run() override;
};

// The upload's body: endless 'a's, handed out at most 256 KiB a read; the request's length ends it.
class UploadIoDevice : public QIODevice {
public:
    explicit UploadIoDevice(SpeedtestUploadWorker* worker) : worker_(worker) {}
    // Reports what the last window handed out: a busy upload can starve the flush timer.
    ~UploadIoDevice() override { reportPendingBytes(); }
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

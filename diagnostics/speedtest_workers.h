#pragma once

#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <atomic>
#include <memory>

// The bytes one transfer phase moved, counted by its streams' threads the moment each byte is taken
// from or handed to the network, and read by the test at its own sampling instants. So a sample holds
// what moved between two of its readings, however late a busy stream thread or the test's thread
// runs: no report of the bytes waits for a timer.
struct TransferCounter {
    std::atomic<qint64> bytes{0};
    std::atomic<qint64> firstNs{0};  // monotonic ns of the first byte; 0: none yet
    // Uploads: the streams that have handed over bytes, each on a connection of its own by then.
    std::atomic<int> streams{0};

    void add(qint64 size);
};

// One transfer stream on a thread of its own: issues one request, hands its reply over and counts
// the bytes moved in its phase's counter. Its thread ends when the reply is destroyed.
class SpeedtestTransferWorker : public QThread {
    Q_OBJECT
public:
    SpeedtestTransferWorker(QNetworkRequest request, std::shared_ptr<TransferCounter> counter)
        : request_(std::move(request)), counter_(std::move(counter)) {
        // replyCreated crosses to the test's thread queued, which takes a registered type: unregistered,
        // the reply never arrived, so no phase ever ended its streams.
        qRegisterMetaType<QNetworkReply*>();
    }

signals:
    // The stream's one reply, from the worker thread; delete it with deleteLater to end the stream.
    void replyCreated(QNetworkReply* reply);

protected:
    const QNetworkRequest request_;
    const std::shared_ptr<TransferCounter> counter_;
};

// Fetches the request's file and drops the data; counts the bytes received.
class SpeedtestDownloadWorker : public SpeedtestTransferWorker {
public:
    using SpeedtestTransferWorker::SpeedtestTransferWorker;

protected:
    void run() override;
};

// Posts a generated body; counts the bytes as the network manager takes them for the socket.
class SpeedtestUploadWorker : public SpeedtestTransferWorker {
public:
    using SpeedtestTransferWorker::SpeedtestTransferWorker;

protected:
    void run() override;
};

// The ranking's latency requests on a thread of their own: one network manager there (so a server's
// later requests reuse its connection), each request timed on that thread from its send to its
// reply. The figure then does not wait for the test's thread, however busy its event loop is.
class SpeedtestLatencyRequester : public QObject {
    Q_OBJECT
public:
    SpeedtestLatencyRequester();
    ~SpeedtestLatencyRequester() override;  // aborts what is in flight and ends the thread

    // Sends one request; its end arrives as measured with the same tag and id.
    void request(int tag, const QString& id, const QNetworkRequest& request);
    // Drops every request in flight: none of them reports.
    void abortAll();

signals:
    // A request ended: whether it succeeded (status 200), its status, its error text, and the time from
    // its send to its reply in nanoseconds.
    void measured(int tag, const QString& id, bool succeeded, int status, const QString& error,
                  qint64 elapsedNs);

private:
    class Worker;
    QThread thread_;
    Worker* worker_;
};

// The upload's body: endless 'a's, handed out at most 256 KiB a read; the request's length ends it.
class UploadIoDevice : public QIODevice {
public:
    explicit UploadIoDevice(std::shared_ptr<TransferCounter> counter) : counter_(std::move(counter)) {}
    // Sequential: the body is made as it is read.
    bool isSequential() const override { return true; }
    // Opens once, read-only only.
    bool open(OpenMode mode) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    // Nothing can be written.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const std::shared_ptr<TransferCounter> counter_;
    bool handedAny_ = false;
};

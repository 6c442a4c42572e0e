/*
 * Moves the speed test's bytes and times its latency requests on threads of their own, away from
 * the test's event loop. A transfer worker issues one request, announces the reply and runs an
 * event loop until that reply is destroyed; meanwhile its bytes go into a counter shared with the
 * phase's other streams. The latency requester instead keeps one thread and posts work to an
 * object living there, so requests and aborts run in the order they were made. Results return as
 * signals.
 */
#include "diagnostics/speedtest_workers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <cstring>
#include <utility>

#include "diagnostics/speedtest_parts.h"

namespace {

constexpr qint64 kMaxRead = 256 * 1024;

}  // namespace

void TransferCounter::add(qint64 size) {
    if (size <= 0) {
        return;
    }
    qint64 none = 0;
    // Succeeds while the time is still 0, so of several streams racing for the first byte one sets
    // it and later calls leave it alone.
    firstNs.compare_exchange_strong(none, monotonicNs(), std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
}

void SpeedtestDownloadWorker::run() {
    // The manager lives on this thread until the thread ends; it goes with the loop's last events.
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(request_);
    // Destroying the reply is the stream's off switch; the quit is delivered through the thread
    // that owns the worker object, whose event loop has to be running.
    connect(reply, &QObject::destroyed, this, &QThread::quit);
    emit replyCreated(reply);
    // The reply is the context object so that the handler runs on this thread; the worker object
    // itself belongs to the thread that created it.
    connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
        const qint64 available = reply->bytesAvailable();
        if (available > 0) {
            // Discards the data without a buffer and counts what was really skipped; add ignores
            // an error's negative result.
            counter_->add(reply->skip(available));
        }
    });
    exec();
}

void SpeedtestUploadWorker::run() {
    auto* manager = new QNetworkAccessManager;
    auto* device = new UploadIoDevice(counter_);
    // The device has to be open for reading before post takes it.
    device->open(QIODevice::ReadOnly);
    QNetworkReply* reply = manager->post(request_, device);
    // The reply reads from the device, so device and manager are released only once it is
    // destroyed.
    connect(reply, &QObject::destroyed, device, &QObject::deleteLater);
    connect(reply, &QObject::destroyed, manager, &QObject::deleteLater);
    connect(reply, &QObject::destroyed, this, &QThread::quit);
    emit replyCreated(reply);
    exec();
}

// The requester's side on its thread, with the network manager and the replies in flight.
class SpeedtestLatencyRequester::Worker : public QObject {
public:
    explicit Worker(SpeedtestLatencyRequester* owner) : owner_(owner) {}

    void request(int tag, const QString& id, const QNetworkRequest& request) {
        if (manager_ == nullptr) {
            // Created at the first request because that runs on the worker's thread, while the
            // constructor ran on the owner's.
            manager_ = new QNetworkAccessManager(this);
        }
        const qint64 start = monotonicNs();
        QNetworkReply* reply = manager_->get(request);
        replies_.append(reply);
        connect(reply, &QNetworkReply::finished, this, [this, reply, tag, id, start] {
            // Taken before any other work so that handling the reply does not lengthen the time.
            const qint64 elapsed = monotonicNs() - start;
            replies_.removeOne(reply);
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            emit owner_->measured(tag, id, reply->error() == QNetworkReply::NoError && status == 200, status,
                                  reply->errorString(), elapsed);
        });
    }

    void abortAll() {
        for (QNetworkReply* reply : std::exchange(replies_, {})) {
            // abort makes the reply emit finished, which would report a measurement if still
            // connected.
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    SpeedtestLatencyRequester* const owner_;
    QNetworkAccessManager* manager_ = nullptr;
    QList<QNetworkReply*> replies_;
};

// The worker gets no QObject parent, since an object with a parent cannot be moved to another
// thread.
SpeedtestLatencyRequester::SpeedtestLatencyRequester() : worker_(new Worker(this)) {
    worker_->moveToThread(&thread_);
    // Deleted on its own thread as the thread ends, with its manager and replies.
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

SpeedtestLatencyRequester::~SpeedtestLatencyRequester() {
    abortAll();
    thread_.quit();
    // A QThread must not be destroyed while running, and the worker uses its owner pointer until
    // the thread ends.
    thread_.wait();
}

void SpeedtestLatencyRequester::request(int tag, const QString& id, const QNetworkRequest& request) {
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, tag, id, request] { worker->request(tag, id, request); },
        Qt::QueuedConnection);
}

void SpeedtestLatencyRequester::abortAll() {
    // Queued behind earlier requests, so it drops those too, while requests made afterwards are
    // unaffected.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] { worker->abortAll(); }, Qt::QueuedConnection);
}

bool UploadIoDevice::open(OpenMode mode) {
    if (mode != QIODevice::ReadOnly || isOpen()) {
        return false;
    }
    return QIODevice::open(mode);
}

qint64 UploadIoDevice::readData(char* data, qint64 maxSize) {
    const qint64 size = std::min(maxSize, kMaxRead);
    if (size <= 0) {
        return 0;
    }
    std::memset(data, 'a', static_cast<size_t>(size));
    // Counts this stream at its first hand-over only, however many reads follow.
    if (!std::exchange(handedAny_, true)) {
        counter_->streams.fetch_add(1, std::memory_order_relaxed);
    }
    counter_->add(size);
    return size;
}

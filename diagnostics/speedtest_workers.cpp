#include "diagnostics/speedtest_workers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <cstring>

namespace {

constexpr int kReportIntervalMs = 10;
constexpr qint64 kMaxRead = 256 * 1024;

// The download stream's side on its thread: the parent of its network manager, and the batch of
// bytes read and not yet reported.
class DownloadTask : public QObject {
public:
    DownloadTask(SpeedtestDownloadWorker* worker, QNetworkRequest request)
        : worker_(worker), request_(std::move(request)) {}
    // Reports what the last window read: the stream may end before the flush timer fires.
    ~DownloadTask() override { reportPendingBytes(); }

    // Issues the request and hands its reply over.
    void start() {
        auto* manager = new QNetworkAccessManager(this);
        QNetworkReply* reply = manager->get(request_);
        QObject::connect(reply, &QObject::destroyed, worker_, &QThread::quit);
        emit worker_->replyCreated(reply);
        QObject::connect(reply, &QNetworkReply::readyRead, this, [this, reply] { read(reply); });
    }

private:
    void read(QNetworkReply* reply) {
        const qint64 available = reply->bytesAvailable();
        if (available <= 0) {
            return;
        }
        pendingBytes_ += reply->skip(available);
        if (flushTimer_ == nullptr) {
            flushTimer_ = new QTimer(this);
            flushTimer_->setInterval(kReportIntervalMs);
            QObject::connect(flushTimer_, &QTimer::timeout, this, [this] { reportPendingBytes(); });
            flushTimer_->start();
        }
    }

    void reportPendingBytes() {
        if (pendingBytes_ > 0) {
            emit worker_->accountBytes(std::exchange(pendingBytes_, 0));
        }
    }

    SpeedtestDownloadWorker* const worker_;
    const QNetworkRequest request_;
    QTimer* flushTimer_ = nullptr;
    qint64 pendingBytes_ = 0;
};

}  // namespace

void SpeedtestDownloadWorker::run() {
    // The task lives on this thread until the thread ends; it goes with the loop's last events.
    DownloadTask task(this, request_);
    task.start();
    exec();
}

void SpeedtestUploadWorker::run() {
    auto* manager = new QNetworkAccessManager;
    auto* device = new UploadIoDevice(this);
    device->open(QIODevice::ReadOnly);
    QNetworkReply* reply = manager->post(request_, device);
    connect(reply, &QObject::destroyed, device, &QObject::deleteLater);
    connect(reply, &QObject::destroyed, manager, &QObject::deleteLater);
    connect(reply, &QObject::destroyed, this, &QThread::quit);
    emit replyCreated(reply);
    exec();
}

bool UploadIoDevice::open(OpenMode mode) {
    if (mode != QIODevice::ReadOnly || isOpen()) {
        return false;
    }
    return QIODevice::open(mode);
}

qint64 UploadIoDevice::readData(char* data, qint64 maxSize) {
    if (flushTimer_ == nullptr) {
        flushTimer_ = new QTimer(this);
        flushTimer_->setInterval(kReportIntervalMs);
        connect(flushTimer_, &QTimer::timeout, this, [this] { reportPendingBytes(); });
        flushTimer_->start();
    }
    const qint64 size = std::min(maxSize, kMaxRead);
    if (size <= 0) {
        return 0;
    }
    std::memset(data, 'a', static_cast<size_t>(size));
    pendingBytes_ += size;
    return size;
}

void UploadIoDevice::reportPendingBytes() {
    if (pendingBytes_ > 0) {
        emit worker_->accountBytes(std::exchange(pendingBytes_, 0));
    }
}

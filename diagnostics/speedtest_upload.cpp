// The upload half of the transfer measurement.
#include <QHostInfo>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "core/log.h"
#include "diagnostics/speedtest_parts.h"
#include "diagnostics/speedtest_workers.h"

namespace {

constexpr int kMaxUploadStreams = 4;
constexpr int kMaxPreTestStreams = 2;
// Failures are counted across all streams of a phase, and a successful upload in between does not
// reset the count.
constexpr int kUploadFailures = 3;
constexpr int kStaggerMs = 200;
constexpr int kSkippedSamples = 10;
constexpr qint64 kSkipAfterMs = 5000;
constexpr const char* kBodyLength = "25000000";

}  // namespace

// With no upload time configured the run ends here, and the result goes out with the download
// figures it already holds.
void Speedtest::startUpload() {
    if (uploadSeconds_ <= 0) {
        logInfo("Skipping upload test");
        emit finished(testResult_.get());
        return;
    }
    logDebug("Starting upload pre-test");
    setState(State::UploadPreTest);
    logDebug(("Upload URL: " + testResult_->server.url).toStdString());
    transfer_ = std::make_unique<Transfer>();
    // Needs the new Transfer, since it stores the in-flight reader there.
    watchDelivery();
    transfer_->streams = std::min(testResult_->config.threads, kMaxPreTestStreams);
    transfer_->seconds = settings_.uploadPreTestSeconds;
    startUploadStreams(false);
}

// Staggered streams open 200 ms apart, four of them at 0, 200, 400 and 600 ms. The phase timer
// starts at once, so the last stream has 600 ms less to run.
void Speedtest::startUploadStreams(bool staggered) {
    for (int i = 0; i < transfer_->streams; ++i) {
        QTimer::singleShot(staggered ? i * kStaggerMs : 0, this, [this] { openUploadStream(); });
    }
    QTimer* timer = createPhaseTimer();
    connect(timer, &QTimer::timeout, this, &Speedtest::endUploadPhase);
    timer->start();
}

// Sets up the reader of bytes that were handed over but have not reached the server, matched by
// the server's port and addresses. An address without an explicit port gets 80 for http and 443
// otherwise; a host that is already an IP address needs no lookup.
void Speedtest::watchDelivery() {
    const QUrl url(testResult_->server.url);
    const int port = url.port(url.scheme() == QLatin1String("http") ? 80 : 443);
    const QHostAddress literal(url.host());
    auto inFlight = std::make_shared<BytesInFlight>(
        static_cast<std::uint16_t>(port), literal.isNull() ? QList<QHostAddress>{} : QList{literal});
    transfer_->inFlight = inFlight;
    if (literal.isNull() && !url.host().isEmpty()) {
        // Until the name is resolved (a moment, beside a phase of seconds) any connection to the
        // port counts.
        QHostInfo::lookupHost(url.host(), this, [inFlight](const QHostInfo& info) {
            if (info.error() == QHostInfo::NoError) {
                inFlight->setAddresses(info.addresses());
            }
        });
    }
}

void Speedtest::openUploadStream() {
    logDebug("New upload stream");
    QNetworkRequest request = buildRequest(testResult_->server.url, -1);
    // The body device is sequential and endless, so the length has to be stated: each request
    // sends 25000000 bytes.
    request.setHeader(QNetworkRequest::ContentLengthHeader, QByteArray(kBodyLength));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    // Without this Qt would try to buffer the endless body before sending, and the counter would
    // follow the buffering instead of the network.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    startStream(new SpeedtestUploadWorker(request, transfer_->counter), &Speedtest::onUploadReplyFinished);
}

// A 200 opens the next upload at once. The first two failures of a phase are retried; from the
// third on a failed stream is not replaced, and the phase ends early if no active reply is left.
// Otherwise the remaining streams carry on until the timer.
void Speedtest::onUploadReplyFinished(QNetworkReply* reply, State phaseState) {
    // Read before the release: the reply lives on its worker's thread, where the deletion the
    // release asks for may run at once. A reply no longer among the streams may be gone already.
    const bool active = transfer_ && transfer_->activeReplies.contains(reply);
    const int status = active ? statusOf(reply) : 0;
    const QString error = active ? reply->errorString() : QString();
    if (!releaseReply(reply)) {
        return;
    }
    if (state_ != phaseState) {
        return;
    }
    if (status == 200) {
        openUploadStream();
        return;
    }
    logWarning(QStringLiteral("Upload stream closed[%1] - %2").arg(status).arg(error).toStdString());
    if (++retryCount_ >= kUploadFailures) {
        if (transfer_->activeReplies.isEmpty()) {
            logWarning("Upload finished with error, results may be partial");
            endUploadPhase();
        }
        return;
    }
    logInfo("Retrying...");
    openUploadStream();
}

// Reached from the phase timer and from repeated failures, hence the check that an upload phase is
// still running.
void Speedtest::endUploadPhase() {
    if ((state_ != State::UploadPreTest && state_ != State::UploadTest) || !transfer_) {
        return;
    }
    // The test proper starts with its own allowance of failures.
    retryCount_ = 0;
    if (transfer_->inFlight) {
        transfer_->inFlight->dropOnClose();
        // What the streams' sockets still hold goes with them: the phase moved what reached the server.
        transfer_->totalBytes = static_cast<float>(readCounter());
    } else {
        readCounter();
    }
    if (!transfer_->firstByteTime) {
        emit errorOccurred(tr("No data transferred during the upload test"));
        return;
    }
    for (QNetworkReply* reply : std::exchange(transfer_->activeReplies, {})) {
        reply->deleteLater();
    }
    if (state_ == State::UploadPreTest) {
        finishUploadPreTest();
    } else {
        finishUploadTest();
    }
}

// Plans the upload test from the pre-test's speed and starts it; firstByteTime must be set, which
// endUploadPhase has checked.
void Speedtest::finishUploadPreTest() {
    const qint64 elapsed = msSince(*transfer_->firstByteTime);
    if (elapsed <= 0) {
        emit errorOccurred(tr("The upload pre-test failed"));
        return;
    }
    const float speed = transfer_->totalBytes * 0.008f / static_cast<float>(elapsed);
    if (hasLog()) {
        logDebug("Upload pre-test result:");
        logDebug(QStringLiteral("  duration: %1 ms").arg(elapsed).toStdString());
        logDebug(QStringLiteral("  speed: %1 mbps").arg(shortestText(speed)).toStdString());
    }
    testResult_->uploadVolume += transfer_->totalBytes;
    const int threads = std::min(testResult_->config.threads, kMaxPreTestStreams);
    transfer_ = std::make_unique<Transfer>();
    // The previous reader went with the pre-test's Transfer, so the new one needs its own.
    watchDelivery();
    // At 100 Mbps or more four streams run, whatever the configuration says. From 5 Mbps it is the
    // configured count capped at 2, so 40 Mbps with 8 configured threads gives 2 streams; below 5
    // Mbps one runs.
    transfer_->streams = speed >= 100 ? kMaxUploadStreams : speed >= 5 ? threads : 1;
    transfer_->lastSampleTime = monotonicNs();
    transfer_->seconds = uploadSeconds_;
    startSampling();
    logInfo("Testing upload speed...");
    if (hasLog()) {
        logDebug(settings_.uploadPlanFormat.arg(transfer_->streams).toStdString());
    }
    setState(State::UploadTest);
    if (bufferbloat_) {
        startLatencyProbe();
    }
    startUploadStreams(true);
}

void Speedtest::finishUploadTest() {
    if (bufferbloat_) {
        takeLatencyFigures(bufferbloat_->uploadRtt, bufferbloat_->uploadJitter);
    }
    const qint64 elapsed = msSince(*transfer_->firstByteTime);
    // More than 5000 ms after the first byte, a skip of 10 samples is passed on, about one second
    // at 100 ms each; a run of exactly 5000 ms passes 0.
    testResult_->uploadSpeed = measuredSpeed(elapsed, elapsed > kSkipAfterMs ? kSkippedSamples : 0);
    testResult_->uploadVolume += transfer_->totalBytes;
    testResult_->uploadSamples = std::move(transfer_->samples);
    logTransferResult("Upload test result:", elapsed, testResult_->uploadSpeed, testResult_->uploadVolume);
    emit uploadSpeedMeasured(testResult_->uploadSpeed);
    setState(State::Done);
    if (bufferbloat_) {
        writeBufferbloatResult();
    }
    // The transfer goes before finished is emitted, while testResult_ keeps owning the result
    // whose bare pointer the receivers get.
    transfer_.reset();
    emit finished(testResult_.get());
}

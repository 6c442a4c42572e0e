// The download and upload measurement: a pre-test that plans the test proper, then the test with
// its 100 ms samples and trimmed mean.
#include <QNetworkReply>
#include <QTimer>
#include <cmath>

#include "core/log.h"
#include "diagnostics/speedtest_math.h"
#include "diagnostics/speedtest_parts.h"
#include "diagnostics/speedtest_workers.h"

namespace {

constexpr int kPreTestStreams = 4;
constexpr int kPreTestSize = 750;
constexpr int kSampleMs = 100;

}  // namespace

QString shortestText(float value) {
    return QString::number(value, 'g', -1);
}

// The callers pass the accumulated volume, pre-test included, while elapsed and speed belong to
// the test proper, so volume divided by duration does not give the logged speed.
void logTransferResult(const char* title, qint64 elapsed, float speed, float volume) {
    if (hasLog()) {
        logDebug(title);
        logDebug(QStringLiteral("  duration: %1 ms").arg(elapsed).toStdString());
        logDebug(QStringLiteral("  speed: %1 mbps").arg(speed, 0, 'f', 1).toStdString());
        logDebug(QStringLiteral("  volume: %1 MB").arg(volume / 1048576.0f, 0, 'f', 1).toStdString());
    }
}

// Scales a 245388-byte file of dimension 350 by area: dimension 700 gives a ratio of 2, so 4 *
// 245388 = 981552 bytes.
float Speedtest::expectedFileBytes(int size) {
    const float ratio = static_cast<float>(size) / 350.0f;
    return ratio * ratio * 245388.0f;
}

// Picks the largest dimension for which one file per stream should arrive within the test's length
// plus 5 s. At 10 Mbps with 4 streams and 12 s the limit is 17 s: 2000 would take about 25.6 s,
// 1500 about 14.4 s, so 1500 is chosen.
int Speedtest::chooseDownloadSize(float speedMbps, int streams, int seconds) {
    static constexpr int sizes[] = {350, 500, 750, 1000, 1500, 2000, 3000, 3500, 4000};
    const float bitsPerSecond = speedMbps * 1000000.0f;
    // A pre-test without measurable speed must not reach the division below.
    if (bitsPerSecond == 0) {
        return 350;
    }
    for (auto size = std::rbegin(sizes); size != std::rend(sizes); ++size) {
        if (static_cast<float>(seconds + 5) >= expectedFileBytes(*size) * streams * 8 / bitsPerSecond) {
            return *size;
        }
    }
    // Even the smallest file is too slow for the limit, and it is used all the same.
    return 350;
}

// The pre-test runs without sampling: lastSampleTime is left alone and startSampling is not
// called, so its speed comes from the total byte count alone.
void Speedtest::startDownload() {
    if (downloadSeconds_ <= 0) {
        logInfo("Skipping download test");
        startUpload();
        return;
    }
    logDebug("Starting download pre-test");
    setState(State::DownloadPreTest);
    transfer_ = std::make_unique<Transfer>();
    transfer_->streams = kPreTestStreams;
    transfer_->seconds = settings_.downloadPreTestSeconds;
    downloadSize_ = kPreTestSize;
    startDownloadStreams();
}

// Call it after setState: startStream binds each stream to the state it finds, and a stream opened
// under the previous state would have its reply thrown away.
void Speedtest::startDownloadStreams() {
    for (int i = 0; i < transfer_->streams; ++i) {
        openDownloadStream();
    }
    QTimer* timer = createPhaseTimer();
    connect(timer, &QTimer::timeout, this, &Speedtest::onDownloadPhaseTimeout);
    timer->start();
}

// Qt runs slots in the order they were connected, so the cleanup connected here runs before the
// timeout handler the caller adds. That handler therefore finds the active replies already taken
// and the sampling timer gone.
QTimer* Speedtest::createPhaseTimer() {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(transfer_->seconds * 1000);
    connect(this, &DiagnosticTest::finished, timer, &QTimer::stop);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // The deletion is deferred, so the caller's handler for this same timeout still runs.
        timer->deleteLater();
        if (transfer_) {
            // The list is emptied before the replies go, so a finished signal still queued fails
            // in releaseReply and opens no replacement stream.
            for (QNetworkReply* reply : std::exchange(transfer_->activeReplies, {})) {
                reply->deleteLater();
            }
        }
        if (samplingTimer_ != nullptr) {
            samplingTimer_->deleteLater();
            samplingTimer_ = nullptr;
        }
    });
    return timer;
}

void Speedtest::startStream(SpeedtestTransferWorker* worker,
                            void (Speedtest::*finished)(QNetworkReply*, State)) {
    // A stream belongs to the phase it was opened in: its reply, reports and end are ignored once
    // that phase is over (reports queued from its thread can arrive after the phase's end).
    const State phase = state_;
    // Connected before the thread starts, so the worker's single replyCreated cannot be missed.
    connect(worker, &SpeedtestTransferWorker::replyCreated, this,
            [this, phase, finished](QNetworkReply* reply) {
                if (!transfer_ || state_ != phase) {
                    // Deleting the late reply is also what ends its worker's thread; merely
                    // ignoring it would leave that thread running.
                    reply->deleteLater();
                    return;
                }
                connect(reply, &QNetworkReply::finished, this,
                        [this, reply, phase, finished] { (this->*finished)(reply, phase); });
                transfer_->activeReplies.append(reply);
            });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::InheritPriority);
}

// Membership in activeReplies decides who may delete a reply: it returns true once per reply, and
// false after a phase end has taken the list. Callers must not touch the reply after a true
// result.
bool Speedtest::releaseReply(QNetworkReply* reply) {
    if (!transfer_) {
        logDebug("Ignore already closed reply");
        return false;
    }
    if (!transfer_->activeReplies.removeOne(reply)) {
        logDebug("Ignore reply not in active streams");
        return false;
    }
    reply->deleteLater();
    return true;
}

void Speedtest::openDownloadStream() {
    // The dimension fills both places: with the default template, 750 ends the address in
    // random750x750.jpg.
    const QString url =
        settings_.downloadUrlTemplate.arg(testResult_->server.host).arg(downloadSize_).arg(downloadSize_);
    logDebug("New download stream");
    startStream(new SpeedtestDownloadWorker(buildRequest(url, -1), transfer_->counter),
                &Speedtest::onDownloadReplyFinished);
}

void Speedtest::onDownloadReplyFinished(QNetworkReply* reply, State phaseState) {
    // A download stream is replaced whatever its outcome.
    if (releaseReply(reply) && state_ == phaseState) {
        openDownloadStream();
    }
}

// Refreshes firstByteTime and totalBytes from the streams' counter and returns the count the
// samples use. For downloads that is the plain count. For uploads, 10000000 bytes handed over with
// 2000000 in flight give 8000000; if the next reading came to 7900000, sampledBytes would hold it
// at 8000000 and the sample would be 0. Needs a live transfer_.
qint64 Speedtest::readCounter() {
    const qint64 handed = transfer_->counter->bytes.load(std::memory_order_relaxed);
    if (const qint64 first = transfer_->counter->firstNs.load(std::memory_order_relaxed); first != 0) {
        transfer_->firstByteTime = first;
    }
    // Until the phase ends, the volume is all the sockets took.
    transfer_->totalBytes = static_cast<float>(handed);
    if (!transfer_->inFlight) {
        return handed;
    }
    // The samples count what reached the server by now. A server behind a proxy, whose connections
    // are never seen, is counted as handed over. The count never goes back: a stream's hand-over and
    // its socket's queue are read a moment apart.
    const int streams = transfer_->counter->streams.load(std::memory_order_relaxed);
    return std::max(handed - transfer_->inFlight->read(streams).value_or(0), transfer_->sampledBytes);
}

void Speedtest::onDownloadPhaseTimeout() {
    // Takes in the bytes moved since the last sample; in the pre-test this is the first reading of
    // all, so without it firstByteTime would still be unset.
    readCounter();
    if (!transfer_->firstByteTime) {
        emit errorOccurred(tr("No data transferred during the download test"));
        return;
    }
    for (QNetworkReply* reply : std::exchange(transfer_->activeReplies, {})) {
        reply->deleteLater();
    }
    if (state_ == State::DownloadPreTest) {
        finishDownloadPreTest();
    } else if (state_ == State::DownloadTest) {
        finishDownloadTest();
    }
}

// Turns the pre-test's speed into the stream count and file dimension of the test proper, then
// starts it.
void Speedtest::finishDownloadPreTest() {
    // Time runs from the first byte, which keeps connection set-up out of the speed.
    const qint64 elapsed = msSince(*transfer_->firstByteTime);
    if (elapsed <= 0) {
        emit errorOccurred(tr("The download pre-test failed"));
        return;
    }
    // Bytes * 8 / 1000000 over ms / 1000 reduces to bytes * 0.008 / ms: 2500000 bytes in 2000 ms
    // are 10 Mbps.
    const float speed = transfer_->totalBytes * 0.008f / static_cast<float>(elapsed);
    if (hasLog()) {
        logDebug("Download pre-test result:");
        logDebug(QStringLiteral("  duration: %1 ms").arg(elapsed).toStdString());
        logDebug(QStringLiteral("  speed: %1 mbps").arg(shortestText(speed)).toStdString());
    }
    // Saved before the next line discards the pre-test's Transfer.
    testResult_->downloadVolume += transfer_->totalBytes;
    transfer_ = std::make_unique<Transfer>();
    transfer_->streams = speed >= 4 ? 4 : speed >= 1 ? 2 : 1;
    downloadSize_ = chooseDownloadSize(speed, transfer_->streams, downloadSeconds_);
    // sampleSpeed does nothing while this is unset; it also marks where the first sample's span
    // begins.
    transfer_->lastSampleTime = monotonicNs();
    transfer_->seconds = downloadSeconds_;
    startSampling();
    logInfo("Testing download speed...");
    if (hasLog()) {
        logDebug(settings_.downloadPlanFormat.arg(transfer_->streams)
                     .arg(downloadSize_)
                     .arg(expectedFileBytes(downloadSize_) / 1048576.0f, 0, 'f', 1)
                     .toStdString());
    }
    // Must precede startDownloadStreams, whose streams belong to the state current at their
    // opening.
    setState(State::DownloadTest);
    if (bufferbloat_) {
        startLatencyProbe();
    }
    startDownloadStreams();
}

void Speedtest::startSampling() {
    samplingTimer_ = new QTimer(this);
    samplingTimer_->setInterval(kSampleMs);
    connect(this, &DiagnosticTest::finished, samplingTimer_, &QTimer::stop);
    connect(samplingTimer_, &QTimer::timeout, this, &Speedtest::sampleSpeed);
    samplingTimer_->start();
}

// Adds one sample, the speed since the previous tick: 125000 bytes in 100 ms are 10 Mbps.
void Speedtest::sampleSpeed() {
    if (!transfer_ || !transfer_->lastSampleTime) {
        return;
    }
    // The count and the clock are read at one instant: a late tick measures a longer span, with the
    // bytes of that span.
    const qint64 now = monotonicNs();
    const qint64 bytes = readCounter();
    // A tick in the same millisecond as the last one is measured over one millisecond.
    const qint64 sinceSample = std::max<qint64>(1, (now - *transfer_->lastSampleTime) / 1000000);
    transfer_->samples.append(static_cast<float>(bytes - transfer_->sampledBytes) * 0.008f /
                              static_cast<float>(sinceSample));
    // The live figure is the trimmed mean of the samples so far, and waits for the first byte.
    if (transfer_->firstByteTime && state_ != State::Done) {
        setCurrentMbps(measuredSpeed(msSince(*transfer_->firstByteTime), 0));
    }
    // Time and count move on together, or the next sample would divide bytes by the wrong span.
    // sampledBytes is also the floor readCounter applies to uploads.
    transfer_->lastSampleTime = now;
    transfer_->sampledBytes = bytes;
}

// The result rests on the samples alone; elapsedMs serves just the logged raw speed, where the + 1
// avoids a division by zero.
float Speedtest::measuredSpeed(qint64 elapsedMs, int skipSamples) {
    if (hasLog()) {
        logDebug(QStringLiteral("Raw test speed: %1")
                     .arg(shortestText(transfer_->totalBytes * 0.008f / static_cast<float>(elapsedMs + 1)))
                     .toStdString());
    }
    return trimmedMean(transfer_->samples, 0.1f, 5, skipSamples);
}

void Speedtest::finishDownloadTest() {
    if (bufferbloat_) {
        takeLatencyFigures(bufferbloat_->downloadRtt, bufferbloat_->downloadJitter);
    }
    const qint64 elapsed = msSince(*transfer_->firstByteTime);
    testResult_->downloadSpeed = measuredSpeed(elapsed, 0);
    testResult_->downloadVolume += transfer_->totalBytes;
    // The samples are moved out, so this has to follow measuredSpeed, which reads them.
    testResult_->downloadSamples = std::move(transfer_->samples);
    logTransferResult("Download test result:", elapsed, testResult_->downloadSpeed,
                      testResult_->downloadVolume);
    emit downloadSpeedMeasured(testResult_->downloadSpeed);
    // With no transfer, late replies and ticks are ignored, even when startUpload skips the upload
    // and finishes the run at once.
    transfer_.reset();
    startUpload();
}

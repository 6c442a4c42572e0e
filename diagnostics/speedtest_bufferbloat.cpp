// How much the latency to the test server grows under load, graded from "A+" to "F".
#include <QTimer>
#include <cmath>

#include "core/log.h"
#include "diagnostics/speedtest_math.h"
#include "diagnostics/speedtest_parts.h"
#include "latency/tcp_pinger.h"

namespace {

// The longest one latency probe may wait. A probe that fails adds no sample, so a lost one costs a
// measurement but does not distort the mean.
constexpr std::chrono::milliseconds kProbeTimeout{500};
// The pause from the end of one probe to the start of the next. Probes therefore do not overlap,
// and on a 50 ms link a sample comes about every 150 ms.
constexpr int kRepingMs = 100;

}  // namespace

// The worse of the two directions decides. With 20 ms idle, 45 ms under download and 90 ms under
// upload the increases are 25 and 70; 70 is not below 60 but is below 200, so the grade is "C".
QString Speedtest::gradeFor(int noloadRtt, int downloadRtt, int uploadRtt) {
    // A phase without samples arrives here as 0, because trimmedMean gives 0 for an empty list.
    if (uploadRtt <= 0 || downloadRtt <= 0 || noloadRtt <= 0) {
        logDebug("Invalid bufferbloat latencies");
        return {};
    }
    // A latency that falls to half or less under load contradicts the baseline. With 40 ms idle,
    // 20 ms is rejected while 21 ms still counts.
    if (uploadRtt < noloadRtt && noloadRtt >= 2 * uploadRtt) {
        logDebug("Invalid bufferbloat upload latency");
        return {};
    }
    if (downloadRtt < noloadRtt && noloadRtt >= 2 * downloadRtt) {
        logDebug("Invalid bufferbloat download latency");
        return {};
    }
    // This can be negative when both loaded latencies are slightly below the idle one; such a
    // result falls under the first bound and gets "A+".
    const int increase = std::max(downloadRtt - noloadRtt, uploadRtt - noloadRtt);
    static const std::pair<int, const char*> grades[] = {
        {5, "A+"}, {30, "A"}, {60, "B"}, {200, "C"}, {400, "D"}};
    // The first bound above the increase wins, so the table must stay in ascending order. Bounds
    // are exclusive: 5 ms is already "A", and 400 ms falls through to "F".
    for (const auto& [bound, grade] : grades) {
        if (increase < bound) {
            return QString::fromLatin1(grade);
        }
    }
    return QStringLiteral("F");
}

// Probes the idle line for baselineMs and then hands over to finishBufferbloatBaseline, which
// starts the download. The server's address and port must be set before this call.
void Speedtest::startBufferbloatBaseline() {
    bufferbloat_ = std::make_unique<Bufferbloat>();
    startLatencyProbe();
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(settings_.baselineMs);
    bufferbloat_->baselineTimer = timer;
    // A run that ends during the baseline must not go on to the download when the interval
    // expires.
    connect(this, &DiagnosticTest::finished, timer, &QTimer::stop);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // The timer is still emitting its signal here, so it is deleted later, and the pointer is
        // cleared so that it does not outlive the object.
        timer->deleteLater();
        bufferbloat_->baselineTimer = nullptr;
        finishBufferbloatBaseline();
    });
    timer->start();
}

// Starts a loop that keeps itself going: a ping's success or failure starts repingTimer, whose
// timeout sends the next ping. The timer, the pinger and their connections are made once and
// reused on later calls; connecting again would record each sample twice. Samples already in the
// lists are kept.
void Speedtest::startLatencyProbe() {
    Bufferbloat& bloat = *bufferbloat_;
    if (bloat.repingTimer == nullptr) {
        bloat.repingTimer = new QTimer(this);
        bloat.repingTimer->setInterval(kRepingMs);
        bloat.repingTimer->setSingleShot(true);
        connect(bloat.repingTimer, &QTimer::timeout, this, [this] {
            if (bufferbloat_ && bufferbloat_->active) {
                bufferbloat_->pinger->ping(testServerAddress_, kProbeTimeout);
            }
        });
        connect(this, &DiagnosticTest::finished, this, &Speedtest::stopLatencyProbe);
    }
    if (bloat.pinger == nullptr) {
        bloat.pinger = new TcpPinger(testServerPort_, this);
        connect(bloat.pinger, &Pinger::success, this, &Speedtest::onLatencySample);
        // A failure must restart the timer too, or the first lost probe would end the loop.
        connect(bloat.pinger, &Pinger::failed, this, [this] {
            if (bufferbloat_ && bufferbloat_->active) {
                bufferbloat_->repingTimer->start();
            }
        });
    }
    bloat.active = true;
    bloat.pinger->ping(testServerAddress_, kProbeTimeout);
}

// A reply to a ping sent before the probe was stopped is dropped, and since the timer is not
// restarted the loop ends there.
void Speedtest::onLatencySample(int rtt) {
    if (!bufferbloat_ || !bufferbloat_->active) {
        return;
    }
    Bufferbloat& bloat = *bufferbloat_;
    // Jitter is the difference between neighbouring samples, so n samples give n - 1 values: 20,
    // 26 and 23 ms give 6 and 3.
    if (!bloat.rtts.isEmpty()) {
        bloat.jitters.append(static_cast<float>(std::abs(rtt - bloat.rtts.last())));
    }
    bloat.rtts.append(rtt);
    bloat.repingTimer->start();
}

// Does not cancel a ping in flight; clearing `active` makes its result ignored. The pinger and
// timer stay for the next start.
void Speedtest::stopLatencyProbe() {
    if (!bufferbloat_) {
        return;
    }
    bufferbloat_->active = false;
    if (bufferbloat_->repingTimer != nullptr) {
        bufferbloat_->repingTimer->stop();
    }
}

// With 8 samples or more this averages roughly the highest fifth, so the figure shows the slow end
// and not the typical latency. Ten samples of 20 to 29 ms leave 28 and 29, a mean of 28.5, stored
// as 28 because the cast cuts the fraction. Fewer than 8 are all averaged.
void Speedtest::takeLatencyFigures(int& rtt, float& jitter) {
    stopLatencyProbe();
    rtt = static_cast<int>(trimmedMean(bufferbloat_->rtts, 0.8f, 0, 0));
    jitter = trimmedMean(bufferbloat_->jitters, 0.8f, 0, 0);
}

// The probe is stopped and the figures are taken before startDownload, so that no sample under
// load enters the baseline.
void Speedtest::finishBufferbloatBaseline() {
    takeLatencyFigures(bufferbloat_->noloadRtt, bufferbloat_->noloadJitter);
    if (hasLog()) {
        logDebug(QStringLiteral("Bufferbloat baseline: latency: %1 ms, jitter: %2")
                     .arg(bufferbloat_->noloadRtt)
                     .arg(bufferbloat_->noloadJitter, 0, 'f', 1)
                     .toStdString());
    }
    startDownload();
}

// Needs the figures of the baseline and both loaded phases in bufferbloat_.
void Speedtest::writeBufferbloatResult() {
    const Bufferbloat& bloat = *bufferbloat_;
    Result& result = *testResult_;
    result.grade = gradeFor(bloat.noloadRtt, bloat.downloadRtt, bloat.uploadRtt);
    // Set even when the grade is empty: the latencies are recorded although they could not be
    // graded.
    result.hasBufferbloat = true;
    result.noloadRtt = bloat.noloadRtt;
    result.downloadRtt = bloat.downloadRtt;
    result.uploadRtt = bloat.uploadRtt;
    result.noloadJitter = bloat.noloadJitter;
    result.downloadJitter = bloat.downloadJitter;
    result.uploadJitter = bloat.uploadJitter;
    if (hasLog()) {
        // Affects the log alone: a latency that improved under load shows as +0.0, while the
        // result keeps the measured values.
        const auto raised = [](float value) { return QString::number(std::max(0.0f, value), 'f', 1); };
        logDebug("Bufferbloat test result:");
        logDebug(QStringLiteral("  grade: %1")
                     .arg(result.grade.isEmpty() ? QStringLiteral("-") : result.grade)
                     .toStdString());
        logDebug(QStringLiteral("  download: +%1 ms (jitter +%2 ms)")
                     .arg(raised(static_cast<float>(bloat.downloadRtt - bloat.noloadRtt)),
                          raised(bloat.downloadJitter - bloat.noloadJitter))
                     .toStdString());
        logDebug(QStringLiteral("  upload: +%1 ms (jitter +%2 ms)")
                     .arg(raised(static_cast<float>(bloat.uploadRtt - bloat.noloadRtt)),
                          raised(bloat.uploadJitter - bloat.noloadJitter))
                     .toStdString());
    }
}

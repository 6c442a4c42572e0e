// The statistics of a monitored target's run: what each reply and each loss changes.
#include <cstdlib>

#include "core/log.h"
#include "diagnostics/diagnostic_server.h"

void DiagnosticServer::publishZeroes() {
    publish(minPing_, 0, &DiagnosticServer::minPingChanged);
    publish(maxPing_, 0, &DiagnosticServer::maxPingChanged);
    publish(avgPing_, 0, &DiagnosticServer::avgPingChanged);
    publish(lastPing_, 0, &DiagnosticServer::lastPingChanged);
    publish(lostPackets_, 0, &DiagnosticServer::lostPacketsChanged);
    publish(packetLossPerc_, 0.0f, &DiagnosticServer::packetLossPercChanged);
    publish(minJitter_, 0, &DiagnosticServer::minJitterChanged);
    publish(avgJitter_, 0, &DiagnosticServer::avgJitterChanged);
    publish(maxJitter_, 0, &DiagnosticServer::maxJitterChanged);
    publish(spikes_, 0, &DiagnosticServer::spikesChanged);
}

void DiagnosticServer::onPingSuccess(int rtt, int generation) {
    if (generation != generation_ || !started_ || !stats_) {
        return;
    }
    RunStats& s = *stats_;
    samples.add(static_cast<std::uint16_t>(rtt));
    s.rttStats.add(rtt);
    if (s.previousRtt) {
        s.jitterTotals.add(std::abs(rtt - *s.previousRtt));
        const double mean =
            static_cast<double>(s.jitterTotals.sum) / static_cast<double>(s.jitterTotals.count);
        jitterSource_->samples.add(static_cast<std::uint16_t>(mean));
        s.meanJitterStats.add(mean);
        publish(minJitter_, s.meanJitterStats.minimum, &DiagnosticServer::minJitterChanged);
        publish(maxJitter_, s.meanJitterStats.maximum, &DiagnosticServer::maxJitterChanged);
        publish(avgJitter_, s.meanJitterStats.average(), &DiagnosticServer::avgJitterChanged);
    }
    publish(minPing_, s.rttStats.minimum, &DiagnosticServer::minPingChanged);
    publish(maxPing_, s.rttStats.maximum, &DiagnosticServer::maxPingChanged);
    publish(avgPing_, s.rttStats.average().value_or(0), &DiagnosticServer::avgPingChanged);
    publish(lastPing_, rtt, &DiagnosticServer::lastPingChanged);
    ++s.received;
    publish(packetLossPerc_, s.lossPercent(), &DiagnosticServer::packetLossPercChanged);
    if (s.recentRtts.isSpike(rtt)) {
        ++s.spikeCount;
        publish(spikes_, static_cast<int>(s.spikeCount), &DiagnosticServer::spikesChanged);
        emit logMessage(tr("Spike detected (%1 ms)").arg(rtt));
    }
    s.recentRtts.append(rtt);
    s.previousRtt = rtt;
    emit rttMeasured(rtt);
}

// The error itself does not matter: a probe that failed for any reason is a lost one. The jitter of the
// next reply is measured against the last reply before the losses.
void DiagnosticServer::onPingFailed(int generation) {
    if (generation != generation_ || !started_ || !stats_) {
        return;
    }
    RunStats& s = *stats_;
    ++s.lost;
    if (s.lost == 3 && s.received == 0) {
        emit unreacheable();
    }
    packetLossSource_->samples.add(0);
    samples.add(0);
    publish(lostPackets_, static_cast<int>(s.lost), &DiagnosticServer::lostPacketsChanged);
    publish(packetLossPerc_, s.lossPercent(), &DiagnosticServer::packetLossPercChanged);
    const Clock::time_point now = config_.now ? config_.now() : Clock::now();
    if (now - lastLossReport_ >= config_.lossReportInterval) {
        emit logMessage(tr("Packet loss detected"));
        lastLossReport_ = now;
    }
    if (isGateway_ && s.lost % 5 == 0) {
        logDebug("Restart gateway finder");
        startGatewayFinder();
    }
}

// Whoever cleared the latency series, the other two and the statistics go with it.
void DiagnosticServer::onSamplesCleared() {
    jitterSource_->samples.clear();
    packetLossSource_->samples.clear();
    stats_.reset();
    if (started_) {
        stats_.emplace();
    }
}

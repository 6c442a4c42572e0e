#pragma once

#include <QList>
#include <chrono>
#include <memory>
#include <optional>

#include "diagnostics/bytes_in_flight.h"
#include "diagnostics/speedtest.h"
#include "diagnostics/speedtest_workers.h"

class QNetworkReply;

// The speed test's working records, shared by its stages' sources.

// The latency passes over the candidate servers.
struct Speedtest::ServerRanking {
    int nextIndex = 0;     // next server of the pass
    int passReplies = 0;   // successful replies of the pass
    int passes = 0;        // completed passes; the tag of the current pass's requests
    int totalReplies = 0;  // successful replies of all passes
    int pending = 0;       // requests of the pass in flight
    SpeedtestLatencyRequester requester;
};

// One transfer phase: its streams, their bytes and the 100 ms samples.
struct Speedtest::Transfer {
    int streams = 0;
    int seconds = 0;
    // What the phase's streams counted; a stream of an earlier phase counts in that phase's own.
    std::shared_ptr<TransferCounter> counter = std::make_shared<TransferCounter>();
    // Uploads: what the server's connections hold unacknowledged, taken from what the streams
    // handed over, so that the samples count what reached the server.
    std::shared_ptr<BytesInFlight> inFlight;
    // As read from the counter at the last reading (readCounter); totalBytes all that was handed over.
    float totalBytes = 0;
    std::optional<qint64> firstByteTime;   // monotonic ns
    qint64 sampledBytes = 0;               // the count at the last sample
    QList<QNetworkReply*> activeReplies;   // not owned; deleted with deleteLater
    std::optional<qint64> lastSampleTime;  // monotonic ns; test phases only
    QList<float> samples;                  // Mbps per tick
};

// The latency to the test server without load and under both loads.
struct Speedtest::Bufferbloat {
    bool active = false;
    TcpPinger* pinger = nullptr;
    QTimer* repingTimer = nullptr;
    QTimer* baselineTimer = nullptr;
    QList<int> rtts;
    QList<float> jitters;
    int noloadRtt = 0, downloadRtt = 0, uploadRtt = 0;
    float noloadJitter = 0, downloadJitter = 0, uploadJitter = 0;
};

// Monotonic now in nanoseconds, and whole milliseconds since an earlier reading.
inline qint64 monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
inline qint64 msSince(qint64 startNs) {
    return (monotonicNs() - startNs) / 1000000;
}

// The debug lines of a test's end: duration, speed and volume; the shortest exact text of a speed.
void logTransferResult(const char* title, qint64 elapsed, float speed, float volume);
QString shortestText(float value);

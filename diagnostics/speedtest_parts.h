#pragma once

#include <QList>
#include <chrono>
#include <optional>

#include "diagnostics/speedtest.h"

class QNetworkReply;

// The speed test's working records, shared by its stages' sources.

// The latency passes over the candidate servers.
struct Speedtest::ServerRanking {
    int nextIndex = 0;                     // next server of the pass
    int passReplies = 0;                   // successful replies of the pass
    int passes = 0;                        // completed passes
    int totalReplies = 0;                  // successful replies of all passes
    QList<QNetworkReply*> pendingReplies;  // requests in flight
};

// One transfer phase: its streams, their bytes and the 100 ms samples.
struct Speedtest::Transfer {
    int streams = 0;
    int seconds = 0;
    float totalBytes = 0;
    float bytesSinceSample = 0;
    QList<QNetworkReply*> activeReplies;   // not owned; deleted with deleteLater
    std::optional<qint64> firstByteTime;   // monotonic ns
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

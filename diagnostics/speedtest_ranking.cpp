// The latency passes over the nearest servers, the choice of one, and its address for the
// bufferbloat measurement.
#include <QHostInfo>
#include <algorithm>
#include <cstdlib>

#include "core/log.h"
#include "diagnostics/speedtest_parts.h"
#include "diagnostics/speedtest_workers.h"

namespace {

// Several passes give a server more than one latency, which its best value and its jitter are
// drawn from.
constexpr int kPasses = 4;
// Requests open at the same time. A new one is sent as an earlier one comes back.
constexpr int kInFlight = 4;
// Successful replies that end a pass early, so at most 120 count over the four passes. With a long
// list the farther servers may never be asked.
constexpr int kRepliesPerPass = 30;

}  // namespace

void Speedtest::rankServers(QList<Server>& servers) {
    std::stable_sort(servers.begin(), servers.end(), [](const Server& a, const Server& b) {
        // Without this test the 0 of an unmeasured server would rank as the fastest. Latencies of
        // 0, 12 and 9 ms are ordered 9, 12, 0.
        if ((a.latency != 0) != (b.latency != 0)) {
            return a.latency != 0;
        }
        if (a.latency != b.latency) {
            return a.latency < b.latency;
        }
        return a.distance < b.distance;
    });
}

// The state must be set before continueRanking, which does nothing in any other state.
void Speedtest::startRanking() {
    ranking_ = std::make_unique<ServerRanking>();
    connect(&ranking_->requester, &SpeedtestLatencyRequester::measured, this, &Speedtest::onLatencyMeasured);
    setState(State::FindBestServer);
    continueRanking();
}

// Called at the start and again after each counted reply or failure. It either tops up the open
// requests and returns to wait, or closes the pass and goes round the loop to begin the next.
// After the last pass it chooses a server or reports an error.
void Speedtest::continueRanking() {
    if (!ranking_ || state_ != State::FindBestServer) {
        return;
    }
    const QList<Server>& servers = testResult_->servers;
    for (;;) {
        ServerRanking& ranking = *ranking_;
        // A pass goes on while servers are left to ask or replies are due, and ends early at 30
        // successful replies.
        if ((ranking.nextIndex < servers.size() || ranking.pending > 0) &&
            ranking.passReplies < kRepliesPerPass) {
            while (ranking.nextIndex < servers.size() && ranking.pending < kInFlight &&
                   ranking.passReplies < kRepliesPerPass) {
                requestLatency(servers[ranking.nextIndex++]);
            }
            return;
        }
        // The pass is over: its late replies are dropped.
        ranking.requester.abortAll();
        // Aborted requests no longer count as open; otherwise they would take up places in the
        // next pass.
        ranking.pending = 0;
        // Raising `passes` also changes the tag of new requests, by which onLatencyMeasured tells
        // late replies of the old pass.
        if (++ranking.passes < kPasses) {
            ranking.nextIndex = 0;
            ranking.passReplies = 0;
            continue;
        }
        // Copied out because the next line destroys the record. The record goes before the choice
        // is made, so that a late result finds no ranking and is ignored.
        const int totalReplies = ranking.totalReplies;
        ranking_.reset();
        if (totalReplies == 0) {
            emit errorOccurred(tr("Test servers did not respond"));
        } else {
            selectBestServer();
        }
        return;
    }
}

// The pass number and server id travel with the request, so that its result can be matched without
// keeping a pointer into the server list.
void Speedtest::requestLatency(const Server& server) {
    if (!ranking_ || state_ != State::FindBestServer) {
        return;
    }
    ranking_->requester.request(ranking_->passes, server.id,
                                buildRequest(settings_.latencyUrlTemplate.arg(server.host), -1));
    ++ranking_->pending;
}

void Speedtest::onLatencyMeasured(int pass, const QString& id, bool succeeded, int status,
                                  const QString& error, qint64 elapsedNs) {
    // A reply of an earlier pass, sent on before its pass ended, is one of the pass's late replies.
    if (!ranking_ || pass != ranking_->passes) {
        return;
    }
    // Failures free a place as well, so the count drops before the outcome is looked at.
    --ranking_->pending;
    if (state_ != State::FindBestServer) {
        return;
    }
    // Servers are found by id: a distinct id per server holds from the lists' collection on.
    auto server = std::find_if(testResult_->servers.begin(), testResult_->servers.end(),
                               [&](const Server& candidate) { return candidate.id == id; });
    if (server == testResult_->servers.end()) {
        return;
    }
    // A failure does not count towards the 30 replies and leaves the server's figures alone; the
    // server may be asked again in the next pass.
    if (!succeeded) {
        logWarning(QStringLiteral("Requesting server \"%1\" latency failed[%2]: %3")
                       .arg(server->host)
                       .arg(status)
                       .arg(error)
                       .toStdString());
    } else {
        // A latency of 0 means "no reply" to the ranking, so a reply within the millisecond (a server on
        // the local network or this machine) counts as 1 ms.
        const int elapsed = std::max(1, static_cast<int>(elapsedNs / 1000000));
        // Latencies of 20, 26 and 23 ms over three passes leave a best of 20, a latest of 23 and
        // deltas of 6 and 3. The first reply has nothing to compare with and adds no delta.
        if (server->lastLatency != 0) {
            server->latencyDeltas.append(std::abs(elapsed - server->lastLatency));
        }
        if (server->latency == 0 || elapsed < server->latency) {
            server->latency = elapsed;
        }
        server->lastLatency = elapsed;
        ++ranking_->passReplies;
        ++ranking_->totalReplies;
    }
    continueRanking();
}

// Needs a non-empty server list. The choice is copied into the result, then the run goes straight
// to the download, or first resolves the server's address for the bufferbloat baseline.
void Speedtest::selectBestServer() {
    rankServers(testResult_->servers);
    const Server best = testResult_->servers.first();
    testResult_->server = best;
    if (best.latency == 0) {
        emit errorOccurred(tr("Test servers did not respond"));
        return;
    }
    // A server with a single reply has no deltas and keeps a jitter of 0. Deltas of 6 and 3 give
    // 4.5, which the log shows as 4.
    if (!best.latencyDeltas.isEmpty()) {
        int sum = 0;
        for (const int delta : best.latencyDeltas) {
            sum += delta;
        }
        testResult_->serverJitter = static_cast<float>(sum) / static_cast<float>(best.latencyDeltas.size());
    }
    logInfo(QStringLiteral("Selected server: %1 - jitter: %2 ms")
                .arg(best.toString())
                .arg(static_cast<int>(testResult_->serverJitter))
                .toStdString());
    emit bestServerFound(best);
    if (!bufferbloatEnabled_) {
        startDownload();
        return;
    }
    // Exactly one colon separates name and port. With none or several, the whole text is taken as
    // the host name and the port is 80.
    const QStringList parts = best.host.split(QLatin1Char(':'));
    const QString hostName = parts.size() == 2 ? parts[0] : best.host;
    const int port = parts.size() == 2 ? parts[1].toInt() : 80;
    hostLookupId_ = QHostInfo::lookupHost(
        hostName, this, [this, port](const QHostInfo& info) { onTestServerResolved(info, port); });
    // Cancels a lookup still open when the run ends, so that its answer cannot start the baseline
    // afterwards. An id of -1 means none is open.
    connect(this, &DiagnosticTest::finished, this, [this] {
        if (hostLookupId_ >= 0) {
            QHostInfo::abortHostLookup(hostLookupId_);
            hostLookupId_ = -1;
        }
    });
    logInfo("Initializing bufferbloat test...");
    setState(State::BufferbloatPreTest);
}

void Speedtest::onTestServerResolved(const QHostInfo& info, int port) {
    // The lookup is over, so the handler on `finished` must not abort it any more.
    hostLookupId_ = -1;
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        emit errorOccurred(tr("Could not resolve the test server address"));
        return;
    }
    // The first address serves all latency probes. Address and port must both be set before the
    // baseline starts, since the pinger receives the port when it is created.
    testServerAddress_ = info.addresses().first();
    testServerPort_ = port;
    if (hasLog()) {
        logInfo(QStringLiteral("Resolved test server address: %1 - %2")
                    .arg(testServerAddress_.toString())
                    .arg(port)
                    .toStdString());
    }
    startBufferbloatBaseline();
}

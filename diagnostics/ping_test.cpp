/*
 * Probes one host by ICMP, TCP and DNS side by side and keeps separate figures for each method.
 * onStart() obtains the address, onHostResolved() creates the result and the send timer, and
 * sendPings() fires one probe of each kind per tick. Replies and failures arrive as pinger
 * signals, which follow() routes into the matching MethodStats; the averages, jitter and loss are
 * computed from those counters on demand.
 */
#include "diagnostics/ping_test.h"

#include <QJsonArray>
#include <QTimer>
#include <cstdlib>

#include "core/log.h"
#include "latency/dns_pinger.h"
#include "latency/icmp_pinger.h"
#include "latency/tcp_pinger.h"

void PingTest::MethodStats::recordSuccess(int rtt) {
    ++received;
    // A lost probe between two replies is no latency: the jitter compares replies only.
    if (lastReply_ >= 0) {
        // Replies of 20, 26 and 23 ms add 6 and 3, so rttDeltaSum is 9. The step must be taken
        // before lastReply_ is overwritten.
        rttDeltaSum += static_cast<quint32>(std::abs(lastReply_ - rtt));
    }
    lastReply_ = rtt;
    samples.append(rtt);
    rttSum += static_cast<quint32>(rtt);
}

void PingTest::MethodStats::recordFailure() {
    samples.append(-1);
}

quint32 PingTest::MethodStats::averageRtt() const {
    return received == 0 ? 0 : rttSum / received;
}

// The sum of steps is divided by the number of replies, not of steps: 9 over three replies gives
// 3.0. A single reply has no step and gives 0.
float PingTest::MethodStats::jitter() const {
    return received < 2 ? 0.0f : static_cast<float>(rttDeltaSum) / static_cast<float>(received);
}

// The received share is truncated, so the loss rounds up: 2 of 3 gives 100 - 66 = 34. Without a
// reply it is 100, even before anything was sent.
quint32 PingTest::MethodStats::packetLossPercent() const {
    return received == 0 || sent == 0 ? 100 : 100 - (received * 100 / sent);
}

QJsonObject PingTest::MethodStats::toJson() const {
    QJsonArray sampleArray;
    for (const int sample : samples) {
        sampleArray.append(sample);
    }
    return {{QStringLiteral("sent"), static_cast<qint64>(sent)},
            {QStringLiteral("received"), static_cast<qint64>(received)},
            {QStringLiteral("rtt"), static_cast<qint64>(averageRtt())},
            {QStringLiteral("jitter"), static_cast<double>(jitter())},
            {QStringLiteral("packetLossPerc"), static_cast<qint64>(packetLossPercent())},
            {QStringLiteral("samples"), sampleArray}};
}

QJsonObject PingTest::Result::toJson() const {
    return {{QStringLiteral("icmp"), icmp.toJson()},
            {QStringLiteral("tcp"), tcp.toJson()},
            {QStringLiteral("udp"), udp.toJson()}};
}

PingTest::PingTest(const QString& host, int durationMs, QObject* parent, const DiagnosticsConfig& config)
    : DiagnosticTest(parent),
      config_(config),
      icmpPinger_(new IcmpPinger(this)),
      tcpPinger_(new TcpPinger(config.tcpPort, this)),
      dnsPinger_(new DnsPinger(config.dnsPort, this)),
      host_(host) {
    setDuration(durationMs);
    connect(this, &DiagnosticTest::finished, this, [this] { finished_ = true; });
    follow(icmpPinger_, &Result::icmp);
    follow(tcpPinger_, &Result::tcp);
    follow(dnsPinger_, &Result::udp);
}

PingTest::~PingTest() = default;

// The member pointer selects the method's figures, and pingResult_ is looked up when a signal
// arrives because it does not exist yet when the constructor connects. Signals after the finish
// are dropped, so the figures stay as they were.
void PingTest::follow(Pinger* pinger, MethodStats Result::*stats) {
    connect(pinger, &Pinger::success, this, [this, stats](int rtt) {
        if (!finished_ && pingResult_) {
            ((*pingResult_).*stats).recordSuccess(rtt);
        }
    });
    connect(pinger, &Pinger::failed, this, [this, stats] {
        if (!finished_ && pingResult_) {
            ((*pingResult_).*stats).recordFailure();
        }
    });
}

PingTest::Result* PingTest::result() {
    return pingResult_.get();
}

void PingTest::onStart() {
    logInfo(QStringLiteral("Start Ping test (host: %1)").arg(host_).toStdString());
    const QHostAddress literal(host_);
    if (!literal.isNull()) {
        onHostResolved(literal);
        return;
    }
    resolveHost(
        host_, [this](const QHostAddress& address) { onHostResolved(address); }, true);
}

void PingTest::onHostResolved(const QHostAddress& address) {
    address_ = address;
    auto* sendTimer = new QTimer(this);
    // A coarse timer may fire early by a twentieth, which puts more probes into the run than its
    // interval says.
    sendTimer->setTimerType(Qt::PreciseTimer);
    sendTimer->setInterval(config_.probeInterval);
    connect(sendTimer, &QTimer::timeout, this, &PingTest::sendPings);
    connect(this, &DiagnosticTest::finished, sendTimer, &QTimer::stop);
    sendTimer->start();
    // Sending stops ahead of the deadline to leave the last probes time to answer.
    runBeforeDeadline(config_.drainLead, [sendTimer] {
        logDebug("Waiting for remaining ping replies...");
        sendTimer->stop();
    });
    // sendPings() dereferences the result, so it must exist before this first round, which goes
    // out without waiting for the timer.
    pingResult_ = std::make_unique<Result>();
    sendPings();
}

void PingTest::sendPings() {
    // A probe may fail inside its call; that failure is recorded before the probe counts as sent.
    icmpPinger_->ping(address_, config_.probeTimeout);
    ++pingResult_->icmp.sent;
    tcpPinger_->ping(address_, config_.probeTimeout);
    ++pingResult_->tcp.sent;
    dnsPinger_->ping(address_, config_.probeTimeout);
    ++pingResult_->udp.sent;
}

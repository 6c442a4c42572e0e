#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <memory>

#include "diagnostics/diagnostic_test.h"
#include "diagnostics/diagnostics_config.h"

class DnsPinger;
class Pinger;
class IcmpPinger;
class QTimer;
class TcpPinger;

// Reachability, latency, jitter and loss to one host by ICMP echo, TCP connect and DNS query at
// once: a probe of each every interval until shortly before the deadline.
class PingTest final : public DiagnosticTest {
    Q_OBJECT
public:
    // The figures of one method.
    struct MethodStats {
        quint32 sent = 0;
        quint32 received = 0;
        QList<int> samples;  // round trips in arrival order, -1 for a failed probe
        quint32 rttSum = 0;
        quint32 rttDeltaSum = 0;  // differences between consecutive replies

        // A reply of rtt milliseconds.
        void recordSuccess(int rtt);
        // A lost probe; it separates no replies from each other in the jitter.
        void recordFailure();
        quint32 averageRtt() const;
        float jitter() const;
        quint32 packetLossPercent() const;
        QJsonObject toJson() const;

    private:
        int lastReply_ = -1;
    };

    // The three methods' figures; "udp" is the DNS probe's.
    struct Result final : DiagnosticTest::Result {
        MethodStats icmp;
        MethodStats tcp;
        MethodStats udp;
        // {"icmp", "tcp", "udp"}, each with sent, received, rtt, jitter, packetLossPerc and samples.
        QJsonObject toJson() const override;
    };

    PingTest(const QString& host, int durationMs, QObject* parent = nullptr,
             const DiagnosticsConfig& config = {});
    ~PingTest() override;

    // The figures so far; null until the host's address was known.
    Result* result() override;

protected:
    void onStart() override;

private:
    void onHostResolved(const QHostAddress& address);
    void sendPings();
    void follow(Pinger* pinger, MethodStats Result::*stats);

    DiagnosticsConfig config_;
    IcmpPinger* icmpPinger_;
    TcpPinger* tcpPinger_;
    DnsPinger* dnsPinger_;
    QString host_;
    std::unique_ptr<Result> pingResult_;
    QHostAddress address_;
    bool finished_ = false;
};

#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>

#include "diagnostics/run_stats.h"
#include "latency/rtt_samples.h"

class GatewayFinder;
class Pinger;
class QHostInfo;
class QTimer;

// How a monitored target probes, and the seams tests replace.
struct DiagnosticServerConfig {
    // Where the gateway search connects to learn the route; only the route matters, not the answer.
    QString gatewayProbeHost = QStringLiteral("127.0.0.1");
    std::uint16_t gatewayProbePort = 443;
    std::chrono::milliseconds pingInterval{1000};
    std::chrono::milliseconds pingTimeout{1000};  // no longer than pingInterval
    std::chrono::milliseconds gatewayRetryDelay{3000};
    std::chrono::milliseconds lossReportInterval{30000};         // "Packet loss detected" at most this often
    std::function<std::chrono::steady_clock::time_point()> now;  // default: the steady clock
    std::function<GatewayFinder*(QObject* parent)> makeGatewayFinder;  // default: SystemGatewayFinder
};

// One target of the real-time latency monitor: a host (or "gateway", the
// default gateway) probed once a second, with the run's statistics published
// as properties and three plotted series: itself (latency), jitterSource and
// packetLossSource. Each stop() starts a new generation; reports of earlier
// ones are dropped.
class DiagnosticServer : public RTT_SamplesGenerator {
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE setHostText NOTIFY hostChanged)
    Q_PROPERTY(QString pingMethod READ pingMethod CONSTANT)
    Q_PROPERTY(RTT_SamplesGenerator* jitterSource READ jitterSource CONSTANT)
    Q_PROPERTY(RTT_SamplesGenerator* packetLossSource READ packetLossSource CONSTANT)
    Q_PROPERTY(QString resolvedIp READ resolvedIp NOTIFY resolvedIpChanged)
    // Why this run's gateway search found none, as the log told it; empty before a failure, once
    // a gateway is found and at the next start. Read by a card made after the one report.
    Q_PROPERTY(QString gatewayFailure READ gatewayFailure NOTIFY gatewayFailureChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
    Q_PROPERTY(int lostPackets READ lostPackets NOTIFY lostPacketsChanged)
    Q_PROPERTY(float packetLossPerc READ packetLossPerc NOTIFY packetLossPercChanged)
    Q_PROPERTY(int minJitter READ minJitter NOTIFY minJitterChanged)
    Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
    Q_PROPERTY(int maxJitter READ maxJitter NOTIFY maxJitterChanged)
    Q_PROPERTY(int spikes READ spikes NOTIFY spikesChanged)
public:
    // pingMethod: "ICMP", "TCP" (to port) or "UDP" (a DNS query); others log an error and use ICMP.
    DiagnosticServer(const QString& host, const QString& pingMethod, bool persistent, quint16 port,
                     QObject* parent, DiagnosticServerConfig config = {});

    void start();  // begins a run; nothing when one is active
    void stop();   // ends the run; the statistics stay until the next start
    // Renames; a run in progress is restarted against the new host. hostChanged always follows.
    void setHost(const QString& host);
    void setEnabled(bool value);
    // Where later gateway searches connect; a search in progress finishes on the old probe.
    void setGatewayProbe(const QString& host, std::uint16_t port);
    bool isPersistent() const { return persistent_; }
    bool isStarted() const { return started_; }
    const std::optional<RunStats>& stats() const { return stats_; }

    QString host() const { return host_; }
    QString pingMethod() const { return pingMethod_; }
    RTT_SamplesGenerator* jitterSource() const { return jitterSource_; }
    RTT_SamplesGenerator* packetLossSource() const { return packetLossSource_; }
    QString resolvedIp() const { return resolvedIp_; }
    QString gatewayFailure() const { return gatewayFailure_; }
    bool enabled() const { return enabled_; }
    int minPing() const { return minPing_; }
    int maxPing() const { return maxPing_; }
    int avgPing() const { return avgPing_; }
    int lastPing() const { return lastPing_; }
    int lostPackets() const { return lostPackets_; }
    float packetLossPerc() const { return packetLossPerc_; }
    int minJitter() const { return minJitter_; }
    int avgJitter() const { return avgJitter_; }
    int maxJitter() const { return maxJitter_; }
    int spikes() const { return spikes_; }

signals:
    void resolvedIpChanged(QString value);
    void gatewayFailureChanged(QString value);
    void enabledChanged(bool value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void lastPingChanged(int value);
    void lostPacketsChanged(int value);
    void packetLossPercChanged(float value);
    void minJitterChanged(int value);
    void avgJitterChanged(int value);
    void maxJitterChanged(int value);
    void spikesChanged(int value);
    void rttMeasured(int rtt);     // after a reply has entered the statistics
    void logMessage(QString msg);  // a line for the user's log
    void hostChanged(QString host);
    // The host does not resolve, no gateway was found (once a run until one is), or three losses
    // and no reply.
    void unreacheable();

private slots:
    void onLookupFinished(const QHostInfo& info);

private:
    using Clock = std::chrono::steady_clock;

    Pinger* createPinger(quint16 port);
    void setHostText(const QString& host);
    void onHostResolved(const QHostInfo& info, int generation);
    void setTarget(const QHostAddress& address);
    void startGatewayFinder();
    void onGatewayFound(GatewayFinder* finder, const QString& address);
    void onGatewayFailed(GatewayFinder* finder, const QString& error);
    int takeInFlight();  // the generation of the oldest unanswered probe
    void onPingSuccess(int rtt, int generation);
    void onPingFailed(int generation);
    void onSamplesCleared();
    void publishZeroes();
    template <typename T>
    void publish(T& field, T value, void (DiagnosticServer::*changed)(T));

    DiagnosticServerConfig config_;
    Pinger* pinger_;
    RTT_SamplesGenerator* jitterSource_;
    RTT_SamplesGenerator* packetLossSource_;
    QString host_;
    const QString pingMethod_;
    const bool isGateway_;
    const bool persistent_;
    QPointer<QTimer> pingTimer_;
    bool started_ = false;
    int generation_ = 0;
    std::unordered_map<int, int> lookups_;  // lookup id to the generation that asked
    std::deque<int> inFlight_;              // generations of the probes not yet answered, oldest first
    QPointer<GatewayFinder> gatewayFinder_;
    Clock::time_point lastLossReport_{};
    std::optional<RunStats> stats_;
    QString resolvedIp_;
    QString gatewayFailure_;  // the failure told in this run; the retries repeat it silently
    bool enabled_ = true;
    int minPing_ = 0, maxPing_ = 0, avgPing_ = 0, lastPing_ = 0, lostPackets_ = 0;
    float packetLossPerc_ = 0;
    int minJitter_ = 0, avgJitter_ = 0, maxJitter_ = 0, spikes_ = 0;
};

// Assigns and notifies only on a change; a NaN always counts as one.
template <typename T>
void DiagnosticServer::publish(T& field, T value, void (DiagnosticServer::*changed)(T)) {
    if (!(field == value)) {
        field = value;
        emit(this->*changed)(value);
    }
}

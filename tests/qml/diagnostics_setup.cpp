#include <QQmlContext>
#include <QQmlEngine>
#include <chrono>
#include <cstdint>
#include <optional>

#include "controllers/rtt_chart_controller.h"
#include "latency/rtt_samples.h"
#include "tests/qml/chart_types.h"
#include "ui_support/qml_registration.h"

extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

// A monitored server as the cards see one: a sample source for the chart with its jitter and
// loss sources, and figures and signals the test sets; it never probes anything.
class FedServer : public RTT_SamplesGenerator {
    Q_OBJECT
    Q_PROPERTY(QString host MEMBER host NOTIFY hostChanged)
    Q_PROPERTY(QString pingMethod MEMBER pingMethod CONSTANT)
    Q_PROPERTY(RTT_SamplesGenerator* jitterSource MEMBER jitterSource CONSTANT)
    Q_PROPERTY(RTT_SamplesGenerator* packetLossSource MEMBER packetLossSource CONSTANT)
    Q_PROPERTY(int avgPing MEMBER avgPing)
    Q_PROPERTY(int minPing MEMBER minPing)
    Q_PROPERTY(int maxPing MEMBER maxPing)
    Q_PROPERTY(float packetLossPerc MEMBER packetLossPerc NOTIFY packetLossPercChanged)
    Q_PROPERTY(int minJitter MEMBER minJitter)
    Q_PROPERTY(int avgJitter MEMBER avgJitter)
    Q_PROPERTY(int maxJitter MEMBER maxJitter)
    Q_PROPERTY(int spikes MEMBER spikes)
    Q_PROPERTY(QString gatewayFailure MEMBER gatewayFailure NOTIFY gatewayFailureChanged)
public:
    FedServer(QObject* parent, QString h, QString method)
        : RTT_SamplesGenerator(parent, std::chrono::seconds(0), false),
          host(std::move(h)),
          pingMethod(std::move(method)),
          jitterSource(new RTT_SamplesGenerator(this, std::chrono::seconds(0), false)),
          packetLossSource(new RTT_SamplesGenerator(this, std::chrono::seconds(0), false)) {}

    QString host;
    QString pingMethod;
    RTT_SamplesGenerator* jitterSource;
    RTT_SamplesGenerator* packetLossSource;
    int avgPing = 0, minPing = 0, maxPing = 0, minJitter = 0, avgJitter = 0, maxJitter = 0, spikes = 0;
    float packetLossPerc = 0;
    QString gatewayFailure;  // why the gateway search found none, as the server keeps it

signals:
    void hostChanged();
    void packetLossPercChanged(float value);
    void gatewayFailureChanged();
    void rttMeasured(int rtt);
    void unreacheable();
    void logMessage(QString msg);
};

// Makes the servers and puts samples into any source, at milliseconds since the epoch.
class DiagnosticsFeed : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QObject* server(const QString& host, const QString& method) {
        return new FedServer(this, host, method);
    }
    Q_INVOKABLE void add(RTT_SamplesGenerator* source, double timeMs, int value) {
        std::optional<RTT_Sample::time_point> time =
            RTT_Sample::time_point(std::chrono::duration_cast<RTT_Sample::ticks>(
                std::chrono::milliseconds(static_cast<std::int64_t>(timeMs))));
        source->samples.add(static_cast<std::uint16_t>(value), time);
    }
};

void giveEngineTheFeed(QQmlEngine* engine) {
    registerChartTypes();
    // The scanner's pages read the trace's hop states and the speed test's stages.
    static const bool diagnosticsTypes = (register_diagnostics_qml_types(), true);
    static_cast<void>(diagnosticsTypes);
    engine->rootContext()->setContextProperty(QStringLiteral("DiagnosticsFeed"), new DiagnosticsFeed);
}

const bool hookInstalled = (morvaneQmlEngineHook = &giveEngineTheFeed, true);

}  // namespace

#include "diagnostics_setup.moc"

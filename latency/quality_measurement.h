#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "model/ping_statistics.h"
#include "platform/libmorvane/types.h"

class App;
class Connection;
class Pinger;
struct Datacenter;

// For one relayed connection: how fast its destination server answers without
// the relay, the latency from its final server to the server's datacenter, and
// how much the relayed path gains or loses against the direct one. The direct
// round trip comes from the first method that works: the network map's best
// ping to a bridge in the datacenter, pings of the server itself, pings of the
// datacenter's ping address. GUI thread; finished is for direct connections.
class QualityMeasurement : public QObject {
    Q_OBJECT
public:
    enum DirectPingMethod { via_bs = 0, via_ds_ping = 1, via_ip_latency = 2 };

    struct Result {
        int method = via_bs;
        int min_rtt = 0;
        int max_rtt = 0;
        std::optional<int> avg_rtt;  // present when a direct round trip was measured
        std::optional<int> fs_to_datacenter_latency;
        std::optional<int> improvement_rtt;  // relayed minus direct; negative when relaying is faster
        QString error;                       // why the measurement stopped short; empty when it did not
    };

    using Interfaces = std::set<libmorvane::NetworkInterfaceID>;

    QualityMeasurement(const Connection& connection, QObject* parent);

    // Runs the measurement once over the interfaces that carry the connection's routes.
    void start(const Interfaces& interfaces);
    // From start until finished is emitted.
    bool running() const { return running_; }

signals:
    void finished(QualityMeasurement::Result result);

private:
    void measure_quality_via_bs();
    void measure_quality_via_ds_ping();
    void measure_quality_via_ip_latency();
    void try_next_method();
    void run_pinger(Pinger* pinger, const QHostAddress& address, std::function<void()> completion);
    void finish();
    void finishWithError(const QString& error);
    void useBridgePing(std::optional<int> ping, libmorvane::BridgeServerID bridge);

    App* application_;
    QHostAddress dsAddress_;
    std::uint16_t dsPort_;
    libmorvane::FinalServerID fsId_;
    int dsProtocol_;
    std::optional<int> relayedPing_;
    Interfaces interfaces_;
    int nextMethod_ = 0;
    std::shared_ptr<Datacenter> datacenter_;
    bool started_ = false;
    bool running_ = false;
    Result result_;
    int attempts_ = 0;
    MinMaxAvg statistics_;
};

#pragma once

#include <QFuture>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "latency/quality_measurement.h"
#include "model/ping_statistics.h"
#include "platform/libmorvane/network_types.h"

class Connection;
class EventService;
class LibraryMapAccess;
struct Socket;
namespace libmorvane {
class BridgePoolSocket;
class NetworkMap;
}  // namespace libmorvane

// Describes one relayed connection to the event service, once: who and what, where
// the traffic went, for an ended connection its lifetime, bytes and relayed round
// trips, the routes with their legs' pings, and the direct path's round trips from
// an experiment of its own and a quality measurement. Single use; `finished` comes
// exactly once, posted or not, and the creator deletes the report on it. GUI thread.
class ConnectionReport : public QObject {
    Q_OBJECT
public:
    static constexpr std::int32_t connection_start = 0;
    static constexpr std::int32_t connection_end = 1;

    // One relayed path of the connection with its pings in milliseconds.
    struct Route {
        std::shared_ptr<Socket> socket;
        std::optional<std::uint32_t> ping;  // client to first bridge plus bridge to bridge
        std::vector<std::uint32_t> pings;   // the legs, the bridge-to-final one last
    };

    ConnectionReport(EventService* sender, std::int32_t kind, QObject* parent = nullptr);
    ~ConnectionReport() override;

    // Starts the report; the rest runs asynchronously. The connection is read during the call only.
    void create_and_send(const Connection* connection,
                         std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets);

    // Fills each route's ping and legs from the map; the library's thread.
    static void compute_route_pings(libmorvane::NetworkMap& map, std::vector<Route>& routes,
                                    libmorvane::FinalServerID finalServer);
    // The document as built so far.
    const QJsonObject& body() const { return body_; }

    // The direct-ping experiment's probe time-out; tests shorten it.
    std::chrono::milliseconds directPingTimeout{1000};

signals:
    void finished();
    void routes_defined();

private:
    bool initiate(const Connection& connection);
    void on_routes_defined();
    void measure_direct_ping();
    void on_direct_ping_result(std::optional<std::int32_t> rtt);
    void end_experiment();
    void on_quality_measured(const QualityMeasurement::Result& result);
    bool is_measuring() const;
    void maybeSend();
    void send();
    void finish();
    QJsonObject routeObject(const Route& route);

    QPointer<EventService> sender_;
    const std::int32_t kind_;
    QJsonObject body_;
    bool experimentRunning_ = false;
    bool inRoutesStep_ = false;
    QualityMeasurement* quality_ = nullptr;
    std::optional<QualityMeasurement::Result> qualityResult_;
    std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets_;
    int state_ = 0;
    bool finished_ = false;
    std::optional<bool> sendDirectRtt_;
    std::optional<std::int32_t> protocol_;
    std::optional<QHostAddress> destinationAddress_;
    std::optional<std::uint16_t> destinationPort_;
    std::uint64_t attempts_ = 0;
    MinMaxAvg directRtt_;
    std::mutex routesMutex_;
    std::vector<Route> routes_;
    QFuture<void> routeTask_;
    std::set<libmorvane::NetworkInterfaceID> interfaces_;
};

#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "latency/connectivity_probe.h"
#include "model/network_interface.h"

class NetworkChanges;
class QTimer;

// The registry of the machine's adapters for multi-internet and the machine's reachability.
// The reachability comes from two unbound probes, one per address family; a change of the
// adapters, their addresses or the routes asks both for an attempt at once. The adapters'
// discovery joins later. GUI thread.
class NetworkInterfacesModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasInternetConnection READ hasInternetConnection NOTIFY hasInternetConnectionChanged)
    Q_PROPERTY(bool ipv4Online READ ipv4Online NOTIFY ipv4OnlineChanged)
    Q_PROPERTY(bool ipv6Online READ ipv6Online NOTIFY ipv6OnlineChanged)
public:
    struct ConnectivitySettings {
        std::vector<ConnectivityProbe::Endpoint> ipv4Targets = ConnectivityProbe::defaultEndpoints(0);
        std::vector<ConnectivityProbe::Endpoint> ipv6Targets = ConnectivityProbe::defaultEndpoints(1);
        std::chrono::milliseconds probePeriod{3000};
        std::chrono::milliseconds attemptTimeout{1500};
        // A burst of change notices within this time asks for one attempt.
        std::chrono::milliseconds changeSettle{250};
    };

    // Without a started check the flags stay true.
    explicit NetworkInterfacesModel(QObject* parent = nullptr);

    // Starts the probes with these targets and timings; changes (may be null, not owned) asks for
    // attempts at once. A list of targets that is empty keeps the probe's default. Nothing while
    // the check runs.
    void startConnectivityCheck(const ConnectivitySettings& settings, NetworkChanges* changes);
    // Stops the probes for that long, the flags kept as they are, and starts them again
    // afterwards unless a newer pause came; 0 or less does nothing.
    void pauseConnectivityCheck(int milliseconds);

    bool hasInternetConnection() const { return hasInternetConnection_; }
    bool ipv4Online() const { return ipv4Online_; }
    bool ipv6Online() const { return ipv6Online_; }

signals:
    // An adapter that a discovery created.
    void interfaceFound(std::shared_ptr<NetworkInterface> iface);
    // Emitted when the value changes.
    void hasInternetConnectionChanged(bool value);
    void ipv4OnlineChanged(bool value);
    void ipv6OnlineChanged(bool value);

private:
    ConnectivityProbe* makeProbe(int family, const std::vector<ConnectivityProbe::Endpoint>& targets);
    void onProbeOnline(int family, bool online);
    void onNetworkChanged();
    void startProbes();
    void stopProbes();

    bool hasInternetConnection_ = true;
    bool ipv4Online_ = true;
    bool ipv6Online_ = true;
    // The unbound probes; null until the check starts.
    ConnectivityProbe* ipv4Probe_ = nullptr;
    ConnectivityProbe* ipv6Probe_ = nullptr;
    QTimer* changeSettleTimer_;
    bool connectivityPaused_ = false;
    std::uint64_t pauseGeneration_ = 0;
};

#pragma once

#include <QObject>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "latency/connectivity_probe.h"
#include "model/network_interface.h"
#include "network/usable_addresses.h"

class IpInfo;
class NetworkChanges;
class QTimer;

// The registry of the machine's adapters for multi-internet and the machine's reachability.
// A discovery lists the adapters with their usable addresses, probes for a while which reach the
// internet, asks how each is seen from outside and publishes those in use or online; between
// discoveries the adapters are watched and a change starts a new one. The user's choice is kept by
// hardware address and the chosen online adapters are handed to the relay library. The machine's
// reachability comes from two unbound probes, one per family. GUI thread.
class NetworkInterfacesModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasInternetConnection READ hasInternetConnection NOTIFY hasInternetConnectionChanged)
    Q_PROPERTY(bool ipv4Online READ ipv4Online NOTIFY ipv4OnlineChanged)
    Q_PROPERTY(bool ipv6Online READ ipv6Online NOTIFY ipv6OnlineChanged)
    Q_PROPERTY(bool discoveryRunning READ discoveryRunning NOTIFY discoveryRunningChanged)
public:
    struct ConnectivitySettings {
        std::vector<ConnectivityProbe::Endpoint> ipv4Targets = ConnectivityProbe::defaultEndpoints(0);
        std::vector<ConnectivityProbe::Endpoint> ipv6Targets = ConnectivityProbe::defaultEndpoints(1);
        std::chrono::milliseconds probePeriod{3000};
        std::chrono::milliseconds attemptTimeout{1500};
        // A burst of change notices within this time asks for one attempt.
        std::chrono::milliseconds changeSettle{250};
    };
    // How the discovery and the watching of the adapters run; tests shorten them.
    struct DiscoverySettings {
        std::chrono::milliseconds duration{5000};     // probing before the end of a discovery
        std::chrono::milliseconds changeCheck{2000};  // between two comparisons of the adapters
        // Of the address-bound probes; an attempt must end before the next one begins, or it is
        // abandoned uncounted and a lost uplink never shows.
        std::chrono::milliseconds probePeriod{1000};
        std::chrono::milliseconds attemptTimeout{600};
        // Empty: the probes' defaults (the local service's web host and port).
        std::vector<ConnectivityProbe::Endpoint> ipv4Targets, ipv6Targets;
        QString procRoot = QStringLiteral("/proc");
    };
    using InterfaceList = std::vector<std::shared_ptr<NetworkInterface>>;

    // Without a started check or a finished discovery the flags stay true. Once a discovery has
    // ended, a family is online when the unbound probe or some adapter's address of that family
    // reached the internet, so an uplink other than the default one keeps the machine online.
    explicit NetworkInterfacesModel(QObject* parent = nullptr);
    ~NetworkInterfacesModel() override;

    // Starts the unbound probes with these targets and timings; changes (may be null, not owned)
    // asks for attempts at once. A list of targets that is empty keeps the probe's default.
    void startConnectivityCheck(const ConnectivitySettings& settings, NetworkChanges* changes);
    // Stops the watching for that long, the flags kept as they are; the newest pause ends it, and
    // only what ran when the first began is resumed. 0 or less does nothing.
    void pauseConnectivityCheck(int milliseconds);
    void setDiscoverySettings(DiscoverySettings settings) { discoverySettings_ = std::move(settings); }

    // Starts a discovery; deferRoutePing: the network map pings the routes itself and the adapters
    // are handed over in any case; enableAll: every available adapter is put in use. False when the
    // frame-filter kit is selected.
    bool startDiscovery(bool deferRoutePing, bool enableAll);
    // Abandons a running discovery (finished() follows) and stops the watching; always true.
    bool stopDiscovery();
    // Stops everything, forgets the adapters and hands an empty list to the relay library.
    void clear();
    // Switches one available adapter's use, hands over and saves; false when none has the address
    // or a route ping was due without a network map controller.
    bool setInterfaceEnabled(const QString& macAddress, bool enabled);
    // The names of the available adapters in use, online or not.
    QStringList enabledInterfaceNames() const;

    bool discoveryRunning() const { return discovery_ != nullptr; }
    // In use or online at the end of the last discovery, in discovery order.
    const InterfaceList& availableInterfaces() const { return available_; }
    bool hasInternetConnection() const { return hasInternetConnection_; }
    bool ipv4Online() const { return ipv4Online_; }
    bool ipv6Online() const { return ipv6Online_; }

signals:
    void discoveryRunningChanged(bool value);
    // An available adapter at the end of a discovery.
    void interfaceFound(std::shared_ptr<NetworkInterface> iface);
    // A discovery ended or was stopped.
    void finished();
    // A public-address lookup of an available adapter answered after its discovery had ended.
    void publicAddressFound(std::shared_ptr<NetworkInterface> iface);
    // An adapter active before the last discovery is gone or inactive.
    void interfaceDisconnected(QString connection_name);
    // Emitted when the value changes.
    void hasInternetConnectionChanged(bool value);
    void ipv4OnlineChanged(bool value);
    void ipv6OnlineChanged(bool value);
    // The service the unbound probes reach refused them and listens again, within too short a
    // time for the connection to count as lost: a restarted service may have forgotten the session.
    void serviceReturned();

private:
    struct Discovery;
    ConnectivityProbe* makeProbe(int family, const std::vector<ConnectivityProbe::Endpoint>& targets);
    ConnectivityProbe* makeAddressProbe(NetworkInterface& iface, const boost::asio::ip::address& address);
    void updateConnectivityFlags();
    void onNetworkChanged();
    void startProbes();
    void stopProbes();
    void addInterface(const QNetworkInterface& system, const QStringList& saved, const QSet<QString>& random);
    void finishDiscovery();
    void onIpInfoFinished(NetworkInterface* owner, IpInfo* lookup, bool success);
    void notifyDisconnectedInterfaces(const InterfaceList& previous);
    void decideRoutePing(bool deferRoutePing, bool changed);
    void startConnectivityProbes();
    void stopConnectivityProbes();
    void restartInterfaceProbes(const std::shared_ptr<NetworkInterface>& iface);
    void onInterfaceStatusChanged(const std::weak_ptr<NetworkInterface>& iface);
    void checkInterfaceChanges();
    void saveEnabledInterfaces();
    void copy_enabled_interfaces_into_client_base();

    bool hasInternetConnection_ = true;
    bool ipv4Online_ = true;
    bool ipv6Online_ = true;
    // The unbound probes; null until the check starts.
    ConnectivityProbe* ipv4Probe_ = nullptr;
    ConnectivityProbe* ipv6Probe_ = nullptr;
    QTimer* changeSettleTimer_;
    QTimer* connectivityTimer_;
    bool connectivityPaused_ = false;
    // Per family (IPv4, IPv6), what the last finished discovery saw: some address reached the
    // internet, none did, or no adapter had an address of the family (nothing known).
    std::optional<bool> discoveredOnline_[2];
    // What the first of overlapping pauses stopped, and so what their end resumes.
    bool watchingBeforePause_ = false;
    std::uint64_t pauseGeneration_ = 0;
    DiscoverySettings discoverySettings_;
    std::unique_ptr<Discovery> discovery_;
    InterfaceList available_;
    InterfaceList discovered_;
    InterfaceSnapshots referenceSnapshot_;
    bool defaultRoutePingScheduled_ = false;
};

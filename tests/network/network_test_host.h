#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/host_install.h"
#include "network/network_host.h"
#include "network/network_interfaces_model.h"

// Discoveries and watching short enough for a test, the address-bound probes aimed at the target.
inline NetworkInterfacesModel::DiscoverySettings quickDiscovery(const ConnectivityProbe::Endpoint& target) {
    using namespace std::chrono_literals;
    NetworkInterfacesModel::DiscoverySettings settings;
    settings.duration = 1500ms;
    settings.changeCheck = 300ms;
    settings.probePeriod = 250ms;
    settings.attemptTimeout = 150ms;
    settings.ipv4Targets = {target};
    return settings;
}

// The application object as the network tests stand in for it: a web host to look up public
// addresses at, a saved choice in memory, and the route pings and hand-overs recorded.
class TestNetworkHost final : public NetworkHost {
public:
    void webServiceHostPort(QString& host, int& port) override {
        host = webHost;
        port = webPort;
    }
    bool frameFilterKitSelected() override { return frameFilterKit; }
    QString savedInterfaceChoice() override { return savedChoice; }
    void saveInterfaceChoice(const QString& macAddresses) override { savedChoice = macAddresses; }
    bool scheduleRoutePing(int reason) override {
        if (hasNetworkMapController) {
            routePings.push_back(reason);
        }
        return hasNetworkMapController;
    }
    HandOver setMultiInternetInterfaces(std::vector<libmorvane::NetworkInterface> interfaces) override {
        if (onHandOver) {
            onHandOver(interfaces);
        }
        handOvers.push_back(std::move(interfaces));
        return HandOver::done;
    }

    QString webHost = QStringLiteral("127.0.0.1");
    int webPort = 0;
    bool frameFilterKit = false;
    QString savedChoice;
    bool hasNetworkMapController = true;
    std::vector<int> routePings;
    std::vector<std::vector<libmorvane::NetworkInterface>> handOvers;
    // Also given each hand-over, to pass it on to a relay library of the test's own.
    std::function<void(const std::vector<libmorvane::NetworkInterface>&)> onHandOver;

private:
    HostInstall<networkHost, setNetworkHost> install_{*this};
};

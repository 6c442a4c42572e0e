#pragma once

#include <QString>
#include <vector>

#include "platform/libmorvane/network_types.h"

// What the network folder asks of the application object. Installed by the application object for
// its life; without it public-address lookups do not start and discoveries keep to themselves.
class NetworkHost {
public:
    // How a hand-over to the relay library ended.
    enum class HandOver { done, noClient, noNetworkMap };

    virtual ~NetworkHost() = default;
    // The web API's host name and TCP port, where public-address lookups go.
    virtual void webServiceHostPort(QString& host, int& port) = 0;
    // The frame-filter kit is the selected one, under which multi-internet does not run.
    virtual bool frameFilterKitSelected() = 0;
    // The saved choice of adapters: hardware addresses joined with ",".
    virtual QString savedInterfaceChoice() = 0;
    virtual void saveInterfaceChoice(const QString& macAddresses) = 0;
    // Asks the network map controller for a route ping for the reason; false when there is none.
    virtual bool scheduleRoutePing(int reason) = 0;
    // Gives the relay library the adapters for multi-internet, waiting until its thread took them.
    virtual HandOver setMultiInternetInterfaces(std::vector<libmorvane::NetworkInterface> interfaces) = 0;
};

// The installed host; null when none is.
NetworkHost* networkHost();
// Installs the host (null removes it); not owned.
void setNetworkHost(NetworkHost* host);

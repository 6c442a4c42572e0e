#pragma once

#include <QString>

// What the network folder asks of the application object. Installed by the application object for
// its life; without it public-address lookups do not start.
class NetworkHost {
public:
    virtual ~NetworkHost() = default;
    // The web API's host name and TCP port, where public-address lookups go.
    virtual void webServiceHostPort(QString& host, int& port) = 0;
};

// The installed host; null when none is.
NetworkHost* networkHost();
// Installs the host (null removes it); not owned.
void setNetworkHost(NetworkHost* host);

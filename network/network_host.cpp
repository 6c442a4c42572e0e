#include "network/network_host.h"

namespace {
NetworkHost* installedNetworkHost = nullptr;
}

NetworkHost* networkHost() {
    return installedNetworkHost;
}

void setNetworkHost(NetworkHost* host) {
    installedNetworkHost = host;
}

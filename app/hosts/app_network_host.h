#pragma once

#include "network/network_host.h"

class MorvaneApp;

// The application object as the network folder sees it. Installed by the application object for its
// life.
class AppNetworkHost final : public NetworkHost {
public:
    explicit AppNetworkHost(MorvaneApp& app) : app_(app) {}

    void webServiceHostPort(QString& host, int& port) override;

private:
    MorvaneApp& app_;
};

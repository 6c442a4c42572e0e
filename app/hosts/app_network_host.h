#pragma once

#include "network/network_host.h"

class MorvaneApp;

// The application object as the network folder sees it. Installed by the application object for its
// life.
class AppNetworkHost final : public NetworkHost {
public:
    explicit AppNetworkHost(MorvaneApp& app) : app_(app) {}

    void webServiceHostPort(QString& host, int& port) override;
    bool frameFilterKitSelected() override;
    QString savedInterfaceChoice() override;
    void saveInterfaceChoice(const QString& macAddresses) override;
    bool scheduleRoutePing(int reason) override;
    HandOver setMultiInternetInterfaces(std::vector<libmorvane::NetworkInterface> interfaces) override;

private:
    MorvaneApp& app_;
};

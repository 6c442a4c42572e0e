#pragma once

#include "latency/ping_monitor.h"

class MorvaneApp;

// The application object as the per-connection ping monitor sees it.
class AppPingMonitorHost final : public PingMonitorHost {
public:
    explicit AppPingMonitorHost(MorvaneApp& app) : app_(app) {}
    QString webServiceUrl() const override;
    std::optional<QString> authenticationToken() const override;

private:
    MorvaneApp& app_;
};

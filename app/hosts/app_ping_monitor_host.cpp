#include "app/hosts/app_ping_monitor_host.h"

#include "app/morvane_app.h"

QString AppPingMonitorHost::webServiceUrl() const {
    return app_.webServiceUrl();
}

std::optional<QString> AppPingMonitorHost::authenticationToken() const {
    const auto account = app_.account();
    return account ? std::optional<QString>(account->authToken) : std::nullopt;
}

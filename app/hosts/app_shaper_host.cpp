#include "app/hosts/app_shaper_host.h"

#include "app/conflicting_drivers.h"
#include "app/morvane_app.h"
#include "relay/client_base.h"

MorvaneApp* AppShaperHost::app() const {
    // A shaper held past the application's destruction asks nothing of it any more.
    return appInstance.load() == &app_ ? &app_ : nullptr;
}

DiskStorage* AppShaperHost::settings() {
    MorvaneApp* live = app();
    return live ? live->storage() : nullptr;
}

std::shared_ptr<boost::asio::io_context> AppShaperHost::io_context() {
    MorvaneApp* live = app();
    const auto client = live ? live->clientBase() : nullptr;
    return client ? client->get_io_context() : nullptr;
}

std::optional<DivertDriver> AppShaperHost::divert_driver() {
    MorvaneApp* live = app();
    return live ? live->selectDivertDriver() : std::nullopt;
}

bool AppShaperHost::drweb_conflict() {
    if (!app()) {
        return false;
    }
    detectConflictingDrivers(false);
    return isDrWebFirewallRunning();
}

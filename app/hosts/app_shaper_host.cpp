#include "app/hosts/app_shaper_host.h"

#include "app/conflicting_drivers.h"
#include "app/morvane_app.h"
#include "relay/client_base.h"

DiskStorage* AppShaperHost::settings() {
    return app_.storage();
}

std::shared_ptr<boost::asio::io_context> AppShaperHost::io_context() {
    const auto client = app_.clientBase();
    return client ? client->get_io_context() : nullptr;
}

std::optional<DivertDriver> AppShaperHost::divert_driver() {
    return app_.selectDivertDriver();
}

bool AppShaperHost::drweb_conflict() {
    detectConflictingDrivers(false);
    return isDrWebFirewallRunning();
}

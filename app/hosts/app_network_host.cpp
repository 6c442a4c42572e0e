#include "app/hosts/app_network_host.h"

#include "app/morvane_app.h"
#include "controllers/network_map_controller.h"
#include "core/settings/disk_storage.h"
#include "platform/libmorvane/api.h"
#include "platform/libmorvane/network_map.h"
#include "relay/client_base.h"

void AppNetworkHost::webServiceHostPort(QString& host, int& port) {
    app_.webServiceHostPort(host, port);
}

bool AppNetworkHost::frameFilterKitSelected() {
    return app_.selectDivertDriver() == DivertDriver::WinpkFilter;
}

QString AppNetworkHost::savedInterfaceChoice() {
    auto* storage = app_.storage();
    return storage ? storage->replication.mac_addrs.read().toString() : QString();
}

void AppNetworkHost::saveInterfaceChoice(const QString& macAddresses) {
    if (auto* storage = app_.storage()) {
        (void)storage->replication.mac_addrs.write(macAddresses);
    }
}

bool AppNetworkHost::scheduleRoutePing(int reason) {
    auto* controller = NetworkMapController::instance();
    if (!controller) {
        return false;
    }
    controller->schedule_ping_for_explicit_optimization(static_cast<RoutesOptimizationReason>(reason), {}, 1);
    return true;
}

NetworkHost::HandOver AppNetworkHost::setMultiInternetInterfaces(
    std::vector<libmorvane::NetworkInterface> interfaces) {
    const auto client = app_.clientBase();
    if (!client) {
        return HandOver::noClient;
    }
    auto map = client->get_api()->get_nullable_network_map();
    if (!map) {
        return HandOver::noNetworkMap;
    }
    (void)client->run_and_wait([map, interfaces = std::move(interfaces)]() mutable {
        map->set_multi_internet_interfaces(std::move(interfaces));
    });
    return HandOver::done;
}

#include "app/hosts/app_measurement_host.h"

#include "app/morvane_app.h"
#include "core/settings/disk_storage.h"
#include "platform/libmorvane/api.h"
#include "relay/client_base.h"
#include "service/event_service.h"

bool ClientMapAccess::runWithMap(const std::function<void(libmorvane::NetworkMap*)>& query) {
    if (!client_) {
        return false;
    }
    const auto api = client_->get_api();
    return static_cast<bool>(client_->run_and_wait([&] {
        const auto map = api->get_nullable_network_map();
        query(map.get());
    }));
}

std::shared_ptr<LibraryMapAccess> AppMeasurementHost::libraryAccess() {
    const auto client = app_.clientBase();
    return client ? std::make_shared<ClientMapAccess>(client) : nullptr;
}

PingRuleMonitor* AppMeasurementHost::pingRuleMonitor() {
    return MorvaneApp::pingRuleMonitor();
}

QVariant AppMeasurementHost::optimizationAccuracy() {
    DiskStorage* storage = app_.storage();
    return storage ? storage->routes.optimization_accuracy.read() : QVariant(100);
}

EventPoster* AppMeasurementHost::eventService() {
    return MorvaneApp::eventService();
}

QObject* AppMeasurementHost::reportOwner() {
    return &app_;
}

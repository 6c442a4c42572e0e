#include "controllers/controllers_host.h"

#include <atomic>

#include "network/network_interfaces_model.h"

namespace {
std::atomic<ControllersHost*> installedControllersHost{nullptr};
}

ControllersHost* controllersHost() {
    return installedControllersHost.load();
}

void setControllersHost(ControllersHost* host) {
    installedControllersHost.store(host);
}

AppsRegistry* hostAppsRegistry() {
    auto* host = controllersHost();
    return host ? host->appsRegistry() : nullptr;
}

DiskStorage* hostStorage() {
    auto* host = controllersHost();
    return host ? host->storage() : nullptr;
}

DiagnosticsConfig hostDiagnosticsConfig() {
    auto* host = controllersHost();
    return host ? host->diagnosticsConfig() : DiagnosticsConfig{};
}

std::vector<std::shared_ptr<NetworkInterface>> ControllersHost::multiInternetInterfaces() {
    auto* model = networkInterfaces();
    return model ? model->availableInterfaces() : std::vector<std::shared_ptr<NetworkInterface>>{};
}

bool ControllersHost::setMultiInternetInterfaceEnabled(const QString& macAddress, bool enabled) {
    auto* model = networkInterfaces();
    return model && model->setInterfaceEnabled(macAddress, enabled);
}

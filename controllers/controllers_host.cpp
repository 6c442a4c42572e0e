#include "controllers/controllers_host.h"

#include <atomic>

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

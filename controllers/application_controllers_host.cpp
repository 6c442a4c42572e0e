#include "controllers/application_controllers_host.h"

#include <atomic>

namespace {
std::atomic<ApplicationControllersHost*> installedApplicationControllersHost{nullptr};
}

ApplicationControllersHost* applicationControllersHost() {
    return installedApplicationControllersHost.load();
}

void setApplicationControllersHost(ApplicationControllersHost* host) {
    installedApplicationControllersHost.store(host);
}

#include "controllers/application_controllers_host.h"

#include <atomic>

namespace {
std::atomic<ApplicationControllersHost*> installed{nullptr};
}

ApplicationControllersHost* applicationControllersHost() {
    return installed.load();
}

void setApplicationControllersHost(ApplicationControllersHost* host) {
    installed.store(host);
}

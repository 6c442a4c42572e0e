#include "controllers/app_controllers_host.h"

#include <atomic>

namespace {
std::atomic<AppControllersHost*> installed{nullptr};
}

AppControllersHost* appControllersHost() {
    return installed.load();
}

void setAppControllersHost(AppControllersHost* host) {
    installed.store(host);
}

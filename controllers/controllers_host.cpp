#include "controllers/controllers_host.h"

#include <atomic>

namespace {
std::atomic<ControllersHost*> installed{nullptr};
}

ControllersHost* controllersHost() {
    return installed.load();
}

void setControllersHost(ControllersHost* host) {
    installed.store(host);
}

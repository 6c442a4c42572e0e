#include "relay/login_host.h"

#include <atomic>

namespace {
std::atomic<LoginHost*> registeredHost{nullptr};
}

LoginHost* loginHost() {
    return registeredHost.load();
}

void setLoginHost(LoginHost* host) {
    registeredHost.store(host);
}

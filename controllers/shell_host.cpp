#include "controllers/shell_host.h"

#include <atomic>

namespace {
std::atomic<ShellHost*> installed{nullptr};
}

ShellHost* shellHost() {
    return installed.load();
}

void setShellHost(ShellHost* host) {
    installed.store(host);
}

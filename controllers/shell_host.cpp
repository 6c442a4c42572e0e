/*
 * Keeps one process-wide host pointer, stored atomically, null until set, not owned here.
 */
#include "controllers/shell_host.h"

#include <atomic>

namespace {
std::atomic<ShellHost*> installedShellHost{nullptr};
}

ShellHost* shellHost() {
    return installedShellHost.load();
}

void setShellHost(ShellHost* host) {
    installedShellHost.store(host);
}

#include "platform/win/process_priority.h"

#include <sys/resource.h>

#include <cerrno>

#include "core/win_api_error.h"

void raiseProcessPriority() {
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, 0);
    if (current == -1 && errno != 0) {
        throw WinApiError("Failed to increase process priority");
    }
    // Try the highest priority first and step down to the current one; an
    // unprivileged user usually cannot go below its present nice value.
    for (int nice = -20; nice < current; ++nice) {
        if (::setpriority(PRIO_PROCESS, 0, nice) == 0) {
            return;
        }
        if (errno != EACCES && errno != EPERM) {
            throw WinApiError("Failed to increase process priority");
        }
    }
}

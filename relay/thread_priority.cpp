#include "relay/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

bool raise_current_thread_priority() {
    // On Linux the nice value belongs to each thread, addressed by its thread id.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, tid);
    if (current == -1 && errno != 0) {
        return false;
    }
    // Try the highest priority first and step down towards the current one.
    for (int nice = -20; nice < current; ++nice) {
        if (::setpriority(PRIO_PROCESS, tid, nice) == 0) {
            return true;
        }
        if (errno != EACCES && errno != EPERM) {
            return false;
        }
    }
    return true;
}

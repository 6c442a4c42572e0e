#include "platform/probe_clock/own_probe_mark.h"

#include <sys/socket.h>

namespace probe_clock {

bool markOwnProbe(int fd) {
    const std::uint32_t mark = kitMark;
    return fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof(mark)) == 0;
}

}  // namespace probe_clock

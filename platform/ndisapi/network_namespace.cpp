#include "platform/ndisapi/network_namespace.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace ndisapi {

bool run_in_network_namespace(const std::string& path, const std::function<void()>& fn, std::string* error) {
    if (path.empty()) {
        fn();
        return true;
    }
    std::string failure;
    std::thread worker([&] {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            failure = "cannot open " + path + ": " + std::strerror(errno);
            return;
        }
        // setns changes only this thread's namespace, which ends with the thread.
        const int entered = ::setns(fd, CLONE_NEWNET);
        const int setns_errno = errno;
        ::close(fd);
        if (entered != 0) {
            failure = "cannot enter " + path + ": " + std::strerror(setns_errno);
            return;
        }
        fn();
    });
    worker.join();
    if (!failure.empty() && error) {
        *error = failure;
    }
    return failure.empty();
}

}  // namespace ndisapi

/*
 * Opens a process through a pidfd and translates between priority classes and nice values to read
 * or set its priority. The priority calls take an id rather than a descriptor, so the methods also
 * probe the pidfd to learn whether the process first opened still exists. On a kernel without
 * pidfds the object works by id alone and the probe answers true.
 */
#include "platform/win/process_handle.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fmt/format.h>
#include <QDir>
#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include "core/win_api_error.h"

namespace {

// Class and the nice value it is set as; reading maps a nice value to the
// class whose value is the nearest one at or above it.
constexpr std::array<std::pair<std::uint32_t, int>, 6> classes{{{priority_class::realtime, -20},
                                                                {priority_class::high, -10},
                                                                {priority_class::aboveNormal, -5},
                                                                {priority_class::normal, 0},
                                                                {priority_class::belowNormal, 10},
                                                                {priority_class::idle, 19}}};

int openPidFd(std::uint32_t processId) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(processId), 0));
#else
    errno = ENOSYS;
    return -1;
#endif
}

}  // namespace

// Relies on the table rising by nice value, as the first entry not below the argument wins: -7
// stops at -5 and is aboveNormal, 5 stops at 10 and is belowNormal.
std::uint32_t priorityClassOfNice(int nice) {
    for (const auto& [priorityClass, value] : classes) {
        if (nice <= value) {
            return priorityClass;
        }
    }
    return priority_class::idle;
}

// Matches exact classes only. Reading a class and setting it again can move the nice value: 5
// reads as belowNormal, which is set as 10.
std::optional<int> niceOfPriorityClass(std::uint32_t priorityClass) {
    for (const auto& [known, value] : classes) {
        if (known == priorityClass) {
            return value;
        }
    }
    return std::nullopt;
}

ProcessHandle::ProcessHandle(std::uint32_t processId, std::uint32_t accessRights) : processId_(processId) {
    errno = ESRCH;  // there is no process 0 to open
    if (processId != 0) {
        handle_ = openPidFd(processId);
        // Signal 0 only checks that the process exists, and EPERM also proves that it does.
        if (handle_ < 0 && errno == ENOSYS &&
            (::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM)) {
            return;  // a kernel without pidfds: the id alone names the process
        }
    }
    if (handle_ < 0) {
        // Copied before the message is built, since formatting may change errno.
        const auto error = static_cast<std::uint32_t>(errno);
        throw WinApiError(
            fmt::format("Cannot open process {} with access rights {}", processId, accessRights), error);
    }
}

ProcessHandle::~ProcessHandle() {
    if (handle_ >= 0) {
        ::close(handle_);
    }
}

bool ProcessHandle::stillSameProcess() const {
#ifdef SYS_pidfd_send_signal
    if (handle_ >= 0) {
        return ::syscall(SYS_pidfd_send_signal, handle_, 0, nullptr, 0) == 0 || errno == EPERM;
    }
#endif
    return true;
}

std::uint32_t ProcessHandle::priorityClass() const {
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(processId_));
    // -1 is a valid nice value as well as the error return, so errno, cleared beforehand, tells
    // them apart. The probe comes after the read: a process still alive now held its id during the
    // read too.
    if ((nice == -1 && errno != 0) || !stillSameProcess()) {
        return 0;
    }
    return priorityClassOfNice(nice);
}

bool ProcessHandle::setPriorityClass(std::uint32_t priorityClass) {
    const std::optional<int> nice = niceOfPriorityClass(priorityClass);
    if (!nice || !stillSameProcess()) {
        return false;
    }
    // The kernel keeps a nice value per thread; the class is the whole process's.
    const QString tasks = QStringLiteral("/proc/%1/task").arg(processId_);
    QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // When the task directory cannot be listed, the process id still names the main thread.
    if (threads.isEmpty()) {
        threads << QString::number(processId_);
    }
    bool all = true;
    for (const QString& thread : threads) {
        // ESRCH is a thread that ended after the listing and does not count as a failure. Other
        // errors do not stop the loop, so some threads may have changed even when the answer is
        // false.
        if (::setpriority(PRIO_PROCESS, static_cast<id_t>(thread.toUInt()), *nice) != 0 && errno != ESRCH) {
            all = false;
        }
    }
    return all;
}

#include "tests/support/busy_cores.h"

#include <dirent.h>

#include <cstdlib>

namespace testing_support {

namespace {

// Gives every thread of the process the CPUs of `set`; a thread that ends meanwhile is skipped.
void confineThreads(const cpu_set_t& set) {
    DIR* tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr) {
        ::sched_setaffinity(0, sizeof set, &set);
        return;
    }
    while (const dirent* entry = ::readdir(tasks)) {
        char* end = nullptr;
        const long tid = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0') {
            ::sched_setaffinity(static_cast<pid_t>(tid), sizeof set, &set);
        }
    }
    ::closedir(tasks);
}

}  // namespace

BusyCores::BusyCores(int cpus, int spinners) {
    CPU_ZERO(&allowed_);
    CPU_ZERO(&confined_);
    if (::sched_getaffinity(0, sizeof allowed_, &allowed_) != 0) {
        return;
    }
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&confined_) < cpus; ++cpu) {
        if (CPU_ISSET(cpu, &allowed_)) {
            CPU_SET(cpu, &confined_);
        }
    }
    confineThreads(confined_);
    for (int i = 0; i < spinners; ++i) {
        spinners_.emplace_back([this] {
            while (!stop_.load(std::memory_order_relaxed)) {
            }
        });
    }
}

BusyCores::~BusyCores() {
    stop_ = true;
    for (auto& spinner : spinners_) {
        spinner.join();
    }
    if (CPU_COUNT(&allowed_) > 0) {
        confineThreads(allowed_);
    }
}

}  // namespace testing_support

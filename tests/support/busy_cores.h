#pragma once

#include <sched.h>

#include <atomic>
#include <thread>
#include <vector>

namespace testing_support {

// A busy machine inside one test: every thread of the process, those it starts later included, is
// confined to the first `cpus` CPUs it may use, beside `spinners` threads that never rest there.
// The process's threads get their CPUs back when it goes.
class BusyCores {
public:
    BusyCores(int cpus, int spinners);
    ~BusyCores();
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

    // How many CPUs the threads share (fewer than asked on a smaller machine).
    int cpus() const { return CPU_COUNT(&confined_); }

private:
    cpu_set_t allowed_{};
    cpu_set_t confined_{};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

}  // namespace testing_support

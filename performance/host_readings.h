#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/win/host_roots.h"

// The machine's memory as the kernel reports it.
struct MemoryStatus {
    int loadPercent = 0;  // memory in use, 0 to 100
    int totalMiB = 0;
    int usedMiB = 0;  // total minus available
};

// Processor time counters of /proc/stat's "cpu" line, in clock ticks.
struct CpuTimes {
    std::uint64_t busy = 0;
    std::uint64_t idle = 0;  // idle and waiting for I/O
};

// Reads the figures the system monitor shows from /proc and /sys. Each read
// opens its file anew, so the reader holds no state and any thread may use it.
class HostReadings {
public:
    explicit HostReadings(HostRoots roots = {}) : roots_(std::move(roots)) {}

    // The first processor's model name, trimmed; empty when none is reported.
    QString cpuName() const;
    // The first processor's current clock in MHz, from cpufreq or else /proc/cpuinfo.
    std::optional<int> cpuFreqMHz() const;
    // The counters of all processors together; empty when /proc/stat cannot be read.
    std::optional<CpuTimes> cpuTimes() const;
    // The busy share between two readings of the counters, 0 to 100, the fraction dropped.
    static std::optional<int> cpuUsagePercent(const CpuTimes& before, const CpuTimes& after);
    // Empty when /proc/meminfo lacks MemTotal or MemAvailable.
    std::optional<MemoryStatus> memory() const;
    // The first display adapter's name; empty when the machine has none.
    QString gpuName() const;
    // The first display adapter's current graphics clock in MHz (DRM's sysfs); empty when none tells it.
    std::optional<int> gpuFreqMHz() const;
    // The process's user and system time in clock ticks; empty when it does not run.
    std::optional<std::uint64_t> processCpuTicks(std::uint32_t processId) const;

private:
    HostRoots roots_;
};

#pragma once

#include <cstdint>

#include "platform/win/host_roots.h"

// The own process's memory counters, shaped after the system's record. Here they
// come from /proc/self/stat and /proc/self/status: page faults are the minor and
// major faults, the working set is the resident set (VmRSS, peak VmHWM), the paged
// pool is the page tables (VmPTE), the non-paged pool the locked memory (VmLck) and
// the page-file usage the private data (VmData). Peaks the kernel does not keep are
// the largest values this process has read.
struct ProcessMemoryCounters {
    std::uint32_t PageFaultCount = 0;
    std::uint64_t PeakWorkingSetSize = 0;
    std::uint64_t WorkingSetSize = 0;
    std::uint64_t QuotaPeakPagedPoolUsage = 0;
    std::uint64_t QuotaPagedPoolUsage = 0;
    std::uint64_t QuotaPeakNonPagedPoolUsage = 0;
    std::uint64_t QuotaNonPagedPoolUsage = 0;
    std::uint64_t PagefileUsage = 0;
    std::uint64_t PeakPagefileUsage = 0;
};

// False when the counters cannot be read.
bool getProcessMemoryInfo(ProcessMemoryCounters& counters, const HostRoots& roots = {});

#pragma once

#include <cstdint>
#include <optional>

#include "platform/win/host_roots.h"

// A process's working set: its resident pages, and emptying them. Emptying
// asks the kernel to reclaim every mapped region of the process
// (process_madvise with MADV_PAGEOUT, which needs CAP_SYS_NICE and the right
// to trace it); pages shared with other processes stay where they are.

// The resident size in bytes (/proc/<pid>/statm); empty when it cannot be read.
std::optional<std::uint64_t> processWorkingSetSize(std::uint32_t processId, const HostRoots& roots = {});
// True when the kernel took the advice for at least one region; errno-style code in `error` otherwise.
bool emptyProcessWorkingSet(std::uint32_t processId, int& error, const HostRoots& roots = {});

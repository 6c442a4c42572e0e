#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "platform/win/host_roots.h"
#include "platform/win/native_api.h"

// The memory clean-up: trims the working sets of the running processes (but
// a built-in whitelist, this program and the user's exceptions), then the
// system file cache's working set, the modified page list and identical
// pages. One engine per RAM optimiser; not thread-safe.
class RamCleanup {
public:
    // Resolves the entry points and enables the two privileges the clean-up needs.
    explicit RamCleanup(HostRoots roots = {});

    // The entry point is present and both privileges were enabled.
    bool available() const { return available_; }
    // Trims the eligible processes; false when none was trimmed, or when cancelled (then at once).
    bool optimizeProcesses(const std::unordered_set<std::wstring>& exceptions,
                           const std::atomic<bool>* cancel);
    // What the last optimizeProcesses took from the trimmed processes' resident sets, in bytes:
    // the figure a user can check. Trimmed file pages stay in the page cache, so the system's
    // used memory barely moves.
    std::uint64_t trimmedBytes() const { return trimmedBytes_; }
    // Empties the system file cache's working set; true when the system took the call.
    bool optimizeSystemWorkingSet();
    // Flushes the modified page list.
    bool flushModifiedPages();
    // Combines identical memory pages.
    bool combinePages();
    // The working sets of all processes that can be read, summed, in bytes.
    std::uint64_t totalWorkingSetSize() const;

private:
    void loadWhitelist();
    bool setSystemInformation(int informationClass, const void* block, std::uint32_t length);

    bool available_ = false;
    std::uint64_t trimmedBytes_ = 0;
    std::unordered_set<std::string> whitelist_;
    NativeApi api_;
    HostRoots roots_;
};

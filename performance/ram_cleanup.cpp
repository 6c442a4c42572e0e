/*
 * Shrinks the memory use of running processes and passes memory requests to the system through
 * NtSetSystemInformation. The constructor settles once whether the engine may act; the trimming
 * and system calls return false at once when it may not, while the plain reading of working sets
 * works regardless. A trimming run loads the whitelist on first need, walks the process list and
 * leaves its byte count in a member that lasts until the next run. That shared state is not
 * locked, so one thread at a time must use an engine.
 */
#include "performance/ram_cleanup.h"

#include <QFile>
#include <cstring>

#include "core/log.h"
#include "platform/win/privileges.h"
#include "platform/win/process_working_set.h"
#include "platform/win/processes.h"

// Each early return leaves available_ false, so a missing entry point or a refused privilege turns
// the engine off for its whole life; nothing tries again later.
RamCleanup::RamCleanup(HostRoots roots) : roots_(std::move(roots)) {
    if (!api_.NtSetSystemInformation) {
        logWarning("[RamCleanup] API unavailable");
        return;
    }
    // Trimming another process's working set takes CAP_SYS_NICE here (process_madvise), the capability
    // of the base-priority privilege: that one stands for the quota privilege the trim needs on Windows.
    if (!setPrivilege(L"SeIncreaseBasePriorityPrivilege", true)) {
        logWarning("[RamCleanup] Quota privilege unavailable");
        return;
    }
    if (!setPrivilege(L"SeProfileSingleProcessPrivilege", true)) {
        logWarning("[RamCleanup] Profiling privilege unavailable");
        return;
    }
    available_ = true;
}

void RamCleanup::loadWhitelist() {
    QFile list(QStringLiteral(":/performance/ram_whitelist.txt"));
    if (list.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : list.readAll().split('\n')) {
            // Splitting text that ends in a line break yields a last empty piece. Storing it would
            // whitelist every process whose name reads as empty.
            if (!line.isEmpty()) {
                whitelist_.insert(line.toStdString());
            }
        }
    }
    logDebug("[RamCleanup] Whitelist: {} items", whitelist_.size());
}

bool RamCleanup::optimizeProcesses(const std::unordered_set<std::wstring>& exceptions,
                                   const std::atomic<bool>* cancel) {
    if (!available_) {
        return false;
    }
    // Reset before the list is read, so a failed listing reports 0 bytes. A cancelled run keeps
    // the sum of what it had trimmed until then.
    trimmedBytes_ = 0;
    logDebug("[RamCleanup] Optimizing processes working set");
    if (whitelist_.empty()) {
        loadWhitelist();
    }
    int listError = 0;
    const auto processIds = listProcessIds(listError, roots_);
    if (!processIds) {
        logError("[RamCleanup] Getting processes list failed");
        return false;
    }
    const std::uint32_t self = currentProcessId();
    unsigned optimized = 0;
    unsigned whitelisted = 0;
    unsigned excepted = 0;
    for (const std::uint32_t processId : *processIds) {
        if (cancel && cancel->load()) {
            return false;
        }
        // Whitelist entries are matched by exact name, letter case included. Process 0 and this
        // program are skipped here too and add to the whitelisted count.
        const std::string name = narrowLowBytes(getProcessName(processId, roots_));
        if (whitelist_.count(name) != 0 || processId == 0 || processId == self) {
            ++whitelisted;
            continue;
        }
        const std::wstring path = getProcessImagePath(processId, roots_);
        int error = 0;
        if (path.empty()) {
            // No call has set an error on this path, so ENOENT stands in for the shared warning at
            // the end of the loop.
            error = ENOENT;
            logDebug("[RamCleanup] GetModuleFileNameEx failed ({})", error);
        } else if (exceptions.count(path) != 0) {
            // Exceptions are compared by full image path, not by name: another copy of the same
            // program in a different folder is still trimmed.
            ++excepted;
            continue;
        } else if (const auto resident = processWorkingSetSize(processId, roots_);
                   emptyProcessWorkingSet(processId, error, roots_)) {
            // The first size was taken before the trim, in the condition above. With 120 MB before
            // and 20 MB after, 100 MB are added; a process that grew meanwhile or could not be
            // measured adds nothing, yet counts as optimized.
            const auto left = processWorkingSetSize(processId, roots_);
            if (resident && left && *resident > *left) {
                trimmedBytes_ += *resident - *left;
            }
            ++optimized;
            continue;
        }
        logWarning("[RamCleanup] Optimizing process {} ({}) failed: {}", name, processId, error);
    }
    logError("[RamCleanup] {} optimized, {} whitelisted, {} exceptions", optimized, whitelisted, excepted);
    return optimized > 0;
}

// The entry point is called without a check, so callers must test available_ first. Any status
// other than 0 counts as a failure.
bool RamCleanup::setSystemInformation(int informationClass, const void* block, std::uint32_t length) {
    const long status = api_.NtSetSystemInformation(informationClass, block, length);
    if (status != 0) {
        logError("[RamCleanup] Error: {}", static_cast<std::int32_t>(status));
        return false;
    }
    return true;
}

bool RamCleanup::optimizeSystemWorkingSet() {
    if (!available_) {
        return false;
    }
    logDebug("[RamCleanup] Optimizing system working set");
    constexpr int systemFileCacheInformation = 21;
    unsigned char block[64] = {};
    // The fill covers bytes 24 to 39; the other 48 bytes of the block stay zero.
    std::memset(block + 24, 0xFF, 16);  // minimum and maximum working set: all bits set
    return setSystemInformation(systemFileCacheInformation, block, sizeof block);
}

bool RamCleanup::flushModifiedPages() {
    if (!available_) {
        return false;
    }
    logDebug("[RamCleanup] Flushing the modified pages list");
    constexpr int memoryListInformation = 80;
    const std::uint32_t commands[2] = {3, 4};
    return setSystemInformation(memoryListInformation, commands, sizeof commands);
}

bool RamCleanup::combinePages() {
    if (!available_) {
        return false;
    }
    logDebug("[RamCleanup] Combining pages");
    constexpr int combinePhysicalMemoryInformation = 130;
    const unsigned char block[16] = {};
    return setSystemInformation(combinePhysicalMemoryInformation, block, sizeof block);
}

std::uint64_t RamCleanup::totalWorkingSetSize() const {
    int error = 0;
    const auto processIds = listProcessIds(error, roots_);
    if (!processIds) {
        logError("[RamCleanup] Getting processes list failed");
        return 0;
    }
    std::uint64_t total = 0;
    for (const std::uint32_t processId : *processIds) {
        // A process that ended since the listing, or cannot be read, adds 0 instead of spoiling
        // the sum.
        total += processWorkingSetSize(processId, roots_).value_or(0);
    }
    return total;
}

#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/nfapi/capture_rules.h"

namespace nfapi::capture {

// The right to the kit's ruleset in the calling thread's network namespace: an exclusive lock
// on the namespace itself, which every process in it opens as the same file. A kit holds it
// from before it clears what a killed kit left until its own ruleset is down; the guard of a
// killed kit takes it while it removes that kit's ruleset (waiting a moment for it, since the
// killed kit's lock may go just after the guard hears of its end), and removes nothing when
// another kit holds it by then. So a kit started at once after a kill never has its ruleset taken down
// by the old guard, nor clears the ruleset of a kit that still runs.
class RulesetLock {
public:
    // Null with the reason when the lock is not free within the wait.
    static std::unique_ptr<RulesetLock> take(std::chrono::milliseconds wait, std::string* error);
    ~RulesetLock();
    RulesetLock(const RulesetLock&) = delete;
    RulesetLock& operator=(const RulesetLock&) = delete;

private:
    RulesetLock() = default;
    int fd_ = -1;
};

// A process of its own, in the caller's network namespace and session of its own, that takes
// the kit's ruleset down when the process that installed it ends without doing so (killed by
// SIGKILL, say): the packets of the flows the kit took then take their own route again instead
// of going to listeners that are gone.
class RulesetGuard {
public:
    // Null with the reason when it cannot be started.
    static std::unique_ptr<RulesetGuard> start(const RuleSet& rules, std::string* error);
    // Lets the guard go without touching the ruleset (its owner removed it), and waits for it.
    ~RulesetGuard();
    RulesetGuard(const RulesetGuard&) = delete;
    RulesetGuard& operator=(const RulesetGuard&) = delete;

    pid_t pid() const { return pid_; }

private:
    RulesetGuard() = default;
    pid_t pid_ = -1;
    int link_ = -1;  // our end of its standard input: it acts when this closes unsaid
};

}  // namespace nfapi::capture

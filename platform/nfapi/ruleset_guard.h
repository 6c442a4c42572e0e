#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/nfapi/capture_rules.h"

namespace nfapi::capture {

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

#include "performance/input_lag_reducer.h"

#include "core/log.h"

namespace {

constexpr std::uint32_t reducedResolution = 5200;  // 0.52 ms in 100 ns units
constexpr int powerThrottlingClass = 4;

}  // namespace

bool InputLagReducer::setEnabled(bool on) {
    if (!isAvailable()) {
        return false;
    }
    if (enabled_ == on) {
        return true;
    }
    logDebug("[InputLagReducer] {}", (on ? "Enable" : "Disable"));
    std::uint32_t actual = 0;
    if (on) {
        // Version 1, control: ignore timer resolution, state 0: that throttling off.
        const std::uint32_t throttling[3] = {1, 4, 0};
        if (!api_.SetProcessInformation ||
            !api_.SetProcessInformation(powerThrottlingClass, throttling, sizeof throttling)) {
            logWarning("[InputLagReducer] Cannot switch power throttling off");
        }
        std::uint32_t maximum = 0;
        std::uint32_t minimum = 0;
        std::uint32_t current = 0;
        if (const long status = api_.NtQueryTimerResolution(&maximum, &minimum, &current); status != 0) {
            logError("[InputLagReducer] Getting timer resolution failed: {}", status);
            return false;
        }
        savedResolution_ = current;
        if (const long status = api_.NtSetTimerResolution(reducedResolution, true, &actual); status != 0) {
            logError("[InputLagReducer] Setting timer resolution failed: {}", status);
            return false;
        }
    } else if (const long status = api_.NtSetTimerResolution(savedResolution_, true, &actual); status != 0) {
        logError("[InputLagReducer] Setting timer resolution failed: {}", status);
        return false;
    }
    enabled_ = on;
    return true;
}

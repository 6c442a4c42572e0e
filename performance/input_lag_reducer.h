#pragma once

#include <atomic>
#include <cstdint>

#include "platform/win/native_api.h"

// The input-lag tweak of this process: the finest timer resolution (0.52 ms)
// while on, with the process's timer power throttling off; the resolution it
// found when switched off again. Any thread may switch it.
class InputLagReducer {
public:
    InputLagReducer() = default;

    // Both timer-resolution entry points are present.
    bool isAvailable() const { return api_.NtQueryTimerResolution && api_.NtSetTimerResolution; }
    // The reducer is on.
    bool enabled() const { return enabled_; }
    // Switches it; false when unavailable or the resolution could not be read or set.
    bool setEnabled(bool on);

private:
    NativeApi api_;
    std::atomic<bool> enabled_{false};
    std::uint32_t savedResolution_ = 0;
};

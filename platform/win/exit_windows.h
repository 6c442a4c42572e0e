#pragma once

#include <cstdint>

namespace exit_windows {
constexpr std::uint32_t reboot = 0x00000002;
constexpr std::uint32_t reasonMajorApplication = 0x00040000;
constexpr std::uint32_t reasonMinorWmi = 0x00000015;
}  // namespace exit_windows

// Asks the system to end the session (log off, shut down, reboot). Here the
// request is only recorded in the stand-in state ("restart"/"exitWindowsEx",
// a list of {flags, reason}); nothing is performed. Failure injection:
// "restart.exitWindowsEx". Returns the call's result: non-zero on success.
int exitWindowsEx(std::uint32_t flags, std::uint32_t reason);

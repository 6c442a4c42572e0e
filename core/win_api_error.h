#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The exception for a failed system call. It captures the calling thread's
// last error (errno here) at construction, so throw it right after the call.
struct WinApiError : std::runtime_error {
    explicit WinApiError(const std::string& message);
    WinApiError(const std::string& message, std::uint32_t errorCode);

    std::uint32_t code;
};

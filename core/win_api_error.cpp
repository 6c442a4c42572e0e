#include "core/win_api_error.h"

#include <cerrno>

namespace {
std::string describe(const std::string& message, std::uint32_t code) {
    return message + " (error " + std::to_string(code) + ")";
}
}  // namespace

WinApiError::WinApiError(const std::string& message)
    : WinApiError(message, static_cast<std::uint32_t>(errno)) {}

WinApiError::WinApiError(const std::string& message, std::uint32_t errorCode)
    : std::runtime_error(describe(message, errorCode)), code(errorCode) {}

#pragma once

#include <string>

// The library's own log lines, handed to the handlers the program installed.
namespace libmorvane::detail {

void log_debug(const std::string& message);
void log_warning(const std::string& message);
void log_error(const std::string& message);

}  // namespace libmorvane::detail

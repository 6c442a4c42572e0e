/*
 * Keeps one process-wide callback per severity and hands each message to the matching one, or
 * drops it when none is installed.
 */
#include "platform/libmorvane/log.h"

#include <atomic>

#include "platform/libmorvane/c_api.h"

namespace {

std::atomic<morvane_log_handler> debug_handler{nullptr};
std::atomic<morvane_log_handler> warning_handler{nullptr};
std::atomic<morvane_log_handler> error_handler{nullptr};

void emit(const std::atomic<morvane_log_handler>& handler, const std::string& message) {
    // Loaded once into a local, so a handler reset to null by another thread between test and call
    // cannot lead to a null call. The text pointer is valid only during the call.
    if (auto function = handler.load()) {
        function(message.c_str());
    }
}

}  // namespace

extern "C" void morvane_log_set_debug_handler(morvane_log_handler handler) {
    debug_handler = handler;
}
extern "C" void morvane_log_set_warning_handler(morvane_log_handler handler) {
    warning_handler = handler;
}
extern "C" void morvane_log_set_error_handler(morvane_log_handler handler) {
    error_handler = handler;
}

namespace libmorvane::detail {

void log_debug(const std::string& message) {
    emit(debug_handler, message);
}
void log_warning(const std::string& message) {
    emit(warning_handler, message);
}
void log_error(const std::string& message) {
    emit(error_handler, message);
}

}  // namespace libmorvane::detail

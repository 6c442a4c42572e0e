#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/libmorvane/error.h"

namespace libmorvane {
class API;
}

// Plain functions and callback variables of the library.
extern "C" {

typedef void (*morvane_log_handler)(const char* message);
// Receivers of the library's own log lines, one per level; null drops the lines.
void morvane_log_set_debug_handler(morvane_log_handler handler);
void morvane_log_set_warning_handler(morvane_log_handler handler);
void morvane_log_set_error_handler(morvane_log_handler handler);

// The library's version as four numbers joined by dots.
const char* morvane_library_version();

typedef void (*morvane_update_response_handler)(const char* version, const char* download_url, void* context);
// Reads the body of an update-check reply, {"version": text, "download_url":
// text}, either member optional or null. On success calls the handler once (a
// missing member as null) and returns 0; else returns a MorvaneErrorCode, also
// for a download address that is not https.
int morvane_parse_update_response(const char* body, std::size_t length,
                                  morvane_update_response_handler handler, void* context);
}

typedef void (*morvane_alert_handler)(std::int64_t timestamp, const char* script, std::size_t length);
typedef void (*morvane_notice_handler)();

// Called on the library's thread while signed in: a new alert (time in seconds
// since the Unix epoch, UTF-8 script), the session's end, the password's expiry.
extern std::atomic<morvane_alert_handler> morvane_webservice_on_alert_received;
extern std::atomic<morvane_notice_handler> morvane_webservice_on_authentication_expired;
extern std::atomic<morvane_notice_handler> morvane_webservice_on_password_expired;

// Tells the service that alerts up to the given time (seconds since the Unix
// epoch, 0 for none) have been seen. Callable on any thread; the request runs
// on the API's own thread.
libmorvane::Error morvane_webservice_mark_alert_as_read(libmorvane::API* api, std::int64_t seconds);

#pragma once

#include <boost/json/fwd.hpp>
#include <string>
#include <variant>

#include "tools/devservice/dev_types.h"

// Checks of what tests send to the control interface: a value of the wrong type or out of range is refused
// with a reason rather than ignored or passed on (a status the HTTP writer cannot send, a delay that wraps
// around and fires at once).
namespace devservice {

inline constexpr std::int64_t kMaxScriptedDelayMs = 10 * 60 * 1000;
inline constexpr std::int64_t kMaxClockStepSeconds = 100LL * 366 * 24 * 3600;

// One element of a script's "replies": status (100 to 599, default 200), body (text as it is, anything else
// as JSON), delay_ms (0 to ten minutes), chunked (true or false). The reply, or the reason it is refused.
std::variant<DevResponse, std::string> scripted_reply(const boost::json::value& element);

// The "seconds" of a clock step: a whole number, at most a hundred years either way.
std::variant<std::int64_t, std::string> clock_step(const boost::json::value* seconds);

}  // namespace devservice

#include "tools/devservice/control_values.h"

#include <boost/json.hpp>

namespace devservice {

namespace bj = boost::json;

namespace {

// A whole number within [low, high]; JSON writes some as unsigned or as doubles with no fraction.
std::optional<std::int64_t> whole_number_in(const bj::value& value, std::int64_t low, std::int64_t high) {
    std::int64_t number = 0;
    if (value.is_int64()) {
        number = value.get_int64();
    } else if (value.is_uint64() && value.get_uint64() <= static_cast<std::uint64_t>(high)) {
        number = static_cast<std::int64_t>(value.get_uint64());
    } else {
        return std::nullopt;
    }
    if (number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::variant<DevResponse, std::string> scripted_reply(const bj::value& element) {
    if (!element.is_object()) {
        return std::string("A scripted reply must be an object");
    }
    const auto& reply = element.get_object();
    DevResponse response;
    if (const auto* status = reply.if_contains("status")) {
        const auto code = whole_number_in(*status, 100, 599);
        if (!code) {
            return std::string("A scripted status must be a whole number from 100 to 599");
        }
        response.status = static_cast<int>(*code);
    }
    if (const auto* text = reply.if_contains("body")) {
        response.body = text->is_string() ? std::string(text->get_string()) : bj::serialize(*text);
    }
    if (const auto* delay = reply.if_contains("delay_ms")) {
        const auto ms = whole_number_in(*delay, 0, kMaxScriptedDelayMs);
        if (!ms) {
            return "A scripted delay_ms must be a whole number from 0 to " +
                   std::to_string(kMaxScriptedDelayMs);
        }
        response.delay = std::chrono::milliseconds(*ms);
    }
    if (const auto* chunked = reply.if_contains("chunked")) {
        if (!chunked->is_bool()) {
            return std::string("A scripted chunked must be true or false");
        }
        response.chunked = chunked->get_bool();
    }
    return response;
}

std::variant<std::int64_t, std::string> clock_step(const bj::value* seconds) {
    const auto step = seconds != nullptr
                          ? whole_number_in(*seconds, -kMaxClockStepSeconds, kMaxClockStepSeconds)
                          : std::nullopt;
    if (!step) {
        return "seconds must be a whole number from -" + std::to_string(kMaxClockStepSeconds) + " to " +
               std::to_string(kMaxClockStepSeconds);
    }
    return *step;
}

}  // namespace devservice

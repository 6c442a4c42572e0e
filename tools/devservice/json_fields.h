#pragma once

#include <boost/json.hpp>
#include <cstdint>
#include <string>

namespace devservice {

// A field of a JSON object read leniently: a missing field or one of another type gives the
// fallback, so a hand-edited data file or a careless client cannot throw mid-request.
inline std::string text_of(const boost::json::object& object, const char* key,
                           const std::string& fallback = {}) {
    const auto* value = object.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->get_string()) : fallback;
}

inline std::int64_t integer_of(const boost::json::object& object, const char* key,
                               std::int64_t fallback = 0) {
    const auto* value = object.if_contains(key);
    return value != nullptr && value->is_int64() ? value->get_int64() : fallback;
}

}  // namespace devservice

#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/libmorvane/server_descriptions.h"

// Lenient reads of the service's JSON: a missing member or one of another type gives the empty value.
namespace libmorvane::detail::json {

const boost::json::object* object_at(const boost::json::object& object, std::string_view key);
const boost::json::array* array_at(const boost::json::object& object, std::string_view key);
std::string_view string_at(const boost::json::object& object, std::string_view key);
std::optional<std::int64_t> integer_at(const boost::json::object& object, std::string_view key);
std::optional<bool> bool_at(const boost::json::object& object, std::string_view key);
// The integral numbers of an array member, in order; other elements are skipped.
std::vector<std::uint32_t> ids_at(const boost::json::object& object, std::string_view key);
// The strings of an array member, in order; other elements are skipped.
std::vector<std::string> strings_at(const boost::json::object& object, std::string_view key);

// An IPv4 address in host order; empty when the text is none.
std::optional<std::uint32_t> parse_ipv4(std::string_view text);
// "a.b.c.d/n" as a subnet; empty when the text is none.
std::optional<Subnet> parse_subnet(std::string_view text);

}  // namespace libmorvane::detail::json

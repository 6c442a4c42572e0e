/*
 * Reads members of a parsed JSON object without throwing on bad input. The array readers go
 * through array_at and leave out elements that do not fit, while the scalar readers answer with an
 * empty value. The pointers and views returned refer into the object passed in, so they must not
 * outlive or survive a change of it. The two text parsers turn IPv4 notation into host-order
 * numbers.
 */
#include "platform/libmorvane/json_fields.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/json.hpp>
#include <charconv>

namespace libmorvane::detail::json {

const boost::json::object* object_at(const boost::json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    return value != nullptr ? value->if_object() : nullptr;
}

const boost::json::array* array_at(const boost::json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    return value != nullptr ? value->if_array() : nullptr;
}

// A missing member, a member of another type and an empty string all look the same to the caller.
std::string_view string_at(const boost::json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    if (value == nullptr || !value->is_string()) {
        return {};
    }
    return value->get_string();
}

std::optional<std::int64_t> integer_at(const boost::json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_int64()) {
        return value->get_int64();
    }
    // The bound keeps the cast from turning negative: 9223372036854775807 passes, one more gives
    // nothing. A number stored as a double, such as 3.0, is refused as well.
    if (value->is_uint64() && value->get_uint64() <= static_cast<std::uint64_t>(INT64_MAX)) {
        return static_cast<std::int64_t>(value->get_uint64());
    }
    return std::nullopt;
}

std::optional<bool> bool_at(const boost::json::object& object, std::string_view key) {
    const auto* value = object.if_contains(key);
    if (value == nullptr || !value->is_bool()) {
        return std::nullopt;
    }
    return value->get_bool();
}

std::vector<std::uint32_t> ids_at(const boost::json::object& object, std::string_view key) {
    std::vector<std::uint32_t> ids;
    if (const auto* array = array_at(object, key)) {
        for (const auto& element : *array) {
            // The range is tested before narrowing, so 4294967296 is skipped and does not become
            // id 0.
            if (element.is_int64() && element.get_int64() >= 0 && element.get_int64() <= UINT32_MAX) {
                ids.push_back(static_cast<std::uint32_t>(element.get_int64()));
            }
        }
    }
    return ids;
}

std::vector<std::string> strings_at(const boost::json::object& object, std::string_view key) {
    std::vector<std::string> texts;
    if (const auto* array = array_at(object, key)) {
        for (const auto& element : *array) {
            if (element.is_string()) {
                texts.emplace_back(element.get_string());
            }
        }
    }
    return texts;
}

std::optional<std::uint32_t> parse_ipv4(std::string_view text) {
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address_v4(std::string(text), ec);
    if (ec) {
        return std::nullopt;
    }
    return address.to_uint();
}

std::optional<Subnet> parse_subnet(std::string_view text) {
    const auto slash = text.find('/');
    const auto address = parse_ipv4(text.substr(0, slash));
    // Text without a slash keeps this prefix and names a single host.
    unsigned prefix = 32;
    if (slash != std::string_view::npos) {
        const auto digits = text.substr(slash + 1);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), prefix);
        // The whole rest must be digits: "/24x" and "/" are refused, as is "/33".
        if (ec != std::errc() || end != digits.data() + digits.size() || prefix > 32) {
            return std::nullopt;
        }
    }
    if (!address) {
        return std::nullopt;
    }
    const std::uint32_t mask = prefix == 0 ? 0u : ~0u << (32 - prefix);
    return Subnet{mask, *address & mask};
}

}  // namespace libmorvane::detail::json

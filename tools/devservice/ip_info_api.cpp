/*
 * Finds the place and provider of an address in the service's prefix table, for two uses:
 * answering a web request about the caller's own address, and filling in the location kept with
 * the sign-in data. Both parse the address text and share one linear search through the table, and
 * both turn a missing or non-string field of the match into an empty string.
 */
#include "tools/devservice/ip_info_api.h"

#include <boost/asio/ip/address.hpp>
#include <boost/json.hpp>
#include <utility>

#include "tools/devservice/greeting_check.h"

namespace devservice::ip_info_api {

namespace bj = boost::json;

namespace {

// These names serve both to read a table entry and to name the reply's fields.
constexpr const char* place_keys[] = {"region", "countryCode", "country", "city", "asn", "isp"};

// The first match wins, not the longest: a /8 listed before a /16 inside it hides the /16. Entries
// without a usable prefix are skipped. The result points into the data's table, so it is valid
// only while that is unchanged.
const bj::object* place_of(const ServiceData& data, const boost::asio::ip::address& address) {
    for (const auto& entry : data.ip_info) {
        const auto* place = entry.if_object();
        const auto* prefix_text = place ? place->if_contains("prefix") : nullptr;
        if (prefix_text == nullptr || !prefix_text->is_string()) {
            continue;
        }
        const auto prefix = parse_destination_prefix(prefix_text->get_string());
        if (prefix && prefix_contains(*prefix, address)) {
            return place;
        }
    }
    return nullptr;
}

}  // namespace

DevResponse lookup(const ServiceData& data, const DevRequest& request) {
    if (request.method != "GET") {
        return error_reply(405, "Method not allowed");
    }
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(request.peer_address, ec);
    if (ec) {
        return error_reply(500, "The caller's address is unknown");
    }
    bj::object reply{{"ip", address.to_string()}};
    const auto* place = place_of(data, address);
    for (const char* key : place_keys) {
        const auto* value = place ? place->if_contains(key) : nullptr;
        reply[key] = value && value->is_string() ? value->get_string() : bj::string();
    }
    return {200, bj::serialize(reply)};
}

void locate(ServiceData& data, const std::string& address) {
    auto& location = data.sign_in.location;
    // Stored as given, before parsing, so it is set even when the text is no address.
    location["ip"] = address;
    boost::system::error_code ec;
    const auto parsed = boost::asio::ip::make_address(address, ec);
    const auto* place = ec ? nullptr : place_of(data, parsed);
    // Without a match the other location keys keep the values they had.
    if (place == nullptr) {
        return;
    }
    // The lookup's keys and the sign-in location's names for them.
    constexpr std::pair<const char*, const char*> keys[] = {{"region", "region"},
                                                            {"countryCode", "country_code"},
                                                            {"country", "country_name"},
                                                            {"city", "city"},
                                                            {"asn", "asn"},
                                                            {"isp", "isp"}};
    for (const auto& [from, to] : keys) {
        const auto* value = place->if_contains(from);
        location[to] = value && value->is_string() ? value->get_string() : bj::string();
    }
}

}  // namespace devservice::ip_info_api

/*
 * Decides whether a request meets what its static route demands, giving a ready refusal, or
 * nothing when it passes. check_route tests the headers, the query and the token header in that
 * order, then hands the body to check_shape if the route names a shape. check_shape parses the
 * JSON and chooses a checker by the shape's name; shapes without a checker of their own are looked
 * up in a table of required members. The first failed test ends the work, so a refusal tells of
 * one fault even when there are several. Whether a session token is live is asked of the caller's
 * callback.
 */
#include "tools/devservice/web_api_checks.h"

#include <boost/json.hpp>
#include <initializer_list>
#include <map>
#include <set>

namespace devservice {

namespace {

namespace bj = boost::json;

// Integer is narrower than Number: 5 satisfies both, while 5.0 parses as a double and satisfies
// only Number.
enum class Type { String, Number, Integer, Bool, Array, Object };

bool has_type(const bj::value& value, Type type) {
    switch (type) {
        case Type::String:
            return value.is_string();
        case Type::Number:
            return value.is_number();
        // Boost.JSON holds an integer as int64, or as uint64 when it is too large for that, so
        // both kinds count. A number written with a fraction or an exponent, such as 1e3, is a
        // double and does not.
        case Type::Integer:
            return value.is_int64() || value.is_uint64();
        case Type::Bool:
            return value.is_bool();
        case Type::Array:
            return value.is_array();
        case Type::Object:
            return value.is_object();
    }
    return false;
}

// The name is a bare pointer, so it must outlive the table; the string literals used below do.
struct Member {
    const char* name;
    Type type;
};

// The members each event must carry, besides its session.
const std::map<std::string, std::vector<Member>>& event_shapes() {
    // Built once, on the first call, and shared from then on, so the find() and end() of separate
    // calls in check_shape belong to the same map.
    static const std::map<std::string, std::vector<Member>> shapes{
        {"error_event", {{"message", Type::String}}},
        {"conn_report",
         {{"connection_id", Type::String},
          {"is_conn_end", Type::Bool},
          {"app_id", Type::Integer},
          {"fs_id", Type::Integer},
          {"ds_ip", Type::String},
          {"ds_port", Type::Integer},
          {"routes", Type::Array}}},
        {"user_pings_report",
         {{"networkmap_id", Type::String}, {"items", Type::Array}, {"protocols", Type::Array}}},
    };
    return shapes;
}

// The 400 for a malformed request; a token that live_token rejects gets a 401 from the checker
// itself.
std::optional<DevResponse> refuse(const std::string& why) {
    return error_reply(400, why);
}

// {} or exactly the user, a live token and the sign-in session.
std::optional<DevResponse> check_session(const bj::object& event, const TokenCheck& live_token) {
    const auto* session = event.if_contains("session");
    if (session == nullptr || !session->is_object()) {
        return refuse("The event lacks its session");
    }
    const auto& members = session->get_object();
    // An empty session passes without any token being asked for.
    if (members.empty()) {
        return std::nullopt;
    }
    const auto* user = members.if_contains("user_id");
    const auto* token = members.if_contains("authentication_token");
    const auto* id = members.if_contains("authentication_session_id");
    // Three members in all, with these three present, leaves no room for a fourth. A user_id in
    // quotes, such as "42", is a string and is refused.
    if (members.size() != 3 || user == nullptr || !has_type(*user, Type::Integer) || token == nullptr ||
        !token->is_string() || id == nullptr || !id->is_string()) {
        return refuse(
            "The session must be {} or user_id, authentication_token and authentication_session_id");
    }
    // Asked only once the form is right, so a malformed session gets a 400 whatever its token is.
    if (!live_token(std::string(token->get_string()))) {
        return error_reply(401, "The session's token is not live");
    }
    return std::nullopt;
}

// The batch: the authentication member with a live token and a session, the events and the common properties.
std::optional<DevResponse> check_analytics_batch(const bj::value& document, const TokenCheck& live_token) {
    // A body that is not an object gives null here, and the null carries through the next lines,
    // so [] or 5 ends in the same refusal as a missing member.
    const auto* batch = document.if_object();
    const auto* auth = batch != nullptr ? batch->if_contains("authentication") : nullptr;
    const auto* events = batch != nullptr ? batch->if_contains("app_events") : nullptr;
    const auto* common = batch != nullptr ? batch->if_contains("app_events_common_props") : nullptr;
    if (auth == nullptr || !auth->is_object() || events == nullptr || !events->is_array() ||
        common == nullptr || !common->is_object()) {
        return refuse("A batch needs authentication, app_events and app_events_common_props");
    }
    const auto* token = auth->get_object().if_contains("auth_token");
    const auto* session = auth->get_object().if_contains("session_id");
    // An empty session_id is refused here, but an empty auth_token is left for live_token to
    // judge.
    if (token == nullptr || !token->is_string() || session == nullptr || !session->is_string() ||
        session->get_string().empty()) {
        return refuse("The batch's authentication needs auth_token and session_id");
    }
    if (!live_token(std::string(token->get_string()))) {
        return error_reply(401, "The batch's token is not live");
    }
    // An empty app_events array passes, and an event may carry members beyond the three.
    for (const auto& event : events->get_array()) {
        const auto* record = event.if_object();
        // at() throws on an absent key, so each contains() must stay ahead of its at().
        if (record == nullptr || !record->contains("name") || !record->at("name").is_string() ||
            !record->contains("timestamp") || !has_type(record->at("timestamp"), Type::Integer) ||
            !record->contains("props") || !record->at("props").is_object()) {
            return refuse("An event needs name, timestamp and props");
        }
    }
    return std::nullopt;
}

// One object in an array, whose token is one of the route's.
std::optional<DevResponse> check_analytics_single(const std::string& shape, const bj::value& document,
                                                  const std::set<std::string>& tokens) {
    const auto* list = document.if_array();
    // The size is tested before at(0), which would throw on an empty array. [], [{}, {}] and [5]
    // all give null here and are refused below.
    const auto* entry = list != nullptr && list->size() == 1 ? list->at(0).if_object() : nullptr;
    if (entry == nullptr) {
        return refuse("The body must be an array of one object");
    }
    // Filled by whichever branch runs; it stays null if the entry has no token, and the last test
    // refuses that.
    const bj::value* token = nullptr;
    // The token's place depends on the shape: a profile has $token at its top level, and the other
    // shapes that come here have token inside properties.
    if (shape == "analytics_profile") {
        for (const char* name : {"$distinct_id", "$session_id"}) {
            if (!entry->contains(name) || !entry->at(name).is_string()) {
                return refuse(std::string("Missing or mistyped member ") + name);
            }
        }
        if (!entry->contains("$set") || !entry->at("$set").is_object()) {
            return refuse("Missing or mistyped member $set");
        }
        token = entry->if_contains("$token");
    } else {
        const auto* properties = entry->if_contains("properties");
        if (!entry->contains("event") || !entry->at("event").is_string() || properties == nullptr ||
            !properties->is_object()) {
            return refuse("A pre-login event needs event and properties");
        }
        token = properties->get_object().if_contains("token");
    }
    // A project token is looked up in the route's own set and not put to live_token, so a wrong
    // one is a 400 and not a 401. If the set is empty, every entry is refused.
    if (token == nullptr || !token->is_string() || !tokens.contains(std::string(token->get_string()))) {
        return refuse("The project token is not a configured one");
    }
    return std::nullopt;
}

// {"session": {"auth_token": live token}, "items": [{"message_id", "timestamp"}...]}
std::optional<DevResponse> check_messages_report(const bj::value& document, const TokenCheck& live_token) {
    const auto* report = document.if_object();
    const auto* session = report != nullptr ? report->if_contains("session") : nullptr;
    const auto* items = report != nullptr ? report->if_contains("items") : nullptr;
    if (session == nullptr || !session->is_object() || items == nullptr || !items->is_array()) {
        return refuse("A messages report needs session and items");
    }
    const auto* token = session->get_object().if_contains("auth_token");
    // The member count is tested too, so auth_token beside anything else is refused.
    if (session->get_object().size() != 1 || token == nullptr || !token->is_string()) {
        return refuse("The report's session holds only auth_token");
    }
    if (!live_token(std::string(token->get_string()))) {
        return error_reply(401, "The report's token is not live");
    }
    for (const auto& item : items->get_array()) {
        const auto* entry = item.if_object();
        // Both members must be integers and there may be no third: {"message_id": 7, "timestamp":
        // 9} passes. One bad item refuses the whole report, while an empty list passes.
        if (entry == nullptr || entry->size() != 2 || !entry->contains("message_id") ||
            !has_type(entry->at("message_id"), Type::Integer) || !entry->contains("timestamp") ||
            !has_type(entry->at("timestamp"), Type::Integer)) {
            return refuse("A report item is {message_id, timestamp}");
        }
    }
    return std::nullopt;
}

std::optional<DevResponse> check_shape(const StaticRoute& route, const std::string& body,
                                       const TokenCheck& live_token) {
    const auto& shape = route.shape;
    if (shape == "user_messages_report") {
        boost::system::error_code ec;
        // Given an error code, parse reports bad JSON through it instead of throwing; an empty
        // body counts as bad JSON.
        const auto document = bj::parse(body, ec);
        return ec ? refuse("The body is not JSON") : check_messages_report(document, live_token);
    }
    // rfind from position 0 can match only at the start, which makes this a prefix test. It must
    // come before the table lookup, as the table holds no analytics shapes.
    if (shape.rfind("analytics_", 0) == 0) {
        boost::system::error_code ec;
        const auto document = bj::parse(body, ec);
        if (ec) {
            return refuse("The body is not JSON");
        }
        return shape == "analytics_batch" ? check_analytics_batch(document, live_token)
                                          : check_analytics_single(shape, document, route.tokens);
    }
    const auto found = event_shapes().find(shape);
    // An unknown name comes from the route's data and not from the request, so it is answered
    // before the body is parsed.
    if (found == event_shapes().end()) {
        return refuse("The route names an unknown shape " + shape);
    }
    boost::system::error_code ec;
    const auto document = bj::parse(body, ec);
    if (ec || !document.is_object()) {
        return refuse("The body is not a JSON object");
    }
    const auto& event = document.get_object();
    // Members are tested in the table's order and the first bad one is named; members the table
    // does not list are let through.
    for (const auto& member : found->second) {
        const auto* value = event.if_contains(member.name);
        if (value == nullptr || !has_type(*value, member.type)) {
            return refuse(std::string("Missing or mistyped member ") + member.name);
        }
    }
    return check_session(event, live_token);
}

}  // namespace

std::optional<DevResponse> check_route(const StaticRoute& route, const DevRequest& request,
                                       const TokenCheck& live_token) {
    // Values must be equal as a whole; containing the configured value is not enough.
    for (const auto& [name, value] : route.headers) {
        if (request.header(name) != value) {
            return refuse("Missing or wrong header " + name);
        }
    }
    if (!route.allow_query && !request.query.empty()) {
        return refuse("Unexpected query");
    }
    if (!route.token_header.empty() && !live_token(request.header(route.token_header))) {
        return error_reply(401, "The header " + route.token_header + " carries no live token");
    }
    // Without a shape the body is not looked at, so any content passes.
    if (!route.shape.empty()) {
        return check_shape(route, request.body, live_token);
    }
    return std::nullopt;
}

}  // namespace devservice

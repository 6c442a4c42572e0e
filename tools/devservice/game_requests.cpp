#include "tools/devservice/game_requests.h"

#include <boost/json.hpp>
#include <set>
#include <string>

#include "tools/devservice/recorder.h"
#include "tools/devservice/sign_in_desk.h"

namespace devservice::game_requests {
namespace {

namespace bj = boost::json;

DevResponse refuse(int status, const std::string& reason) {
    return {status, bj::serialize(bj::object{{"error", reason}})};
}

// The object holds exactly these keys, the required ones among them.
bool hasKeys(const bj::object& object, const std::set<std::string>& allowed,
             const std::set<std::string>& required) {
    for (const auto& entry : object) {
        if (!allowed.contains(std::string(entry.key()))) {
            return false;
        }
    }
    for (const auto& key : required) {
        if (!object.contains(key)) {
            return false;
        }
    }
    return true;
}

bool allStrings(const bj::object& object, std::initializer_list<const char*> keys) {
    for (const auto* key : keys) {
        const auto* value = object.if_contains(key);
        if (value != nullptr && (!value->is_string() || value->get_string().empty())) {
            return false;
        }
    }
    return true;
}

bool validConnection(const bj::value& value) {
    static const std::set<std::string> keys{
        "timestamp",      "protocol",       "transport",  "local_port",       "local_address", "remote_port",
        "remote_address", "received_bytes", "sent_bytes", "received_packets", "sent_packets"};
    if (!value.is_object() || !hasKeys(value.get_object(), keys, keys)) {
        return false;
    }
    const auto& connection = value.get_object();
    for (const auto* text : {"protocol", "transport", "local_address", "remote_address"}) {
        if (!connection.at(text).is_string()) {
            return false;
        }
    }
    for (const auto* number : {"timestamp", "local_port", "remote_port", "received_bytes", "sent_bytes",
                               "received_packets", "sent_packets"}) {
        if (!connection.at(number).is_int64() && !connection.at(number).is_uint64()) {
            return false;
        }
    }
    return true;
}

bool validProcess(const bj::value& value) {
    static const std::set<std::string> keys{"name", "PID", "connections"};
    if (!value.is_object() || !hasKeys(value.get_object(), keys, keys)) {
        return false;
    }
    const auto& process = value.get_object();
    if (!process.at("name").is_string() || !process.at("PID").is_int64() ||
        !process.at("connections").is_array()) {
        return false;
    }
    for (const auto& connection : process.at("connections").get_array()) {
        if (!validConnection(connection)) {
            return false;
        }
    }
    return true;
}

}  // namespace

DevResponse submit(const DevRequest& request, SignInDesk& desk, Recorder& recorder) {
    if (request.method != "POST") {
        return refuse(405, "Method not allowed");
    }
    // The token travels in a header of its own; the desk knows tokens by the bearer form.
    DevRequest probe;
    probe.headers["authorization"] = "Bearer " + request.header(token_header);
    DevResponse refusal;
    if (request.header(token_header).empty() || !desk.authorize(probe, refusal)) {
        recorder.record_unexpected(request, 401);
        return refuse(401, "A live token is needed");
    }
    boost::system::error_code ec;
    const auto document = bj::parse(request.body, ec);
    if (ec || !document.is_object()) {
        return refuse(400, "The request is not a JSON object");
    }
    const auto& body = document.get_object();
    const bool official = body.contains("official_website_url");
    const std::set<std::string> allowed =
        official ? std::set<std::string>{"official_game_name", "official_website_url", "regional_block",
                                         "processes"}
                 : std::set<std::string>{"official_game_name", "private_server_name",
                                         "private_server_website", "regional_block", "processes"};
    const std::set<std::string> required =
        official ? std::set<std::string>{"official_game_name", "official_website_url", "processes"}
                 : std::set<std::string>{"official_game_name", "private_server_name",
                                         "private_server_website", "processes"};
    if (!hasKeys(body, allowed, required) ||
        !allStrings(body, {"official_game_name", "official_website_url", "private_server_name",
                           "private_server_website", "regional_block"}) ||
        !body.at("processes").is_array()) {
        return refuse(400, "The game request lacks a field or has one it should not");
    }
    for (const auto& process : body.at("processes").get_array()) {
        if (!validProcess(process)) {
            return refuse(400, "A process of the game request is not as expected");
        }
    }
    recorder.record_sink("game_requests", request);
    return {200, "{}"};
}

}  // namespace devservice::game_requests

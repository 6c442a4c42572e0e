// The tests' control interface: what arrived, scripted replies, alerts, expiry, the clock and the bridges'
// shaping.
#include <openssl/crypto.h>

#include <boost/json.hpp>

#include <limits>
#include "tools/devservice/control_values.h"

#include "tools/devservice/router.h"

namespace devservice {

namespace bj = boost::json;

namespace {

bj::object requests_document(const std::vector<RecordedRequest>& requests) {
    bj::array list;
    for (const auto& request : requests) {
        bj::object entry{{"method", request.method}, {"target", request.target}, {"body", request.body}};
        if (!request.body_sha256.empty()) {
            // Too large to keep: the body holds its first bytes only.
            entry["body_size"] = request.body_size;
            entry["body_sha256"] = request.body_sha256;
        }
        list.push_back(std::move(entry));
    }
    return bj::object{{"requests", std::move(list)}};
}

std::optional<bj::object> object_body(const DevRequest& request) {
    boost::system::error_code ec;
    auto document = bj::parse(request.body, ec);
    if (ec || !document.is_object()) {
        return std::nullopt;
    }
    return std::move(document.get_object());
}

bool key_matches(const std::string& given, const std::string& expected) {
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace

DevResponse Router::script(const std::string& body) {
    DevRequest wrapper;
    wrapper.body = body;
    const auto request = object_body(wrapper);
    const auto* replies = request ? request->if_contains("replies") : nullptr;
    if (!request || replies == nullptr || !replies->is_array()) {
        return error_reply(400, "A script needs method, path and replies");
    }
    std::vector<DevResponse> scripted;
    for (const auto& element : replies->get_array()) {
        auto reply = scripted_reply(element);
        if (const auto* reason = std::get_if<std::string>(&reply)) {
            return error_reply(400, *reason);
        }
        scripted.push_back(std::move(std::get<DevResponse>(reply)));
    }
    const auto* method = request->if_contains("method");
    const auto* path = request->if_contains("path");
    if (method == nullptr || !method->is_string() || path == nullptr || !path->is_string()) {
        return error_reply(400, "A script needs method, path and replies");
    }
    recorder_.script(std::string(method->get_string()), std::string(path->get_string()), std::move(scripted));
    return {200, "{}"};
}

DevResponse Router::shape_bridge(const DevRequest& request) {
    const auto body = object_body(request);
    const auto* bridge = body ? body->if_contains("bridge") : nullptr;
    const auto* latency = body ? body->if_contains("latency_ms") : nullptr;
    const auto* loss = body ? body->if_contains("loss_percent") : nullptr;
    const bool valid = bridge != nullptr && bridge->is_int64() &&
                       (latency == nullptr || latency->is_int64()) && (loss == nullptr || loss->is_number());
    if (!valid) {
        return error_reply(400,
                           "Bridge shaping needs a bridge id, and latency_ms and loss_percent as numbers");
    }
    // Cut to 32 bits, an id out of range would name some other bridge.
    if (bridge->get_int64() < 0 || bridge->get_int64() > std::numeric_limits<std::uint32_t>::max()) {
        return error_reply(400, "A bridge id goes from 0 to 4294967295");
    }
    const auto latency_ms = latency != nullptr ? latency->get_int64() : 0;
    const auto loss_percent = loss != nullptr ? loss->to_number<double>() : 0.0;
    if (latency_ms < 0 || latency_ms > 10000 || loss_percent < 0 || loss_percent > 100) {
        return error_reply(400, "Latency goes from 0 to 10000 ms, loss from 0 to 100 percent");
    }
    if (bridges_ == nullptr || !bridges_->shape(static_cast<std::uint32_t>(bridge->get_int64()),
                                                std::chrono::milliseconds(latency_ms), loss_percent)) {
        return error_reply(404, "No such bridge");
    }
    return {200, "{}"};
}

DevResponse Router::control(const DevRequest& request) {
    if (!key_matches(request.header("x-control-key"), control_key_)) {
        recorder_.record_unexpected(request, 403);
        return error_reply(403, "The control key is missing or wrong");
    }
    const auto& path = request.path;
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    if (get && path == "/control/requests") {
        return {200, bj::serialize(requests_document(recorder_.requests()))};
    }
    if (get && path == "/control/unexpected") {
        return {200, bj::serialize(requests_document(recorder_.unexpected()))};
    }
    if (get && path == "/control/sink") {
        bj::array bodies;
        for (const auto& body : recorder_.sink_bodies(request.query_value("name"))) {
            bodies.emplace_back(body);
        }
        return {200, bj::serialize(bj::object{{"bodies", std::move(bodies)}})};
    }
    if (post && path == "/control/script") {
        return script(request.body);
    }
    if (get && path == "/control/speedtest" && speedtest_ != nullptr) {
        return {200, bj::serialize(speedtest_->counts())};
    }
    if (post && path == "/control/reset") {
        recorder_.reset();
        if (speedtest_ != nullptr) {
            speedtest_->reset_counts();
        }
        return {200, "{}"};
    }
    if (post && path == "/control/bridge_shaping") {
        return shape_bridge(request);
    }
    if (post && path == "/control/expire_tokens") {
        desk_.expire_tokens();
        return {200, "{}"};
    }
    const auto body = object_body(request);
    // A known request with a value of the wrong type is a bad request, not an unknown one.
    if (post && path == "/control/alerts") {
        const auto* timestamp = body ? body->if_contains("timestamp") : nullptr;
        const auto* script = body ? body->if_contains("script") : nullptr;
        if (timestamp == nullptr || !timestamp->is_int64() || script == nullptr ||
            !(script->is_string() || script->is_null())) {
            return error_reply(400, "An alert needs a whole-number timestamp and a script text");
        }
        alerts_.add({timestamp->get_int64(), script->is_string() ? std::string(script->get_string()) : ""});
        return {200, "{}"};
    }
    if (post && path == "/control/expire_password") {
        const auto* email = body ? body->if_contains("email") : nullptr;
        if (email == nullptr || !email->is_string()) {
            return error_reply(400, "Expiring a password needs the account's email as text");
        }
        return desk_.expire_password(std::string(email->get_string())) ? DevResponse{200, "{}"}
                                                                       : error_reply(404, "No such account");
    }
    if (post && path == "/control/next_consent") {
        const auto* provider = body ? body->if_contains("provider") : nullptr;
        const auto* email = body ? body->if_contains("email") : nullptr;
        const auto* deny = body ? body->if_contains("deny") : nullptr;
        const bool valid = provider != nullptr && provider->is_string() &&
                           (email == nullptr || email->is_string()) && (deny == nullptr || deny->is_bool()) &&
                           ((email != nullptr) != (deny != nullptr && deny->get_bool()));
        if (!valid) {
            return error_reply(
                400, "The next consent needs a provider and either an identity's email or deny: true");
        }
        OAuthStandIn::NextConsent consent{
            deny != nullptr && deny->get_bool(),
            email != nullptr ? std::string(email->get_string()) : std::string()};
        return oauth_.set_next_consent(std::string(provider->get_string()), std::move(consent))
                   ? DevResponse{200, "{}"}
                   : error_reply(404, "No such provider or identity");
    }
    if (post && path == "/control/advance_clock") {
        const auto step = clock_step(body ? body->if_contains("seconds") : nullptr);
        if (const auto* reason = std::get_if<std::string>(&step)) {
            return error_reply(400, *reason);
        }
        clock_.advance(std::chrono::seconds(std::get<std::int64_t>(step)));
        return {200, "{}"};
    }
    recorder_.record_unexpected(request, 404);
    return error_reply(404, "Unknown control request");
}

}  // namespace devservice

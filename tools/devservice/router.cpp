#include "tools/devservice/router.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <optional>

#include "tools/devservice/game_requests.h"
#include "tools/devservice/initial_data.h"
#include "tools/devservice/ip_info_api.h"
#include "tools/devservice/latency_api.h"
#include "tools/devservice/served_files.h"
#include "tools/devservice/web_api_checks.h"

namespace devservice {

namespace bj = boost::json;

namespace {

// "https://" and the request's Host, when that names a host and port and nothing else: the
// value lands inside JSON texts and addresses.
std::optional<std::string> service_origin(const DevRequest& request) {
    const std::string host = request.header("host");
    const bool plain =
        !host.empty() && host.size() <= 255 && std::all_of(host.begin(), host.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' ||
                   c == '[' || c == ']';
        });
    if (!plain) {
        return std::nullopt;
    }
    return "https://" + host;
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

Router::Router(const ServiceData& data, SignInDesk& desk, AlertBoard& alerts, Recorder& recorder,
               ServiceClock& clock, const LoginKey& key, std::string control_key, BridgeNetwork* bridges,
               SpeedtestService* speedtest)
    : data_(data),
      desk_(desk),
      alerts_(alerts),
      recorder_(recorder),
      clock_(clock),
      key_(key),
      control_key_(std::move(control_key)),
      bridges_(bridges),
      speedtest_(speedtest),
      oauth_(data, desk, clock) {}

DevResponse Router::handle(const DevRequest& request) {
    if (request.path.rfind("/control/", 0) == 0) {
        return control(request);
    }
    recorder_.record(request);
    if (request.path == "/check_update") {
        if (auto refusal = served_files::check_update_request(request)) {
            recorder_.record_unexpected(request, refusal->status);
            return *refusal;
        }
    }
    if (auto scripted = recorder_.take_scripted(request.method, request.path)) {
        return *scripted;
    }
    auto response = answer(request);
    if (response.status == 400 || response.status == 404 || response.status == 405) {
        recorder_.record_unexpected(request, response.status);
    }
    return response;
}

DevResponse Router::answer(const DevRequest& request) {
    const auto& path = request.path;
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    if (speedtest_ != nullptr) {
        if (auto response = speedtest_->answer(request)) {
            return *response;
        }
    }
    if (path == "/ping") {
        return get ? DevResponse{200, "pong", "text/plain"} : error_reply(405, "Method not allowed");
    }
    if (path == "/v1/auth/public_key") {
        return get ? DevResponse{200, key_.public_pem(), "application/x-pem-file"}
                   : error_reply(405, "Method not allowed");
    }
    if (path == "/v1/auth/login") {
        return post ? desk_.sign_in(request.body) : error_reply(405, "Method not allowed");
    }
    if (path == "/v1/initial_data") {
        return post ? initial_data(request) : error_reply(405, "Method not allowed");
    }
    if (path == "/v1/alerts") {
        return get ? alerts(request) : error_reply(405, "Method not allowed");
    }
    if (path == "/v1/alerts/read") {
        return post ? mark_alerts_read(request) : error_reply(405, "Method not allowed");
    }
    if (path == "/auth/sso") {
        return post ? desk_.portal_sign_on(request) : error_reply(405, "Method not allowed");
    }
    if (path == "/auth/change-password") {
        return post ? desk_.change_password(request) : error_reply(405, "Method not allowed");
    }
    if (path == "/event.v1.EventService/ConnectionCsatReport") {
        if (!post) {
            return error_reply(405, "Method not allowed");
        }
        if (auto refusal = desk_.check_csat_report(request)) {
            if (refusal->status == 401 || refusal->status == 403) {
                recorder_.record_unexpected(request, refusal->status);
            }
            return *refusal;
        }
        recorder_.record_sink("events", request);
        return {200, "{}"};
    }
    if (auto provider_answer = oauth_.answer(request)) {
        return *provider_answer;
    }
    if (auto portal = oauth_.portal_page(request)) {
        return *portal;
    }
    if (path == game_requests::path) {
        return game_requests::submit(request, desk_, recorder_);
    }
    if (path == ip_info_api::path) {
        return ip_info_api::lookup(data_, request);
    }
    if (path == latency_api::ipfix_path) {
        return latency_api::ipfix_lookup(data_, desk_, request);
    }
    if (path == latency_api::report_path) {
        return latency_api::latency_report(request, recorder_);
    }
    if (auto file = served_files::serve(request)) {
        return *file;
    }
    return static_route(request);
}

DevResponse Router::initial_data(const DevRequest& request) {
    DevResponse refusal;
    if (!desk_.authorize(request, refusal)) {
        return refusal;
    }
    const auto document =
        initial_data_for(data_, request.body, bridges_ ? bridges_->ports() : BridgePortMap{});
    if (!document) {
        return error_reply(400, "The start-time data request is not a JSON object");
    }
    // Application icons are the service's own files, on whatever port it listens.
    const auto origin = service_origin(request);
    if (!origin) {
        return error_reply(400, "The Host header does not name a host and port");
    }
    return {200, replace_all(bj::serialize(*document), "{service}", *origin)};
}

DevResponse Router::alerts(const DevRequest& request) {
    DevResponse refusal;
    const auto user = desk_.authorize(request, refusal);
    if (!user) {
        return refusal;
    }
    std::int64_t since = 0;
    try {
        const auto text = request.query_value("since");
        since = text.empty() ? 0 : std::stoll(text);
    } catch (const std::exception&) {
        return error_reply(400, "Bad value of since");
    }
    bj::array list;
    for (const auto& alert : alerts_.newer_than(*user, since)) {
        list.push_back(bj::object{{"timestamp", alert.timestamp}, {"script", alert.script}});
    }
    return {200, bj::serialize(bj::object{{"alerts", std::move(list)}})};
}

DevResponse Router::mark_alerts_read(const DevRequest& request) {
    DevResponse refusal;
    const auto user = desk_.authorize(request, refusal);
    if (!user) {
        return refusal;
    }
    boost::system::error_code ec;
    const auto document = bj::parse(request.body, ec);
    const auto* time =
        !ec && document.is_object() ? document.get_object().if_contains("last_alert_time") : nullptr;
    if (time == nullptr || !time->is_int64()) {
        return error_reply(400, "The request lacks last_alert_time");
    }
    alerts_.mark_read(*user, time->get_int64());
    return {200, "{}"};
}

DevResponse Router::static_route(const DevRequest& request) {
    bool path_known = false;
    for (const auto& route : data_.routes) {
        const bool matches =
            route.prefix ? request.path.rfind(route.path, 0) == 0 : request.path == route.path;
        if (!matches) {
            continue;
        }
        path_known = true;
        if (route.method != request.method) {
            continue;
        }
        DevResponse refusal;
        if (route.needs_token && !desk_.authorize(request, refusal)) {
            return refusal;
        }
        const auto live_token = [this](const std::string& token) {
            DevRequest probe;
            probe.headers["authorization"] = "Bearer " + token;
            DevResponse ignored;
            return desk_.authorize(probe, ignored).has_value();
        };
        if (auto refusal = check_route(route, request, live_token)) {
            if (refusal->status == 401) {
                recorder_.record_unexpected(request, refusal->status);
            }
            return *refusal;
        }
        if (!route.sink.empty()) {
            recorder_.record_sink(route.sink, request);
        }
        if (route.fill_service) {
            const auto origin = service_origin(request);
            if (!origin) {
                return error_reply(400, "The Host header does not name a host and port");
            }
            return {route.status, replace_all(route.body, "{service}", *origin)};
        }
        return {route.status, route.body};
    }
    return path_known ? error_reply(405, "Method not allowed") : error_reply(404, "Not found");
}

}  // namespace devservice

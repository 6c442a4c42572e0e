#include "platform/libmorvane/alerts.h"

#include <fmt/format.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/json.hpp>

#include "platform/libmorvane/api.h"
#include "platform/libmorvane/c_api.h"
#include "platform/libmorvane/json_fields.h"
#include "platform/libmorvane/log.h"
#include "platform/libmorvane/service_call.h"

std::atomic<morvane_alert_handler> morvane_webservice_on_alert_received{nullptr};
std::atomic<morvane_notice_handler> morvane_webservice_on_authentication_expired{nullptr};
std::atomic<morvane_notice_handler> morvane_webservice_on_password_expired{nullptr};

libmorvane::Error morvane_webservice_mark_alert_as_read(libmorvane::API* api, std::int64_t seconds) {
    if (api == nullptr) {
        return libmorvane::Error::from_static("No API object given");
    }
    return api->mark_alerts_as_read(seconds);
}

namespace libmorvane::detail {

namespace {

namespace asio = boost::asio;

constexpr std::string_view kPasswordExpired = "{1423f340-b495-4aa2-98af-30d8251a1335}";

}  // namespace

std::int64_t deliver_alerts(const std::string& body, std::int64_t since) {
    boost::system::error_code ec;
    const auto document = boost::json::parse(body, ec);
    if (ec || !document.is_object()) {
        log_warning("[Alerts] The alerts reply cannot be read");
        return since;
    }
    const auto* alerts = json::array_at(document.get_object(), "alerts");
    if (alerts == nullptr) {
        return since;
    }
    for (const auto& element : *alerts) {
        const auto* alert = element.if_object();
        const auto timestamp = alert != nullptr ? json::integer_at(*alert, "timestamp") : std::nullopt;
        if (!timestamp) {
            continue;
        }
        const auto script = json::string_at(*alert, "script");
        if (auto handler = morvane_webservice_on_alert_received.load()) {
            handler(*timestamp, script.data(), script.size());
        }
        since = std::max(since, *timestamp);
    }
    return since;
}

namespace {

void notify_session_end(const std::string& body) {
    const bool password = error_id_of(body).find(kPasswordExpired) != std::string::npos;
    log_warning(password ? "[Alerts] The password has expired" : "[Alerts] The session is no longer valid");
    const auto handler = password ? morvane_webservice_on_password_expired.load()
                                  : morvane_webservice_on_authentication_expired.load();
    if (handler) {
        handler();
    }
}

// Waits for the interval unless the API stops first; false when it stopped.
asio::awaitable<bool> pause(const BorrowedStopFlag& stop, std::chrono::milliseconds interval) {
    const auto executor = co_await asio::this_coro::executor;
    auto timer = std::make_shared<asio::steady_timer>(executor, interval);
    CancellerRegistration registration(
        stop.state(), [timer, executor] { asio::post(executor, [timer] { timer->cancel(); }); });
    co_await timer->async_wait(asio::as_tuple(asio::use_awaitable));
    co_return !stop.is_set();
}

}  // namespace

asio::awaitable<void> poll_alerts(std::weak_ptr<API> weak_api, std::chrono::milliseconds interval) {
    std::int64_t since = 0;
    for (;;) {
        BorrowedStopFlag stop;
        {
            auto api = weak_api.lock();
            if (!api || api->get_stop_flag().is_set()) {
                co_return;
            }
            stop = api->get_stop_flag();
            auto reply = co_await call_service(*api->web_service, HttpMethod::get,
                                               fmt::format("/v1/alerts?since={}", since), {},
                                               api->authentication_token, stop);
            if (reply.error.failed()) {
                log_warning(fmt::format("[Alerts] Cannot look for alerts: {}", reply.error.message()));
            } else if (reply.status == 401 || reply.status == 403) {
                notify_session_end(reply.body);
                co_return;
            } else if (reply.status != 200) {
                log_warning(fmt::format("[Alerts] Received HTTP {} when looking for alerts", reply.status));
            } else {
                since = deliver_alerts(reply.body, since);
            }
        }
        if (!co_await pause(stop, interval)) {
            co_return;
        }
    }
}

asio::awaitable<void> report_alerts_seen(std::shared_ptr<API> api, std::int64_t seconds) {
    if (api->authentication_token.empty()) {
        log_warning("[Alerts] Cannot mark alerts as read before sign-in");
        co_return;
    }
    boost::json::object body{{"last_alert_time", seconds}};
    auto reply =
        co_await call_service(*api->web_service, HttpMethod::post, "/v1/alerts/read",
                              boost::json::serialize(body), api->authentication_token, api->get_stop_flag());
    if (reply.error.failed() || reply.status != 200) {
        log_warning("[Alerts] Cannot mark alerts as read");
    }
}

}  // namespace libmorvane::detail

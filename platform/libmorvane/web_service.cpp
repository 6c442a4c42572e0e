#include "platform/libmorvane/web_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>

#include "platform/libmorvane/https_exchange.h"
#include "platform/libmorvane/log.h"

namespace libmorvane {

namespace asio = boost::asio;

WebService::WebService(const ServiceConfig& config)
    : endpoints_(config.default_endpoints),
      ca_file_(config.ca_file),
      request_timeout_(config.request_timeout),
      ping_timeout_(config.ping_timeout) {}

void WebService::set_endpoints__threadsafe(const char* const* hosts, const std::uint16_t* ports,
                                           std::size_t count) {
    std::vector<WebServiceEndpoint> endpoints;
    endpoints.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        endpoints.push_back({hosts[i] != nullptr ? hosts[i] : "", ports[i]});
    }
    std::lock_guard lock(mutex_);
    endpoints_ = std::move(endpoints);
    preferred_ = 0;
}

std::vector<WebServiceEndpoint> WebService::endpoints__threadsafe() const {
    std::lock_guard lock(mutex_);
    return endpoints_;
}

std::size_t WebService::preferred_index() const {
    std::lock_guard lock(mutex_);
    return preferred_;
}

void WebService::remember_answering(const WebServiceEndpoint& endpoint) {
    std::lock_guard lock(mutex_);
    const auto found = std::find(endpoints_.begin(), endpoints_.end(), endpoint);
    if (found != endpoints_.end()) {
        preferred_ = static_cast<std::size_t>(found - endpoints_.begin());
    }
}

asio::awaitable<PingedWebServices> WebService::ping_and_sort() {
    const auto endpoints = endpoints__threadsafe();
    HttpRequest ping{HttpMethod::get, "/ping", {}, {}};
    PingedWebServices pinged;
    for (const auto& endpoint : endpoints) {
        const auto started = std::chrono::steady_clock::now();
        auto answer =
            co_await detail::https_exchange(endpoint, ping, ca_file_, ping_timeout_, BorrowedStopFlag());
        const auto elapsed = std::chrono::steady_clock::now() - started;
        std::int32_t rtt = -1;
        if (!answer.error.failed() && answer.status == 200) {
            rtt = static_cast<std::int32_t>(
                std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        } else {
            detail::log_warning(fmt::format(
                "[WebService] Ping of {}:{} failed: {}", endpoint.host, endpoint.port,
                answer.error.failed() ? answer.error.message() : fmt::format("HTTP {}", answer.status)));
        }
        pinged.push_back({endpoint.host, endpoint.port, rtt});
    }
    std::stable_sort(pinged.begin(), pinged.end(), [](const PingedWebService& a, const PingedWebService& b) {
        return a.rtt_ms >= 0 && (b.rtt_ms < 0 || a.rtt_ms < b.rtt_ms);
    });
    std::vector<WebServiceEndpoint> sorted;
    for (const auto& entry : pinged) {
        sorted.push_back({entry.host, entry.port});
    }
    {
        std::lock_guard lock(mutex_);
        if (endpoints_ == endpoints) {
            endpoints_ = std::move(sorted);
            preferred_ = 0;
        }
    }
    co_return pinged;
}

SortedWebServiceEndpoints WebService::ping_webservices_and_sort_by_ping__threadsafe() {
    asio::io_context context;
    PingedWebServices pinged;
    asio::co_spawn(context, ping_and_sort(), [&pinged](std::exception_ptr failure, PingedWebServices result) {
        if (!failure) {
            pinged = std::move(result);
        }
    });
    context.run();
    SortedWebServiceEndpoints sorted;
    for (const auto& entry : pinged) {
        sorted.push_back(std::make_shared<WebServiceEndpoint>(WebServiceEndpoint{entry.host, entry.port}));
    }
    return sorted;
}

asio::awaitable<Error> WebService::send_http_request(const std::shared_ptr<HttpRequest>& request,
                                                     MORVANE_HTTP_CODE& status, std::string& body,
                                                     const BorrowedStopFlag& stop, bool single_attempt) {
    if (!request) {
        co_return Error::from_static("No request given");
    }
    const auto endpoints = endpoints__threadsafe();
    if (endpoints.empty()) {
        co_return Error::from_static("Web-service endpoints are not defined");
    }
    const std::size_t first = preferred_index() % endpoints.size();
    const std::size_t attempts = single_attempt ? 1 : endpoints.size();
    Error last;
    for (std::size_t i = 0; i < attempts && !stop.is_set(); ++i) {
        const auto& endpoint = endpoints[(first + i) % endpoints.size()];
        auto answer = co_await detail::https_exchange(endpoint, *request, ca_file_, request_timeout_, stop);
        if (!answer.error.failed()) {
            remember_answering(endpoint);
            status = answer.status;
            body = std::move(answer.body);
            co_return Error();
        }
        detail::log_warning(fmt::format("[WebService] {}", answer.error.message()));
        last = std::move(answer.error);
    }
    co_return stop.is_set() ? Error::from_static("Stopped") : last;
}

}  // namespace libmorvane

#pragma once

#include <boost/asio/awaitable.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace libmorvane {
class API;
}

namespace libmorvane::detail {

// While signed in: looks for new alerts at the given interval and hands them
// to morvane_webservice_on_alert_received; a refused look ends the session
// through the authentication-expired or password-expired callback.
boost::asio::awaitable<void> poll_alerts(std::weak_ptr<API> api, std::chrono::milliseconds interval);

// Hands every alert of a reply body to morvane_webservice_on_alert_received; returns the
// newest time seen, since when the body holds none.
std::int64_t deliver_alerts(const std::string& body, std::int64_t since);

// Tells the service that alerts up to the given time have been seen.
boost::asio::awaitable<void> report_alerts_seen(std::shared_ptr<API> api, std::int64_t seconds);

}  // namespace libmorvane::detail

#include "platform/libmorvane/api.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <utility>

#include "platform/libmorvane/alerts.h"
#include "platform/libmorvane/start_sequence.h"

namespace libmorvane {

namespace asio = boost::asio;

StartProgress::Snapshot StartProgress::get() const {
    std::lock_guard lock(mutex_);
    return snapshot_;
}

void StartProgress::set(std::string text, std::int32_t progress) {
    std::lock_guard lock(mutex_);
    snapshot_ = {std::move(text), progress};
}

API::API(std::shared_ptr<asio::io_context> io_context)
    : web_service(std::make_shared<WebService>(current_config())),
      io_context_(std::move(io_context)),
      config_(current_config()),
      stop_state_(std::make_shared<detail::StopState>()),
      smart_filter_(std::make_shared<BackgroundPingSmartOptimizationFilter>()) {}

API::~API() {
    stop_state_->stop();
}

asio::awaitable<Error> API::start(const StartupOptions& options) {
    if (start_called_) {
        co_return Error::from_static("The library has already been started");
    }
    start_called_ = true;
    auto self = shared_from_this();
    auto result = co_await detail::run_start_sequence(*this, options, get_stop_flag());
    if (!result.failed()) {
        asio::co_spawn(*io_context_, detail::poll_alerts(weak_from_this(), config_.alert_poll_interval),
                       asio::detached);
    }
    co_return result;
}

void API::stop() {
    stop_state_->stop();
}

BorrowedStopFlag API::get_stop_flag() const {
    return BorrowedStopFlag(stop_state_);
}

bool API::set_multibridge_routes(bool enabled) {
    return std::exchange(routes_.multibridge, enabled);
}

bool API::set_high_udp_ports(bool enabled) {
    return std::exchange(routes_.high_udp_ports, enabled);
}

bool API::set_qualitative_socket_qos(bool enabled) {
    return std::exchange(routes_.qualitative_socket_qos, enabled);
}

bool API::set_background_routes_update(bool enabled) {
    return std::exchange(routes_.background_routes_update, enabled);
}

std::shared_ptr<BackgroundPingSmartOptimizationFilter>
API::get_background_ping_smart_optimization_filter__threadsafe() const {
    return smart_filter_;
}

Error API::mark_alerts_as_read(std::int64_t seconds) {
    if (stop_state_->is_set()) {
        return Error::from_static("Stopped");
    }
    asio::co_spawn(*io_context_, detail::report_alerts_seen(shared_from_this(), seconds), asio::detached);
    return {};
}

}  // namespace libmorvane

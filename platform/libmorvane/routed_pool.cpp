#include "platform/libmorvane/routed_pool.h"

#include <fmt/format.h>

#include <boost/asio/post.hpp>
#include <cstring>

#include "platform/libmorvane/log.h"
#include "platform/libmorvane/socket_callbacks.h"

namespace libmorvane::detail {

namespace {

// Runs one of the program's callbacks; an exception from it must not end the I/O thread.
template <class Handler, class... Args>
void notify(const std::atomic<Handler>& slot, const char* what, Args&&... args) {
    if (auto handler = slot.load()) {
        try {
            handler(std::forward<Args>(args)...);
        } catch (const std::exception& e) {
            log_error(fmt::format("[BridgePool] Handler of {} failed: {}", what, e.what()));
        }
    }
}

}  // namespace

RoutedPool::RoutedPool(std::shared_ptr<boost::asio::io_context> io_context, CreateConnectionArgs args,
                       PoolRoute route, PoolTimings timings)
    : BridgePool(std::move(args), route.final_server),
      io_context_(std::move(io_context)),
      route_(std::move(route)),
      timings_(timings),
      ping_timer_(*io_context_) {}

std::string RoutedPool::log_tag() const {
    return fmt::format("[BridgePool #{}]", id());
}

bool RoutedPool::begin_start() {
    if (state_ != State::created) {
        return false;
    }
    state_ = State::opening;
    keep_alive_ = shared_from_this();
    socket_record_ = std::make_shared<BridgePoolSocket>(route_.via, steady_clock_ms());
    BridgePoolSocketStartupInfo info;
    info.socket = socket_record_;
    info.pool = keep_alive_;
    info.protocol = args().protocol;
    info.ip_version = ip_version();
    std::memcpy(info.route.data(), &route_.route.first_bridge, 4);
    std::memcpy(info.route.data() + 4, &route_.route.second_bridge, 4);
    std::memcpy(info.route.data() + 8, &route_.via.index, 4);
    info.created_at_ms = socket_record_->created_at_ms();
    notify(morvane_callback_connection_socket_created, "a new socket", &info);
    log_debug(fmt::format(
        "{} Opening {} to {} through bridge #{}{}", log_tag(),
        args().protocol == protocol_tcp ? "TCP" : "UDP", route_.final_server->name, route_.route.first_bridge,
        route_.route.second_bridge != 0 ? fmt::format(" and #{}", route_.route.second_bridge)
                                        : std::string()));
    return true;
}

void RoutedPool::opened() {
    if (state_ != State::opening) {
        return;
    }
    state_ = State::open;
    schedule_measurement();
}

void RoutedPool::schedule_measurement() {
    ping_timer_.expires_after(timings_.ping_interval);
    ping_timer_.async_wait([this, self = shared_from_this()](boost::system::error_code ec) {
        if (ec || state_ != State::open) {
            return;
        }
        measure_round_trip();
        schedule_measurement();
    });
}

void RoutedPool::report_round_trip(Ping ping) {
    if (state_ != State::open) {
        return;
    }
    notify(morvane_callback_connection_ping_measured, "a measured ping", *this, ping);
    notify(morvane_callback_connection_socket_rtt_measured, "a socket's round trip",
           std::as_const(socket_record_), ping);
}

void RoutedPool::notify_payload(const char* data, std::size_t size) {
    notify(morvane_callback_connection_payload_received, "a payload", *this, data, size);
}

void RoutedPool::notify_buffer_state(bool accepts_more) {
    notify(morvane_callback_connection_upstream_buffer_state_changed, "the upstream buffer state", *this,
           accepts_more);
}

void RoutedPool::notify_fin() {
    notify(morvane_callback_connection_tcp_fin_received, "a FIN", *this);
}

void RoutedPool::reject(const std::string& reason) {
    if (state_ == State::closed) {
        return;
    }
    log_warning(fmt::format("{} Rejected: {}", log_tag(), reason));
    notify(morvane_callback_connection_rejected, "a rejection", *this, reason.c_str());
    finish(reason);
}

void RoutedPool::close(const char* reason) {
    finish(reason != nullptr ? reason : "");
}

void RoutedPool::finish(const std::string& reason) {
    if (state_ == State::closed) {
        return;
    }
    if (state_ == State::created) {
        state_ = State::closed;  // a pool that never started reports nothing
        close_transport();
        return;
    }
    state_ = State::closed;
    log_debug(fmt::format("{} Closing: {}", log_tag(), reason));
    ping_timer_.cancel();
    close_transport();
    // Reported after the caller's call has returned, so that a handler may close the pool from inside a
    // callback.
    boost::asio::post(*io_context_, [this, self = std::move(keep_alive_)] {
        notify(morvane_callback_connection_close_initiated, "close initiated", *this);
        notify(morvane_callback_connection_socket_closed, "a closed socket", std::as_const(socket_record_));
        notify(morvane_callback_connection_closed, "closed", *this);
    });
}

}  // namespace libmorvane::detail

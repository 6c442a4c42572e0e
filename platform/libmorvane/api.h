#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/libmorvane/config.h"
#include "platform/libmorvane/error.h"
#include "platform/libmorvane/startup_options.h"
#include "platform/libmorvane/stop_flag.h"
#include "platform/libmorvane/types.h"
#include "platform/libmorvane/web_service.h"

namespace libmorvane {

// How far a start has come: a status text and a percentage.
class StartProgress {
public:
    struct Snapshot {
        std::string text;
        std::int32_t progress = 0;
    };

    Snapshot get() const;
    void set(std::string text, std::int32_t progress);

private:
    mutable std::mutex mutex_;
    Snapshot snapshot_;
};

// The library's entry point: one per session, always held by a shared pointer,
// working on the I/O context it is given. Everything but the calls marked
// __threadsafe and mark_alerts_as_read runs on the thread that runs that context.
class API : public std::enable_shared_from_this<API> {
public:
    explicit API(std::shared_ptr<boost::asio::io_context> io_context);
    ~API();
    API(const API&) = delete;
    API& operator=(const API&) = delete;

    // Signs in and hands the start-time data to the options' callbacks; an error
    // without message means started. The options must live until the start ends.
    // Once started, alerts are looked for until stop.
    boost::asio::awaitable<Error> start(const StartupOptions& options);
    // Ends the pending work of this API so that the I/O context runs dry.
    void stop();
    BorrowedStopFlag get_stop_flag() const;

    // Route switches; each returns the previous value.
    bool set_multibridge_routes(bool enabled);
    bool set_high_udp_ports(bool enabled);
    bool set_qualitative_socket_qos(bool enabled);
    bool set_background_routes_update(bool enabled);
    std::shared_ptr<BackgroundPingSmartOptimizationFilter>
    get_background_ping_smart_optimization_filter__threadsafe() const;

    // Queues the report that alerts up to the given time have been seen.
    [[nodiscard]] Error mark_alerts_as_read(std::int64_t seconds);

    // Read as data on the API's thread: the service's token and the user's
    // continent once signed in, the web API client, the start's progress.
    std::string authentication_token;
    MORVANE_CONTINENT user_continent = continent::none;
    const std::shared_ptr<WebService> web_service;
    StartProgress start_progress;

private:
    struct RouteSwitches {
        bool multibridge = true;
        bool high_udp_ports = true;
        bool qualitative_socket_qos = true;
        bool background_routes_update = false;
    };

    std::shared_ptr<boost::asio::io_context> io_context_;
    const ServiceConfig config_;
    const std::shared_ptr<detail::StopState> stop_state_;
    const std::shared_ptr<BackgroundPingSmartOptimizationFilter> smart_filter_;
    RouteSwitches routes_;
    bool start_called_ = false;
};

}  // namespace libmorvane

#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "platform/libmorvane/bridge_pool.h"
#include "platform/libmorvane/config.h"
#include "platform/libmorvane/error.h"
#include "platform/libmorvane/network_map.h"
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
// __threadsafe, get_nullable_network_map and mark_alerts_as_read runs on the
// thread that runs that context.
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
    // Ends the pending work of this API, its bridge pools included, so that the I/O context runs dry.
    void stop();
    BorrowedStopFlag get_stop_flag() const;

    // The session's network map once started, else null. Callable on any thread.
    std::shared_ptr<NetworkMap> get_nullable_network_map() const;
    // A pool for one connection, on the best route to a final server of the
    // arguments' selection; not yet started.
    std::variant<Error, std::shared_ptr<BridgePool>> create_bridge_pool(const CreateConnectionArgs& args);
    // The country code and city of the datacenter that holds the address.
    std::variant<Error, Geolocation> get_ip_geolocation(const boost::asio::ip::address_v4& address) const;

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
    std::shared_ptr<boost::asio::io_context> io_context_;
    const ServiceConfig config_;
    const std::shared_ptr<detail::StopState> stop_state_;
    const std::shared_ptr<BackgroundPingSmartOptimizationFilter> smart_filter_;
    const std::shared_ptr<detail::RouteSettings> routes_;
    bool start_running_ = false;
    bool started_ = false;
    mutable std::mutex network_map_mutex_;
    std::shared_ptr<NetworkMap> network_map_;
    std::vector<std::weak_ptr<BridgePool>> pools_;
};

}  // namespace libmorvane

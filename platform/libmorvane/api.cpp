#include "platform/libmorvane/api.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <utility>

#include "platform/libmorvane/alerts.h"
#include "platform/libmorvane/pool_route.h"
#include "platform/libmorvane/start_sequence.h"
#include "platform/libmorvane/tcp_bridge_pool.h"
#include "platform/libmorvane/udp_bridge_pool.h"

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
      smart_filter_(std::make_shared<BackgroundPingSmartOptimizationFilter>()),
      routes_(std::make_shared<detail::RouteSettings>()) {}

API::~API() {
    stop_state_->stop();
}

asio::awaitable<Error> API::start(const StartupOptions& options) {
    // A start that failed (a mistyped password, say) may be tried again; one
    // that is running or succeeded may not.
    if (start_running_ || started_) {
        co_return Error::from_static("The library has already been started");
    }
    start_running_ = true;
    struct RunningFlag {
        bool& running;
        ~RunningFlag() { running = false; }
    } runningFlag{start_running_};
    auto self = shared_from_this();
    std::shared_ptr<const detail::World> world;
    auto result = co_await detail::run_start_sequence(*this, options, get_stop_flag(), world);
    started_ = !result.failed();
    if (!result.failed() && world) {
        routes_->user_continent = user_continent;
        auto map =
            std::make_shared<NetworkMap>(io_context_, std::move(world), routes_, config_.bridge_ping_timeout);
        std::lock_guard lock(network_map_mutex_);
        network_map_ = std::move(map);
    }
    if (!result.failed()) {
        asio::co_spawn(*io_context_, detail::poll_alerts(weak_from_this(), config_.alert_poll_interval),
                       asio::detached);
    }
    co_return result;
}

void API::stop() {
    stop_state_->stop();
    for (const auto& weak : std::exchange(pools_, {})) {
        if (auto pool = weak.lock()) {
            pool->close("The library has been stopped");
        }
    }
    if (auto map = get_nullable_network_map()) {
        map->stop();
    }
}

std::shared_ptr<NetworkMap> API::get_nullable_network_map() const {
    std::lock_guard lock(network_map_mutex_);
    return network_map_;
}

std::variant<Error, std::shared_ptr<BridgePool>> API::create_bridge_pool(const CreateConnectionArgs& args) {
    if (stop_state_->is_set()) {
        return Error::from_static("The library has been stopped");
    }
    const auto map = get_nullable_network_map();
    if (!map || authentication_token.empty()) {
        return Error::from_static("Bridge pools need a signed-in session");
    }
    auto route = detail::choose_route(*map, args, wire::derive_credential(authentication_token));
    if (auto* error = std::get_if<Error>(&route)) {
        return std::move(*error);
    }
    const detail::PoolTimings timings{config_.pool_ping_interval, config_.bridge_handshake_timeout,
                                      config_.udp_pool_idle_timeout};
    auto& chosen = std::get<detail::PoolRoute>(route);
    std::shared_ptr<BridgePool> pool;
    if (args.protocol == protocol_tcp) {
        pool = std::make_shared<detail::TcpBridgePool>(io_context_, args, std::move(chosen), timings);
    } else {
        pool = std::make_shared<detail::UdpBridgePool>(io_context_, args, std::move(chosen), timings);
    }
    std::erase_if(pools_, [](const std::weak_ptr<BridgePool>& weak) { return weak.expired(); });
    pools_.push_back(pool);
    return pool;
}

std::variant<Error, Geolocation> API::get_ip_geolocation(const asio::ip::address_v4& address) const {
    const auto map = get_nullable_network_map();
    if (!map) {
        return Error::from_static("The library has not been started");
    }
    const auto& world = map->world();
    const auto* datacenter = world.datacenter_of(address.to_uint());
    if (datacenter == nullptr) {
        return Error::from_static("No location is known for the address");
    }
    Geolocation location;
    if (const auto city = world.city_names.find(datacenter->city_id); city != world.city_names.end()) {
        location.city = city->second;
    }
    for (const auto& [id, server] : world.final_servers) {
        if (server->datacenter_id == datacenter->id) {
            location.country = server->country_code;
            break;
        }
    }
    return location;
}

BorrowedStopFlag API::get_stop_flag() const {
    return BorrowedStopFlag(stop_state_);
}

bool API::set_multibridge_routes(bool enabled) {
    return routes_->multibridge.exchange(enabled);
}

bool API::set_high_udp_ports(bool enabled) {
    return routes_->high_udp_ports.exchange(enabled);
}

bool API::set_qualitative_socket_qos(bool enabled) {
    return routes_->qualitative_socket_qos.exchange(enabled);
}

bool API::set_background_routes_update(bool enabled) {
    return routes_->background_routes_update.exchange(enabled);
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

#include "tests/model/app_signal_log.h"

#include "model/app.h"

namespace model_testing {

namespace {

std::string call(const char* name, const std::string& arguments = {}) {
    return arguments.empty() ? name : std::string(name) + "(" + arguments + ")";
}

}  // namespace

AppSignalLog::AppSignalLog(App& app) {
    const auto plain = [this, &app](auto signal, const char* name) {
        QObject::connect(&app, signal, &app, [this, name] { signals_.push_back(name); });
    };
    const auto number = [this, &app](auto signal, const char* name) {
        QObject::connect(&app, signal, &app,
                         [this, name](auto value) { signals_.push_back(call(name, std::to_string(value))); });
    };
    plain(&App::enabled, "enabled");
    plain(&App::disabled, "disabled");
    number(&App::tcp_routes_for_tcp_connection_changed, "tcp_routes_for_tcp_connection_changed");
    number(&App::udp_routes_for_tcp_connection_changed, "udp_routes_for_tcp_connection_changed");
    number(&App::tcp_routes_for_udp_connection_changed, "tcp_routes_for_udp_connection_changed");
    number(&App::udp_routes_for_udp_connection_changed, "udp_routes_for_udp_connection_changed");
    number(&App::proxify_launcher_changed, "proxify_launcher_changed");
    number(&App::prefer_local_bridges_changed, "prefer_local_bridges_changed");
    number(&App::prefer_ipv6_routes_changed, "prefer_ipv6_routes_changed");
    number(&App::switched_to_static_fs, "switched_to_static_fs");
    QObject::connect(&app, &App::switched_to_dynamic_fs_continent, &app, [this](MORVANE_CONTINENT continent) {
        signals_.push_back(call("switched_to_dynamic_fs_continent", std::to_string(continent)));
    });
    QObject::connect(&app, &App::switched_to_dynamic_fs_region, &app, [this](const Region& region) {
        signals_.push_back(
            call("switched_to_dynamic_fs_region", region.id ? std::to_string(*region.id) : "none"));
    });
    QObject::connect(
        &app, &App::changed_community_server, &app,
        [this](libmorvane::CommunityServerID id, const std::string& name) {
            signals_.push_back(call("changed_community_server", std::to_string(id) + ", " + name));
        });
    QObject::connect(&app, &App::route_selection_method_changed, &app, [this](RouteSelectionMethod method) {
        signals_.push_back(call("route_selection_method_changed", std::to_string(static_cast<int>(method))));
    });
    plain(&App::reset_done, "reset_done");
    number(&App::enable_overlay_changed, "enable_overlay_changed");
    QObject::connect(&app, &App::session_started, &app, [this](auto, libmorvane::CommunityServerID cs) {
        signals_.push_back(call("session_started", std::to_string(cs)));
    });
    plain(&App::session_stopped, "session_stopped");
}

std::vector<std::string> AppSignalLog::take() {
    auto result = std::move(signals_);
    signals_.clear();
    return result;
}

}  // namespace model_testing

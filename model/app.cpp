/*
 * Holds the state of one application: route counts, preferences, the launcher choice and the
 * enabled flag, with the signals that announce their changes. The constructor derives the fixed
 * facts from the description, connects the selection and state signals to the optimization filter,
 * and then loads geography and rules. Setters compare with the old value first, so repeating a
 * value stays silent. Enabling needs a final-server selection; disabling also stops the session. A
 * reset restores defaults, clears the selection, disables the application and then announces that
 * it is done.
 */
#include "model/app.h"

#include <QTimer>

#include "core/log.h"
#include "model/apps_registry.h"
#include "model/community_server.h"
#include "model/model_host.h"
#include "model/network_map.h"

namespace {

constexpr const char* DownloadFromCdnProperty = "download_from_morvane_cdn";

// Exchanges an atomic count and tells whether it changed.
bool exchange_count(std::atomic<std::uint8_t>& count, int value) {
    return count.exchange(static_cast<std::uint8_t>(value)) != static_cast<std::uint8_t>(value);
}

}  // namespace

App::App(const AppInfo& info, std::shared_ptr<Datacenters> datacenters, std::optional<AppRules>&& rules,
         QObject* parent)
    : QObject(parent),
      description_(info.description),
      id_(info.id),
      name_(info.name),
      tags_(info.tags),
      category_(info.category) {
    // Tool applications come without a description: they relay both protocols with fixed counts.
    routes_configurable_ = description_ && description_->routes_configurable;
    supports_tcp_ = !description_ || description_->supports_tcp;
    supports_udp_ = !description_ || description_->supports_udp;

    allowed_fs_ = info.allowed_fs;
    // Adds the final servers of the regions to the allowed list without duplicates and in order of
    // appearance: 5, 7 with a region of 7, 9 becomes 5, 7, 9.
    for (const auto& region : info.regions) {
        for (const auto fs : region.final_servers) {
            if (std::find(allowed_fs_.begin(), allowed_fs_.end(), fs) == allowed_fs_.end()) {
                allowed_fs_.push_back(fs);
            }
        }
    }
    // Worked out once from the map present now; without a map the flag stays false, and a server
    // the map does not know counts as having no IPv6.
    if (const auto map = host_network_map()) {
        any_allowed_fs_ipv6_ = std::any_of(allowed_fs_.begin(), allowed_fs_.end(), [&map](auto fs) {
            const auto server = map->findFinalServer(fs);
            return server && server->supports_ipv6;
        });
    }

    created_at_ = info.created_at;
    quality_measurement_enabled_ = info.quality_measurement_enabled;
    quality_rules_ = info.quality_rules;
    stop_timer_ = new QTimer(this);
    stop_timer_->setObjectName(QStringLiteral("session_stop_timer"));

    // These three signals share one signature and fit in one list; those below carry arguments of
    // different types and need a connect each.
    for (auto signal : {&App::enabled, &App::disabled, &App::reset_done}) {
        connect(this, signal, this, &App::update_smart_optimization_filter);
    }
    connect(this, &App::switched_to_static_fs, this, &App::update_smart_optimization_filter);
    connect(this, &App::switched_to_dynamic_fs_continent, this, &App::update_smart_optimization_filter);
    connect(this, &App::switched_to_dynamic_fs_region, this, &App::update_smart_optimization_filter);
    connect(this, &App::changed_community_server, this, &App::update_smart_optimization_filter);

    datacenters_ = info.datacenters;
    // Stands in for a null datacenter map, so that init_geography can take a reference in both
    // cases.
    const Datacenters no_datacenters;
    init_geography(info, datacenters ? *datacenters : no_datacenters);
    if (rules) {
        init_rules(std::move(*rules));
    }

    stop_timer_->setSingleShot(true);
    connect(stop_timer_, &QTimer::timeout, this, &App::stop_session);
}

App::~App() = default;

bool App::game_ping_available() const {
    return description_ && description_->game_ping && game_ping_datacenters_;
}

void App::enable() {
    if (!has_fs_selection()) {
        if (hasLog()) {
            logError("[App #{}] Will not be enabled because FS is undefined", id_);
        }
        return;
    }
    // The exchange lets just the call that turns the flag on go further, so enabled is emitted
    // once per change, and its slots already see is_enabled() as true.
    if (enabled_.exchange(true)) {
        return;
    }
    // Names resolved earlier may still be cached with their old addresses; flushing makes the next
    // lookup ask again, so that the redirections can take effect.
    if (!dns_redirections_.empty()) {
        if (auto* host = modelHost()) {
            host->flush_dns_cache();
        }
    }
    emit enabled();
}

void App::disable() {
    if (!enabled_.exchange(false)) {
        return;
    }
    // Emitted before the session is stopped: directly connected slots run with the flag already
    // off but ahead of stop_session.
    emit disabled();
    stop_session();
}

bool App::set_tcp_connection_routes(int tcp, int udp) {
    // In these names the first protocol is that of the route and the last that of the relayed
    // connection.
    return set_connection_routes(tcp_routes_for_tcp_, udp_routes_for_tcp_, tcp, udp,
                                 &App::tcp_routes_for_tcp_connection_changed,
                                 &App::udp_routes_for_tcp_connection_changed);
}

bool App::set_udp_connection_routes(int tcp, int udp) {
    return set_connection_routes(tcp_routes_for_udp_, udp_routes_for_udp_, tcp, udp,
                                 &App::tcp_routes_for_udp_connection_changed,
                                 &App::udp_routes_for_udp_connection_changed);
}

bool App::set_connection_routes(std::atomic<std::uint8_t>& tcp_count, std::atomic<std::uint8_t>& udp_count,
                                int tcp, int udp, void (App::*tcp_changed)(int),
                                void (App::*udp_changed)(int)) {
    // Both counts are checked before either is stored, so a rejected pair changes nothing. A
    // negative count turns into a huge unsigned one: -1 with 3 would wrap to a sum of 2, but fails
    // the limit of 4 on its own.
    if (!is_valid_route_pair(static_cast<unsigned>(tcp), static_cast<unsigned>(udp))) {
        return false;
    }
    // Each count is stored on its own: a reader may see the new first with the old second.
    if (exchange_count(tcp_count, tcp)) {
        emit(this->*tcp_changed)(tcp);
    }
    // Going from 2 and 1 to 2 and 2 emits just the UDP signal. When both change, a slot connected
    // directly to the TCP signal still reads the old UDP count.
    if (exchange_count(udp_count, udp)) {
        emit(this->*udp_changed)(udp);
    }
    return true;
}

bool App::is_valid_route_pair(unsigned tcp, unsigned udp) {
    // Tested one by one first, so that a huge (negative) value cannot wrap the sum into range.
    return tcp <= 4 && udp <= 4 && tcp + udp >= 1 && tcp + udp <= 4;
}

// The larger total of the supported protocols, not their sum: 1 + 2 routes for TCP connections and
// 0 + 4 for UDP ones give 4. With neither supported it is 0.
unsigned App::max_routes() const {
    unsigned routes = 0;
    if (supports_tcp_) {
        routes = unsigned{tcp_routes_for_tcp_connection()} + udp_routes_for_tcp_connection();
    }
    if (supports_udp_) {
        routes =
            std::max(routes, unsigned{tcp_routes_for_udp_connection()} + udp_routes_for_udp_connection());
    }
    return routes;
}

App::RoutePair App::routes_for_connection(std::uint8_t protocol, const ProxyRule& rule) const {
    // A rule with bridges of its own overrides the user's counts entirely; a transport it has
    // switched off counts as 0 whatever its stored number.
    if (rule.bridges_total() != 0) {
        return {static_cast<std::uint8_t>(rule.via.tcp ? rule.via.tcp_count : 0),
                static_cast<std::uint8_t>(rule.via.udp ? rule.via.udp_count : 0)};
    }
    switch (protocol) {
        case 6:
            return {tcp_routes_for_tcp_connection(), udp_routes_for_tcp_connection()};
        case 17:
            return {tcp_routes_for_udp_connection(), udp_routes_for_udp_connection()};
        default:
            // Any other protocol gets no routes, 0 and 0.
            return {};
    }
}

void App::set_prefer_local_bridges(bool preferred) {
    if (prefer_local_bridges_.exchange(preferred) != preferred) {
        emit prefer_local_bridges_changed(preferred);
    }
}

void App::set_prefer_ipv6_routes(bool preferred) {
    if (prefer_ipv6_routes_.exchange(preferred) != preferred) {
        emit prefer_ipv6_routes_changed(preferred);
    }
}

bool App::proxify_launcher() const {
    if (!launcher_offered_) {
        return false;
    }
    // While the user has made no choice the default is worked out on each call, so the answer can
    // change with the host's login redirection.
    return proxify_launcher_use_default_ ? proxify_launcher_default() : proxify_launcher_value_;
}

bool App::proxify_launcher_default() const {
    auto* host = modelHost();
    if (host && host->is_login_redirected_for_app(id_)) {
        return true;
    }
    return launcher_rules_default_;
}

void App::set_proxify_launcher(bool enabled) {
    // Compared with the effective value, not the stored one: choosing what the default already
    // gives leaves the default in charge, and a later change of it still shows through.
    if (!launcher_offered_ || enabled == proxify_launcher()) {
        return;
    }
    proxify_launcher_value_ = enabled;
    proxify_launcher_use_default_ = false;
    emit proxify_launcher_changed(enabled);
}

void App::set_enable_overlay(bool enabled) {
    if (enable_overlay_ != enabled) {
        enable_overlay_ = enabled;
        emit enable_overlay_changed(enabled);
    }
}

bool App::download_from_cdn() const {
    const QVariant value = property(DownloadFromCdnProperty);
    // A property that was never set reads as an invalid variant and counts as enabled.
    return !value.isValid() || value.toBool();
}

void App::set_download_from_cdn(bool enabled) {
    set_property(DownloadFromCdnProperty, enabled, true);
}

void App::set_property(const char* name, const QVariant& value, bool persist) {
    // The value takes effect on the object even when there is no registry to store it.
    setProperty(name, value);
    auto* host = modelHost();
    auto* registry = host ? host->apps_registry() : nullptr;
    if (persist && registry) {
        registry->save_app_property(id_, name, value);
    }
}

bool App::must_drop_connection(const boost::asio::ip::address&, std::uint8_t) {
    return false;
}

void App::reset() {
    // Without a default rule the route counts stay as they are.
    if (default_rule_values_) {
        apply_default_route_counts(*default_rule_values_);
    }
    // Stored directly, without the change signals of the setters; reset_done is what tells
    // listeners to read these values again.
    prefer_local_bridges_.store(false);
    prefer_ipv6_routes_.store(false);
    proxify_launcher_value_ = proxify_launcher_default();
    proxify_launcher_use_default_ = true;
    if (has_game_redirectors()) {
        set_download_from_cdn(true);
    }
    // Runs before reset_done, so its slots find the selection cleared and the application
    // disabled.
    reset_routing();
    emit reset_done();
}

void App::reset_routing() {
    reset_fs_selection();
    // Read after the selection is cleared, so the signal carries the resulting method and not the
    // previous one.
    emit route_selection_method_changed(route_selection_method());
    disable();
}

#pragma once

#include <QObject>
#include <QVariant>
#include <atomic>
#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/app_info.h"
#include "model/app_rules.h"
#include "model/discovered_app.h"
#include "model/domain_name_service.h"
#include "model/fs_selection.h"
#include "model/optimized_ping.h"
#include "model/region.h"
#include "model/session_summary.h"
#include "model/smart_optimization.h"
#include "model/udp_packet_filter.h"

class Connection;
class NetworkMap;
class QTimer;
struct CommunityServer;

// One supported application (a game or a tool): its description, the user's routing
// preferences, its final-server selection, its session and its parsed rules. Lives on
// the GUI thread, where every write happens; the packet path reads the enabled flag,
// the route counts, the bridge preferences and the selection (all atomic or locked)
// and the rule fields, which are fixed after construction.
class App : public QObject, public UdpPacketFilter {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds SessionStopDelay{20000};

    App(const AppInfo& info, std::shared_ptr<Datacenters> datacenters, std::optional<AppRules>&& rules,
        QObject* parent);
    ~App() override;

    // Identity and state.
    std::int32_t id() const { return id_; }
    const QString& name() const { return name_; }
    const QString& tags() const { return tags_; }
    const QString& category() const { return category_; }
    std::uint32_t created_at() const { return created_at_; }
    const std::shared_ptr<const libmorvane::AppDescription>& description() const { return description_; }
    bool routes_configurable() const { return routes_configurable_; }
    bool supports_tcp() const { return supports_tcp_; }
    bool supports_udp() const { return supports_udp_; }
    bool any_allowed_fs_ipv6() const { return any_allowed_fs_ipv6_; }
    bool is_enabled() const { return enabled_.load(); }
    bool is_installed() const { return discovery_info.has_value(); }
    bool game_ping_available() const;
    void enable();
    void disable();

    // Route counts and bridge preferences; the getters may be called from any thread.
    std::uint8_t tcp_routes_for_tcp_connection() const { return tcp_routes_for_tcp_.load(); }
    std::uint8_t udp_routes_for_tcp_connection() const { return udp_routes_for_tcp_.load(); }
    std::uint8_t tcp_routes_for_udp_connection() const { return tcp_routes_for_udp_.load(); }
    std::uint8_t udp_routes_for_udp_connection() const { return udp_routes_for_udp_.load(); }
    // False, changing nothing, for a pair that is not valid.
    [[nodiscard]] bool set_tcp_connection_routes(int tcp, int udp);
    [[nodiscard]] bool set_udp_connection_routes(int tcp, int udp);
    // Each at most 4 and together 1 to 4.
    static bool is_valid_route_pair(unsigned tcp, unsigned udp);
    unsigned max_routes() const;
    struct RoutePair {
        std::uint8_t tcp = 0;
        std::uint8_t udp = 0;
    };
    // The rule's via counts when it has any, otherwise the counts for the protocol (6 or 17).
    RoutePair routes_for_connection(std::uint8_t protocol, const ProxyRule& rule) const;
    bool prefer_local_bridges() const { return prefer_local_bridges_.load(); }
    bool prefer_ipv6_routes() const { return prefer_ipv6_routes_.load(); }
    void set_prefer_local_bridges(bool preferred);
    void set_prefer_ipv6_routes(bool preferred);

    // Launcher proxying, overlay, content network and stored properties.
    bool proxify_launcher() const;
    bool proxify_launcher_default() const;
    void set_proxify_launcher(bool enabled);
    bool enable_overlay() const { return enable_overlay_; }
    void set_enable_overlay(bool enabled);
    bool download_from_cdn() const;
    void set_download_from_cdn(bool enabled);
    // Sets the dynamic property; with persist it is also stored through the registry.
    void set_property(const char* name, const QVariant& value, bool persist);

    // Asked for every new outbound connection before rule matching; true drops it.
    virtual bool must_drop_connection(const boost::asio::ip::address& remote, std::uint8_t protocol);
    // Restores the defaults of the rules, clears the selection and disables.
    virtual void reset();
    void reset_routing();

    // Final-server selection (fs_selection.h has the details).
    const std::vector<libmorvane::FinalServerID>& allowed_fs() const { return allowed_fs_; }
    const std::vector<std::shared_ptr<Datacenter>>& datacenters() const { return datacenters_; }
    const std::vector<std::shared_ptr<Region>>& regions() const { return regions_; }
    const std::vector<std::shared_ptr<Region>>& game_ping_regions() const { return game_ping_regions_; }
    bool game_ping_datacenters() const { return game_ping_datacenters_; }
    const std::vector<std::shared_ptr<CommunityServer>>& community_servers() const {
        return community_servers_;
    }
    void add_community_server(const std::shared_ptr<CommunityServer>& server, const AppRules& rules,
                              const std::shared_ptr<Datacenters>& datacenter_map);
    bool has_fs_selection() const;
    RouteSelectionMethod route_selection_method() const;
    // A consistent copy of the selection; any thread.
    FsSelection fs_selection() const;
    std::optional<libmorvane::FinalServerID> static_fs_id() const;
    libmorvane::AppID library_app_id() const;
    bool region_selection_available() const { return has_regions_; }
    bool continent_selection_available() const { return continent_selection_available_; }
    bool group_regions_by_continent() const { return group_regions_by_continent_; }
    const std::shared_ptr<CommunityServer>& selected_community_server() const {
        return selected_community_server_;
    }
    // The region with that id; the shared empty region for no id or 0; null for an unknown id.
    std::shared_ptr<Region> find_region(std::optional<std::int32_t> id) const;
    bool set_region(std::int32_t id);
    void switch_to_static_fs(libmorvane::FinalServerID fs);
    void switch_to_dynamic_fs_continent(MORVANE_CONTINENT continent);
    void switch_to_dynamic_fs_region(const Region& region);
    bool set_community_server(std::int32_t id);
    void reset_fs_selection();
    libmorvane::Continents available_continents(MORVANE_CONTINENT filter) const;
    libmorvane::Continents optimization_continents() const;
    // Keeps the relay library's background pings on the continents of the selection.
    void update_smart_optimization_filter();
    bool has_fs_available() const;
    bool is_static_fs_unavailable() const;
    std::optional<MORVANE_CONTINENT> optimized_ping_continent(
        std::optional<MORVANE_CONTINENT> requested) const;
    OptimizedPingParams make_optimized_ping_params(std::optional<MORVANE_CONTINENT> requested) const;

    // Rules; fixed after construction except what community servers add while loading.
    const std::shared_ptr<ProxyRules>& rules() const { return rules_; }
    const std::set<std::wstring>& file_names() const { return file_names_; }
    bool has_log_connection_rules() const { return has_log_connection_rules_; }
    const std::vector<DnsRedirectionRule>& dns_redirections() const { return dns_redirections_; }
    const DefaultRuleValues* default_rule_values() const { return default_rule_values_.get(); }
    bool launcher_offered() const { return launcher_offered_; }
    std::shared_ptr<domain_name_server::SniffedRecord> find_domain_record(const std::string& domain) const;
    // Stores the default rule's counts without signals and without the validity check.
    void apply_default_route_counts(const DefaultRuleValues& values);
    void make_game_redirectors(std::shared_ptr<DomainNameService> dns);
    bool has_game_redirectors() const { return !game_redirectors_.empty(); }
    const std::vector<std::shared_ptr<GameRedirector>>& game_redirectors() const { return game_redirectors_; }
    // Transport 2 TCP or 4 UDP, as a connection codes it.
    bool matches_quality_rules(std::int32_t transport, std::uint16_t port) const;
    bool quality_measurement_enabled() const { return quality_measurement_enabled_; }
    const std::vector<QualityRule>& quality_rules() const { return quality_rules_; }

    // Session: from the first relayed connection of an enabled application until
    // SessionStopDelay after the last one went (see app_session.cpp).
    void acquire_connection(libmorvane::CommunityServerID cs_id);
    void release_connection();
    bool start_session(libmorvane::CommunityServerID cs_id);
    void pause_session();
    void stop_session();
    std::int64_t session_duration() const;
    void record_session_stats(const ConnectionPingStats& stats,
                              const std::shared_ptr<Connection>& connection);
    int active_connections() const { return active_connections_; }
    const std::optional<SessionSummary>& session_summary() const { return session_summary_; }
    // The steady clock of the session; tests give a controllable one.
    void set_clock(Clock clock) { now_ = std::move(clock); }

    std::optional<scanner_helper::DiscoveredApp> discovery_info;
    OptimizedPing optimized_ping;
    // The latency the optimisation would give, as the application controller last estimated it; GUI thread.
    OptimizedPing boosted_ping;

signals:
    void enabled();
    void disabled();
    void tcp_routes_for_tcp_connection_changed(int number);
    void udp_routes_for_tcp_connection_changed(int number);
    void tcp_routes_for_udp_connection_changed(int number);
    void udp_routes_for_udp_connection_changed(int number);
    void icmp_bridges_number_changed(int number);
    void proxify_launcher_changed(bool is_enabled);
    void prefer_local_bridges_changed(bool is_preferred);
    void prefer_ipv6_routes_changed(bool is_preferred);
    void switched_to_static_fs(libmorvane::FinalServerID fs_id);
    void switched_to_dynamic_fs_continent(MORVANE_CONTINENT continent_or_null);
    void switched_to_dynamic_fs_region(Region region);
    void changed_community_server(libmorvane::CommunityServerID cs_id, std::string cs_name);
    void route_selection_method_changed(RouteSelectionMethod method);
    void reset_done();
    void enable_overlay_changed(bool is_enabled);
    void new_property_from_disk_created(QString name, QVariant value);
    void session_started(std::chrono::steady_clock::time_point start_time,
                         libmorvane::CommunityServerID cs_id);
    void session_stopped();

private:
    bool set_connection_routes(std::atomic<std::uint8_t>& tcp_count, std::atomic<std::uint8_t>& udp_count,
                               int tcp, int udp, void (App::*tcp_changed)(int),
                               void (App::*udp_changed)(int));
    void init_geography(const AppInfo& info, const Datacenters& datacenter_map);
    void init_game_ping_regions(const AppInfo& info, const Datacenters& datacenter_map);
    void init_rules(AppRules&& rules);
    void add_domain_record(const std::string& domain, const std::string& error_prefix);
    void update_selection(const std::function<void(FsSelection&)>& change);
    void add_continents_of(libmorvane::Continents& continents,
                           const std::vector<libmorvane::FinalServerID>& ids, const NetworkMap& map) const;

    // Identity, fixed at construction.
    const std::shared_ptr<const libmorvane::AppDescription> description_;
    const std::int32_t id_;
    const QString name_;
    const QString tags_;
    const QString category_;
    bool routes_configurable_ = false;
    bool supports_tcp_ = false;
    bool supports_udp_ = false;
    bool any_allowed_fs_ipv6_ = false;
    std::uint32_t created_at_ = 0;
    bool quality_measurement_enabled_ = false;
    std::vector<QualityRule> quality_rules_;

    // Preferences: atomics written on the GUI thread, read anywhere.
    std::atomic<std::uint8_t> tcp_routes_for_tcp_{0};
    std::atomic<std::uint8_t> udp_routes_for_tcp_{0};
    std::atomic<std::uint8_t> tcp_routes_for_udp_{0};
    std::atomic<std::uint8_t> udp_routes_for_udp_{0};
    std::atomic<bool> prefer_local_bridges_{false};
    std::atomic<bool> prefer_ipv6_routes_{false};
    std::atomic<bool> enabled_{false};
    bool enable_overlay_ = false;
    bool proxify_launcher_value_ = false;
    bool proxify_launcher_use_default_ = true;

    // Geography and selection.
    std::vector<libmorvane::FinalServerID> allowed_fs_;
    std::vector<std::shared_ptr<Datacenter>> datacenters_;
    std::vector<std::shared_ptr<Region>> regions_;
    bool has_regions_ = false;
    std::vector<std::shared_ptr<Region>> game_ping_regions_;
    bool game_ping_datacenters_ = false;
    std::vector<std::shared_ptr<CommunityServer>> community_servers_;
    bool continent_selection_available_ = false;
    bool group_regions_by_continent_ = false;
    mutable std::mutex selection_mutex_;  // the relay I/O thread reads the selection
    FsSelection selection_;
    std::shared_ptr<CommunityServer> selected_community_server_;
    std::optional<SmartOptimizationRegistration> smart_optimization_registration_;

    // Rules.
    std::shared_ptr<ProxyRules> rules_;
    std::set<std::wstring> file_names_;
    std::unordered_map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>> domain_records_;
    std::unique_ptr<DefaultRuleValues> default_rule_values_;
    bool has_log_connection_rules_ = false;
    bool launcher_offered_ = false;
    bool launcher_rules_default_ = false;
    std::vector<DnsRedirectionRule> dns_redirections_;
    std::vector<std::shared_ptr<GameRedirector>> game_redirectors_;
    std::vector<QMetaObject::Connection> redirector_connections_;

    // Session.
    int active_connections_ = 0;
    QTimer* stop_timer_ = nullptr;
    std::optional<std::chrono::steady_clock::time_point> running_since_;
    std::optional<std::int64_t> accumulated_seconds_;
    std::optional<SessionSummary> session_summary_;
    Clock now_ = [] { return std::chrono::steady_clock::now(); };
};

#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/host_install.h"
#include "model/app_info.h"
#include "model/domain_name_service.h"
#include "model/model_host.h"
#include "model/network_map.h"
#include "model/optimized_ping.h"
#include "model/session_summary.h"

// The packet path's types, given a test body here (the model only holds them by pointer).
namespace domain_name_server {
class SniffedRecord {
public:
    explicit SniffedRecord(std::string name) : name(std::move(name)) {}
    std::string name;
};
}  // namespace domain_name_server

class GameRedirector {
public:
    std::string owner;
    std::string source;
    std::string destination;
    int starts = 0;
    int stops = 0;
    bool started = false;
};

namespace model_testing {

// A network map with final servers of the test's choosing and scripted route answers.
class FakeNetworkMap : public NetworkMap {
public:
    // Adds a final server; the continent defaults to Europe.
    void addFinalServer(libmorvane::FinalServerID id,
                        MORVANE_CONTINENT continent = libmorvane::continent::europe,
                        const std::string& alias = {}, const std::string& group = {}, bool ipv6 = false);

    libmorvane::BestInitialRoutesMap getBestInitialRoutes(libmorvane::FinalServerID fs, std::uint16_t port,
                                                          bool prefer_local_bridges, bool prefer_ipv6_routes,
                                                          unsigned routes, libmorvane::AppID app) override;
    std::optional<std::uint32_t> estimateOptimizedPing(const OptimizedPingParams& params,
                                                       libmorvane::FinalServerID fs,
                                                       std::uint16_t port) override;

    std::map<libmorvane::FinalServerID, std::uint32_t> estimates;  // missing: no estimate
    std::map<libmorvane::FinalServerID, std::uint64_t> route_counts;
    int route_queries = 0;

private:
    std::vector<FinalServer> servers_;
};

// Records what the games model asks of the domain-name server.
class FakeDomainNameService : public DomainNameService {
public:
    std::shared_ptr<domain_name_server::SniffedRecord> add_domain_template(
        const std::string& name_template) override;
    std::shared_ptr<GameRedirector> make_game_redirector(const std::string& owner_name,
                                                         const std::string& source_template,
                                                         const std::string& destination_name) override;
    void start_game_redirector(GameRedirector& redirector) override;
    void stop_game_redirector(GameRedirector& redirector) override;

    std::set<std::string> refused;  // templates answered with no record
    std::vector<std::string> templates;
};

// A model host whose services the test sets; installed for its life.
class TestModelHost : public ModelHost {
public:
    std::shared_ptr<NetworkMap> network_map() override { return map; }
    std::shared_ptr<DomainNameService> domain_name_server() override { return dns; }
    AppsRegistry* apps_registry() override { return registry; }
    DiskStorage* storage() override { return settings; }
    std::shared_ptr<libmorvane::BackgroundPingSmartOptimizationFilter> smart_optimization_filter() override {
        return filter;
    }
    bool is_login_redirected_for_app(std::int32_t app_id) override {
        return login_redirected.contains(app_id);
    }
    bool is_closing() override { return closing; }
    bool is_multi_internet_enabled() override { return multi_internet; }
    std::string proxify_tools() override { return tools; }
    void show_error(const QString& title, const QString& message) override;
    void set_last_session(const SessionSummary& summary) override { last_sessions.push_back(summary); }
    void flush_dns_cache() override { ++dns_flushes; }
    std::optional<MORVANE_CONTINENT> measured_continents() override { return measured; }
    bool schedule_ping_for_explicit_optimization(int reason, const libmorvane::Continents& continents,
                                                 std::uint64_t value) override;

    std::shared_ptr<FakeNetworkMap> map = std::make_shared<FakeNetworkMap>();
    std::shared_ptr<FakeDomainNameService> dns = std::make_shared<FakeDomainNameService>();
    AppsRegistry* registry = nullptr;
    DiskStorage* settings = nullptr;
    std::shared_ptr<libmorvane::BackgroundPingSmartOptimizationFilter> filter =
        std::make_shared<libmorvane::BackgroundPingSmartOptimizationFilter>();
    std::set<std::int32_t> login_redirected;
    bool closing = false;
    bool multi_internet = false;
    std::string tools;
    std::vector<std::pair<QString, QString>> errors;
    std::vector<SessionSummary> last_sessions;
    int dns_flushes = 0;
    std::optional<MORVANE_CONTINENT> measured;
    bool has_map_controller = false;
    std::vector<int> scheduled_pings;  // the reasons

private:
    HostInstall<modelHost, setModelHost> install_{*this};
};

// A description-backed AppInfo: supports TCP and UDP, routes configurable, no regions.
AppInfo appInfo(std::int32_t id, const std::vector<libmorvane::FinalServerID>& allowed_fs = {1},
                const QString& rules = {});

}  // namespace model_testing

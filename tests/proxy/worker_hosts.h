#pragma once

#include <QString>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/host_install.h"
#include "model/app.h"
#include "model/domain_name_service.h"
#include "model/model_host.h"
#include "proxy/dns/domain_records.h"
#include "proxy/proxy_host.h"
#include "proxy/winpkfilter_thread.h"
#include "relay/client_base.h"
#include "shaper/traffic_shaper.h"

namespace worker_testing {

// Real domain records, so that the packet path's lookups see what the test adds.
class FakeDomainNames : public DomainNameService {
public:
    std::shared_ptr<domain_name_server::SniffedRecord> add_domain_template(const std::string& name) override;
    std::shared_ptr<GameRedirector> make_game_redirector(const std::string&, const std::string&,
                                                         const std::string&) override {
        return nullptr;
    }
    void start_game_redirector(GameRedirector&) override {}
    void stop_game_redirector(GameRedirector&) override {}

    std::map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>> records;
};

// The games model's host: no registry, no network map unless the test sets them.
class FakeModelHost : public ModelHost {
public:
    std::shared_ptr<NetworkMap> network_map() override { return map; }
    std::shared_ptr<DomainNameService> domain_name_server() override { return names; }
    AppsRegistry* apps_registry() override { return registry; }
    DiskStorage* storage() override { return settings; }
    std::shared_ptr<libmorvane::BackgroundPingSmartOptimizationFilter> smart_optimization_filter() override {
        return nullptr;
    }
    bool is_login_redirected_for_app(std::int32_t) override { return false; }
    bool is_closing() override { return false; }
    bool is_multi_internet_enabled() override { return false; }
    std::string proxify_tools() override { return {}; }
    void show_error(const QString& title, const QString& message) override {
        errors.emplace_back(title, message);
    }
    void set_last_session(const SessionSummary&) override {}
    void flush_dns_cache() override {}
    std::optional<MORVANE_CONTINENT> measured_continents() override { return std::nullopt; }
    bool schedule_ping_for_explicit_optimization(int, const libmorvane::Continents&, std::uint64_t) override {
        return false;
    }

    std::shared_ptr<NetworkMap> map;
    std::shared_ptr<FakeDomainNames> names = std::make_shared<FakeDomainNames>();
    AppsRegistry* registry = nullptr;
    DiskStorage* settings = nullptr;
    std::vector<std::pair<QString, QString>> errors;

private:
    HostInstall<modelHost, setModelHost> install_{*this};
};

// The packet path's host: a traffic shaper and a relay client that nothing runs.
class FakeProxyHost : public ProxyHost {
public:
    std::shared_ptr<ClientBase> relay_client() override { return client; }
    std::shared_ptr<TrafficShaper> traffic_shaper() override { return shaper; }
    std::shared_ptr<DomainNameServer> domain_name_server() override { return nullptr; }
    DnsOverride* dns_override() override { return nullptr; }
    std::shared_ptr<const IpGroupMap> ip_groups() override { return groups; }
    std::optional<int> reuse_udp_bridge_timeout(std::int32_t app_id, std::uint16_t port) override;
    QString firewall_check_host() override { return QStringLiteral("127.0.0.1"); }
    void add_firewall_rules() override;

    std::shared_ptr<ClientBase> client;
    std::shared_ptr<TrafficShaper> shaper = std::make_shared<TrafficShaper>();
    std::shared_ptr<IpGroupMap> groups = std::make_shared<IpGroupMap>();
    std::map<std::pair<std::int32_t, std::uint16_t>, int> reuse_timeouts;
    int firewall_rule_calls = 0;
    bool firewall_rules_fail = false;

private:
    HostInstall<proxyHost, setProxyHost> install_{*this};
};

// An application with the rule text, its final server selected, enabled unless told otherwise.
std::unique_ptr<App> make_app(std::int32_t id, const QString& rules,
                              const std::shared_ptr<Datacenters>& datacenters,
                              const std::shared_ptr<const IpGroupMap>& groups, bool enabled = true);

// Datacenter 5 of 30.0.0.0/24; IP group 7 of 40.0.0.0/24.
std::shared_ptr<Datacenters> test_datacenters();
std::shared_ptr<IpGroupMap> test_groups();

}  // namespace worker_testing

// Reaches the worker's members for the tests.
struct WinpkFilterThreadTestPeer {
    // Files the App under its executable names as the worker's construction does.
    static void file_app(WinpkFilterThread& worker, App* app);
    static void file_app(WinpkFilterThread& worker, const std::wstring& name, App* app) {
        auto& list = worker.app_file_names[name];
        if (!list) {
            list = std::make_shared<WinpkFilterThread::AppList>();
        }
        list->push_back(app);
    }
    static void set_owner_cache(WinpkFilterThread& worker, std::shared_ptr<ProxyConnOwnerCache> cache) {
        worker.conn_owner_cache = std::move(cache);
    }
    static void add_udp_packet_filter(WinpkFilterThread& worker, std::shared_ptr<UdpPacketFilter> filter) {
        worker.udp_packet_filters.push_back(std::move(filter));
    }
    static bool started(const WinpkFilterThread& worker) { return worker.started.load(); }
    static bool stop_requested(const WinpkFilterThread& worker) { return worker.stop_requested.load(); }
    static std::uint16_t tcp_port_v4(const WinpkFilterThread& worker) { return worker.local_tcp_port_v4; }
    static std::uint16_t tcp_port_v6(const WinpkFilterThread& worker) { return worker.local_tcp_port_v6; }
    static std::uint16_t udp_port(const WinpkFilterThread& worker) { return worker.local_udp_port; }
    static const IpPrefixSet& special_ranges(const WinpkFilterThread& worker) {
        return worker.special_purpose_ranges;
    }
    static void add_dropped_upstream(WinpkFilterThread& worker, std::uint64_t count) {
        worker.dropped_upstream_datagrams += count;
    }
    // Every list through the index, or every list by the plain scan.
    static void set_rule_index_used(WinpkFilterThread& worker, bool used) {
        worker.rule_index_from = used ? 0 : std::numeric_limits<std::size_t>::max();
    }
    static void set_ipv6_final_servers(WinpkFilterThread& worker, std::vector<int> ids) {
        worker.ipv6_final_servers = std::move(ids);
    }
    static void detach(WinpkFilterThread& worker, const std::shared_ptr<Connection>& connection,
                       const ConnectionInfo& flow, std::chrono::steady_clock::time_point expires_at) {
        std::lock_guard lock(worker.detached_mutex);
        worker.detached_connections[{flow.remote_address, flow.remote_port}] = {
            connection, expires_at, UdpBlockKey{flow.local_port, flow.remote_address}};
    }
    static std::size_t detached_count(WinpkFilterThread& worker) {
        std::lock_guard lock(worker.detached_mutex);
        return worker.detached_connections.size();
    }
    // As the DNS override's change notice does, with the address in network order.
    static void change_dns_override(WinpkFilterThread& worker, std::uint32_t address) {
        worker.dns_override_address = address;
        worker.dns_override_changed = true;
    }
    static FirewallDetector* firewall_detector(const WinpkFilterThread& worker) {
        return worker.firewall_detector.get();
    }
    static ProtocolControlBlocks& pcb(WinpkFilterThread& worker) { return *worker.pcb; }
    static bool thread_finished(WinpkFilterThread& worker) {
        std::lock_guard lock(worker.finish_mutex);
        return worker.thread_finished;
    }
};

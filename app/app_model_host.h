#pragma once

#include "latency/library_map_access.h"
#include "latency/measurement_host.h"
#include "latency/ping_monitor.h"
#include "model/model_host.h"
#include "proxy/dns/dns_override.h"

class ClientBase;
class MorvaneApp;

// The application object as the games model sees it. Installed by the application object for its life.
class AppModelHost final : public ModelHost {
public:
    explicit AppModelHost(MorvaneApp& app) : app_(app) {}

    std::shared_ptr<NetworkMap> network_map() override;
    std::shared_ptr<DomainNameService> domain_name_server() override;
    AppsRegistry* apps_registry() override;
    DiskStorage* storage() override;
    std::shared_ptr<libmorvane::BackgroundPingSmartOptimizationFilter> smart_optimization_filter() override;
    bool is_login_redirected_for_app(std::int32_t app_id) override;
    bool is_closing() override;
    bool is_multi_internet_enabled() override;
    std::string proxify_tools() override;
    void show_error(const QString& title, const QString& message) override;
    void set_last_session(const SessionSummary& summary) override;
    void flush_dns_cache() override;
    std::optional<MORVANE_CONTINENT> measured_continents() override;
    bool schedule_ping_for_explicit_optimization(int reason, const libmorvane::Continents& continents,
                                                 std::uint64_t value) override;

private:
    MorvaneApp& app_;
};

// The relay library's network map through a session's relay client.
class ClientMapAccess final : public LibraryMapAccess {
public:
    explicit ClientMapAccess(std::shared_ptr<ClientBase> client) : client_(std::move(client)) {}
    bool runWithMap(const std::function<void(libmorvane::NetworkMap*)>& query) override;

private:
    std::shared_ptr<ClientBase> client_;
};

// The DNS override's view of the remote configuration and the DNS optimiser, both absent so far.
class AppDnsOverrideSource final : public DnsOverrideSource {
public:
    explicit AppDnsOverrideSource(MorvaneApp& app) : app_(app) {}
    bool has_remote_config() override;
    std::optional<QString> dns_override_for_country() override;
    bool dns_optimizer_in_use() override { return false; }
    QMetaObject::Connection on_dns_optimizer_in_use_changed(QObject* receiver,
                                                            std::function<void()> handler) override;

private:
    MorvaneApp& app_;
};

// The application object as the network-map ping task and the quality measurement see it.
class AppMeasurementHost final : public MeasurementHost {
public:
    explicit AppMeasurementHost(MorvaneApp& app) : app_(app) {}
    std::shared_ptr<LibraryMapAccess> libraryAccess() override;
    PingRuleMonitor* pingRuleMonitor() override;
    QVariant optimizationAccuracy() override;
    EventPoster* eventService() override;
    QObject* reportOwner() override;

private:
    MorvaneApp& app_;
};

// The application object as the per-connection ping monitor sees it.
class AppPingMonitorHost final : public PingMonitorHost {
public:
    explicit AppPingMonitorHost(MorvaneApp& app) : app_(app) {}
    QString webServiceUrl() const override;
    std::optional<QString> authenticationToken() const override;

private:
    MorvaneApp& app_;
};

#pragma once

#include "model/model_host.h"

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

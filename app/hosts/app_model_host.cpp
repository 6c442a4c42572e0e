#include "app/hosts/app_model_host.h"

#include <QPointer>

#include "app/morvane_app.h"
#include "controllers/network_map_controller.h"
#include "core/post_to_main_thread.h"
#include "model/network_map.h"
#include "platform/libmorvane/api.h"
#include "proxy/dns/domain_name_server.h"
#include "service/remote_config.h"

std::shared_ptr<NetworkMap> AppModelHost::network_map() {
    return app_.networkMap();
}

std::shared_ptr<DomainNameService> AppModelHost::domain_name_server() {
    return app_.domainNameServer();
}

AppsRegistry* AppModelHost::apps_registry() {
    return app_.appsRegistry();
}

DiskStorage* AppModelHost::storage() {
    return app_.storage();
}

std::shared_ptr<libmorvane::BackgroundPingSmartOptimizationFilter> AppModelHost::smart_optimization_filter() {
    const auto api = app_.api();
    return api ? api->get_background_ping_smart_optimization_filter__threadsafe() : nullptr;
}

bool AppModelHost::is_login_redirected_for_app(std::int32_t app_id) {
    bool redirected = false;
    app_.readRemoteConfig(
        [&](const RemoteConfig& config) { redirected = config.isLoginRedirectedForApp(app_id); });
    return redirected;
}

bool AppModelHost::is_closing() {
    return app_.quitting() || app_.stopInProgress();
}

bool AppModelHost::is_multi_internet_enabled() {
    return app_.isMultiInternetEnabled();
}

std::string AppModelHost::proxify_tools() {
    return app_.commandLine().proxifyTools;
}

void AppModelHost::show_error(const QString& title, const QString& message) {
    QPointer<MorvaneApp> app(&app_);
    postToMainThread(&app_, [app, title, message] {
        if (app)
            app->showError(title, message);
    });
}

void AppModelHost::set_last_session(const SessionSummary& summary) {
    app_.setLastSession(summary);
}

void AppModelHost::flush_dns_cache() {
    // This system keeps no resolver cache of its own for the client to flush.
}

std::optional<MORVANE_CONTINENT> AppModelHost::measured_continents() {
    const auto* controller = NetworkMapController::instance();
    return controller ? std::optional(controller->analyzed_continents()) : std::nullopt;
}

bool AppModelHost::schedule_ping_for_explicit_optimization(int reason,
                                                           const libmorvane::Continents& continents,
                                                           std::uint64_t attempt) {
    auto* controller = NetworkMapController::instance();
    if (!controller) {
        return false;
    }
    controller->schedule_ping_for_explicit_optimization(static_cast<RoutesOptimizationReason>(reason),
                                                        continents, attempt);
    return true;
}

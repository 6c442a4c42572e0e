#include "app/app_model_host.h"

#include <QPointer>

#include "app/morvane_app.h"
#include "controllers/network_map_controller.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "model/network_map.h"
#include "platform/libmorvane/api.h"
#include "proxy/dns/domain_name_server.h"
#include "relay/client_base.h"
#include "service/event_service.h"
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

bool ClientMapAccess::runWithMap(const std::function<void(libmorvane::NetworkMap*)>& query) {
    if (!client_) {
        return false;
    }
    const auto api = client_->get_api();
    return static_cast<bool>(client_->run_and_wait([&] {
        const auto map = api->get_nullable_network_map();
        query(map.get());
    }));
}

bool AppDnsOverrideSource::has_remote_config() {
    return app_.remoteConfig() != nullptr;
}

std::optional<QString> AppDnsOverrideSource::dns_override_for_country() {
    std::optional<QString> server;
    app_.readRemoteConfig([&](const RemoteConfig& config) { server = config.dnsOverrideForCountry(); });
    return server;
}

QMetaObject::Connection AppDnsOverrideSource::on_dns_optimizer_in_use_changed(QObject* receiver,
                                                                              std::function<void()> handler) {
    return QObject::connect(&app_, &MorvaneApp::dnsOptimizerInUseChanged, receiver,
                            [handler = std::move(handler)](bool) { handler(); });
}

std::shared_ptr<LibraryMapAccess> AppMeasurementHost::libraryAccess() {
    const auto client = app_.clientBase();
    return client ? std::make_shared<ClientMapAccess>(client) : nullptr;
}

PingRuleMonitor* AppMeasurementHost::pingRuleMonitor() {
    return MorvaneApp::pingRuleMonitor();
}

QVariant AppMeasurementHost::optimizationAccuracy() {
    DiskStorage* storage = app_.storage();
    return storage ? storage->routes.optimization_accuracy.read() : QVariant(100);
}

EventPoster* AppMeasurementHost::eventService() {
    return MorvaneApp::eventService();
}

QObject* AppMeasurementHost::reportOwner() {
    return &app_;
}

QString AppPingMonitorHost::webServiceUrl() const {
    return app_.webServiceUrl();
}

std::optional<QString> AppPingMonitorHost::authenticationToken() const {
    const auto account = app_.account();
    return account ? std::optional<QString>(account->authToken) : std::nullopt;
}

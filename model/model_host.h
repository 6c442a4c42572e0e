#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/libmorvane/types.h"

class AppsRegistry;
class DiskStorage;
class DomainNameService;
class NetworkMap;
struct SessionSummary;

// What the games model asks of the application object. The application object
// installs itself (or an adapter) for its life; without a host the model behaves
// as without an application object: no network map, no services, nothing shown.
class ModelHost {
public:
    virtual ~ModelHost() = default;

    // The route-estimation network map; empty before it is built.
    virtual std::shared_ptr<NetworkMap> network_map() = 0;
    // The sign-in's domain-name server; empty before sign-in.
    virtual std::shared_ptr<DomainNameService> domain_name_server() = 0;
    // The applications registry; null before the applications are loaded.
    virtual AppsRegistry* apps_registry() = 0;
    // The open settings store; null when there is none.
    virtual DiskStorage* storage() = 0;
    // The relay library's background-ping filter; empty before the library has started.
    virtual std::shared_ptr<libmorvane::BackgroundPingSmartOptimizationFilter>
    smart_optimization_filter() = 0;
    // Whether the remote configuration redirects the application's sign-in; false without one.
    virtual bool is_login_redirected_for_app(std::int32_t app_id) = 0;
    // The application is about to quit or the user is logging out.
    virtual bool is_closing() = 0;
    // The multi-internet setting.
    virtual bool is_multi_internet_enabled() = 0;
    // The value of the command-line option proxify-tools; empty when it was not given.
    virtual std::string proxify_tools() = 0;
    // Shows an error dialog; callable from any thread.
    virtual void show_error(const QString& title, const QString& message) = 0;
    // Hands the summary of a stopped application session to the last-session record.
    virtual void set_last_session(const SessionSummary& summary) = 0;
    // Flushes the system's DNS resolver cache.
    virtual void flush_dns_cache() = 0;
    // The continents whose network-map pings are done; empty without the network-map controller.
    virtual std::optional<MORVANE_CONTINENT> measured_continents() = 0;
    // Asks the network-map controller for a route ping; false when there is no controller.
    virtual bool schedule_ping_for_explicit_optimization(int reason, const libmorvane::Continents& continents,
                                                         std::uint64_t value) = 0;
};

// The installed host, or null. Read from any thread.
ModelHost* modelHost();
// Installs the host (null removes it); the host must outlive its installation.
void setModelHost(ModelHost* host);
// The installed host's network map; empty without a host or before the map is built.
std::shared_ptr<NetworkMap> host_network_map();

#include "tests/model/model_test_host.h"

#include "model/initial_data.h"

namespace model_testing {

void FakeNetworkMap::addFinalServer(libmorvane::FinalServerID id, MORVANE_CONTINENT continent,
                                    const std::string& alias, const std::string& group, bool ipv6) {
    FinalServer server;
    server.id = id;
    server.name = QStringLiteral("FS %1").arg(id);
    server.alias = alias;
    server.group = group;
    server.country_code = "C" + std::to_string(id);
    server.continent = continent;
    server.supports_ipv6 = ipv6;
    InitialData data;
    data.final_servers.push_back(server);
    buildServerMaps(data);
}

libmorvane::BestInitialRoutesMap FakeNetworkMap::getBestInitialRoutes(libmorvane::FinalServerID fs,
                                                                      std::uint16_t, bool, bool, unsigned,
                                                                      libmorvane::AppID) {
    ++route_queries;
    libmorvane::BestInitialRoutesMap routes;
    if (const auto it = route_counts.find(fs); it != route_counts.end()) {
        routes[libmorvane::kDefaultInterface].count = it->second;
    }
    return routes;
}

std::optional<std::uint32_t> FakeNetworkMap::estimateOptimizedPing(const OptimizedPingParams&,
                                                                   libmorvane::FinalServerID fs,
                                                                   std::uint16_t) {
    const auto it = estimates.find(fs);
    return it == estimates.end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
}

std::shared_ptr<domain_name_server::SniffedRecord> FakeDomainNameService::add_domain_template(
    const std::string& name_template) {
    templates.push_back(name_template);
    if (refused.contains(name_template)) {
        return nullptr;
    }
    return std::make_shared<domain_name_server::SniffedRecord>(name_template);
}

std::shared_ptr<GameRedirector> FakeDomainNameService::make_game_redirector(
    const std::string& owner_name, const std::string& source_template, const std::string& destination_name) {
    auto redirector = std::make_shared<GameRedirector>();
    redirector->owner = owner_name;
    redirector->source = source_template;
    redirector->destination = destination_name;
    return redirector;
}

void FakeDomainNameService::start_game_redirector(GameRedirector& redirector) {
    if (!redirector.started) {
        redirector.started = true;
        ++redirector.starts;
    }
}

void FakeDomainNameService::stop_game_redirector(GameRedirector& redirector) {
    redirector.started = false;
    ++redirector.stops;
}

void TestModelHost::show_error(const QString& title, const QString& message) {
    errors.emplace_back(title, message);
}

bool TestModelHost::schedule_ping_for_explicit_optimization(int reason, const libmorvane::Continents&,
                                                            std::uint64_t) {
    if (!has_map_controller) {
        return false;
    }
    scheduled_pings.push_back(reason);
    return true;
}

AppInfo appInfo(std::int32_t id, const std::vector<libmorvane::FinalServerID>& allowed_fs,
                const QString& rules) {
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = id;
    description->name = "App " + std::to_string(id);
    description->allowed_final_servers = allowed_fs;
    description->routes_configurable = true;
    description->supports_tcp = true;
    description->supports_udp = true;
    description->rules = rules.toStdString();
    return make_app_info(description, Datacenters());
}

}  // namespace model_testing

#include "relay/start_time_callbacks.h"

#include <fmt/format.h>
#include <exception>

#include "core/log.h"
#include "relay/login_controller.h"
#include "relay/login_host.h"

namespace {

using Holder = LoginController::InitialDataWithThis;

// The start's record, or null after logging the missing context.
InitialData* dataOf(MORVANE_USER_DATA user_data,
                    const char* missing = "Context (initial data) is not defined") {
    auto* holder = static_cast<Holder*>(user_data);
    if (!holder || !holder->data) {
        if (hasLog()) {
            logError(missing);
        }
        return nullptr;
    }
    return holder->data.data();
}

// Runs the step; a standard exception drops the piece with the given line.
template <class Step>
void guarded(fmt::format_string<const char*> failure, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        logError(failure, e.what());
    }
}

void on_authentication_response_received(const libmorvane::AuthenticationResponse& response,
                                         MORVANE_USER_DATA user) {
    guarded("Cannot handle authentication response: {}", [&] {
        if (auto* data = dataOf(user)) {
            data->setAuthenticationResponse(response);
        }
    });
}

void on_bridge_server_received(const libmorvane::BridgeServerDescription& description,
                               MORVANE_USER_DATA user) {
    guarded("Cannot process received bridge server: {}", [&] {
        if (auto* data = dataOf(user)) {
            if (data->bridge_servers.empty()) {
                data->bridge_servers.reserve(800);
            }
            data->bridge_servers.push_back(BridgeServerDescription::from_library(description));
        }
    });
}

void on_final_server_received(const libmorvane::FinalServerDescription& description, MORVANE_USER_DATA user) {
    guarded("Cannot process received final server: {}", [&] {
        if (auto* data = dataOf(user)) {
            if (data->final_servers.empty()) {
                data->final_servers.reserve(300);
            }
            data->final_servers.push_back(FinalServer::from_library(description));
        }
    });
}

void on_city_received(const libmorvane::CityDescription& description, MORVANE_USER_DATA user) {
    guarded("Cannot process received city: {}", [&] {
        if (auto* data = dataOf(user, "Context (initial data) is not defined for city")) {
            // The first city of an id stays.
            data->cities.try_emplace(
                description.id,
                CityInfo{description.id,
                         QString::fromUtf8(description.name.data(),
                                           static_cast<qsizetype>(description.name.size())),
                         description.continent,
                         QString::fromUtf8(description.country_code.data(),
                                           static_cast<qsizetype>(description.country_code.size()))
                             .toUpper()});
        }
    });
}

void on_datacenter_received(const libmorvane::DatacenterDescription& description, MORVANE_USER_DATA user) {
    guarded("Cannot process received datacenter: {}", [&] {
        if (auto* data = dataOf(user); data && data->datacenters) {
            make_datacenter(*data->datacenters, description);
        }
    });
}

void on_datacenter_bridges_received(const libmorvane::DatacenterBridgesMap& bridges, MORVANE_USER_DATA user) {
    auto* data = dataOf(user);
    if (!data || !data->datacenters) {
        return;
    }
    for (auto& [id, datacenter] : *data->datacenters) {
        if (const auto it = bridges.find(id); it != bridges.end()) {
            datacenter->linked_ids = it->second.bridge_ids;
        }
    }
    if (auto* host = loginHost()) {
        host->setDatacenterTable(data->datacenters);
    }
}

void on_ip_groups_received(const libmorvane::IpGroups& groups, MORVANE_USER_DATA user) {
    auto* data = dataOf(user, "Context (initial data) is not defined (for IpGroups)");
    if (!data) {
        return;
    }
    data->ip_groups = std::make_shared<IpGroupMap>(groups);
    if (auto* host = loginHost()) {
        host->setIpGroupTable(data->ip_groups);
    }
}

void on_app_received(const std::shared_ptr<libmorvane::AppDescription>& app, MORVANE_USER_DATA user) {
    guarded("Cannot process received application: {}", [&] {
        auto* holder = static_cast<Holder*>(user);
        auto* data = dataOf(user);
        if (!data || !holder->controller) {
            if (data && hasLog()) {
                logError("Context (initial data) is not defined");
            }
            return;
        }
        if (data->apps.empty()) {
            data->apps.reserve(1500);
        }
        if (!data->datacenters) {
            logError("Assetion failed: Datacenters are not defined");
            data->apps.push_back(make_app_info(app, Datacenters()));
            return;
        }
        data->apps.push_back(make_app_info(app, *data->datacenters));
    });
}

void on_community_server_received(const std::shared_ptr<libmorvane::CommunityServerDescription>& server,
                                  MORVANE_USER_DATA user) {
    if (auto* data = dataOf(user)) {
        data->community_servers.push_back(server);
    }
}

}  // namespace

void installStartTimeCallbacks(libmorvane::StartupOptions& options) {
    auto& callbacks = options.callbacks;
    callbacks.on_authentication_response_received = &on_authentication_response_received;
    callbacks.on_bridge_server_received = &on_bridge_server_received;
    callbacks.on_final_server_received = &on_final_server_received;
    callbacks.on_city_received = &on_city_received;
    callbacks.on_datacenter_received = &on_datacenter_received;
    callbacks.on_datacenter_bridges_received = &on_datacenter_bridges_received;
    callbacks.on_ip_groups_received = &on_ip_groups_received;
    callbacks.on_app_received = &on_app_received;
    callbacks.on_community_server_received = &on_community_server_received;
    callbacks.on_remote_pings_received = [](const std::shared_ptr<libmorvane::RemotePings>& pings) {
        auto* host = loginHost();
        if (!pings || !host) {
            return;
        }
        // A read while the library writes the table throws to the library, as it expects.
        const auto guard = pings->read();
        for (const auto& [id, entries] : guard.table()) {
            if (const auto datacenter = host->findDatacenter(id)) {
                datacenter->remote_pings = entries;
            }
        }
    };
}

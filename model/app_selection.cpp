// Geography and final-server selection of an App.
#include <fmt/format.h>

#include <algorithm>

#include "core/log.h"
#include "model/app.h"
#include "model/community_server.h"
#include "model/model_host.h"
#include "model/network_map.h"

namespace {

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool has_datacenter(const std::vector<std::shared_ptr<Datacenter>>& list, std::uint32_t id) {
    return std::any_of(list.begin(), list.end(),
                       [id](const auto& datacenter) { return datacenter->id == id; });
}

std::shared_ptr<Datacenter> find_datacenter(const Datacenters& map, std::uint32_t id) {
    const auto it = map.find(id);
    if (it == map.end()) {
        if (hasLog()) {
            logError("[App] Datacenter not found: {}", id);
        }
        return nullptr;
    }
    return it->second;
}

}  // namespace

void App::init_geography(const AppInfo& info, const Datacenters& datacenter_map) {
    const auto map = host_network_map();
    for (const auto& description : info.regions) {
        auto region = std::make_shared<Region>();
        region->id = description.id;
        region->name = description.name;
        region->continent = description.continent;
        for (const auto datacenter_id : description.datacenter_ids) {
            auto datacenter = find_datacenter(datacenter_map, datacenter_id);
            if (!datacenter) {
                continue;
            }
            if (!has_datacenter(datacenters_, datacenter_id)) {
                datacenters_.push_back(datacenter);
            }
            region->datacenters.push_back(std::move(datacenter));
        }
        if (map) {
            for (const auto fs : description.final_servers) {
                if (auto server = map->findFinalServer(fs)) {
                    region->final_servers.push_back(std::move(server));
                }
            }
        }
        regions_.push_back(std::move(region));
    }
    has_regions_ = !regions_.empty();
    init_game_ping_regions(info, datacenter_map);
}

void App::init_game_ping_regions(const AppInfo& info, const Datacenters& datacenter_map) {
    if (info.game_ping_regions.empty()) {
        game_ping_datacenters_ =
            std::any_of(datacenters_.begin(), datacenters_.end(),
                        [](const auto& datacenter) { return datacenter->has_ping_target(); });
        return;
    }
    for (const auto& description : info.game_ping_regions) {
        auto region = std::make_shared<Region>();
        region->id = description.id;
        region->name = description.name;
        region->continent = description.continent;
        bool pingable = false;
        for (const auto datacenter_id : description.datacenter_ids) {
            const auto it = datacenter_map.find(datacenter_id);
            if (it == datacenter_map.end()) {
                logError(fmt::format("[App #{}] Datacenter #{} not found", id_, datacenter_id));
                continue;
            }
            pingable = pingable || it->second->has_ping_target();
            region->datacenters.push_back(it->second);
        }
        if (pingable) {
            game_ping_regions_.push_back(std::move(region));
        }
    }
    game_ping_datacenters_ = !game_ping_regions_.empty();
}

void App::add_community_server(const std::shared_ptr<CommunityServer>& server, const AppRules& rules,
                               const std::shared_ptr<Datacenters>& datacenter_map) {
    server->owner = this;
    community_servers_.push_back(server);
    file_names_.insert(rules.file_names.begin(), rules.file_names.end());
    const std::string prefix = fmt::format("[App #{} - CS #{}]", id_, server->id);
    for (const auto& domain : rules.domain_names) {
        if (!domain_records_.contains(domain)) {
            add_domain_record(domain, prefix);
        }
    }
    for (const auto fs : server->final_server_ids) {
        if (!contains(allowed_fs_, fs)) {
            allowed_fs_.push_back(fs);
        }
    }
    for (const auto datacenter_id : server->datacenter_ids) {
        if (has_datacenter(datacenters_, datacenter_id)) {
            continue;
        }
        if (auto datacenter =
                find_datacenter(datacenter_map ? *datacenter_map : Datacenters(), datacenter_id)) {
            datacenters_.push_back(std::move(datacenter));
        }
    }
}

FsSelection App::fs_selection() const {
    std::lock_guard lock(selection_mutex_);
    return selection_;
}

void App::update_selection(const std::function<void(FsSelection&)>& change) {
    std::lock_guard lock(selection_mutex_);
    change(selection_);
}

bool App::has_fs_selection() const {
    const auto selection = fs_selection();
    return selection.automatic || selection.static_fs.has_value();
}

RouteSelectionMethod App::route_selection_method() const {
    const auto selection = fs_selection();
    if (selection.community_server != 0) {
        return RouteSelectionMethod::CommunityServer;
    }
    if (selection.automatic) {
        return RouteSelectionMethod::Automatic;
    }
    return selection.static_fs ? RouteSelectionMethod::Static : RouteSelectionMethod::None;
}

std::optional<libmorvane::FinalServerID> App::static_fs_id() const {
    return fs_selection().static_fs;
}

libmorvane::AppID App::library_app_id() const {
    const auto cs = fs_selection().community_server;
    if (cs != 0) {
        return {static_cast<std::int32_t>(cs), true};
    }
    return {id_, false};
}

std::shared_ptr<Region> App::find_region(std::optional<std::int32_t> id) const {
    if (!id || *id == 0) {
        static const auto empty_region = std::make_shared<Region>();
        return empty_region;
    }
    const auto it = std::find_if(regions_.begin(), regions_.end(),
                                 [&id](const auto& region) { return region->id == id; });
    return it == regions_.end() ? nullptr : *it;
}

bool App::set_region(std::int32_t id) {
    const auto region = find_region(id);
    if (!region) {
        logError("Trying to set an unknown region: {}", id);
        return false;
    }
    switch_to_dynamic_fs_region(*region);
    return true;
}

void App::reset_fs_selection() {
    update_selection([](FsSelection& selection) { selection = FsSelection{false, 0, 0, std::nullopt, 0}; });
    selected_community_server_.reset();
    smart_optimization_registration_.reset();
}

void App::switch_to_static_fs(libmorvane::FinalServerID fs) {
    const auto current = fs_selection();
    if (!current.automatic && current.static_fs == fs) {
        return;
    }
    reset_fs_selection();
    update_selection([fs](FsSelection& selection) { selection.static_fs = fs; });
    emit switched_to_static_fs(fs);
    emit route_selection_method_changed(route_selection_method());
}

void App::switch_to_dynamic_fs_continent(MORVANE_CONTINENT continent) {
    const auto current = fs_selection();
    if (current.automatic && current.continent == continent && current.community_server == 0) {
        return;
    }
    reset_fs_selection();
    update_selection([continent](FsSelection& selection) {
        selection.automatic = true;
        selection.continent = continent;
    });
    emit switched_to_dynamic_fs_continent(continent);
    emit route_selection_method_changed(route_selection_method());
}

void App::switch_to_dynamic_fs_region(const Region& region) {
    const auto current = fs_selection();
    if (current.automatic && current.region_id == region.id) {
        return;
    }
    reset_fs_selection();
    update_selection([&region](FsSelection& selection) {
        selection.automatic = true;
        selection.region_id = region.id;
    });
    emit switched_to_dynamic_fs_region(region);
    emit route_selection_method_changed(route_selection_method());
}

bool App::set_community_server(std::int32_t id) {
    const auto wanted = static_cast<libmorvane::CommunityServerID>(id);
    if ((selected_community_server_ && selected_community_server_->id == wanted) ||
        (!selected_community_server_ && id == 0)) {
        return true;
    }
    if (id == 0) {
        // Only the server goes: the automatic choice under it stays.
        selected_community_server_.reset();
        update_selection([](FsSelection& selection) { selection.community_server = 0; });
    } else {
        const auto it = std::find_if(community_servers_.begin(), community_servers_.end(),
                                     [wanted](const auto& server) { return server->id == wanted; });
        if (it == community_servers_.end()) {
            return false;
        }
        reset_fs_selection();
        selected_community_server_ = *it;
        update_selection([wanted](FsSelection& selection) {
            selection.community_server = wanted;
            selection.automatic = true;
            selection.continent = 0;
        });
    }
    emit changed_community_server(wanted, selected_community_server_ ? selected_community_server_->name : "");
    emit route_selection_method_changed(route_selection_method());
    return true;
}

#include "tests/controllers/route_world.h"

#include <boost/asio/io_context.hpp>
#include <boost/json.hpp>

#include "model/initial_data.h"
#include "platform/libmorvane/network_map.h"
#include "platform/libmorvane/world.h"

namespace controllers_testing {

namespace {

const char* const kWorld = R"({
  "bridges": [
    {"id": 1, "ipv4": "127.20.1.1", "udp_port": 1, "continent": "EU"},
    {"id": 2, "ipv4": "127.20.2.1", "udp_port": 1, "continent": "EU"},
    {"id": 3, "ipv4": "127.20.3.1", "udp_port": 1, "continent": "NA"}
  ],
  "bridge_pings": [{"from": 1, "to": 2, "ms": 30}, {"from": 2, "to": 3, "ms": 70}],
  "datacenters": [
    {"id": 100, "city_id": 1, "subnets": ["127.10.1.0/24"], "remote_pings": [{"bridge": 2, "ms": 5}]},
    {"id": 200, "city_id": 2, "subnets": ["127.10.2.0/24"], "remote_pings": [{"bridge": 3, "ms": 9}]}
  ],
  "final_servers": [{"id": 7, "continent": "EU", "datacenter": 100}, {"id": 3, "continent": "NA", "datacenter": 200}]
})";

}  // namespace

bool GatedMapAccess::runWithMap(const std::function<void(libmorvane::NetworkMap*)>& query) {
    {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        --waiting_;
    }
    return inner_->runWithMap(query);
}

void GatedMapAccess::setOpen(bool open) {
    std::lock_guard lock(mutex_);
    open_ = open;
    changed_.notify_all();
}

void GatedMapAccess::waitForWaiter() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ > 0; });
}

RouteWorld::RouteWorld() {
    auto world = libmorvane::detail::read_world(boost::json::parse(kWorld).as_object());
    direct->map = std::make_shared<libmorvane::NetworkMap>(
        std::make_shared<boost::asio::io_context>(), world,
        std::make_shared<libmorvane::detail::RouteSettings>(), std::chrono::milliseconds(100));
    direct->map->record_client_ping(1, false, 12);
    direct->map->record_client_ping(2, false, 20);
    direct->map->record_client_ping(3, false, 40);
    InitialData data;
    for (const auto& [id, where] :
         {std::pair{1u, libmorvane::continent::europe}, std::pair{2u, libmorvane::continent::europe},
          std::pair{3u, libmorvane::continent::north_america}}) {
        BridgeServerDescription bridge;
        bridge.id = id;
        bridge.name = QStringLiteral("bridge-%1").arg(id);
        bridge.ipv4 = libmorvane::AddressSlot::from_ipv4(0x7f140001u + (id << 8));
        bridge.continent = where;
        data.bridge_servers.push_back(bridge);
    }
    for (const auto& [id, name, where] : {std::tuple{7u, "Rome 7", libmorvane::continent::europe},
                                          std::tuple{3u, "Dallas 3", libmorvane::continent::north_america},
                                          std::tuple{9u, "Milan 9", libmorvane::continent::europe}}) {
        FinalServer server;
        server.id = id;
        server.name = QString::fromUtf8(name);
        server.continent = where;
        data.final_servers.push_back(server);
    }
    map->buildServerMaps(data);
}

}  // namespace controllers_testing

#include "tests/models/models_fixture.h"

#include <algorithm>
#include <cstring>

#include "latency/rtt_samples.h"

#include "model/app_factory.h"
#include "model/connection.h"
#include "models/connections_model.h"
#include "tests/support/log_lines.h"

namespace models_testing {

std::shared_ptr<Connection> FakeModelsHost::findConnection(int id) {
    for (const auto& connection : connections) {
        if (static_cast<int>(connection->id) == id) {
            return connection;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Socket>> FakeModelsHost::socketsOfConnection(int id) {
    const auto found = sockets.find(id);
    return found == sockets.end() ? std::vector<std::shared_ptr<Socket>>() : found->second;
}

QString FakeModelsHost::networkInterfaceName(const libmorvane::NetworkInterface& networkInterface) {
    const auto index = static_cast<std::size_t>(networkInterface.index);
    return index < interfaceNames.size() ? interfaceNames[index] : QString();
}

std::optional<libmorvane::Geolocation> FakeGeolocation::ip_geolocation(
    const boost::asio::ip::address_v4& address) {
    const auto found = locations.find(address.to_string());
    return found == locations.end() ? std::nullopt : std::optional(found->second);
}

AppsWorld::AppsWorld() {
    captureLogLines(lines);
    modelHost.settings = &settings.storage();
    modelHost.map->addFinalServer(1);
    modelHost.map->addFinalServer(2);
    host.settings = &settings.storage();
    host.map = modelHost.map;
    host.lookup = &geolocation;
}

AppsWorld::~AppsWorld() {
    host.registry = nullptr;
    modelHost.registry = nullptr;
    registry.reset();
    Log::resetForTesting();
}

AppInfo& AppsWorld::addApp(std::int32_t id, const QString& name, const QString& tags, const QString& category,
                           std::uint32_t createdAt, bool gamePing) {
    AppInfo info = model_testing::appInfo(id, {1, 2});
    auto description = std::make_shared<libmorvane::AppDescription>(*info.description);
    description->game_ping = gamePing;
    info.description = description;
    info.name = name;
    info.tags = tags;
    info.category = category;
    info.created_at = createdAt;
    if (gamePing) {
        auto datacenter = std::make_shared<Datacenter>();
        datacenter->id = 900 + static_cast<std::uint32_t>(id);
        datacenter->ping_address = 0x0100007f;
        datacenter->ping_method = 1;
        info.datacenters.push_back(datacenter);
    }
    data.apps.push_back(std::move(info));
    return data.apps.back();
}

libmorvane::CommunityServerDescription& AppsWorld::addCommunityServer(libmorvane::CommunityServerID id,
                                                                      std::int32_t appId,
                                                                      const std::string& name) {
    auto description = std::make_shared<libmorvane::CommunityServerDescription>();
    description->id = id;
    description->app_id = appId;
    description->name = name;
    description->final_server_ids = {1};
    description->rules = "proxify { file: server.exe; }";
    communityServers_.push_back(description);
    data.community_servers.push_back(description);
    return *description;
}

AppsRegistry& AppsWorld::load() {
    host.registry = nullptr;
    modelHost.registry = nullptr;
    registry = std::make_unique<AppsRegistry>(nullptr);
    modelHost.registry = registry.get();
    host.registry = registry.get();
    AppFactory factory(data.datacenters, build_app_rules_table(data));
    registry->load_apps(factory, data, {});
    return *registry;
}

void AppsWorld::enable(std::int32_t id) {
    App* target = app(id);
    target->switch_to_static_fs(1);
    target->enable();
}

bool AppsWorld::logged(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace models_testing

namespace models_testing {

std::shared_ptr<Connection> AppsWorld::connection(std::int32_t appId, std::uint32_t id,
                                                  const std::string& remote, std::uint16_t port,
                                                  libmorvane::FinalServerID fs, bool launcher) {
    BridgePoolFacts facts;
    facts.id = id;
    facts.uuid[15] = static_cast<std::uint8_t>(id);
    facts.fs_id = fs;
    facts.protocol = 2;
    const auto remoteAddress = boost::asio::ip::make_address(remote);
    auto made = std::make_shared<Connection>(facts, nullptr, app(appId), nullptr, remoteAddress.is_v6(),
                                             launcher, std::nullopt);
    made->set_endpoints(remoteAddress.is_v6() ? boost::asio::ip::make_address("::1")
                                              : boost::asio::ip::make_address("127.0.0.1"),
                        50000, remoteAddress, port);
    return made;
}

TwoGamesWorld::TwoGamesWorld() {
    addApp(7, QStringLiteral("Seven"));
    addApp(8, QStringLiteral("Eight"));
    load();
    enable(7);
    enable(8);
}

std::vector<std::shared_ptr<Connection>> TwoGamesWorld::announce(ConnectionsModel& model,
                                                                 std::initializer_list<int> appIds) {
    std::vector<std::shared_ptr<Connection>> made;
    for (const int appId : appIds) {
        const auto id = static_cast<std::uint32_t>(made.size() + 1);
        made.push_back(connection(appId, id, "10.0.0." + std::to_string(id)));
        model.onConnectionCreated(made.back());
    }
    return made;
}

std::shared_ptr<Connection> AppsWorld::pooledConnection(std::int32_t appId, const std::string& remote,
                                                        std::uint16_t port) {
    auto pool = std::make_shared<StubPool>();
    BridgePoolFacts facts;
    facts.id = pool->id();
    facts.fs_id = 1;
    facts.protocol = 4;
    const auto remoteAddress = boost::asio::ip::make_address(remote);
    auto made = std::make_shared<Connection>(facts, pool, app(appId), nullptr, remoteAddress.is_v6(), false,
                                             std::nullopt);
    made->set_endpoints(boost::asio::ip::make_address("127.0.0.1"), 50000, remoteAddress, port);
    host.connections.push_back(made);
    return made;
}

void AppsWorld::addBridgeServer(libmorvane::BridgeServerID id, const QString& name) {
    BridgeServerDescription description;
    description.id = id;
    description.name = name;
    description.ipv4 = libmorvane::AddressSlot::from_ipv4(0x7f000001);
    description.ipv4.family = 4;
    InitialData bridges;
    bridges.bridge_servers.push_back(description);
    modelHost.map->buildServerMaps(bridges);
}

std::shared_ptr<Socket> SocketFactory::make(const Connection& connection, std::uint32_t protocol,
                                            libmorvane::BridgeServerID bridge, std::int32_t interfaceIndex,
                                            std::uint8_t ipVersion) {
    libmorvane::NetworkInterface networkInterface;
    networkInterface.index = interfaceIndex;
    libmorvane::BridgePoolSocketStartupInfo info;
    info.socket = std::make_shared<libmorvane::BridgePoolSocket>(networkInterface,
                                                                 libmorvane::detail::steady_clock_ms());
    info.pool = connection.bridge_pool;
    info.protocol = protocol;
    info.ip_version = ipVersion;
    std::memcpy(info.route.data(), &bridge, sizeof bridge);
    info.created_at_ms = info.socket->created_at_ms();
    librarySockets.push_back(info.socket);
    auto socket = Socket::fromStartupInfo(info);
    socket->rttGenerator = new RTT_SamplesGenerator(&seriesOwner, std::chrono::seconds(0), false);
    return socket;
}

}  // namespace models_testing

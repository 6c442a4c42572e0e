#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/host_install.h"
#include "model/apps_registry.h"
#include "model/geolocation.h"
#include "model/initial_data.h"
#include "model/socket.h"
#include "models/models_host.h"
#include "platform/libmorvane/bridge_pool.h"
#include "tests/model/model_test_host.h"
#include "tests/support/temp_settings.h"

class ConnectionsModel;

namespace models_testing {

// A models host whose answers the test sets; installed for its life.
class FakeModelsHost : public ModelsHost {
public:
    AppsRegistry* appsRegistry() override { return registry; }
    std::shared_ptr<NetworkMap> networkMap() override { return map; }
    GeolocationLookup* geolocation() override { return lookup; }
    DiskStorage* storage() override { return settings; }
    std::vector<std::shared_ptr<Connection>> liveConnections() override { return connections; }
    std::shared_ptr<Connection> findConnection(int id) override;
    std::vector<std::shared_ptr<Socket>> socketsOfConnection(int id) override;
    QString networkInterfaceName(const libmorvane::NetworkInterface& networkInterface) override;
    void requestCsat(const QString& connectionId, const QString& appName, const QString& appIcon) override {
        csatRequests.push_back({connectionId, appName, appIcon});
    }
    AppsModel* appsModel() override { return apps; }
    CommunityServersModel* communityServersModel() override { return communityServers; }

    AppsRegistry* registry = nullptr;
    std::shared_ptr<NetworkMap> map;
    GeolocationLookup* lookup = nullptr;
    DiskStorage* settings = nullptr;
    std::vector<std::shared_ptr<Connection>> connections;
    std::map<int, std::vector<std::shared_ptr<Socket>>> sockets;  // by connection id
    std::vector<QString> interfaceNames;                          // by interface index
    std::vector<std::vector<QString>> csatRequests;
    AppsModel* apps = nullptr;
    CommunityServersModel* communityServers = nullptr;

private:
    HostInstall<modelsHost, setModelsHost> install_{*this};
};

// The relay client's location lookup with answers by address text.
class FakeGeolocation : public GeolocationLookup {
public:
    std::optional<libmorvane::Geolocation> ip_geolocation(
        const boost::asio::ip::address_v4& address) override;
    std::map<std::string, libmorvane::Geolocation> locations;
};

// Applications in a real registry over a temporary settings store, reachable through both hosts.
class AppsWorld {
public:
    AppsWorld();
    ~AppsWorld();
    AppsWorld(const AppsWorld&) = delete;
    AppsWorld& operator=(const AppsWorld&) = delete;

    // Adds an application description that may use final servers 1 and 2.
    AppInfo& addApp(std::int32_t id, const QString& name, const QString& tags = {},
                    const QString& category = {}, std::uint32_t createdAt = 0, bool gamePing = false);
    // Adds a community server of the application to the initial data.
    libmorvane::CommunityServerDescription& addCommunityServer(libmorvane::CommunityServerID id,
                                                               std::int32_t appId, const std::string& name);
    // A fresh registry over the descriptions added so far.
    AppsRegistry& load();
    App* app(std::int32_t id) const { return registry ? registry->find_app(id) : nullptr; }
    // Gives the application a fixed final server and turns it on.
    void enable(std::int32_t id);
    bool logged(const std::string& line) const;
    // A relayed connection of the application to the remote address (text) and port, not yet announced.
    std::shared_ptr<Connection> connection(std::int32_t appId, std::uint32_t id, const std::string& remote,
                                           std::uint16_t port = 443, libmorvane::FinalServerID fs = 1,
                                           bool launcher = false);

    // The same over a bridge pool of its own, whose number is the connection's id.
    std::shared_ptr<Connection> pooledConnection(std::int32_t appId, const std::string& remote,
                                                 std::uint16_t port = 443);
    // Adds a bridge server to the network map.
    void addBridgeServer(libmorvane::BridgeServerID id, const QString& name);

    std::vector<std::string> lines;
    FakeGeolocation geolocation;
    testing_support::TempSettings settings;
    model_testing::TestModelHost modelHost;
    FakeModelsHost host;
    InitialData data;
    std::unique_ptr<AppsRegistry> registry;

private:
    std::vector<std::shared_ptr<libmorvane::CommunityServerDescription>> communityServers_;
};

// A bridge pool that only has its number.
class StubPool : public libmorvane::BridgePool {
public:
    StubPool() : BridgePool({}, nullptr) {}
    int start(const char*, std::size_t) override { return 0; }
    int send_payload(const char*, std::size_t) override { return 0; }
    void send_tcp_fin() override {}
    void send_tcp_rst() override {}
    void suspend_downstream(int) override {}
    void close(const char*) override {}
};

// Relay sockets of pooled connections, as the application object records them.
struct SocketFactory {
    // A socket of the connection's pool over the interface with that index, to the bridge, with a series.
    std::shared_ptr<Socket> make(const Connection& connection, std::uint32_t protocol,
                                 libmorvane::BridgeServerID bridge, std::int32_t interfaceIndex = 0,
                                 std::uint8_t ipVersion = 4);

    std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> librarySockets;  // kept alive here
    QObject seriesOwner;
};

// Applications 7 "Seven" and 8 "Eight", both on.
struct TwoGamesWorld : AppsWorld {
    TwoGamesWorld();
    // Announces one new connection per application id to the model: ids 1, 2, ... to 10.0.0.1, 10.0.0.2, ...
    std::vector<std::shared_ptr<Connection>> announce(ConnectionsModel& model,
                                                      std::initializer_list<int> appIds);
};

}  // namespace models_testing

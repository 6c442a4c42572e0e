#pragma once

#include <memory>

#include "model/geolocation.h"
#include "models/models_host.h"

class ClientBase;
class ConnectionsModel;
class MorvaneApp;

// The relay client's location lookup, asked on its I/O thread.
class ClientGeolocation final : public GeolocationLookup {
public:
    void setClient(const std::shared_ptr<ClientBase>& client) { client_ = client; }
    std::optional<libmorvane::Geolocation> ip_geolocation(
        const boost::asio::ip::address_v4& address) override;

private:
    // Not kept alive from here: an ended session's client, its library object and their threads go at logout.
    std::weak_ptr<ClientBase> client_;
};

// The application object as the item models see it. Installed by the application object for its life.
class AppModelsHost final : public ModelsHost {
public:
    explicit AppModelsHost(MorvaneApp& app) : app_(app) {}

    AppsRegistry* appsRegistry() override;
    std::shared_ptr<NetworkMap> networkMap() override;
    GeolocationLookup* geolocation() override;
    DiskStorage* storage() override;
    std::vector<std::shared_ptr<Connection>> liveConnections() override;
    std::shared_ptr<Connection> findConnection(int id) override;
    std::vector<std::shared_ptr<Socket>> socketsOfConnection(int id) override;
    QString networkInterfaceName(const libmorvane::NetworkInterface& networkInterface) override;
    void requestCsat(const QString& connectionId, const QString& appName, const QString& appIcon) override;
    AppsModel* appsModel() override;
    CommunityServersModel* communityServersModel() override;

private:
    MorvaneApp& app_;
    ClientGeolocation geolocation_;
};

// The process-wide connections model, a child of the application object, following its
// connections from now on. After the models host is installed; once per process.
ConnectionsModel* createConnectionsModel(MorvaneApp& app);

#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/libmorvane/network_types.h"

class AppsModel;
class AppsRegistry;
class CommunityServersModel;
class Connection;
class DiskStorage;
class GeolocationLookup;
class NetworkMap;
struct Socket;

// What the item models ask of the application object. The application object
// installs itself (or an adapter) for its life and connects its signals to the
// models' slots; without a host the models behave as before sign-in: no registry,
// no network map, no relay client, no connections.
class ModelsHost {
public:
    virtual ~ModelsHost() = default;

    // The applications registry; null before the applications are loaded and after logout.
    virtual AppsRegistry* appsRegistry() = 0;
    // The route-estimation network map; empty until it is built after sign-in.
    virtual std::shared_ptr<NetworkMap> networkMap() = 0;
    // The relay client's location lookup; null while there is no relay client.
    virtual GeolocationLookup* geolocation() = 0;
    // The open settings store; null when there is none.
    virtual DiskStorage* storage() = 0;
    // The live relayed connections, oldest first.
    virtual std::vector<std::shared_ptr<Connection>> liveConnections() = 0;
    // The live connection with that id; null when none.
    virtual std::shared_ptr<Connection> findConnection(int id) = 0;
    // The recorded sockets of the connection's bridge pool; empty when none.
    virtual std::vector<std::shared_ptr<Socket>> socketsOfConnection(int id) = 0;
    // The adapter name remembered for the interface's index; empty when none.
    virtual QString networkInterfaceName(const libmorvane::NetworkInterface& networkInterface) = 0;
    // Asks the user interface to show the satisfaction question for the connection's application.
    virtual void requestCsat(const QString& connectionId, const QString& appName, const QString& appIcon) = 0;
    // The long-lived models of the application object; null before they are made.
    virtual AppsModel* appsModel() = 0;
    virtual CommunityServersModel* communityServersModel() = 0;
};

// The installed host, or null. GUI thread.
ModelsHost* modelsHost();
// Installs the host (null removes it); the host must outlive its installation.
void setModelsHost(ModelsHost* host);

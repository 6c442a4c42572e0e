#include "app/hosts/app_models_host.h"

#include <variant>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "model/app.h"
#include "model/connection.h"
#include "models/apps_model.h"
#include "models/community_servers_model.h"
#include "models/connections_model.h"
#include "models/game_page_network_interfaces_model.h"
#include "models/last_session_data.h"
#include "models/recent_apps.h"
#include "models/socket_events.h"
#include "network/network_interfaces_model.h"
#include "platform/libmorvane/api.h"
#include "relay/client_base.h"

std::optional<libmorvane::Geolocation> ClientGeolocation::ip_geolocation(
    const boost::asio::ip::address_v4& address) {
    const auto client = client_.lock();
    if (!client) {
        return std::nullopt;
    }
    std::optional<libmorvane::Geolocation> found;
    client->run_and_wait([&, api = client->get_api()] {
        auto answer = api->get_ip_geolocation(address);
        if (auto* location = std::get_if<libmorvane::Geolocation>(&answer)) {
            found = std::move(*location);
        }
    });
    return found;
}

AppsRegistry* AppModelsHost::appsRegistry() {
    return app_.appsRegistry();
}

std::shared_ptr<NetworkMap> AppModelsHost::networkMap() {
    return app_.networkMap();
}

GeolocationLookup* AppModelsHost::geolocation() {
    auto client = app_.clientBase();
    if (!client) {
        return nullptr;
    }
    // The session's client of this moment: each logout brings a new one.
    geolocation_.setClient(client);
    return &geolocation_;
}

DiskStorage* AppModelsHost::storage() {
    return app_.storage();
}

std::vector<std::shared_ptr<Connection>> AppModelsHost::liveConnections() {
    return app_.liveConnections();
}

std::shared_ptr<Connection> AppModelsHost::findConnection(int id) {
    return app_.findConnection(id);
}

std::vector<std::shared_ptr<Socket>> AppModelsHost::socketsOfConnection(int id) {
    return app_.socketsOfConnection(static_cast<std::uint32_t>(id));
}

QString AppModelsHost::networkInterfaceName(const libmorvane::NetworkInterface& networkInterface) {
    return app_.networkInterfaceName(static_cast<std::uint32_t>(networkInterface.index));
}

void AppModelsHost::requestCsat(const QString& connectionId, const QString& appName, const QString& appIcon) {
    emit ErrorInterface::instance()->displayCsat(connectionId, appName, appIcon);
}

AppsModel* AppModelsHost::appsModel() {
    return app_.appsModel();
}

CommunityServersModel* AppModelsHost::communityServersModel() {
    return app_.communityServersModel();
}

ConnectionsModel* createConnectionsModel(MorvaneApp& app) {
    auto* model = new ConnectionsModel(&app);
    QObject::connect(&app, &MorvaneApp::connection_created, model, &ConnectionsModel::onConnectionCreated);
    QObject::connect(&app, &MorvaneApp::connection_closed, model, &ConnectionsModel::onConnectionClosed);
    QObject::connect(&app, &MorvaneApp::proxy_stopped, model, &ConnectionsModel::clear);
    return model;
}

void MorvaneApp::createItemModels() {
    appsModel_ = new AppsModel(this);
    recentApps_ = new RecentApps(this);
    lastSessionData_ = new LastSessionData(this);
    communityServersModel_ = new CommunityServersModel(this);
    networkInterfacesModel_ = new NetworkInterfacesModel(this);
    gamePageNetworkInterfacesModel_ = new GamePageNetworkInterfacesModel(networkInterfacesModel_, this);
    connect(networkInterfacesModel_, &NetworkInterfacesModel::interfaceFound, this,
            [this](const std::shared_ptr<NetworkInterface>& iface) {
                if (iface)
                    interfaceNames_.insert(static_cast<std::uint32_t>(iface->index), iface->name);
            });
    connect(this, &MorvaneApp::connection_created, recentApps_,
            [this](const std::shared_ptr<Connection>& connection) {
                if (connection)
                    recentApps_->touch(connection->app);
            });
    connect(this, &MorvaneApp::socket_created, &SocketEvents::instance(), &SocketEvents::socketCreated);
    connect(this, &MorvaneApp::socket_closed, &SocketEvents::instance(), &SocketEvents::socketClosed);
}

void MorvaneApp::loadItemModels() {
    // An object that init never ran on has no models.
    if (!recentApps_) {
        return;
    }
    recentApps_->load(appsRegistry());
    lastSessionData_->load();
}

void MorvaneApp::reloadItemModels() {
    if (!appsModel_) {
        return;
    }
    appsModel_->reload(appsRegistry());
    communityServersModel_->reload(appsRegistry());
}

void MorvaneApp::setLastSession(const SessionSummary& summary) {
    if (lastSessionData_) {
        lastSessionData_->setFromSession(summary);
    }
}

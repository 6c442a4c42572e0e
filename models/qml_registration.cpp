#include "models/qml_registration.h"

#include <QtQml/qqml.h>

#include "model/dns_server.h"
#include "models/app_connections_model.h"
#include "models/apps_filter_model.h"
#include "models/apps_model.h"
#include "models/community_servers_filter_model.h"
#include "models/community_servers_model.h"
#include "models/connection_details.h"
#include "models/connections_model.h"
#include "models/discovered_apps_model.h"
#include "models/fs_list_model.h"
#include "models/last_session_data.h"
#include "models/process_picker_model.h"

void registerModelsQmlTypes() {
    // Pages create these themselves, each from a module of its own.
    qmlRegisterTypesAndRevisions<AppsFilterModel>("AppsModel", 1);
    qmlRegisterTypesAndRevisions<AppConnectionsModel>("AppConnectionsModel", 1);
    qmlRegisterTypesAndRevisions<ConnectionDetails>("ConnectionDetailsModel", 1);
    qmlRegisterTypesAndRevisions<CommunityServersFilterModel>("CommunityServersModel", 1);

    // Reached through controllers' properties and the context property "connectionsModel".
    qRegisterMetaType<QAbstractItemModel*>();
    qRegisterMetaType<AppsModel::ModelRoles>();
    qRegisterMetaType<CommunityServersModel::ModelRoles>();
    qRegisterMetaType<ConnectionsModel*>();
    qRegisterMetaType<ConnectionsModel::ModelRoles>();
    qRegisterMetaType<DiscoveredAppsModel::ModelRoles>();
    qRegisterMetaType<DnsServer*>();
    qRegisterMetaType<DnsServer::Status>();
    qRegisterMetaType<FsListModel::ModelRoles>();
    qRegisterMetaType<LastSessionData*>();
    qRegisterMetaType<ProcessPickerModel*>();
    qRegisterMetaType<ProcessPickerModel::ModelRoles>();
    qRegisterMetaType<RoutesDetailsModel*>();
    qRegisterMetaType<RoutesDetailsModel::ModelRoles>();
    qRegisterMetaType<RTT_SamplesGenerator*>();
}

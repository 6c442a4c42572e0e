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
#include "models/game_page_network_interfaces_model.h"
#include "models/process_picker_model.h"

void registerModelsQmlTypes() {
    qmlRegisterTypesAndRevisions<AppsFilterModel>("AppsModel", 1);
    qmlRegisterTypesAndRevisions<AppConnectionsModel>("AppConnectionsModel", 1);
    qmlRegisterTypesAndRevisions<ConnectionDetails>("ConnectionDetailsModel", 1);
    qmlRegisterTypesAndRevisions<CommunityServersFilterModel>("CommunityServersModel", 1);
    qRegisterMetaType<CommunityServersModel::ModelRoles>();
    qRegisterMetaType<AppsModel::ModelRoles>();
    qRegisterMetaType<ConnectionsModel::ModelRoles>();
    qRegisterMetaType<FsListModel::ModelRoles>();
    qRegisterMetaType<DiscoveredAppsModel::ModelRoles>();
    qRegisterMetaType<DnsServer::Status>();
    qRegisterMetaType<DnsServer*>();
    qRegisterMetaType<ProcessPickerModel::ModelRoles>();
    qRegisterMetaType<QAbstractItemModel*>();
    qRegisterMetaType<RoutesDetailsModel*>();
    qRegisterMetaType<RoutesDetailsModel::ModelRoles>();
    qRegisterMetaType<RTT_SamplesGenerator*>();
}

/*
 * Makes the controller classes known to QML in two groups, one per function. For each
 * qmlRegisterTypesAndRevisions call, the element name and singleton status come from the macros in
 * the class declaration, so just the module and its major version are given here. Neither function
 * keeps state or relies on the other, but both have to run before QML that imports these modules
 * is loaded.
 */
#include "controllers/qml_registration.h"

#include <QtQml/qqml.h>

#include "controllers/app_controller.h"
#include "controllers/app_icons_controller.h"
#include "controllers/diagnostics_controller.h"
#include "controllers/dns_optimizer.h"
#include "controllers/fps_boost_controller.h"
#include "controllers/fs_selection_controller.h"
#include "controllers/game_page_controller.h"
#include "controllers/game_request_controller.h"
#include "controllers/games_ping_controller.h"
#include "controllers/general_settings_controller.h"
#include "controllers/multi_internet_controller.h"
#include "controllers/onboarding_controller.h"
#include "controllers/process_picker.h"
#include "controllers/profile_controller.h"
#include "controllers/ram_optimizer.h"
#include "controllers/recent_apps_controller.h"
#include "controllers/rtt_chart_controller.h"
#include "controllers/scanner_controller.h"
#include "controllers/sys_mon_controller.h"
#include "controllers/traffic_shaper_controller.h"
#include "shaper/traffic_shaper_model.h"

void registerGamePageControllersQmlTypes() {
    qmlRegisterTypesAndRevisions<GamePageController>("morvane", 1);
    qmlRegisterTypesAndRevisions<GamesPingController>("morvane", 1);
    qmlRegisterTypesAndRevisions<GameRequestController>("morvane", 1);
    qmlRegisterTypesAndRevisions<FpsBoostController>("morvane", 1);
    qmlRegisterTypesAndRevisions<DnsOptimizer>("morvane", 1);
    // This gives the pointer type a meta-type and no QML name, which is enough for properties,
    // signals and QVariant to carry it.
    qRegisterMetaType<DnsServer*>();
    qRegisterMetaType<QList<DnsServer*>>();
    qmlRegisterTypesAndRevisions<RamOptimizer>("morvane", 1);
    qmlRegisterTypesAndRevisions<MultiInternetController>("morvane", 1);
    qRegisterMetaType<FsSelectionController*>();
}

void registerAppControllersQmlTypes() {
    qmlRegisterTypesAndRevisions<AppController>("morvane", 1);
    qmlRegisterTypesAndRevisions<AppIconsController>("morvane", 1);
    qmlRegisterTypesAndRevisions<GeneralSettingsController>("morvane", 1);
    qmlRegisterTypesAndRevisions<OnBoardingController>("morvane", 1);
    qmlRegisterTypesAndRevisions<ProcessPicker>("morvane", 1);
    qmlRegisterTypesAndRevisions<ProfileController>("morvane", 1);
    qmlRegisterTypesAndRevisions<RecentAppsController>("morvane", 1);
    qmlRegisterTypesAndRevisions<ScannerController>("morvane", 1);
    qmlRegisterTypesAndRevisions<TrafficShaperController>("morvane", 1);
    // The model sits in a module of its own, so QML needs an import of TrafficShaperModel beside
    // morvane.
    qmlRegisterTypesAndRevisions<TrafficShaperModel>("TrafficShaperModel", 1);
    qmlRegisterTypesAndRevisions<DiagnosticsController>("morvane", 1);
    // QMetaType treats a list of pointers as a type of its own, apart from the pointer type.
    qRegisterMetaType<QList<DiagnosticServer*>>();
    qRegisterMetaType<QList<DiagnosticsLogLine*>>();
    qmlRegisterTypesAndRevisions<SysMonController>("morvane", 1);
    qmlRegisterTypesAndRevisions<RttChartController>("RttChartController", 1);
}

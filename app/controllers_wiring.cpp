#include "app/controllers_wiring.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "app/morvane_app.h"
#include "controllers/game_page_controller.h"
#include "controllers/game_request_controller.h"
#include "controllers/general_settings_controller.h"
#include "controllers/network_map_controller.h"
#include "core/log.h"

namespace {

// The engine's instance of a singleton of the module "morvane" 1.0; null when it cannot be made.
template <typename Controller>
Controller* singleton(QQmlApplicationEngine& engine, const char* name) {
    const int typeId = qmlTypeId("morvane", 1, 0, name);
    auto* instance = typeId >= 0 ? engine.singletonInstance<Controller*>(typeId) : nullptr;
    if (!instance) {
        logError(std::string("[Controllers] No QML singleton ") + name);
    }
    return instance;
}

}  // namespace

void wireControllers(MorvaneApp& app, QQmlApplicationEngine& engine) {
    auto* networkMap = new NetworkMapController(&app);
    engine.rootContext()->setContextProperty(QStringLiteral("NetworkMapController"), networkMap);
    QObject::connect(&app, &MorvaneApp::startNetworkMapAfterLogin, networkMap,
                     &NetworkMapController::onStartNetworkMapAfterLogin);

    if (auto* gamePage = singleton<GamePageController>(engine, "GamePageController")) {
        QObject::connect(&app, &MorvaneApp::loggedOut, gamePage, &GamePageController::stopPeriodicRoutesPing);
        QObject::connect(&app, &MorvaneApp::proxy_started, gamePage,
                         &GamePageController::onProxyStateChanged);
        QObject::connect(&app, &MorvaneApp::proxy_stopped, gamePage,
                         &GamePageController::onProxyStateChanged);
    }
    if (auto* requests = singleton<GameRequestController>(engine, "GameRequestController")) {
        QObject::connect(&app, &MorvaneApp::winpkf_thread_is_about_to_start, requests,
                         &GameRequestController::attachFilterThread);
    }
    if (auto* settings = singleton<GeneralSettingsController>(engine, "GeneralSettingsController")) {
        QObject::connect(&app, &MorvaneApp::proxy_started, settings,
                         &GeneralSettingsController::onProxyStarted);
    }
}

#include "app/hosts/app_controllers_host.h"

#include "controllers/sys_mon_controller.h"
#include "games/game_overlay.h"

#include "app/message_dialog.h"
#include "app/morvane_app.h"
#include "latency/measurement_host.h"
#include "model/connection.h"
#include "model/network_interface.h"
#include "models/app_texts.h"
#include "models/game_page_network_interfaces_model.h"
#include "models/recent_apps.h"
#include "network/network_interfaces_model.h"
#include "proxy/winpkfilter_thread.h"

std::shared_ptr<LibraryMapAccess> AppControllersHost::libraryAccess() {
    auto* measurement = measurementHost();
    return measurement ? measurement->libraryAccess() : nullptr;
}

std::shared_ptr<NetworkMap> AppControllersHost::networkMap() {
    return app_.networkMap();
}

bool AppControllersHost::isNetworkMapStarted() {
    return app_.networkMap() != nullptr;
}

bool AppControllersHost::startNetworkMap(QSharedPointer<InitialData> initialData) {
    return app_.startNetworkMap(std::move(initialData));
}

void AppControllersHost::onInitialNetworkMapDone(bool success) {
    app_.onInitialNetworkMapDone(success);
}

AppsRegistry* AppControllersHost::appsRegistry() {
    return app_.appsRegistry();
}

DiskStorage* AppControllersHost::storage() {
    return app_.storage();
}

std::optional<CityRecord> AppControllersHost::findCity(std::uint32_t cityId) {
    const CityInfo* city = app_.findCity(cityId);
    if (!city) {
        return std::nullopt;
    }
    return CityRecord{city->id, city->name, city->countryCode,
                      static_cast<MORVANE_CONTINENT>(city->continent)};
}

QString AppControllersHost::accountIsp() {
    const auto account = app_.account();
    return account ? account->location.internetProvider : QString();
}

std::optional<AccountPlace> AppControllersHost::accountPlace() {
    const auto account = app_.account();
    if (!account) {
        return std::nullopt;
    }
    return AccountPlace{account->location.city, account->location.countryCode};
}

std::shared_ptr<FastKeys> AppControllersHost::fastKeys() {
    return app_.fastKeys();
}

bool AppControllersHost::isProxyRunning() {
    return app_.proxy() != nullptr;
}

bool AppControllersHost::isOverlayTracked(const App& app) {
    const GameOverlay* overlay = app_.gameOverlay();
    return overlay && overlay->isTracked(&app);
}

void AppControllersHost::followOverlay(SysMonController& monitor) {
    GameOverlay* overlay = app_.gameOverlay();
    if (!overlay) {
        return;
    }
    monitor.setOverlayProcess(overlay->appPid());
    monitor.setOverlayScreenX(overlay->screenX());
    monitor.setOverlayScreenY(overlay->screenY());
    QObject::connect(overlay, &GameOverlay::show, &monitor, &SysMonController::showOverlay);
    QObject::connect(overlay, &GameOverlay::hide, &monitor, &SysMonController::hideOverlay);
    QObject::connect(overlay, &GameOverlay::appPingChanged, &monitor, &SysMonController::setOverlayPing);
    QObject::connect(overlay, &GameOverlay::screenXChanged, &monitor, &SysMonController::setOverlayScreenX);
    QObject::connect(overlay, &GameOverlay::screenYChanged, &monitor, &SysMonController::setOverlayScreenY);
    QObject::connect(overlay, &GameOverlay::appPidChanged, &monitor, &SysMonController::setOverlayProcess);
}

void AppControllersHost::followRelayedProcesses(QObject* context,
                                                std::function<void(std::uint32_t, bool)> first,
                                                std::function<void(std::uint32_t)> last) {
    QObject::connect(&app_, &MorvaneApp::first_app_connection_created, context,
                     [first = std::move(first)](const std::shared_ptr<Connection>& connection) {
                         const std::uint32_t process = connection->owner ? connection->owner->process_id : 0;
                         first(process, connection->app && isGame(*connection->app));
                     });
    QObject::connect(&app_, &MorvaneApp::last_app_connection_closed, context, std::move(last));
}

void AppControllersHost::touchRecentApp(App& app) {
    if (auto* recent = app_.recentApps()) {
        recent->touch(&app);
    }
}

void AppControllersHost::showError(const QString& title, const QString& message) {
    app_.showError(title, message);
}

bool AppControllersHost::isMultiInternetEnabled() {
    return app_.isMultiInternetEnabled();
}

int AppControllersHost::activeInterfaceCount() {
    const auto* model = app_.networkInterfacesModel();
    if (!model || !app_.isMultiInternetEnabled()) {
        return 0;
    }
    const auto& interfaces = model->availableInterfaces();
    return static_cast<int>(std::count_if(interfaces.begin(), interfaces.end(),
                                          [](const auto& iface) { return iface->isActive(); }));
}

NetworkInterfacesModel* AppControllersHost::networkInterfaces() {
    return app_.networkInterfacesModel();
}

bool AppControllersHost::setMultiInternetEnabled(bool on) {
    return app_.setMultiInternetEnabled(on);
}

void AppControllersHost::followMultiInternetFlag(QObject* context, std::function<void(bool)> changed) {
    QObject::connect(&app_, &MorvaneApp::enableMultiInternetChanged, context, std::move(changed));
}

bool AppControllersHost::hasInterfaceChoices() {
    return app_.gamePageNetworkInterfacesModel() != nullptr;
}

std::optional<InterfaceChoice> AppControllersHost::interfaceChoice(int row) {
    const auto* model = app_.gamePageNetworkInterfacesModel();
    if (!model) {
        return std::nullopt;
    }
    const auto entry = model->item(row);
    if (!entry) {
        return std::nullopt;
    }
    if (std::holds_alternative<GamePageNetworkInterfacesModel::AllInterfaces>(*entry)) {
        return InterfaceChoice{InterfaceChoice::Kind::All, std::nullopt};
    }
    InterfaceChoice choice{InterfaceChoice::Kind::Interface, std::nullopt};
    if (const auto iface = std::get<std::weak_ptr<NetworkInterface>>(*entry).lock()) {
        choice.interfaceId = static_cast<libmorvane::NetworkInterfaceID>(iface->id);
    }
    return choice;
}

QAbstractItemModel* AppControllersHost::interfaceChoicesModel() {
    return app_.gamePageNetworkInterfacesModel();
}

std::shared_ptr<WinpkFilterThread> AppControllersHost::winpkFilterThread() {
    return app_.winpkFilterThread();
}

QString AppControllersHost::webServiceUrl() {
    return app_.webServiceUrl();
}

QByteArray AppControllersHost::authToken() {
    return app_.authToken().toUtf8();
}

Ipv6TestTarget AppControllersHost::ipv6TestTarget() {
    // Like the ping monitor's gateway host, the test's host is configuration: the web service's own.
    Ipv6TestTarget target;
    int port = 0;
    app_.webServiceHostPort(target.host, port);
    target.port = static_cast<std::uint16_t>(port);
    return target;
}

DiagnosticsConfig AppControllersHost::diagnosticsConfig() {
    return app_.diagnosticsConfig();
}

void AppControllersHost::askQuestion(const QString& title, const QString& text, const QString& informative,
                                     std::function<void()> accepted, std::function<void()> rejected) {
    auto* dialog = MessageDialog::question(title, text, informative);
    QObject::connect(dialog, &MessageDialog::accepted, dialog, [accepted = std::move(accepted)] {
        if (accepted)
            accepted();
    });
    QObject::connect(dialog, &MessageDialog::rejected, dialog, [rejected = std::move(rejected)] {
        if (rejected)
            rejected();
    });
    dialog->show();
}

void AppControllersHost::dnsOptimizerInUseChanged(bool inUse) {
    emit app_.dnsOptimizerInUseChanged(inUse);
}

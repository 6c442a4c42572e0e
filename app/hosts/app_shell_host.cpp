#include "app/hosts/app_shell_host.h"

#include <QGuiApplication>
#include <QWindow>

#include "app/conflicting_drivers.h"
#include "app/morvane_app.h"
#include "games/app_scanner.h"
#include "games/game_overlay.h"
#include "models/apps_model.h"
#include "models/community_servers_model.h"
#include "network/ip_info.h"
#include "network/network_interfaces_model.h"
#include "service/event_service.h"
#include "service/mixpanel_client.h"
#include "service/remote_banners.h"
#include "service/remote_config.h"
#include "ui_support/blur_interface.h"

AppShellHost::AppShellHost(MorvaneApp& app) : app_(app) {
    QObject::connect(&app_, &MorvaneApp::proxy_started, &events_, &ShellEvents::proxyStarted);
    QObject::connect(&app_, &MorvaneApp::proxy_stopped, &events_, &ShellEvents::proxyStopped);
    QObject::connect(&app_, &MorvaneApp::appsLoaded, &events_, &ShellEvents::appsLoaded);
    QObject::connect(&app_, &MorvaneApp::passwordExpired, &events_, &ShellEvents::passwordExpired);
    QObject::connect(&app_, &MorvaneApp::newLogLine, &events_, &ShellEvents::newLogLine);
    QObject::connect(&app_, &MorvaneApp::loggedIn, &events_, &ShellEvents::loggedIn);
    QObject::connect(&app_, &MorvaneApp::morvaneStatsJsonChanged, &events_, [this](const QString& stats) {
        statsJson_ = stats;
        emit events_.statsJsonChanged(stats);
    });
}

void AppShellHost::followAppsModel(AppsModel* apps) {
    QObject::connect(apps, &AppsModel::hasEnabledAppsChanged, &events_, &ShellEvents::hasEnabledAppsChanged);
}

void AppShellHost::followNetworkInterfaces(NetworkInterfacesModel* interfaces) {
    QObject::connect(interfaces, &NetworkInterfacesModel::hasInternetConnectionChanged, &events_,
                     &ShellEvents::hasInternetConnectionChanged);
    QObject::connect(interfaces, &NetworkInterfacesModel::ipv4OnlineChanged, &events_,
                     &ShellEvents::ipv4OnlineChanged);
    QObject::connect(interfaces, &NetworkInterfacesModel::ipv6OnlineChanged, &events_,
                     &ShellEvents::ipv6OnlineChanged);
}

bool AppShellHost::proxyHeld() {
    return app_.proxy() != nullptr;
}

bool AppShellHost::startProxy() {
    return app_.startProxy();
}

void AppShellHost::stopProxy(bool confirm) {
    app_.stopProxy(confirm);
}

bool AppShellHost::isQuitting() {
    return app_.quitting();
}

void AppShellHost::hideBlurCover() {
    BlurInterface::instance()->hide();
}

int AppShellHost::communityServerCount() {
    const auto* model = app_.communityServersModel();
    return model ? model->rowCount() : 0;
}

bool AppShellHost::overlayEnabled() {
    const GameOverlay* overlay = app_.gameOverlay();
    return overlay && overlay->enabled();
}

void AppShellHost::followOverlay(GameOverlay* overlay) {
    QObject::connect(overlay, &GameOverlay::enabledChanged, &events_, &ShellEvents::overlayEnabledChanged);
}

std::optional<NetworkFlags> AppShellHost::networkFlags() {
    const auto* interfaces = app_.networkInterfacesModel();
    if (!interfaces) {
        return std::nullopt;
    }
    return NetworkFlags{interfaces->hasInternetConnection(), interfaces->ipv4Online(),
                        interfaces->ipv6Online()};
}

bool AppShellHost::isStaging() {
    return app_.isStaging();
}

bool AppShellHost::hasEnabledApps() {
    const auto* apps = app_.appsModel();
    return apps && apps->hasEnabledApps();
}

QString AppShellHost::homepageNewsblogJson() {
    const auto* config = app_.remoteConfig();
    return config ? config->homepageNewsblog() : QString();
}
QString AppShellHost::remoteBannersConfig() {
    const auto* banners = app_.remoteBanners();
    return banners ? banners->bannersJson() : QString();
}
bool AppShellHost::isValidBannersConfig(const QString& text) {
    return RemoteBanners::isValidConfig(text);
}
void AppShellHost::onApplicationLanguageChanged() {
    if (auto* banners = app_.remoteBanners()) {
        banners->onApplicationLanguageChanged();
    }
}
QString AppShellHost::eventServiceHost() {
    const auto* events = MorvaneApp::eventService();
    return events ? events->host() : QString();
}

LastSessionData* AppShellHost::lastSessionData() {
    return app_.lastSessionData();
}

QString AppShellHost::portalApiUrl() {
    return app_.portalApiUrl();
}

bool AppShellHost::isShortcutsEnabled() {
    return app_.isShortcutsEnabled();
}

bool AppShellHost::isDebugBannersEnabled() {
    return app_.isDebugBannersEnabled();
}

bool AppShellHost::isWinDivertRunning() {
    detectConflictingDrivers(false);
    return ::isWinDivertRunning();
}

bool AppShellHost::isDrWebFirewallRunning() {
    detectConflictingDrivers(false);
    return ::isDrWebFirewallRunning();
}

QWindow* AppShellHost::mainWindow() {
    for (auto* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("main")) {
            return window;
        }
    }
    return nullptr;
}

void AppShellHost::scanInstalledApps(
    const std::function<void(const std::vector<scanner_helper::DiscoveredApp>&)>& found) {
    ::scanInstalledApps(found);
}

void AppShellHost::refreshInstalledApps() {
    if (auto* apps = app_.appsModel()) {
        apps->refreshInstalled();
    }
}

std::shared_ptr<ProfileAccount> AppShellHost::account() {
    const auto current = app_.account();
    if (!current) {
        return profile_;
    }
    if (profileSource_.lock() != current) {
        auto profile = std::make_shared<ProfileAccount>();
        profile->authToken = current->authToken;
        profile->email = current->email;
        profile->passwordChangeRequired = current->passwordChangeRequired;
        profile->userId = current->userId;
        profile->affiliateId = current->affiliateId;
        profile->clientId = current->clientId;
        profile->ipAddress = current->location.ipAddress;
        profile->countryCode = current->location.countryCode;
        profile->countryName = current->location.countryName;
        profile->isp = current->location.internetProvider;
        if (current->ispContract) {
            profile->ispContract = ProfileAccount::IspContract{
                current->ispContract->name, current->ispContract->imageUrl, current->ispContract->updated};
        }
        profileSource_ = current;
        profile_ = std::move(profile);
    }
    return profile_;
}

QString AppShellHost::sessionId() {
    return app_.sessionId();
}

QNetworkInformation* AppShellHost::networkInformation() {
    return app_.networkInformation();
}

bool AppShellHost::lookupPublicAddress(QObject* context, std::function<void(bool, PublicAddress)> done) {
    auto* lookup = IpInfo::create(context);
    if (!lookup) {
        return false;
    }
    QObject::connect(lookup, &IpInfo::finished, context, [lookup, done = std::move(done)](bool success) {
        const auto& found = lookup->result();
        done(success, PublicAddress{found.ip, found.region, found.countryCode, found.country, found.city,
                                    found.asn, found.isp});
        lookup->deleteLater();
    });
    return true;
}

void AppShellHost::storePublicAddress(const PublicAddress& address) {
    if (const auto current = app_.account()) {
        current->location = UserLocation{address.ip,   address.region, address.countryCode, address.country,
                                         address.city, address.asn,    address.isp};
    }
}

std::optional<MORVANE_CONTINENT> AppShellHost::accountContinent() {
    const auto current = app_.account();
    if (!current) {
        return std::nullopt;
    }
    return static_cast<MORVANE_CONTINENT>(current->continent);
}

std::optional<AccountAddress> AppShellHost::accountAddress() {
    const auto current = app_.account();
    if (!current) {
        return std::nullopt;
    }
    return AccountAddress{current->location.internetProvider, current->location.ipAddress,
                          current->location.city, current->location.countryName};
}

bool AppShellHost::profileSet(const EventProperties& properties) {
    auto* analytics = app_.mixpanelClient();
    if (!analytics) {
        return false;
    }
    analytics->profileSet(properties);
    return true;
}

#pragma once

#include <memory>

#include "controllers/shell_host.h"

class AppsModel;
class GameOverlay;
class MorvaneApp;
class NetworkInterfacesModel;

// The application object as the shell controller sees it; re-emits the object's notices
// on its events. Installed by the application object for its life.
class AppShellHost final : public ShellHost {
public:
    explicit AppShellHost(MorvaneApp& app);
    // Re-emits the model's notices once the application object made it.
    void followAppsModel(AppsModel* apps);
    // Mirrors the overlay tracker's enabled flag into the shell's events.
    void followOverlay(GameOverlay* overlay);
    void followNetworkInterfaces(NetworkInterfacesModel* interfaces);

    ShellEvents* events() override { return &events_; }
    bool proxyHeld() override;
    bool startProxy() override;
    void stopProxy(bool confirm) override;
    bool isQuitting() override;
    void hideBlurCover() override;
    int communityServerCount() override;
    bool overlayEnabled() override;
    std::optional<NetworkFlags> networkFlags() override;
    bool isStaging() override;
    bool hasEnabledApps() override;
    QString statsJson() override { return statsJson_; }
    QString homepageNewsblogJson() override;
    QString remoteBannersConfig() override;
    bool isValidBannersConfig(const QString& text) override;
    void onApplicationLanguageChanged() override;
    LastSessionData* lastSessionData() override;
    QString eventServiceHost() override;
    QString portalApiUrl() override;
    bool isShortcutsEnabled() override;
    bool isDebugBannersEnabled() override;
    bool isWinDivertRunning() override;
    bool isDrWebFirewallRunning() override;
    QWindow* mainWindow() override;
    void scanInstalledApps(
        const std::function<void(const std::vector<scanner_helper::DiscoveredApp>&)>& found) override;
    void refreshInstalledApps() override;
    std::shared_ptr<ProfileAccount> account() override;
    QString sessionId() override;
    QNetworkInformation* networkInformation() override;
    bool lookupPublicAddress(QObject* context, std::function<void(bool, PublicAddress)> done) override;
    void storePublicAddress(const PublicAddress& address) override;
    std::optional<MORVANE_CONTINENT> accountContinent() override;
    std::optional<AccountAddress> accountAddress() override;
    bool profileSet(const EventProperties& properties) override;

private:
    MorvaneApp& app_;
    ShellEvents events_;
    QString statsJson_;
    // The profile made from the latest sign-in's account, replaced when the account is.
    std::weak_ptr<const void> profileSource_;
    std::shared_ptr<ProfileAccount> profile_;
};

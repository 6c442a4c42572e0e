#pragma once

#include <QVariantMap>
#include <memory>

#include "controllers/application_controllers_host.h"

class MorvaneApp;
class ResetNetworkConfig;

// The application object as the application-wide controllers (shell, settings) see it.
// Installed by the application object for its life.
class AppApplicationControllersHost final : public ApplicationControllersHost {
public:
    explicit AppApplicationControllersHost(MorvaneApp& app);
    ~AppApplicationControllersHost() override;

    std::shared_ptr<ClientBase> relayClient() override;
    std::optional<DivertDriver> selectDivertDriver() override;
    bool isDivertDriverAvailable(DivertDriver driver) override;
    bool probeNdisDriver() override;
    void announceDivertDriver(DivertDriver driver) override;
    bool hasProxy() override;
    void restartProxy() override;
    bool isRebootRequired() override;
    bool markRebootRequired() override;
    void showError(const QString& title, const QString& message) override;
    void askRestart(const QString& title, const QString& message, const QString& leftButton,
                    const QString& rightButton, std::function<void()> restart,
                    std::function<void()> dismissed) override;
    void restartSystem() override;
    bool setStopHotkeyEnabled(bool enabled) override;
    bool setStopHotkey(int keyCode, unsigned modifiers) override;
    bool startNetworkReset(std::function<void(int)> progress, std::function<void()> success,
                           std::function<void(QString)> error) override;
    void stopNetworkReset() override;
    bool isRunning() override;
    RecentApps* recentApps() override;
    bool hasIconCache() override;
    bool hasIcon(int appId) override;
    void requestIcon(int appId, QObject* context, std::function<void(bool)> done) override;
    bool trackEvent(const QString& name, const EventProperties& properties) override;

private:
    MorvaneApp& app_;
    // Made at the first reset; its signals reach the callbacks of the latest start.
    std::unique_ptr<ResetNetworkConfig> networkReset_;
};

// An analytics event's text pairs as the session's reports take them.
QVariantMap eventPropertiesMap(const EventProperties& properties);

#pragma once

#include "controllers/controllers_host.h"

class MorvaneApp;

// The application object as the controllers (network map, game page, game requests) see it.
// Installed by the application object for its life.
class AppControllersHost final : public ControllersHost {
public:
    explicit AppControllersHost(MorvaneApp& app) : app_(app) {}

    std::shared_ptr<LibraryMapAccess> libraryAccess() override;
    std::shared_ptr<NetworkMap> networkMap() override;
    bool isNetworkMapStarted() override;
    bool startNetworkMap(QSharedPointer<InitialData> initialData) override;
    void onInitialNetworkMapDone(bool success) override;
    AppsRegistry* appsRegistry() override;
    DiskStorage* storage() override;
    std::optional<CityRecord> findCity(std::uint32_t cityId) override;
    QString accountIsp() override;
    std::optional<AccountPlace> accountPlace() override;
    bool isProxyRunning() override;
    bool isOverlayTracked(const App& app) override;
    void followOverlay(SysMonController& monitor) override;
    void followRelayedProcesses(QObject* context, std::function<void(std::uint32_t, bool)> first,
                                std::function<void(std::uint32_t)> last) override;
    void touchRecentApp(App& app) override;
    void showError(const QString& title, const QString& message) override;
    bool isMultiInternetEnabled() override;
    bool hasInterfaceChoices() override;
    std::optional<InterfaceChoice> interfaceChoice(int row) override;
    QAbstractItemModel* interfaceChoicesModel() override;
    int activeInterfaceCount() override;
    NetworkInterfacesModel* networkInterfaces() override;
    bool setMultiInternetEnabled(bool on) override;
    void followMultiInternetFlag(QObject* context, std::function<void(bool)> changed) override;
    std::shared_ptr<FastKeys> fastKeys() override;
    std::shared_ptr<WinpkFilterThread> winpkFilterThread() override;
    QString webServiceUrl() override;
    QByteArray authToken() override;
    Ipv6TestTarget ipv6TestTarget() override;
    DiagnosticsConfig diagnosticsConfig() override;
    void askQuestion(const QString& title, const QString& text, const QString& informative,
                     std::function<void()> accepted, std::function<void()> rejected) override;
    void dnsOptimizerInUseChanged(bool inUse) override;

private:
    MorvaneApp& app_;
};

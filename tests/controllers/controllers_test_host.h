#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "controllers/controllers_host.h"
#include "core/host_install.h"
#include "model/network_map.h"

namespace controllers_testing {

// One question put to the user, with its two answers.
struct Question {
    QString title;
    QString text;
    QString informative;
    std::function<void()> accepted;
    std::function<void()> rejected;
};

// The application object as the controllers see it: real services the test hands in,
// and a record of the calls into the application object itself. Installed for its life.
class TestControllersHost : public ControllersHost {
public:
    std::shared_ptr<LibraryMapAccess> libraryAccess() override { return access; }
    std::shared_ptr<NetworkMap> networkMap() override { return map; }
    bool isNetworkMapStarted() override { return mapStarted; }
    bool startNetworkMap(QSharedPointer<InitialData>) override {
        calls << QStringLiteral("startNetworkMap");
        mapStarted = !refuseMap;
        return !refuseMap;
    }
    void onInitialNetworkMapDone(bool success) override {
        calls << QStringLiteral("onInitialNetworkMapDone(%1)").arg(success ? "true" : "false");
    }
    AppsRegistry* appsRegistry() override { return registry; }
    DiskStorage* storage() override { return settings; }
    std::shared_ptr<FastKeys> fastKeys() override { return quickKeys; }
    std::optional<CityRecord> findCity(std::uint32_t cityId) override {
        const auto found = cities.find(cityId);
        return found == cities.end() ? std::nullopt : std::optional(found->second);
    }
    QString accountIsp() override { return isp; }
    std::optional<AccountPlace> accountPlace() override { return place; }
    bool isProxyRunning() override { return proxyRunning; }
    bool isOverlayTracked(const App& app) override;
    void touchRecentApp(App& app) override;
    void showError(const QString& title, const QString& message) override {
        calls << QStringLiteral("showError(%1, %2)").arg(title, message);
    }
    bool isMultiInternetEnabled() override { return multiInternet; }
    QAbstractItemModel* interfaceChoicesModel() override { return choicesModel; }
    int activeInterfaceCount() override { return activeInterfaces; }
    NetworkInterfacesModel* networkInterfaces() override { return interfacesModel; }
    std::vector<std::shared_ptr<NetworkInterface>> multiInternetInterfaces() override { return interfaces; }
    bool setMultiInternetInterfaceEnabled(const QString& macAddress, bool enabled) override {
        calls << QStringLiteral("setMultiInternetInterfaceEnabled(%1, %2)")
                     .arg(macAddress, enabled ? "true" : "false");
        return true;
    }
    bool setMultiInternetEnabled(bool on) override {
        calls << QStringLiteral("setMultiInternetEnabled(%1)").arg(on ? "true" : "false");
        return false;
    }
    bool hasInterfaceChoices() override { return !choices.empty(); }
    std::optional<InterfaceChoice> interfaceChoice(int row) override {
        return row >= 0 && row < static_cast<int>(choices.size()) ? std::optional(choices[row])
                                                                  : std::nullopt;
    }
    Ipv6TestTarget ipv6TestTarget() override { return ipv6Target; }
    std::shared_ptr<WinpkFilterThread> winpkFilterThread() override { return filterThread; }
    QString webServiceUrl() override { return webService; }
    QByteArray authToken() override { return token; }
    void followRelayedProcesses(QObject*, std::function<void(std::uint32_t, bool)> first,
                                std::function<void(std::uint32_t)> last) override {
        firstConnection = std::move(first);
        lastConnection = std::move(last);
    }
    void askQuestion(const QString& title, const QString& text, const QString& informative,
                     std::function<void()> accepted, std::function<void()> rejected) override {
        questions.push_back({title, text, informative, std::move(accepted), std::move(rejected)});
    }

    std::shared_ptr<LibraryMapAccess> access;
    std::shared_ptr<NetworkMap> map;
    AppsRegistry* registry = nullptr;
    DiskStorage* settings = nullptr;
    std::shared_ptr<FastKeys> quickKeys;
    std::map<std::uint32_t, CityRecord> cities;
    QString isp;
    std::optional<AccountPlace> place;
    bool proxyRunning = false;
    bool multiInternet = false;
    std::shared_ptr<WinpkFilterThread> filterThread;
    QString webService;
    QByteArray token;
    // The IPv6 test stays on this machine: a closed port of ::1 unless a test says otherwise.
    Ipv6TestTarget ipv6Target{QStringLiteral("::1"), 9, std::chrono::milliseconds(3000)};
    std::vector<InterfaceChoice> choices;
    QAbstractItemModel* choicesModel = nullptr;
    int activeInterfaces = 0;
    NetworkInterfacesModel* interfacesModel = nullptr;
    std::vector<std::shared_ptr<NetworkInterface>> interfaces;
    std::set<std::int32_t> overlayTracked;
    bool mapStarted = false;
    bool refuseMap = false;
    QStringList calls;
    std::vector<Question> questions;
    // What a follower of the relayed processes asked to hear.
    std::function<void(std::uint32_t, bool)> firstConnection;
    std::function<void(std::uint32_t)> lastConnection;

private:
    HostInstall<controllersHost, setControllersHost> install_{*this};
};

}  // namespace controllers_testing

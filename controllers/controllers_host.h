#pragma once

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "diagnostics/diagnostics_config.h"
#include "platform/libmorvane/types.h"

class App;
class FastKeys;
class QAbstractItemModel;
class AppsRegistry;
class DiskStorage;
class LibraryMapAccess;
class NetworkMap;
class SysMonController;
class NetworkInterface;
class NetworkInterfacesModel;
class WinpkFilterThread;
struct InitialData;

// A city of the network map's city table.
struct CityRecord {
    std::uint32_t id = 0;
    QString name;
    QString country;
    MORVANE_CONTINENT continent = libmorvane::continent::none;
};

// Where the signed-in user is, from the public-address lookup.
struct AccountPlace {
    QString city;
    QString countryCode;
};

// One row of the game page's list of internet connections.
struct InterfaceChoice {
    enum class Kind { All, Interface, Other };
    Kind kind = Kind::Other;
    // Of an Interface row: the relay library's number of the interface; empty once it is gone.
    std::optional<libmorvane::NetworkInterfaceID> interfaceId;
};

// Where the IPv6 test connects: a host reachable over IPv6, its port and the time allowed.
struct Ipv6TestTarget {
    QString host;
    std::uint16_t port = 80;
    std::chrono::milliseconds timeout{3000};
};

// What the controllers ask of the application object. The application object
// installs an adapter for its life; without a host the controllers behave as
// before sign-in: no client, no network map, no registry, no questions asked.
class ControllersHost {
public:
    virtual ~ControllersHost() = default;

    // The relay client's way to the library's network map; empty before the client runs.
    virtual std::shared_ptr<LibraryMapAccess> libraryAccess() = 0;
    // The route-estimation network map; empty before it is built and after logout.
    virtual std::shared_ptr<NetworkMap> networkMap() = 0;
    // Whether the application object holds a network map.
    virtual bool isNetworkMapStarted() = 0;
    // Builds the network map and loads the applications after sign-in; false when refused.
    virtual bool startNetworkMap(QSharedPointer<InitialData> initialData) = 0;
    // Hands the outcome of the first measurement after startNetworkMap to the application object.
    virtual void onInitialNetworkMapDone(bool success) = 0;
    // The applications registry; null before the applications are loaded.
    virtual AppsRegistry* appsRegistry() = 0;
    // The open settings store; null when there is none.
    virtual DiskStorage* storage() = 0;
    // The city of the network map with that id; empty when it is unknown.
    virtual std::optional<CityRecord> findCity(std::uint32_t cityId) = 0;
    // The internet provider of the signed-in account; empty when nobody is signed in.
    virtual QString accountIsp() = 0;
    // Where the signed-in user is; empty when nobody is signed in.
    virtual std::optional<AccountPlace> accountPlace() = 0;
    // Whether a proxy exists.
    virtual bool isProxyRunning() = 0;
    // Whether the in-game overlay tracks the application; false without an overlay.
    virtual bool isOverlayTracked(const App& app) = 0;
    // Feeds the system monitor the overlay's show, hide, ping, monitor corner and process; nothing
    // without an overlay.
    virtual void followOverlay(SysMonController&) {}
    // While context lives: first with a process's first relayed connection (its id, whether its application
    // is a game), last when its last relayed connection has closed. Nothing without connections.
    virtual void followRelayedProcesses(QObject* /*context*/,
                                        std::function<void(std::uint32_t, bool)> /*first*/,
                                        std::function<void(std::uint32_t)> /*last*/) {}
    // Moves the application to the front of the recent applications.
    virtual void touchRecentApp(App& app) = 0;
    // Shows an error dialog (the application object also logs it).
    virtual void showError(const QString& title, const QString& message) = 0;
    // Whether traffic may use several internet connections.
    virtual bool isMultiInternetEnabled() = 0;
    // Whether the game page's list of internet connections exists.
    virtual bool hasInterfaceChoices() = 0;
    // The row of that list; empty when there is no such row.
    virtual std::optional<InterfaceChoice> interfaceChoice(int row) = 0;
    // The game page's list of internet connections as an item model; null when there is none.
    virtual QAbstractItemModel* interfaceChoicesModel() { return nullptr; }
    // The application's quick keys; null before its start.
    virtual std::shared_ptr<FastKeys> fastKeys() { return nullptr; }
    // How many internet connections carry traffic together; 0 while multi-internet is off.
    virtual int activeInterfaceCount() { return 0; }
    // The network interfaces model; null when there is none.
    virtual NetworkInterfacesModel* networkInterfaces() { return nullptr; }
    // The adapters the model published at the end of its last discovery, in its order.
    virtual std::vector<std::shared_ptr<NetworkInterface>> multiInternetInterfaces();
    // Switches one published adapter's use (the model's setInterfaceEnabled); false when refused.
    virtual bool setMultiInternetInterfaceEnabled(const QString& macAddress, bool enabled);
    // Turns multi-internet on or off; false when refused or unchanged.
    virtual bool setMultiInternetEnabled(bool) { return false; }
    // Calls changed with every change of the multi-internet flag while context lives.
    virtual void followMultiInternetFlag(QObject*, std::function<void(bool)>) {}
    // The packet filter's worker; empty while the proxy does not run.
    virtual std::shared_ptr<WinpkFilterThread> winpkFilterThread() = 0;
    // The web API's address, without a trailing slash.
    virtual QString webServiceUrl() = 0;
    // The signed-in user's token; empty without a signed-in account. A secret: never logged.
    virtual QByteArray authToken() = 0;
    // The configured target of the IPv6 test.
    virtual Ipv6TestTarget ipv6TestTarget() = 0;
    // Where the network scanner's tests send; the defaults stay on this machine.
    virtual DiagnosticsConfig diagnosticsConfig() { return {}; }
    // Asks the user a yes/no question (text, a blank line, the informative text). At most one of
    // the answers is called, on the GUI thread; neither when the question is dismissed.
    virtual void askQuestion(const QString& title, const QString& text, const QString& informative,
                             std::function<void()> accepted, std::function<void()> rejected) = 0;
    // Tells the rest of the program whether a DNS optimiser's server is in use now.
    virtual void dnsOptimizerInUseChanged(bool /*inUse*/) {}
};

// The installed host, or null. GUI thread.
ControllersHost* controllersHost();
// Installs the host (null removes it); the host must outlive its installation.
void setControllersHost(ControllersHost* host);
// The installed host's applications registry and settings store; null without a host or before they exist.
AppsRegistry* hostAppsRegistry();
DiskStorage* hostStorage();
// The installed host's diagnostics configuration; the built-in one without a host.
DiagnosticsConfig hostDiagnosticsConfig();

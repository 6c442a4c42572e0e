#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/divert_driver.h"

class ClientBase;
class QObject;
class RecentApps;

// An analytics event's properties as text pairs, in the order they are sent.
using EventProperties = std::vector<std::pair<std::string, std::string>>;

// What the application-wide controllers (shell, settings) ask of the application
// object, beside ControllersHost. The application object installs an adapter for
// its life; without one the controllers store and emit, and skip the rest.
class ApplicationControllersHost {
public:
    virtual ~ApplicationControllersHost() = default;

    // The relay client of the session; empty between a logout and the next client start.
    virtual std::shared_ptr<ClientBase> relayClient() = 0;
    // The kit the proxy would use now; empty when no kit is available at all.
    virtual std::optional<DivertDriver> selectDivertDriver() = 0;
    // Whether the kit can be used on this machine (probed once per process).
    virtual bool isDivertDriverAvailable(DivertDriver driver) = 0;
    // Probes the NDIS filter driver now, without the pending-restart check.
    virtual bool probeNdisDriver() = 0;
    // Announces the effective kit after a stored change (MorvaneApp::divertDriverChanged).
    virtual void announceDivertDriver(DivertDriver driver) = 0;
    // Whether the application object holds a proxy.
    virtual bool hasProxy() = 0;
    // Stops and starts the proxy so that it takes the effective kit.
    virtual void restartProxy() = 0;
    // Whether a restart of the system is pending after a driver installation.
    virtual bool isRebootRequired() = 0;
    // Records that a driver installation waits for a restart; true when recorded.
    virtual bool markRebootRequired() = 0;
    // Shows an error dialog through the message hub.
    virtual void showError(const QString& title, const QString& message) = 0;
    // Shows an info dialog with two buttons: `restart` runs for the right one,
    // `dismissed` for any other way the dialog goes. GUI thread.
    virtual void askRestart(const QString& title, const QString& message, const QString& leftButton,
                            const QString& rightButton, std::function<void()> restart,
                            std::function<void()> dismissed) = 0;
    // Restarts the system now.
    virtual void restartSystem() = 0;
    // The hot-key service of the signed-in session; false when there is none (the call is skipped).
    virtual bool setStopHotkeyEnabled(bool enabled) = 0;
    virtual bool setStopHotkey(int keyCode, unsigned modifiers) = 0;
    // Pauses the connectivity checks and starts the reset of the system's network
    // settings; its progress, success and error come through the callbacks on the
    // GUI thread. False when no reset service exists.
    virtual bool startNetworkReset(std::function<void(int)> progress, std::function<void()> success,
                                   std::function<void(QString)> error) = 0;
    virtual void stopNetworkReset() = 0;
    // Whether the application object's status is "running".
    virtual bool isRunning() = 0;
    // The recent applications list; null before the application object made it.
    virtual RecentApps* recentApps() = 0;
    // The application icons' cache exists (from the network map's start after sign-in to logout).
    virtual bool hasIconCache() = 0;
    virtual bool hasIcon(int appId) = 0;
    // Asks the cache for the icon; done(success) runs on the GUI thread while context lives, once the
    // download ended (never for an application the cache does not know).
    virtual void requestIcon(int appId, QObject* context, std::function<void(bool)> done) = 0;
    // Queues an analytics event; false when there is no analytics client (the event is dropped).
    virtual bool trackEvent(const QString& name, const EventProperties& properties) = 0;
};

// The installed host, or null.
ApplicationControllersHost* applicationControllersHost();
// Installs the host (null removes it); the host must outlive its installation.
void setApplicationControllersHost(ApplicationControllersHost* host);

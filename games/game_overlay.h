#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win/desktop_windows.h"

class App;

// What the tracker reads of the rest of the client; its owner fills it.
struct GameOverlaySources {
    std::function<bool(std::int32_t appId)> isOverlayApp;  // the remote configuration's overlay list
    std::function<App*(std::int32_t appId)> findApp;       // the application registry
    std::function<WindowHandle()> hudWindow;               // the heads-up display's own window, 0 for none
    // The ping of the app's main relayed connection (0 without a sample); nothing without one.
    std::function<std::optional<int>(const App& app)> mainConnectionPing;
    // The executable's file name of a process; getProcessName when unset.
    std::function<std::wstring(std::uint32_t pid)> processName;
};

// Decides when the in-game heads-up display shows, for which game and on which monitor: every
// 500 ms, the foreground window covering its monitor exactly and owned by a tracked game whose
// overlay is on makes that game current (`show`); anything else hides it.
class GameOverlay : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appPing READ appPing NOTIFY appPingChanged)
    Q_PROPERTY(int screenX READ screenX NOTIFY screenXChanged)
    Q_PROPERTY(int screenY READ screenY NOTIFY screenYChanged)
    Q_PROPERTY(std::uint32_t appPid READ appPid NOTIFY appPidChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
public:
    explicit GameOverlay(QObject* parent = nullptr);

    // Tracks the built-in games that the sources name and know, and polls once any has its overlay on.
    void start(const GameOverlaySources& sources);
    // Forgets the games, stops polling and always hides.
    void stop();
    // Whether the app is tracked.
    bool isTracked(const App* app) const;

    int appPing() const { return appPing_; }          // the current game's relayed ping, 0 for none
    int screenX() const { return screenX_; }          // left of the foreground window's monitor
    int screenY() const { return screenY_; }          // top of that monitor
    std::uint32_t appPid() const { return appPid_; }  // the shown game's process
    bool enabled() const { return enabled_; }         // some tracked game has its overlay on

signals:
    void appPingChanged(int value);
    void screenXChanged(int value);
    void screenYChanged(int value);
    void appPidChanged(std::uint32_t value);
    void enabledChanged(bool value);
    void show();
    void hide();

private:
    void addApp(App* app, const std::vector<std::wstring>& names);
    void startListening();
    void checkForegroundWindow();
    App* findAppForProcess(const std::wstring& name) const;
    bool isOverlayActive(const App* app) const;
    bool isForegroundApp(const App* app) const;
    void onAppChanged(App* app);
    void updateEnabled();
    void activateApp(App* app);
    void deactivateApp();
    void refreshPing();
    void setAppPing(int value);
    void setScreen(int x, int y);
    void setAppPid(std::uint32_t value);
    void setEnabled(bool value);

    GameOverlaySources sources_;
    std::vector<App*> trackedApps_;
    std::unordered_map<std::wstring, std::vector<App*>> appsByExecutable_;  // lower-case names
    App* currentApp_ = nullptr;
    WindowHandle foregroundWindow_ = 0;
    std::uint32_t foregroundPid_ = 0;
    std::wstring foregroundProcessName_;
    bool foregroundFullscreen_ = false;
    App* foregroundApp_ = nullptr;
    QPointer<QTimer> pollTimer_;
    int appPing_ = 0;
    int screenX_ = 0;
    int screenY_ = 0;
    std::uint32_t appPid_ = 0;
    bool enabled_ = false;
};

// Whether the window covers its monitor exactly; x and y get the monitor's corner when the
// monitor can be read.
bool isFullscreenOnMonitor(WindowHandle window, int& x, int& y);

#include "games/game_overlay.h"

#include <fmt/format.h>
#include <algorithm>
#include <cwctype>

#include "core/log.h"
#include "model/app.h"
#include "platform/win/processes.h"

namespace {

struct OverlayGame {
    std::int32_t appId;
    std::vector<std::wstring> executables;
};

const std::vector<OverlayGame>& overlayGames() {
    static const std::vector<OverlayGame> games = {
        {1518, {L"TL.exe"}},
        {1961, {L"TL.exe"}},
        {4121, {L"Aion2.exe"}},
        {4122, {L"Aion2.exe"}},
        {3950, {L"PioneerGame.exe"}},
        {36, {L"blackdesert32.exe", L"blackdesert64.exe", L"blackdesert32.bin", L"blackdesert64.bin"}},
        {3076, {L"marathon.exe"}},
    };
    return games;
}

std::wstring toLowerWide(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

// Each UTF-16 unit narrowed to one byte, as the log line has always shown process names.
std::string narrowed(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

template <class... Args>
void logOverlay(int level, fmt::format_string<Args...> line, Args&&... args) {
    if (level <= Log::maxLevel && hasLog()) {
        Log::write(level, fmt::format(line, std::forward<Args>(args)...), false);
    }
}

}  // namespace

bool isFullscreenOnMonitor(WindowHandle window, int& x, int& y) {
    const auto desktop = desktopWindows();
    const std::optional<ScreenRect> monitor = desktop->monitorRect(window);
    if (!monitor) {
        return false;
    }
    x = monitor->left;
    y = monitor->top;
    const std::optional<ScreenRect> rect = desktop->windowRect(window);
    return rect && *rect == *monitor;
}

GameOverlay::GameOverlay(QObject* parent) : QObject(parent) {}

void GameOverlay::start(const GameOverlaySources& sources) {
    stop();
    sources_ = sources;
    for (const OverlayGame& game : overlayGames()) {
        if (!sources_.isOverlayApp || !sources_.isOverlayApp(game.appId) || !sources_.findApp) {
            continue;
        }
        if (App* app = sources_.findApp(game.appId)) {
            addApp(app, game.executables);
        }
    }
    if (trackedApps_.empty()) {
        if (hasLog()) {
            logInfo("[Overlay] No apps supported");
        }
        return;
    }
    checkForegroundWindow();
    bool active = false;
    for (App* app : trackedApps_) {
        if (!isOverlayActive(app)) {
            continue;
        }
        active = true;
        if (isForegroundApp(app)) {
            currentApp_ = app;
            emit show();
            break;
        }
    }
    if (active) {
        startListening();
    }
    setEnabled(active);
}

void GameOverlay::stop() {
    if (pollTimer_) {
        pollTimer_->stop();
        pollTimer_->deleteLater();
        pollTimer_ = nullptr;
    }
    trackedApps_.clear();
    appsByExecutable_.clear();
    foregroundApp_ = nullptr;
    deactivateApp();
}

bool GameOverlay::isTracked(const App* app) const {
    return std::find(trackedApps_.begin(), trackedApps_.end(), app) != trackedApps_.end();
}

void GameOverlay::addApp(App* app, const std::vector<std::wstring>& names) {
    logOverlay(Log::Debug, "[Overlay] Add app: #{} - {}", app->id(), app->name().toStdString());
    connect(app, &App::enabled, this, [this, app] { onAppChanged(app); });
    connect(app, &App::disabled, this, [this, app] { onAppChanged(app); });
    connect(app, &App::enable_overlay_changed, this, [this, app] { onAppChanged(app); });
    trackedApps_.push_back(app);
    for (const std::wstring& name : names) {
        appsByExecutable_[toLowerWide(name)].push_back(app);
    }
}

void GameOverlay::startListening() {
    if (pollTimer_) {
        return;
    }
    logOverlay(Log::Debug, "[Overlay] Listening for foreground app changes");
    pollTimer_ = new QTimer(this);
    pollTimer_->setObjectName(QStringLiteral("foregroundPoll"));
    connect(pollTimer_, &QTimer::timeout, this, &GameOverlay::checkForegroundWindow);
    pollTimer_->start(500);
}

void GameOverlay::checkForegroundWindow() {
    refreshPing();
    WindowHandle window = desktopWindows()->foregroundWindow();
    if (window != 0 && sources_.hudWindow && window == sources_.hudWindow()) {
        // The display in front (a click on it where the window system gives it the focus) is no
        // decision of its own: the game's window behind it is still followed, so the display
        // goes when that window leaves fullscreen or closes.
        if (foregroundWindow_ == 0) {
            return;
        }
        window = foregroundWindow_;
    }
    int x = 0;
    int y = 0;
    const bool fullscreen = isFullscreenOnMonitor(window, x, y);
    if (window == foregroundWindow_ && fullscreen == foregroundFullscreen_ && x == screenX_ &&
        y == screenY_) {
        return;
    }
    foregroundWindow_ = window;
    foregroundPid_ = windowProcessId(window);
    if (foregroundPid_ == 0) {
        foregroundProcessName_.clear();
    } else {
        foregroundProcessName_ = toLowerWide(sources_.processName ? sources_.processName(foregroundPid_)
                                                                  : getProcessName(foregroundPid_));
    }
    foregroundApp_ = findAppForProcess(foregroundProcessName_);
    foregroundFullscreen_ = fullscreen;
    setScreen(x, y);
    logOverlay(Log::Debug, "[Overlay] Foreground process changed: {} ({}) - fullscreen={}, screen=({},{})",
               foregroundPid_, narrowed(foregroundProcessName_), (fullscreen ? 1 : 0), x, y);
    App* candidate = fullscreen ? foregroundApp_ : nullptr;
    if (candidate == currentApp_) {
        return;
    }
    if (candidate) {
        logOverlay(Log::Debug, "[Overlay] App #{} ({}) is now active", candidate->id(),
                   candidate->name().toStdString());
        activateApp(candidate);
    } else {
        logOverlay(Log::Debug, "[Overlay] Overlay app is not in active anymore");
        deactivateApp();
    }
}

App* GameOverlay::findAppForProcess(const std::wstring& name) const {
    const auto found = appsByExecutable_.find(name);
    if (found == appsByExecutable_.end()) {
        return nullptr;
    }
    for (App* app : found->second) {
        if (isOverlayActive(app) && app->active_connections() > 0) {
            logOverlay(Log::Debug, "[Overlay] Found proxifying app #{} ({}) for process {}", app->id(),
                       app->name().toStdString(), narrowed(name));
            return app;
        }
    }
    for (App* app : found->second) {
        if (isOverlayActive(app)) {
            logOverlay(Log::Debug, "[Overlay] Found non-proxifying app #{} ({}) for process {}", app->id(),
                       app->name().toStdString(), narrowed(name));
            return app;
        }
    }
    return nullptr;
}

bool GameOverlay::isOverlayActive(const App* app) const {
    return app->enable_overlay() && isTracked(app);
}

bool GameOverlay::isForegroundApp(const App* app) const {
    return foregroundFullscreen_ && findAppForProcess(foregroundProcessName_) == app;
}

void GameOverlay::onAppChanged(App* app) {
    const bool active = isOverlayActive(app);
    if (active) {
        startListening();
        setEnabled(true);
    } else {
        updateEnabled();
    }
    if (app == currentApp_) {
        if (!active) {
            currentApp_ = nullptr;
            emit hide();
        }
        return;
    }
    if (active && isForegroundApp(app)) {
        activateApp(app);
    }
}

void GameOverlay::updateEnabled() {
    setEnabled(std::any_of(trackedApps_.begin(), trackedApps_.end(),
                           [](const App* app) { return app->enable_overlay(); }));
}

void GameOverlay::activateApp(App* app) {
    setAppPid(foregroundPid_);
    currentApp_ = app;
    emit show();
    if (sources_.mainConnectionPing) {
        if (const std::optional<int> ping = sources_.mainConnectionPing(*app)) {
            setAppPing(*ping);
        }
    }
}

void GameOverlay::deactivateApp() {
    setAppPid(0);
    currentApp_ = nullptr;
    emit hide();
}

void GameOverlay::refreshPing() {
    const std::optional<int> ping =
        currentApp_ && sources_.mainConnectionPing ? sources_.mainConnectionPing(*currentApp_) : std::nullopt;
    setAppPing(ping.value_or(0));
}

void GameOverlay::setAppPing(int value) {
    if (appPing_ != value) {
        appPing_ = value;
        emit appPingChanged(value);
    }
}

void GameOverlay::setScreen(int x, int y) {
    if (screenX_ != x) {
        screenX_ = x;
        emit screenXChanged(x);
    }
    if (screenY_ != y) {
        screenY_ = y;
        emit screenYChanged(y);
    }
}

void GameOverlay::setAppPid(std::uint32_t value) {
    if (appPid_ != value) {
        appPid_ = value;
        emit appPidChanged(value);
    }
}

void GameOverlay::setEnabled(bool value) {
    if (enabled_ != value) {
        enabled_ = value;
        emit enabledChanged(value);
    }
}

#include "app/game_overlay_wiring.h"

#include <QGuiApplication>

#include "app/morvane_app.h"
#include "core/log.h"
#include "model/apps_registry.h"
#include "model/connection.h"
#include "models/connections_model.h"
#include "platform/win/x11_desktop_windows.h"
#include "service/remote_config.h"

GameOverlaySources gameOverlaySources(const MorvaneApp& app) {
    GameOverlaySources sources;
    sources.isOverlayApp = [&app](std::int32_t id) {
        const RemoteConfig* config = app.remoteConfig();
        return config && config->isOverlayApp(id);
    };
    sources.findApp = [&app](std::int32_t id) -> App* {
        AppsRegistry* registry = app.appsRegistry();
        return registry ? registry->find_app(id) : nullptr;
    };
    sources.hudWindow = [&app] { return static_cast<WindowHandle>(app.hudWindowHandle()); };
    sources.mainConnectionPing = [](const App& game) -> std::optional<int> {
        const ConnectionsModel* connections = ConnectionsModel::instance();
        const auto main = connections ? connections->mainConnectionOfApp(game.id()) : nullptr;
        if (!main) {
            return std::nullopt;
        }
        return main->last_ping().value_or(0);
    };
    return sources;
}

void installDesktopWindows() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    if (auto desktop = openX11DesktopWindows()) {
        setDesktopWindows(std::move(desktop));
        logInfo("[Overlay] Foreground windows from the X11 display");
    } else {
        logWarning("[Overlay] The X11 display cannot be opened: no foreground windows");
    }
}

#include <QCoreApplication>

#include "model/app.h"
#include "model/apps_registry.h"
#include "models/apps_model.h"
#include "models/qml_registration.h"
#include "tests/models/models_fixture.h"

// The library's pages read the real applications list: a registry of games of every category,
// one of them enabled, for the run.
namespace {

struct LibraryWorld {
    models_testing::AppsWorld world;
    AppsModel apps;
};

void setUpLibraryWorld() {
    registerModelsQmlTypes();
    auto* library = new LibraryWorld;  // lives for the run, as the client's list does
    const struct {
        const char* name;
        const char* category;
    } games[] = {
        {"Apex Arena", "Game"},
        {"Blaze Rally", "Game"},
        {"Chat Hub", "Voice"},
        {"Drift Kings", "Game"},
        {"Echo Browser", "Browser"},
        {"Fjord Launcher", "Launcher"},
        {"Glow Stream", "Streaming"},
        {"Hex Emulator", "Emulator"},
        {"Iron Fist", "Game"},
        {"Jolt", "Game"},
        {"Kite Quest", "Game"},
        {"Lumen", "Game"},
        {"Mosaic Wars", "Game"},
        {"Nova Strike", "Game"},
        {"Orbit", "Game"},
        {"Pulse", "Game"},
        {"Quarry", "Game"},
        {"Rift Runner", "Game"},
        {"Sable", "Game"},
        {"Tundra", "Game"},
        {"Umbra", "Game"},
        {"valkyrie", "Game"},  // a name in lower case
        {"Vortex", "Game"},
        {"Warden", "Game"},
        {"Xeno Tactics", "Game"},
        {"Yonder", "Game"},
        {"Zephyr", "Game"},
        {"7 Seas", "Game"},
    };
    std::int32_t id = 100;
    for (const auto& game : games) {
        library->world.addApp(++id, QString::fromUtf8(game.name), {}, QString::fromUtf8(game.category));
    }
    library->world.load();
    // The application object follows each application's switch into the list; every game has a
    // server chosen, so that a test may turn any of them on.
    for (const auto& [appId, app] : library->world.registry->apps()) {
        App* game = app;
        game->switch_to_static_fs(1);
        QObject::connect(game, &App::enabled, &library->apps,
                         [library, game] { library->apps.onAppEnabledChanged(game); });
        QObject::connect(game, &App::disabled, &library->apps,
                         [library, game] { library->apps.onAppEnabledChanged(game); });
    }
    library->world.enable(115);  // Orbit: listed first
    library->world.host.apps = &library->apps;
    library->apps.reload(library->world.registry.get());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpLibraryWorld)

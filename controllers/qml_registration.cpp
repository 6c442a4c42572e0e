#include "controllers/qml_registration.h"

#include <QtQml/qqml.h>

#include "controllers/fs_selection_controller.h"
#include "controllers/game_page_controller.h"
#include "controllers/games_ping_controller.h"

void registerGamePageControllersQmlTypes() {
    qmlRegisterTypesAndRevisions<GamePageController>("morvane", 1);
    qmlRegisterTypesAndRevisions<GamesPingController>("morvane", 1);
    qRegisterMetaType<FsSelectionController*>();
}

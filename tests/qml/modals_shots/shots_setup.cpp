#include <QQmlEngine>

#include "app/qml_engine_setup.h"

// The dialogs' pictures use the window's own fonts, display substitutes included.
extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

void giveEngineTheWindowFonts(QQmlEngine*) {
    installInterfaceFonts();
}

const bool hookInstalled = (morvaneQmlEngineHook = &giveEngineTheWindowFonts, true);

}  // namespace

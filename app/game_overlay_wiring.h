#pragma once

#include "games/game_overlay.h"

class MorvaneApp;

// What the overlay tracker reads of the application: the remote overlay list, the registry, the
// display's own window and the main connections' pings.
GameOverlaySources gameOverlaySources(const MorvaneApp& app);
// The X11 desktop when the program runs on an X11 display; the listed one stays otherwise.
void installDesktopWindows();

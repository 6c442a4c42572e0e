#pragma once

#include <memory>

#include "platform/win/desktop_windows.h"

// The desktop of an X11 display through a connection of its own: the active window from
// _NET_ACTIVE_WINDOW (else the focus's top-level window), owners from _NET_WM_PID (else the
// X-Resource extension), geometry in root coordinates, monitors from RandR (else the root window).
// Nothing when the display cannot be opened.
std::shared_ptr<DesktopWindows> openX11DesktopWindows(const char* display = nullptr);

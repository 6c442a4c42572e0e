#pragma once

#include <QMetaType>

// Where the client stands, from start to logout. Read on the relay I/O
// thread too, so the application object keeps it in an atomic.
enum class AppStatus : int {
    initialized = 0,
    started = 1,
    login = 2,
    loading_apps = 3,
    discover_network_interfaces = 4,
    network_map = 5,
    waiting_remote_config = 6,
    running = 7,
    do_logout = 8,
    logout = 9,
};

// The text form used in the log and the diagnostics event; "unknown" for other values.
const char* appStateName(AppStatus status);

Q_DECLARE_METATYPE(AppStatus)

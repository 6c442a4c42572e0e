#pragma once

#include <QDir>

// Qt's writable generic configuration location followed by "/Morvane". Not created here.
QDir dataDirectory();

// The user's runtime directory ($XDG_RUNTIME_DIR), where per-session lock files live.
QString runtimeDirectory();

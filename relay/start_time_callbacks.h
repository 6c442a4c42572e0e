#pragma once

#include "platform/libmorvane/startup_options.h"

// Points the start's data callbacks at the options' user data, a LoginController::InitialDataWithThis.
void installStartTimeCallbacks(libmorvane::StartupOptions& options);

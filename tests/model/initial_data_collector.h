#pragma once

#include "model/initial_data.h"
#include "platform/libmorvane/startup_options.h"

namespace model_testing {

// Points the start's callbacks at data, which gathers what the service delivers as
// sign-in does. data must outlive the start; read it only after the start returned.
void collectInitialData(libmorvane::StartupOptions& options, InitialData& data);

}  // namespace model_testing

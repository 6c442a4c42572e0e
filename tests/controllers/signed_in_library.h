#pragma once

#include <functional>
#include <memory>

#include "tests/latency/api_map_access.h"
#include "tests/latency/measurement_test_host.h"
#include "tests/platform/libmorvane_harness.h"

namespace controllers_testing {

using latency_testing::ApiMapAccess;

// The relay library signed in to the local service, with the measurement host the ping tasks need.
struct SignedInLibrary {
    // Signs the demo account in; false with the library's reason in `error` when that fails.
    bool signIn();

    testing_support::LibraryWithLocalService local;
    testing_support::ApiOnThread client;
    latency_testing::TestMeasurementHost measurement;
    std::shared_ptr<ApiMapAccess> access = std::make_shared<ApiMapAccess>(client);
    std::string error;
};

}  // namespace controllers_testing

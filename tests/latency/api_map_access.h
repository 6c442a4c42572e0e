#pragma once

#include <functional>

#include "latency/library_map_access.h"
#include "platform/libmorvane/network_map.h"
#include "tests/platform/libmorvane_harness.h"

namespace latency_testing {

// The relay library's thread, reached as the application's client adapter reaches it.
class ApiMapAccess : public LibraryMapAccess {
public:
    explicit ApiMapAccess(testing_support::ApiOnThread& client) : client_(client) {}
    bool runWithMap(const std::function<void(libmorvane::NetworkMap*)>& query) override {
        client_.on_io([&] {
            query(client_.api()->get_nullable_network_map().get());
            return 0;
        });
        return true;
    }

private:
    testing_support::ApiOnThread& client_;
};

}  // namespace latency_testing

#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "latency/route_network_map.h"
#include "tests/latency/measurement_test_host.h"

namespace controllers_testing {

// Queries of the relay library's map that wait while the gate is closed. Thread-safe.
class GatedMapAccess : public LibraryMapAccess {
public:
    explicit GatedMapAccess(std::shared_ptr<LibraryMapAccess> inner) : inner_(std::move(inner)) {}
    bool runWithMap(const std::function<void(libmorvane::NetworkMap*)>& query) override;
    void setOpen(bool open);
    // Blocks until a query waits at the closed gate.
    void waitForWaiter();

private:
    std::shared_ptr<LibraryMapAccess> inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int waiting_ = 0;
};

// The route layer's map over the relay library's map of a small world, measured from here:
// bridges 1 and 2 ("bridge-1", "bridge-2") in Europe (12 and 20 ms from here, 30 ms apart), 3 in North
// America (40 ms); final server 7 "Rome 7" (Europe) 5 ms behind bridge 2, 3 "Dallas 3" (North America) 9 ms
// behind bridge 3, and 9 "Milan 9" (Europe), which only the program knows, so it has no routes.
struct RouteWorld {
    RouteWorld();

    std::shared_ptr<latency_testing::DirectMapAccess> direct =
        std::make_shared<latency_testing::DirectMapAccess>();
    std::shared_ptr<GatedMapAccess> gate = std::make_shared<GatedMapAccess>(direct);
    std::atomic<MORVANE_CONTINENT> analysed{libmorvane::continent::europe |
                                            libmorvane::continent::north_america};
    std::shared_ptr<RouteNetworkMap> map = std::make_shared<RouteNetworkMap>(gate, &analysed);
};

}  // namespace controllers_testing

#include "tests/platform/ping_run_probe.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace testing_support {

namespace {

struct Probe {
    std::mutex mutex;
    std::condition_variable finished;
    PingRunRecord record;

    static Probe& of(void* data) { return *static_cast<Probe*>(data); }
    template <class Change>
    static void note(void* data, Change&& change) {
        auto& probe = of(data);
        std::lock_guard lock(probe.mutex);
        change(probe.record);
        probe.finished.notify_all();
    }
};

}  // namespace

PingRunRecord runPings(ApiOnThread& client, const std::vector<libmorvane::BridgeServerID>& bridges,
                       const std::function<void(libmorvane::PingRoutesOptions&)>& adjust) {
    Probe probe;
    libmorvane::PingRoutesOptions options;
    options.streams = 8;
    options.first_repetitions = 1;
    options.second_repetitions = 2;
    options.user_data = &probe;
    options.on_ranges_defined = [](std::uint64_t routes, std::uint64_t experiments, std::uint64_t streams,
                                   void* data) {
        Probe::note(data, [&](PingRunRecord& record) {
            record.order.push_back("ranges");
            record.total_routes = routes;
            record.experiments = experiments;
            record.streams = streams;
        });
    };
    options.on_continents_defined = [](MORVANE_CONTINENT continent, void* data) {
        Probe::note(data, [&](PingRunRecord& record) {
            record.order.push_back("continent");
            record.continents.push_back(continent);
        });
    };
    options.on_ping_measured = [](std::uint32_t bridge, std::uint32_t protocol, std::uint8_t version,
                                  std::int32_t ms, void* data) {
        Probe::note(data, [&](PingRunRecord& record) {
            record.order.push_back("ping");
            record.pings.push_back({bridge, protocol, version, ms});
        });
    };
    options.on_route_analyzed = [](MORVANE_CONTINENT continent, void* data) {
        Probe::note(data, [&](PingRunRecord& record) {
            record.order.push_back("route");
            record.analyzed.push_back(continent);
        });
    };
    options.on_ping_limit_reached = [](void* data) {
        Probe::note(data, [](PingRunRecord& record) { record.order.push_back("limit"); });
    };
    options.on_done = [](std::int32_t error, const MORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                         void* data) {
        Probe::note(data, [&](PingRunRecord& record) {
            record.order.push_back("done");
            record.error = error;
            record.statistic = *statistic;
            record.done = true;
        });
    };
    if (adjust) {
        adjust(options);
    }
    const auto error = client.on_io([&] {
        auto list = bridges;  // gone once the call returns, as the library allows
        options.bridge_ids = list.data();
        options.bridge_count = list.size();
        return client.api()->get_nullable_network_map()->ping_routes(options);
    });
    EXPECT_FALSE(error.failed()) << error.message();
    std::unique_lock lock(probe.mutex);
    if (!error.failed()) {
        EXPECT_TRUE(probe.finished.wait_for(lock, std::chrono::seconds(30), [&] {
            return probe.record.done;
        })) << "the ping run did not end";
    }
    return probe.record;
}

}  // namespace testing_support

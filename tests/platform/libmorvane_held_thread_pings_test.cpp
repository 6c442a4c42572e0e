// The relay library's pings time their round trips from the send to the kernel's receipt of the
// echo, not to the moment the library's I/O thread gets round to reading it: with that thread held
// for 120 ms from each moment it comes free, a bridge 30 ms away still reads 30 ms, not 120 — the
// network map's pings of bridges and an open UDP pool's pings of its route alike.
#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/post.hpp>
#include <chrono>
#include <functional>

#include "platform/libmorvane/config.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/ping_run_probe.h"
#include "tests/platform/pool_events.h"
#include "tests/platform/relay_test_peers.h"

namespace {

using namespace std::chrono_literals;

constexpr auto BridgeDelay = 30ms;
constexpr auto Hold = 120ms;

void busyFor(std::chrono::milliseconds hold) {
    const auto until = std::chrono::steady_clock::now() + hold;
    while (std::chrono::steady_clock::now() < until) {
    }
}

// Keeps the I/O thread busy for Hold from each moment it comes free, until stopped: every ping
// leaves in a gap between two holds, so its echo comes in while the next one runs.
class HeldThread {
public:
    explicit HeldThread(testing_support::ApiOnThread& client) : client_(client) {
        hold_ = [this] {
            busyFor(Hold);
            if (holding_) {
                boost::asio::post(client_.context(), hold_);
            }
        };
        boost::asio::post(client_.context(), hold_);
    }
    ~HeldThread() {
        holding_ = false;
        client_.on_io([] {});  // the last hold has ended: nothing refers to this any more
    }
    HeldThread(const HeldThread&) = delete;
    HeldThread& operator=(const HeldThread&) = delete;

private:
    testing_support::ApiOnThread& client_;
    std::atomic<bool> holding_{true};
    std::function<void()> hold_;
};

// Pools ping their route every 100 ms, so that a test sees several pings.
struct ShortPingInterval {
    ShortPingInterval() {
        auto config = libmorvane::current_config();
        config.pool_ping_interval = 100ms;
        libmorvane::configure(config);
    }
};

class HeldThreadPings : public ::testing::Test {
protected:
    void TearDown() override { testing_support::expectNoUnexpectedRequests(local.service().recorder()); }

    void signInWithSlowBridge(libmorvane::BridgeServerID bridge) {
        const auto& data = local.service().data();
        auto options =
            testing_support::signInOptions(data.demo_email, libmorvane::login::Password{data.demo_password});
        options.restricted_bridge_ids = {bridge};
        const auto error = client.start(options);
        ASSERT_FALSE(error.failed()) << error.message();
        ASSERT_TRUE(local.service().bridges()->shape(bridge, BridgeDelay, 0));
    }

    testing_support::LibraryWithLocalService local;
    ShortPingInterval interval;
    testing_support::PoolEvents recorded;
    testing_support::EchoServers echo;
    testing_support::ApiOnThread client;
};

TEST_F(HeldThreadPings, NetworkMapReadsTheRoundTripNotTheHeldThread) {
    signInWithSlowBridge(202);
    testing_support::PingRunRecord run;
    {
        const HeldThread held(client);
        run = testing_support::runPings(client, {202},
                                        [](libmorvane::PingRoutesOptions& options) { options.streams = 1; });
    }
    ASSERT_TRUE(run.done);
    EXPECT_EQ(run.error, 0);
    ASSERT_FALSE(run.pings.empty());
    for (const auto& ping : run.pings) {
        EXPECT_GE(ping.ms, BridgeDelay.count() - 1);
        // Read when the thread comes free, the figure would be the hold's, 120 ms and more.
        EXPECT_LT(ping.ms, BridgeDelay.count() + 45);
    }
}

TEST_F(HeldThreadPings, UdpPoolReadsTheRoundTripNotTheHeldThread) {
    signInWithSlowBridge(201);
    const auto args = testing_support::argsFor(libmorvane::protocol_udp, "127.0.0.1", echo.udp_port());
    auto created = client.on_io([&] { return client.api()->create_bridge_pool(args); });
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<libmorvane::BridgePool>>(created));
    const auto pool = std::get<std::shared_ptr<libmorvane::BridgePool>>(created);
    ASSERT_EQ(client.on_io([&] { return pool->start("hello", 5); }), MORVANE_OK);
    {
        const HeldThread held(client);
        EXPECT_TRUE(recorded.wait(pool->id(), [](const auto& record) { return record.pings >= 3; }));
    }
    client.on_io([&] { pool->close("done"); });
    const auto record = recorded.pool(pool->id());
    EXPECT_GE(record.lowest_ping, BridgeDelay.count() - 1);
    EXPECT_LT(record.highest_ping, BridgeDelay.count() + 45);
}

}  // namespace

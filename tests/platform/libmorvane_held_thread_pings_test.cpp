// The network map's pings time their round trips from the send to the kernel's receipt of the
// echo, not to the moment the library's I/O thread gets round to reading it: with that thread held
// for 120 ms from each moment it comes free, a bridge 30 ms away still reads 30 ms, not 120.
#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/post.hpp>
#include <chrono>
#include <functional>

#include "tests/platform/libmorvane_harness.h"
#include "tests/platform/ping_run_probe.h"

namespace {

using namespace std::chrono_literals;

constexpr auto BridgeDelay = 30ms;
constexpr auto Hold = 120ms;

void busyFor(std::chrono::milliseconds hold) {
    const auto until = std::chrono::steady_clock::now() + hold;
    while (std::chrono::steady_clock::now() < until) {
    }
}

TEST(HeldThreadPings, NetworkMapReadsTheRoundTripNotTheHeldThread) {
    testing_support::LibraryWithLocalService local;
    testing_support::ApiOnThread client;
    const auto& data = local.service().data();
    const auto error = client.start(
        testing_support::signInOptions(data.demo_email, libmorvane::login::Password{data.demo_password}));
    ASSERT_FALSE(error.failed()) << error.message();
    ASSERT_TRUE(local.service().bridges()->shape(202, BridgeDelay, 0));

    // Every ping leaves in a gap between two holds, so its echo comes in while the next one runs.
    std::atomic<bool> holding{true};
    std::function<void()> hold = [&] {
        busyFor(Hold);
        if (holding) {
            boost::asio::post(client.context(), hold);
        }
    };
    boost::asio::post(client.context(), hold);
    const auto run = testing_support::runPings(
        client, {202}, [](libmorvane::PingRoutesOptions& options) { options.streams = 1; });
    holding = false;
    client.on_io([] {});  // the last hold has ended: nothing refers to it any more

    ASSERT_TRUE(run.done);
    EXPECT_EQ(run.error, 0);
    ASSERT_FALSE(run.pings.empty());
    for (const auto& ping : run.pings) {
        EXPECT_GE(ping.ms, BridgeDelay.count() - 1);
        // Read when the thread comes free, the figure would be the hold's, 120 ms.
        EXPECT_LT(ping.ms, BridgeDelay.count() + 45);
    }
    testing_support::expectNoUnexpectedRequests(local.service().recorder());
}

}  // namespace

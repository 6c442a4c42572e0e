#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "platform/nfapi/flow_controls.h"

using namespace nfapi;
using namespace nfapi::detail;
using namespace std::chrono_literals;

namespace {

constexpr ENDPOINT_ID Endpoint = 7;

// Flow controls on a clock the test moves by hand.
class FlowControlTest : public testing::Test {
protected:
    std::chrono::steady_clock::time_point now{1h};
    FlowControls controls{[this] { return now; }};

    std::uint32_t add(std::uint64_t in_limit, std::uint64_t out_limit, std::uint32_t parent = 0) {
        std::uint32_t handle = 0;
        EXPECT_EQ(controls.add({in_limit, out_limit}, handle), NF_STATUS_SUCCESS);
        if (parent != 0) {
            const NF_FCQUEUE_PARAMS params{parent, 0, 0, 0, 0, {0, 0}};
            EXPECT_EQ(controls.set_queue(handle, params), NF_STATUS_SUCCESS);
        }
        return handle;
    }

    std::size_t take_out(std::size_t wanted, std::chrono::nanoseconds* wait = nullptr) {
        std::chrono::nanoseconds ignored{};
        return controls.take(Endpoint, true, false, wanted, wait != nullptr ? *wait : ignored);
    }

    // Empties the endpoint's outgoing buckets.
    void drain() {
        while (take_out(1 << 30) != 0) {
        }
    }

    NF_FLOWCTL_STAT stat_of(std::uint32_t handle) {
        NF_FLOWCTL_STAT stat{};
        EXPECT_EQ(controls.stat(handle, stat), NF_STATUS_SUCCESS);
        return stat;
    }
};

TEST_F(FlowControlTest, BytesAllowedFollowTheLimitsOfTheControlAndItsParent) {
    struct Case {
        const char* name;
        std::uint64_t limit;
        std::uint64_t parent_limit;  // 0: the parent does not limit
        std::size_t wanted;
        std::chrono::milliseconds elapsed;  // after the buckets were emptied
        std::size_t allowed;
        // Whether the taker the empty bucket turned away is the one coming back.
        bool turned_away = false;
    };
    const Case cases[] = {
        {"a tenth of a second at 10 kB/s", 10'000, 0, 100'000, 100ms, 200},  // capped at the 20 ms burst
        {"a turned-away taker 80 ms late keeps what accrued", 10'000, 0, 100'000, 100ms, 1'000, true},
        {"a turned-away taker later than the allowance: the burst", 10'000, 0, 100'000, 121ms, 200, true},
        {"a turned-away taker back after an hour: the burst", 1'000'000, 0, 1'000'000, 1h, 20'000, true},
        {"a late taker's tokens held in the parent too", 1'000'000, 20'000, 100'000, 100ms, 2'000, true},
        {"ten milliseconds at 10 kB/s", 10'000, 0, 100'000, 10ms, 100},
        {"fewer wanted than earned", 10'000, 0, 30, 10ms, 30},
        {"nothing elapsed", 10'000, 0, 100, 0ms, 0},
        {"the slower parent decides", 1'000'000, 20'000, 100'000, 10ms, 200},
        {"the slower child decides", 20'000, 1'000'000, 100'000, 10ms, 200},
        {"an unlimited parent", 20'000, 0, 100'000, 10ms, 200},
        {"a tiny limit still moves a byte", 1, 0, 100, 1s, 1},
        {"a tiny limit before a whole second", 1, 0, 100, 999ms, 0},
        {"a long idle time fills only the burst", 1'000'000, 0, 1'000'000, 1h, 20'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controls.clear();
        const std::uint32_t parent = add(0, c.parent_limit);
        const std::uint32_t child = add(0, c.limit, parent);
        ASSERT_EQ(controls.attach(Endpoint, true, child), NF_STATUS_SUCCESS);
        drain();
        if (!c.turned_away) {
            take_out(0);  // served: nothing is owed
        }
        now += c.elapsed;
        EXPECT_EQ(take_out(c.wanted), c.allowed);
    }
}

TEST_F(FlowControlTest, AnEmptyBucketSaysWhenToComeBackAndTheRateHolds) {
    const std::uint32_t handle = add(1'000, 100'000);
    ASSERT_EQ(controls.attach(Endpoint, true, handle), NF_STATUS_SUCCESS);
    drain();
    std::chrono::nanoseconds wait{};
    EXPECT_EQ(take_out(10, &wait), 0u);
    EXPECT_EQ(wait, 100us);  // 10 bytes at 100 kB/s
    EXPECT_EQ(take_out(100'000, &wait), 0u);
    EXPECT_EQ(wait, 20ms);  // a whole burst, not all that was wanted
    now += wait;
    EXPECT_EQ(take_out(100'000, &wait), 2'000u);
    EXPECT_EQ(wait, 20ms);  // when the next burst of the rest is due

    // Three seconds of asking whenever told to: the burst is the only excess.
    std::uint64_t moved = 0;
    const auto end = now + 3s;
    while (now < end) {
        moved += take_out(100'000, &wait);
        now += std::max<std::chrono::nanoseconds>(wait, 1ms);
    }
    EXPECT_NEAR(static_cast<double>(moved), 300'000.0, 30'000.0);

    // Each direction has its own bucket; the stat counts what passed.
    EXPECT_EQ(controls.take(Endpoint, true, true, 10'000, wait), 20u);
    EXPECT_EQ(stat_of(handle).inBytes, 20u);
    EXPECT_EQ(stat_of(handle).outBytes, 4'000u + moved);
}

TEST_F(FlowControlTest, OnlyTheEndpointsOwnControlCountsWhatPassed) {
    const std::uint32_t parent = add(0, 1'000'000);
    const std::uint32_t child = add(0, 1'000'000, parent);
    ASSERT_EQ(controls.attach(Endpoint, true, child), NF_STATUS_SUCCESS);
    EXPECT_EQ(take_out(700), 700u);
    EXPECT_EQ(stat_of(child).outBytes, 700u);
    EXPECT_EQ(stat_of(parent).outBytes, 0u);
}

TEST_F(FlowControlTest, ModifyAndDeleteTakeEffectAtOnce) {
    const std::uint32_t parent = add(0, 1'000);
    const std::uint32_t child = add(0, 1'000, parent);
    ASSERT_EQ(controls.attach(Endpoint, true, child), NF_STATUS_SUCCESS);
    drain();
    now += 10ms;
    EXPECT_EQ(take_out(100'000), 10u);

    // A lifted limit leaves the parent's.
    ASSERT_EQ(controls.modify(child, {0, 0}), NF_STATUS_SUCCESS);
    now += 10ms;
    EXPECT_EQ(take_out(100'000), 10u);
    // A faster parent refills at its new rate from now on.
    ASSERT_EQ(controls.modify(parent, {0, 1'000'000}), NF_STATUS_SUCCESS);
    now += 10ms;
    EXPECT_EQ(take_out(100'000), 10'000u);
    // A limit put back on the child holds no more than its burst.
    ASSERT_EQ(controls.modify(child, {0, 2'000}), NF_STATUS_SUCCESS);
    now += 1s;
    EXPECT_EQ(take_out(100'000), 40u);

    // A deleted parent no longer limits; a deleted control leaves the endpoint free.
    ASSERT_EQ(controls.remove(parent), NF_STATUS_SUCCESS);
    now += 1s;
    EXPECT_EQ(take_out(100'000), 40u);
    ASSERT_EQ(controls.remove(child), NF_STATUS_SUCCESS);
    EXPECT_EQ(take_out(100'000), 100'000u);
}

TEST_F(FlowControlTest, ADatagramPassesWholeOrNotAtAll) {
    const std::uint32_t handle = add(30'000, 0);  // a 600-byte burst
    ASSERT_EQ(controls.attach(Endpoint, false, handle), NF_STATUS_SUCCESS);
    std::chrono::nanoseconds wait{};
    EXPECT_TRUE(controls.take_datagram(Endpoint, true, 1'000, wait));
    EXPECT_FALSE(controls.take_datagram(Endpoint, true, 1'000, wait));
    EXPECT_EQ(wait, 33'333'334ns);  // the 400 bytes of debt and a burst's 600, at 30 kB/s
    now += wait;
    EXPECT_TRUE(controls.take_datagram(Endpoint, true, 1'000, wait));
    EXPECT_EQ(stat_of(handle).inBytes, 2'000u);
    EXPECT_EQ(stat_of(handle).outBytes, 0u);

    // Larger than the burst: it passes on a full bucket and the debt delays the next.
    now += 1s;
    EXPECT_TRUE(controls.take_datagram(Endpoint, true, 9'000, wait));
    EXPECT_FALSE(controls.take_datagram(Endpoint, true, 1, wait));
    EXPECT_EQ(wait, 280'033'334ns);  // 8400 bytes of debt and the one byte wanted
    EXPECT_EQ(stat_of(handle).inBytes, 11'000u);
}

// The shaper's layout: a limited global control, a primary control beneath it and a
// secondary control beneath the primary one, each class's control beneath either.
TEST_F(FlowControlTest, ClassesBeneathThePrimaryGoFirstAndTheOthersGetTheRest) {
    constexpr ENDPOINT_ID Primary = 1;
    constexpr ENDPOINT_ID Secondary = 2;
    const std::uint32_t global = add(0, 100'000);
    const std::uint32_t primary = add(0, 0, global);
    const std::uint32_t secondary = add(0, 0, primary);
    ASSERT_EQ(controls.attach(Primary, true, add(0, 0, primary)), NF_STATUS_SUCCESS);
    ASSERT_EQ(controls.attach(Secondary, true, add(0, 0, secondary)), NF_STATUS_SUCCESS);
    struct Case {
        const char* name;
        std::size_t primary_wants;  // per millisecond
        double primary_share;       // what it asks for, of the global rate
    };
    const Case cases[] = {
        {"both as fast as they can", 100'000, 1.0},
        {"the primary class asks for a fifth", 20, 0.2},
        {"the primary class is idle", 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now += 1s;  // claims of the case before have run out, the buckets are full
        std::uint64_t moved[2] = {0, 0};
        for (int tick = 0; tick < 1000; ++tick) {
            now += 1ms;
            std::chrono::nanoseconds wait{};
            // Who asks first changes each time, as it does between threads.
            for (const ENDPOINT_ID id :
                 tick % 2 == 0 ? std::array{Primary, Secondary} : std::array{Secondary, Primary}) {
                const std::size_t wanted = id == Primary ? c.primary_wants : 100'000;
                moved[id - 1] += wanted == 0 ? 0 : controls.take(id, true, false, wanted, wait);
            }
        }
        // A secondary class that asked a moment earlier may take a share, never much of it.
        EXPECT_GE(static_cast<double>(moved[0]), 0.8 * c.primary_share * 100'000);
        EXPECT_LE(static_cast<double>(moved[0]), c.primary_share * 100'000 + 2'000);  // and the first burst
        // Nothing is left unused while the secondary class wants it.
        EXPECT_NEAR(static_cast<double>(moved[0] + moved[1]), 100'000, 3'000);
    }
}

TEST_F(FlowControlTest, AnEndpointUnderNoControlIsNotLimited) {
    add(1, 1);
    std::chrono::nanoseconds wait{1s};
    EXPECT_EQ(take_out(1'000'000, &wait), 1'000'000u);
    EXPECT_EQ(wait, 0ns);
    wait = 1s;
    EXPECT_TRUE(controls.take_datagram(Endpoint, false, 65'000, wait));
    EXPECT_EQ(wait, 0ns);
}

}  // namespace

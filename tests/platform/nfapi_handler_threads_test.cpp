#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/nfapi/handler_threads.h"

using nfapi::detail::HandlerThreads;
using namespace std::chrono_literals;

namespace {

// One handler thread, so that every key shares it; the order of what ran is recorded.
class HandlerThreadsHere : public ::testing::Test {
protected:
    void SetUp() override {
        threads.start(
            1, [] {}, [] {});
    }

    void record(int step) {
        std::lock_guard lock(mutex);
        order.push_back(step);
    }
    std::vector<int> recorded() {
        std::lock_guard lock(mutex);
        return order;
    }

    HandlerThreads threads;
    std::mutex mutex;
    std::vector<int> order;
};

// Holds the handler thread in a task until released.
struct Hold {
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
};

}  // namespace

TEST_F(HandlerThreadsHere, AnIdleThreadsTaskRunsInTheCallerAsAKitThread) {
    bool kit_thread_inside = false;
    std::thread::id ran_on;
    ASSERT_TRUE(threads.run_here_if_idle(7, [&] {
        ran_on = std::this_thread::get_id();
        kit_thread_inside = threads.on_kit_thread();
    }));
    EXPECT_EQ(ran_on, std::this_thread::get_id());
    EXPECT_TRUE(kit_thread_inside);
    EXPECT_FALSE(threads.on_kit_thread());
}

TEST_F(HandlerThreadsHere, ABusyOrQueuedThreadKeepsTheKeysOrder) {
    Hold hold;
    ASSERT_TRUE(threads.post(1, [&] {
        hold.entered.set_value();
        hold.released.wait();
        record(1);
    }));
    hold.entered.get_future().wait();
    // Running a task: refused, nothing run.
    EXPECT_FALSE(threads.run_here_if_idle(1, [&] { record(99); }));
    ASSERT_TRUE(threads.post(1, [&] { record(2); }));
    hold.release.set_value();
    std::promise<void> done;
    ASSERT_TRUE(threads.post(1, [&] { done.set_value(); }));
    done.get_future().wait();
    EXPECT_EQ(recorded(), (std::vector<int>{1, 2}));
}

TEST_F(HandlerThreadsHere, TasksPostedDuringARunHereWaitForIt) {
    Hold hold;
    std::thread caller([&] {
        EXPECT_TRUE(threads.run_here_if_idle(3, [&] {
            hold.entered.set_value();
            hold.released.wait();
            record(1);
        }));
    });
    hold.entered.get_future().wait();
    std::promise<void> done;
    ASSERT_TRUE(threads.post(3, [&] {
        record(2);
        done.set_value();
    }));
    // A second caller finds the thread busy.
    EXPECT_FALSE(threads.run_here_if_idle(3, [&] { record(99); }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(recorded(), std::vector<int>{});
    hold.release.set_value();
    done.get_future().wait();
    caller.join();
    EXPECT_EQ(recorded(), (std::vector<int>{1, 2}));
}

TEST_F(HandlerThreadsHere, StoppingWaitsForARunHereAndMayComeFromIt) {
    Hold hold;
    std::atomic<bool> finished{false};
    std::thread caller([&] {
        EXPECT_TRUE(threads.run_here_if_idle(5, [&] {
            hold.entered.set_value();
            hold.released.wait();
            finished = true;
        }));
    });
    hold.entered.get_future().wait();
    std::thread stopper([&] { threads.stop(); });
    std::this_thread::sleep_for(20ms);
    hold.release.set_value();
    stopper.join();
    EXPECT_TRUE(finished.load());
    caller.join();

    // Stopped from inside a task run here: no deadlock, and later calls are refused.
    HandlerThreads again;
    again.start(
        1, [] {}, [] {});
    EXPECT_TRUE(again.run_here_if_idle(1, [&] { again.stop(); }));
    EXPECT_FALSE(again.run_here_if_idle(1, [] {}));
    EXPECT_FALSE(again.post(1, [] {}));
}

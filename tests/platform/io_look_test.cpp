#include "platform/io_look/io_look.h"

#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace asio = boost::asio;
using namespace std::chrono_literals;

namespace {

// Long past the look, so that the thread has gone to sleep in between.
constexpr auto PastTheLook = 20ms;

TEST(IoLook, RunsWhatComesWhileItSleepsInOrderAndEndsOutOfWork) {
    asio::io_context context;
    auto guard = asio::make_work_guard(context);
    std::vector<int> ran;
    asio::post(context, [&] { ran.push_back(1); });
    auto finished = std::async(std::launch::async, [&] { io_look::run(context); });
    std::this_thread::sleep_for(PastTheLook);
    asio::post(context, [&] { ran.push_back(2); });
    asio::post(context, [&] { ran.push_back(3); });
    std::this_thread::sleep_for(PastTheLook);
    // Still running with the guard held: an empty look must not end it.
    ASSERT_EQ(finished.wait_for(0s), std::future_status::timeout);
    asio::post(context, [&] { guard.reset(); });
    ASSERT_EQ(finished.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(IoLook, StopEndsItWhileLookingAndWhileAsleep) {
    for (const auto pause : {0ms, PastTheLook}) {
        asio::io_context context;
        auto guard = asio::make_work_guard(context);
        auto finished = std::async(std::launch::async, [&] { io_look::run(context); });
        std::this_thread::sleep_for(pause);
        context.stop();
        ASSERT_EQ(finished.wait_for(10s), std::future_status::ready) << "after " << pause.count() << " ms";
    }
}

TEST(IoLook, AHandlersExceptionLeavesItAndTheNextRunGoesOn) {
    asio::io_context context;
    bool later = false;
    asio::post(context, [] { throw std::runtime_error("handler broke"); });
    asio::post(context, [&] { later = true; });
    EXPECT_THROW(io_look::run(context), std::runtime_error);
    EXPECT_FALSE(later);
    io_look::run(context);
    EXPECT_TRUE(later);
}

}  // namespace

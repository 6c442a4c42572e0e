#include <gtest/gtest.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/ndisapi/event.h"

using namespace std::chrono_literals;

namespace {

// A link's side as an eventfd: a write is a frame arriving; reading it queues the frame, which
// sets the event, as the driver does for a frame the program is to see.
class CountingFeed final : public ndisapi::FrameFeed {
public:
    explicit CountingFeed(ndisapi::EventHandle event, bool ended = false)
        : event_(std::move(event)), ended_(ended), fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~CountingFeed() override { ::close(fd_); }

    void frame_arrives() {
        const std::uint64_t one = 1;
        ASSERT_EQ(::write(fd_, &one, sizeof(one)), static_cast<ssize_t>(sizeof(one)));
    }

    bool start_watching(std::vector<pollfd>& fds) override {
        ++starts;
        if (ended_) {
            return false;
        }
        fds.push_back(pollfd{fd_, POLLIN, 0});
        return true;
    }
    bool done_watching(std::span<const pollfd> fds) override {
        ++dones;
        std::uint64_t frames = 0;
        if (fds.size() != 1 || !(fds[0].revents & POLLIN) || ::read(fd_, &frames, sizeof(frames)) <= 0) {
            return false;
        }
        read_on = std::this_thread::get_id();
        event_->set();
        return true;
    }

    std::atomic<int> starts{0};
    std::atomic<int> dones{0};
    std::thread::id read_on;

private:
    ndisapi::EventHandle event_;
    bool ended_;
    int fd_;
};

// Runs the wait on a thread of its own and gives its result; `during` acts once the waiter has
// turned to the feed (or, without a live feed, after a while).
template <class During>
std::uint32_t wait_on_thread(const std::vector<ndisapi::EventHandle>& events, std::uint32_t timeout_ms,
                             std::thread::id* waiter, During during, const CountingFeed* feed = nullptr) {
    std::uint32_t result = ndisapi::WaitFailed;
    std::thread thread([&] { result = ndisapi::wait_for_any(events, timeout_ms); });
    *waiter = thread.get_id();
    std::this_thread::sleep_for(30ms);
    for (int i = 0; feed && feed->starts.load() == 0 && i < 500; ++i) {
        std::this_thread::sleep_for(10ms);  // a slow machine's waiter is still starting
    }
    during();
    thread.join();
    return result;
}

TEST(NdisFrameFeeds, AWaiterWatchesTheFeedAndGoesOnWithWhatEndsItsWait) {
    enum class Act { FrameArrives, OtherEventSet, Nothing };
    struct Case {
        const char* name;
        Act act;
        std::uint32_t timeout_ms;
        std::uint32_t expected;
        bool read_by_waiter;
    };
    const Case cases[] = {
        {"a frame is read by the waiting thread", Act::FrameArrives, ndisapi::WaitInfinite, 1, true},
        {"a set of an event without a feed ends the watch", Act::OtherEventSet, ndisapi::WaitInfinite, 0,
         false},
        {"the timeout ends the watch", Act::Nothing, 60, ndisapi::WaitTimeout, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto other = ndisapi::create_event();
        const auto packets = ndisapi::create_event();
        const auto feed = std::make_shared<CountingFeed>(packets);
        packets->feed_from(feed);
        std::thread::id waiter;
        const auto result = wait_on_thread(
            {other, packets}, c.timeout_ms, &waiter,
            [&] {
                if (c.act == Act::FrameArrives) {
                    feed->frame_arrives();
                } else if (c.act == Act::OtherEventSet) {
                    other->set();
                }
            },
            feed.get());
        EXPECT_EQ(result, c.expected);
        EXPECT_GE(feed->starts.load(), 1);
        EXPECT_EQ(feed->starts.load(), feed->dones.load()) << "every watch is ended";
        EXPECT_EQ(feed->read_on == waiter, c.read_by_waiter);
        EXPECT_EQ(packets->is_set(), c.read_by_waiter);
    }
}

TEST(NdisFrameFeeds, AnEndedFeedLeavesTheWaiterSleepingUntilASet) {
    const auto packets = ndisapi::create_event();
    const auto feed = std::make_shared<CountingFeed>(packets, true);
    packets->feed_from(feed);
    std::thread::id waiter;
    EXPECT_EQ(wait_on_thread(
                  {packets}, ndisapi::WaitInfinite, &waiter, [&] { packets->set(); }, feed.get()),
              0u);
    packets->reset();
    EXPECT_EQ(ndisapi::wait_for_any({packets}, 20), ndisapi::WaitTimeout);
    EXPECT_EQ(feed->starts.load(), 1) << "an ended feed is not asked again";
    EXPECT_EQ(feed->dones.load(), 0);
}

TEST(NdisFrameFeeds, AFeedGoneWithItsLinkIsNotWatched) {
    const auto packets = ndisapi::create_event();
    packets->feed_from(std::make_shared<CountingFeed>(packets));  // dropped at once
    std::thread::id waiter;
    EXPECT_EQ(wait_on_thread({packets}, ndisapi::WaitInfinite, &waiter, [&] { packets->set(); }), 0u);
}

}  // namespace

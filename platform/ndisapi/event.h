#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

struct pollfd;

namespace ndisapi {

// Frames that a thread of the link reads and queues, setting an event, which a thread waiting on
// that event may read itself instead: both then wake when a frame comes, and the waiter goes on
// without a second wake-up after the link's thread (frames come one at a time, for a game).
class FrameFeed {
public:
    // Feeds belong to their links; events hold them weakly.
    virtual ~FrameFeed() = default;
    // Adds the descriptors to watch to `fds`, kept open until done_watching; false once the
    // feed has ended for good (nothing added, done_watching not called).
    virtual bool start_watching(std::vector<pollfd>& fds) = 0;
    // Reads, without blocking, what the watch found ready (the entries it added, in order);
    // true when frames were there, read by this thread or about to be handed over by another.
    virtual bool done_watching(std::span<const pollfd> fds) = 0;
};

// A manual-reset notification event: once set it stays signalled until reset.
// The driver sets the events it was given; the program waits on them.
class Event {
public:
    void set();
    void reset();
    bool is_set() const;
    // Waiters on this event watch and read the feed themselves rather than sleep (null: none).
    void feed_from(std::weak_ptr<FrameFeed> feed);

private:
    friend std::uint32_t wait_for_any(const std::vector<std::shared_ptr<Event>>&, std::uint32_t);
    // Watches the events' feeds instead of sleeping (lock let go meanwhile): Unwatched (lock
    // kept) when none has one, Framed when frames came.
    enum class Watch { Unwatched, Watched, Framed };
    static Watch watch_feeds(const std::vector<std::shared_ptr<Event>>& events,
                             std::unique_lock<std::mutex>& lock, int timeout_ms);
    bool signalled_ = false;         // guarded by the process-wide event lock
    std::weak_ptr<FrameFeed> feed_;  // guarded by the process-wide event lock
};

using EventHandle = std::shared_ptr<Event>;

// A new event, not signalled.
EventHandle create_event();

constexpr std::uint32_t WaitObject0 = 0;
constexpr std::uint32_t WaitTimeout = 258;
constexpr std::uint32_t WaitFailed = 0xFFFFFFFF;
constexpr std::uint32_t WaitInfinite = 0xFFFFFFFF;

// Waits until one of the events is signalled and gives WaitObject0 plus its
// index (the lowest one when several are); WaitTimeout after timeout_ms
// (WaitInfinite: never); WaitFailed for an empty list or a missing event.
// Where events have feeds, the waiter reads them while it waits.
std::uint32_t wait_for_any(const std::vector<EventHandle>& events, std::uint32_t timeout_ms);

}  // namespace ndisapi

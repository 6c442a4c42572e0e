#include "platform/ndisapi/event.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ndisapi {

namespace {

// One lock and one wake-up for all events: waits span several events, and the
// program waits on a handful at a time, so a shared wake-up costs nothing.
std::mutex& event_mutex() {
    static std::mutex mutex;
    return mutex;
}

std::condition_variable& event_changed() {
    static std::condition_variable changed;
    return changed;
}

// Counts the events set, so that a waiter can watch for one without the lock.
std::atomic<std::uint64_t>& sets_made() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

// How long a waiter watches for an event before it sleeps: frames of a busy flow follow one
// another closer than this, and a thread that sleeps between them pays a wake-up for each.
constexpr auto SpinBeforeSleep = std::chrono::microseconds(50);

}  // namespace

void Event::set() {
    {
        std::lock_guard lock(event_mutex());
        signalled_ = true;
    }
    sets_made().fetch_add(1, std::memory_order_release);
    event_changed().notify_all();
}

void Event::reset() {
    std::lock_guard lock(event_mutex());
    signalled_ = false;
}

bool Event::is_set() const {
    std::lock_guard lock(event_mutex());
    return signalled_;
}

EventHandle create_event() {
    return std::make_shared<Event>();
}

std::uint32_t wait_for_any(const std::vector<EventHandle>& events, std::uint32_t timeout_ms) {
    if (events.empty()) {
        return WaitFailed;
    }
    for (const auto& event : events) {
        if (!event) {
            return WaitFailed;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds(timeout_ms);
    const auto spin_end = start + std::min<std::chrono::steady_clock::duration>(
                                      SpinBeforeSleep, std::chrono::milliseconds(timeout_ms));
    std::unique_lock lock(event_mutex());
    while (true) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i]->signalled_) {
                return WaitObject0 + static_cast<std::uint32_t>(i);
            }
        }
        if (std::chrono::steady_clock::now() < spin_end) {
            // Watch for the next set without the lock for a moment before sleeping; read under the
            // lock, the count changes for any set that the check above did not see.
            const std::uint64_t seen = sets_made().load(std::memory_order_acquire);
            lock.unlock();
            while (sets_made().load(std::memory_order_acquire) == seen &&
                   std::chrono::steady_clock::now() < spin_end) {
                std::this_thread::yield();
            }
            lock.lock();
        } else if (timeout_ms == WaitInfinite) {
            event_changed().wait(lock);
        } else if (event_changed().wait_until(lock, deadline) == std::cv_status::timeout) {
            return WaitTimeout;
        }
    }
}

}  // namespace ndisapi

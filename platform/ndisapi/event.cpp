#include "platform/ndisapi/event.h"

#include <condition_variable>
#include <mutex>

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

}  // namespace

void Event::set() {
    {
        std::lock_guard lock(event_mutex());
        signalled_ = true;
    }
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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    std::unique_lock lock(event_mutex());
    while (true) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i]->signalled_) {
                return WaitObject0 + static_cast<std::uint32_t>(i);
            }
        }
        if (timeout_ms == WaitInfinite) {
            event_changed().wait(lock);
        } else if (event_changed().wait_until(lock, deadline) == std::cv_status::timeout) {
            return WaitTimeout;
        }
    }
}

}  // namespace ndisapi

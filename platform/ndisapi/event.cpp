#include "platform/ndisapi/event.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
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

// A thread's own wake-up descriptor for the waits in which it watches feeds.
class WakeFd {
public:
    WakeFd() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~WakeFd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    WakeFd(const WakeFd&) = delete;
    WakeFd& operator=(const WakeFd&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

int own_wake_fd() {
    thread_local WakeFd wake;
    return wake.fd();
}

// The wake-up descriptors of the threads watching feeds now; under the event lock. A set
// reaches them as the condition variable reaches the sleeping waiters.
std::vector<int>& watching_waiters() {
    static std::vector<int> fds;
    return fds;
}

// The wake-up descriptor of this thread while it watches feeds: the sets it makes itself, as it
// reads a feed, need not wake it.
thread_local int watching_with = -1;

void wake_watching_waiters() {
    static const std::uint64_t one = 1;
    for (const int fd : watching_waiters()) {
        if (fd != watching_with) {
            (void)!::write(fd, &one, sizeof(one));
        }
    }
}

}  // namespace

Event::Watch Event::watch_feeds(const std::vector<EventHandle>& events, std::unique_lock<std::mutex>& lock,
                                int timeout_ms) {
    std::vector<std::pair<Event*, std::shared_ptr<FrameFeed>>> feeds;
    for (const auto& event : events) {
        if (auto feed = event->feed_.lock()) {
            feeds.emplace_back(event.get(), std::move(feed));
        }
    }
    const int wake = own_wake_fd();
    if (feeds.empty() || wake < 0) {
        return Watch::Unwatched;
    }
    watching_waiters().push_back(wake);
    watching_with = wake;
    lock.unlock();
    std::vector<pollfd> fds{pollfd{wake, POLLIN, 0}};
    // Each feed's entries in fds; an ended feed's are none, and it is not asked again.
    struct Entries {
        std::size_t first;
        std::size_t count;
        bool watching;
    };
    std::vector<Entries> entries;
    bool any = false;
    for (const auto& [event, feed] : feeds) {
        const std::size_t first = fds.size();
        const bool watching = feed->start_watching(fds);
        entries.push_back({first, fds.size() - first, watching});
        any = any || watching;
    }
    if (any) {
        while (::poll(fds.data(), fds.size(), timeout_ms) < 0 && errno == EINTR) {
        }
    }
    bool framed = false;
    for (std::size_t i = 0; i < feeds.size(); ++i) {
        if (const auto& entry = entries[i]; entry.watching) {
            const auto mine = std::span<const pollfd>(fds).subspan(entry.first, entry.count);
            framed = feeds[i].second->done_watching(mine) || framed;
        }
    }
    std::uint64_t drained = 0;
    (void)!::read(wake, &drained, sizeof(drained));
    // Let go of the feeds before taking the lock: the last reference ends its link, which sets
    // events of its own.
    std::vector<std::pair<Event*, std::weak_ptr<FrameFeed>>> ended;
    for (std::size_t i = 0; i < feeds.size(); ++i) {
        if (!entries[i].watching) {
            ended.emplace_back(feeds[i].first, feeds[i].second);
        }
    }
    feeds.clear();
    lock.lock();
    watching_with = -1;
    auto& waiters = watching_waiters();
    waiters.erase(std::find(waiters.begin(), waiters.end(), wake));
    for (auto& [event, feed] : ended) {
        // An ended feed is not watched again: its event's waiters sleep as before.
        if (!event->feed_.owner_before(feed) && !feed.owner_before(event->feed_)) {
            event->feed_.reset();
        }
    }
    return framed ? Watch::Framed : Watch::Watched;
}

void Event::set() {
    {
        std::lock_guard lock(event_mutex());
        signalled_ = true;
        wake_watching_waiters();
    }
    sets_made().fetch_add(1, std::memory_order_release);
    event_changed().notify_all();
}

void Event::feed_from(std::weak_ptr<FrameFeed> feed) {
    std::lock_guard lock(event_mutex());
    feed_ = std::move(feed);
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
    auto spin_end = start + std::min<std::chrono::steady_clock::duration>(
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
            continue;
        }
        int watch_ms = -1;
        if (timeout_ms != WaitInfinite) {
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero()) {
                return WaitTimeout;
            }
            watch_ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
        }
        if (const auto watch = Event::watch_feeds(events, lock, watch_ms); watch != Event::Watch::Unwatched) {
            if (watch == Event::Watch::Framed) {
                // What came is being handed over, or was read here and perhaps not for the
                // program: look as after a set before sleeping again.
                spin_end = std::chrono::steady_clock::now() + SpinBeforeSleep;
                if (timeout_ms != WaitInfinite) {
                    spin_end = std::min(spin_end, deadline);
                }
            }
            continue;
        }
        if (timeout_ms == WaitInfinite) {
            event_changed().wait(lock);
        } else if (event_changed().wait_until(lock, deadline) == std::cv_status::timeout) {
            return WaitTimeout;
        }
    }
}

}  // namespace ndisapi

#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace domain_name_server {

// The resolver thread's wake-up signal. Never reset: once set it stays set, and
// the thread replaces it by a new one after each wait.
class Event {
public:
    // Marks the event and wakes one waiter.
    void set();
    // Marks the event and wakes every waiter.
    void set_all();
    // Waits until the event is set or the deadline (100 ns units on the given
    // clock, like SimpleRecord's expiry) has come; the largest value waits for the event alone.
    void wait_until(std::int64_t deadline, const std::function<std::int64_t()>& now);

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool signalled_ = false;
};

}  // namespace domain_name_server

// A lookup of the name's IPv4 address (network byte order) through the system's
// name resolution; nothing when it fails or gives no IPv4 address first. Blocks.
std::optional<std::uint32_t> resolve_ipv4(const std::string& name);

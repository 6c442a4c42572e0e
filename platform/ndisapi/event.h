#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace ndisapi {

// A manual-reset notification event: once set it stays signalled until reset.
// The driver sets the events it was given; the program waits on them.
class Event {
public:
    void set();
    void reset();
    bool is_set() const;

private:
    friend std::uint32_t wait_for_any(const std::vector<std::shared_ptr<Event>>&, std::uint32_t);
    bool signalled_ = false;  // guarded by the process-wide event lock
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
std::uint32_t wait_for_any(const std::vector<EventHandle>& events, std::uint32_t timeout_ms);

}  // namespace ndisapi

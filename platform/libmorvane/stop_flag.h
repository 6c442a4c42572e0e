#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace libmorvane {

namespace detail {

// The stop state of one API object: a flag and the cancellers of the work in flight.
class StopState {
public:
    bool is_set() const { return stopped_; }
    // Sets the flag and runs every registered canceller once.
    void stop();
    // Registers a canceller; runs it at once when already stopped. Returns its key.
    std::uint64_t add_canceller(std::function<void()> canceller);
    void remove_canceller(std::uint64_t key);

private:
    std::atomic<bool> stopped_{false};
    std::mutex mutex_;
    std::map<std::uint64_t, std::function<void()>> cancellers_;
    std::uint64_t next_key_ = 1;
};

}  // namespace detail

// The API's stop flag as requests borrow it: they end early once it is set.
class BorrowedStopFlag {
public:
    BorrowedStopFlag() : state_(std::make_shared<detail::StopState>()) {}
    explicit BorrowedStopFlag(std::shared_ptr<detail::StopState> state) : state_(std::move(state)) {}

    bool is_set() const { return state_->is_set(); }
    const std::shared_ptr<detail::StopState>& state() const { return state_; }

private:
    std::shared_ptr<detail::StopState> state_;
};

namespace detail {

// Keeps a canceller registered for the life of one operation.
class CancellerRegistration {
public:
    CancellerRegistration(std::shared_ptr<StopState> state, std::function<void()> canceller)
        : state_(std::move(state)), key_(state_->add_canceller(std::move(canceller))) {}
    ~CancellerRegistration() { state_->remove_canceller(key_); }
    CancellerRegistration(const CancellerRegistration&) = delete;
    CancellerRegistration& operator=(const CancellerRegistration&) = delete;

private:
    std::shared_ptr<StopState> state_;
    std::uint64_t key_;
};

}  // namespace detail

}  // namespace libmorvane

#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <type_traits>

// Pieces of ClientBase::run_and_wait that do not depend on the caller's function.
namespace relay_detail {

// What run_and_wait hands back: for a function without a result whether it
// ran, otherwise its value; false or empty when the client was stopping.
template <class Result>
using HandOffResult = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;

// Decides who still needs the function's captures: once the I/O thread has
// begun the function the caller waits for its end; before that the caller may
// give up, and the function then never runs.
class HandOffTicket {
public:
    // I/O thread: true when the function may run.
    bool begin() { return move(pending, running); }
    // Caller: true when the function had not begun and now never will.
    bool abandon() { return move(pending, abandoned); }

private:
    enum State : int { pending, running, abandoned };
    bool move(State from, State to) {
        int expected = from;
        return state_.compare_exchange_strong(expected, to);
    }
    std::atomic<int> state_{pending};
};

template <class Function, class Result = std::invoke_result_t<Function&>>
HandOffResult<Result> invoke_now(Function& function) {
    if constexpr (std::is_void_v<Result>) {
        function();
        return true;
    } else {
        return HandOffResult<Result>(function());
    }
}

template <class Result, class Function>
void fulfil(std::promise<Result>& done, Function& function) {
    try {
        if constexpr (std::is_void_v<Result>) {
            function();
            done.set_value();
        } else {
            done.set_value(function());
        }
    } catch (...) {
        done.set_exception(std::current_exception());
    }
}

// The value, or the function's exception rethrown.
template <class Result>
HandOffResult<Result> take(std::future<Result>& result) {
    if constexpr (std::is_void_v<Result>) {
        result.get();
        return true;
    } else {
        return HandOffResult<Result>(result.get());
    }
}

// The Debug line of one slice spent waiting for a function of that type.
void log_waiting(const char* mangled_type_name);

// How long one waiting slice lasts: one second unless a test shortened it.
std::chrono::milliseconds wait_slice();
void set_wait_slice_for_testing(std::chrono::milliseconds slice);

}  // namespace relay_detail

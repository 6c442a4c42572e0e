#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <typeinfo>

#include "core/command_line.h"
#include "platform/libmorvane/api.h"
#include "relay/hand_off.h"

class QObject;
class StopEvent;

// The relay library's client for one session: its API object and the I/O
// context it works on, run by one dedicated thread (the I/O thread). Everything
// that touches the API runs there. Always owned through a shared pointer; the
// owner calls join() before it lets go, and a new session gets a new object.
class ClientBase : public std::enable_shared_from_this<ClientBase> {
public:
    ClientBase();
    ~ClientBase();
    ClientBase(const ClientBase&) = delete;
    ClientBase& operator=(const ClientBase&) = delete;

    // Starts the I/O thread; true once it is ready to run the library. GUI
    // thread, once, on an object owned by a shared pointer.
    [[nodiscard]] bool init(const CommandLineInterface& cli);
    // Stops the library and waits for the I/O thread to end. Never on the I/O thread.
    void join();

    // Runs the function on the I/O thread and blocks until it has run; on the
    // I/O thread itself it runs at once. Gives the function's value (true for a
    // function without one) and rethrows its exception. While the client stops
    // it gives up, empty (false), and the function never runs; a function that
    // has already begun is waited for, since it may use what the caller captured.
    template <class Function>
    auto run_and_wait(Function&& function)
        -> relay_detail::HandOffResult<std::invoke_result_t<std::decay_t<Function>&>>;

    const std::shared_ptr<boost::asio::io_context>& get_io_context() const { return io_context_; }
    const std::shared_ptr<libmorvane::API>& get_api() const { return api_; }
    bool is_stopping() const { return stopping_.load(); }

    // A web-service address given on the command line (host[:port]) replaces the library's endpoints.
    static void apply_cli_endpoints(const CommandLineInterface& cli,
                                    const std::shared_ptr<libmorvane::API>& api);

    // Where the library's session notices go: each runs on the GUI thread while
    // context lives. The owner of context clears them before context goes.
    struct SessionNoticeReceivers {
        QObject* context = nullptr;
        std::function<void()> authentication_expired;
        std::function<void()> password_expired;
    };
    static void set_session_notice_receivers(SessionNoticeReceivers receivers);

private:
    void io_thread_main(const CommandLineInterface& cli, std::promise<bool>& ready);
    void run_until_out_of_work();
    void on_stop_event(const boost::system::error_code& error, const std::shared_ptr<libmorvane::API>& api);
    static void on_authentication_expired();
    static void on_password_expired();

    const std::shared_ptr<boost::asio::io_context> io_context_;
    const std::shared_ptr<libmorvane::API> api_;
    std::unique_ptr<StopEvent> stop_event_;
    std::atomic<bool> stopping_{false};
    std::optional<std::thread> io_thread_;
};

template <class Function>
auto ClientBase::run_and_wait(Function&& function)
    -> relay_detail::HandOffResult<std::invoke_result_t<std::decay_t<Function>&>> {
    using Callable = std::decay_t<Function>;
    using Result = std::invoke_result_t<Callable&>;
    static_assert(!std::is_reference_v<Result>, "hand back a value, not a reference");

    if (stopping_.load()) {
        return {};
    }
    // Queuing from the I/O thread would wait for a handler that can only run
    // after this call returns.
    if (io_context_->get_executor().running_in_this_thread()) {
        return relay_detail::invoke_now(function);
    }

    auto ticket = std::make_shared<relay_detail::HandOffTicket>();
    std::promise<Result> done;
    auto result = done.get_future();
    boost::asio::post(*io_context_, [ticket, done = std::move(done),
                                     call = Callable(std::forward<Function>(function))]() mutable {
        if (ticket->begin()) {
            relay_detail::fulfil(done, call);
        }
    });

    for (;;) {
        if (result.wait_for(relay_detail::wait_slice()) == std::future_status::ready) {
            // Ready without having begun: the context dropped the handler unrun.
            if (ticket->abandon()) {
                return {};
            }
            break;
        }
        if (stopping_.load()) {
            if (ticket->abandon()) {
                return {};
            }
            // It runs right now; what it captured from the caller must outlive it.
            result.wait();
            break;
        }
        relay_detail::log_waiting(typeid(Callable).name());
    }
    return relay_detail::take(result);
}

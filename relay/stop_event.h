#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/system/error_code.hpp>
#include <functional>
#include <memory>

// An unnamed event that an I/O context waits on: signalled from any thread,
// its wait completes on the thread that runs the context.
class StopEvent {
public:
    virtual ~StopEvent() = default;
    // Wakes the pending wait; callable from any thread, any number of times.
    virtual void signal() = 0;
    // Starts the one wait; the handler gets an error when the wait itself fails.
    virtual void async_wait(std::function<void(const boost::system::error_code&)> handler) = 0;
};

// Null when the system cannot create an event; throws boost::system::system_error
// when the event cannot be attached to the context.
std::unique_ptr<StopEvent> make_stop_event(boost::asio::io_context& context);

// Makes make_stop_event fail as if the system had no event left (tests).
void fail_stop_event_creation_for_testing(bool fail);

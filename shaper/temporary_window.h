#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdint>
#include <mutex>

class TrafficShaper;

// The only-on-slow window's timer on the relay I/O thread. Every touch of the timer
// runs there, and a wait that a newer spike replaced finds its generation outdated.
// Work posted to the I/O context holds the window weakly, but for the last post of
// the shaper's destructor, which lets the window go on that thread.
struct TemporaryWindow {
    TemporaryWindow(boost::asio::io_context& io, TrafficShaper* owner) : timer(io), owner(owner) {}

    boost::asio::steady_timer timer;  // closes the window
    std::mutex mutex;                 // guards owner against the shaper's destruction
    TrafficShaper* owner;             // null once the shaper is gone
    std::uint64_t generation = 0;     // I/O thread only
};

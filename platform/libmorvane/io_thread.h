#pragma once

#include <boost/asio/io_context.hpp>
#include <chrono>

namespace libmorvane {

// How long the I/O thread keeps looking for work after its last handler before it sleeps.
inline constexpr auto IoLookBeforeSleep = std::chrono::microseconds(200);

// Runs the context's handlers on the calling thread until it is stopped or out of work, as
// io_context::run does, but looks again for IoLookBeforeSleep after each handler before it
// sleeps; a handler's exception leaves it, as it leaves run().
void run_io_thread(boost::asio::io_context& context);

}  // namespace libmorvane

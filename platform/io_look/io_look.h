#pragma once

#include <boost/asio/io_context.hpp>
#include <chrono>

namespace io_look {

// How long the thread keeps looking for work after its last handler before it sleeps.
inline constexpr auto LookBeforeSleep = std::chrono::microseconds(200);

// Runs the context's handlers on the calling thread until it is stopped or out of work, as
// io_context::run does, but looks again for LookBeforeSleep after each handler before it
// sleeps; a handler's exception leaves it, as it leaves run().
void run(boost::asio::io_context& context);

}  // namespace io_look

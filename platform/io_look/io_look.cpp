#include "platform/io_look/io_look.h"

#include <thread>

namespace io_look {

// The answer to what the thread has just sent, and the next datagram or segment of a game's
// exchange, come within tens of microseconds; a thread asleep by then pays this machine's
// wake-up (20 to 60 µs) for each. The look ends soon after traffic stops, so an idle client
// keeps no core busy.
void run(boost::asio::io_context& context) {
    auto last_work = std::chrono::steady_clock::now();
    while (!context.stopped()) {
        if (context.poll() > 0) {
            last_work = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - last_work < LookBeforeSleep) {
            std::this_thread::yield();
        } else if (context.run_one() > 0) {
            last_work = std::chrono::steady_clock::now();
        }
    }
}

}  // namespace io_look

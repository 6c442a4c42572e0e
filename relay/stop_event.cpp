#include "relay/stop_event.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <cstdint>

namespace {

std::atomic<bool> failCreation{false};

// An eventfd counter: a write makes it readable, which ends the wait.
class EventFdStopEvent final : public StopEvent {
public:
    EventFdStopEvent(boost::asio::io_context& context, int fd) : fd_(fd), descriptor_(context) {
        try {
            descriptor_.assign(fd);
        } catch (...) {
            ::close(fd);
            throw;
        }
    }

    void signal() override {
        const std::uint64_t one = 1;
        // The counter only saturates after 2^64 - 2 signals, so the write cannot fail
        // for a reason the caller could act on.
        [[maybe_unused]] const auto written = ::write(fd_, &one, sizeof(one));
    }

    void async_wait(std::function<void(const boost::system::error_code&)> handler) override {
        descriptor_.async_wait(boost::asio::posix::descriptor_base::wait_read, std::move(handler));
    }

private:
    const int fd_;
    // Owns the descriptor and closes it.
    boost::asio::posix::stream_descriptor descriptor_;
};

}  // namespace

std::unique_ptr<StopEvent> make_stop_event(boost::asio::io_context& context) {
    if (failCreation.load()) {
        return nullptr;
    }
    const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) {
        return nullptr;
    }
    return std::make_unique<EventFdStopEvent>(context, fd);
}

void fail_stop_event_creation_for_testing(bool fail) {
    failCreation.store(fail);
}

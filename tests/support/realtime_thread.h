#pragma once

#include <pthread.h>
#include <sched.h>

#include <cstring>
#include <string>
#include <thread>

namespace testing_support {

// Puts the thread on the real-time FIFO scheduler at a low real-time priority, above every ordinary
// thread, so that a machine whose cores are all busy no longer holds it back by time slices. Needs
// root (CAP_SYS_NICE); false with the reason in *why_not otherwise, and the thread runs on as it was.
inline bool make_realtime(std::thread& thread, std::string* why_not) {
    sched_param param{};
    param.sched_priority = 10;
    const int error = ::pthread_setschedparam(thread.native_handle(), SCHED_FIFO, &param);
    if (error != 0) {
        if (why_not != nullptr) {
            *why_not = std::string("real-time priority: ") + std::strerror(error);
        }
        return false;
    }
    return true;
}

// Threads started while this lives run on the real-time FIFO scheduler like make_realtime's (a new
// thread takes its creator's policy); the calling thread gets its own policy back at the end. For
// stand-ins of other machines whose threads start inside a constructor. Without root
// (CAP_SYS_NICE) nothing changes and engaged() is false.
class RealtimeThreadsStarted {
public:
    RealtimeThreadsStarted() {
        ::pthread_getschedparam(::pthread_self(), &policy_, &param_);
        sched_param realtime{};
        realtime.sched_priority = 10;
        engaged_ = ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &realtime) == 0;
    }
    ~RealtimeThreadsStarted() {
        if (engaged_) {
            ::pthread_setschedparam(::pthread_self(), policy_, &param_);
        }
    }
    RealtimeThreadsStarted(const RealtimeThreadsStarted&) = delete;
    RealtimeThreadsStarted& operator=(const RealtimeThreadsStarted&) = delete;

    bool engaged() const { return engaged_; }

private:
    int policy_ = SCHED_OTHER;
    sched_param param_{};
    bool engaged_ = false;
};

}  // namespace testing_support

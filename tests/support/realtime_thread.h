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

}  // namespace testing_support

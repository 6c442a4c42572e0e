#include "relay/hand_off.h"

#include <boost/core/demangle.hpp>

#include "core/log.h"

namespace relay_detail {

namespace {
std::atomic<std::chrono::milliseconds::rep> sliceMs{1000};
}

void log_waiting(const char* mangled_type_name) {
    if (hasLog()) {
        logDebug("[ClientBase] Waiting for `{}` ...", boost::core::demangle(mangled_type_name));
    }
}

std::chrono::milliseconds wait_slice() {
    return std::chrono::milliseconds(sliceMs.load());
}

void set_wait_slice_for_testing(std::chrono::milliseconds slice) {
    sliceMs.store(slice.count());
}

}  // namespace relay_detail

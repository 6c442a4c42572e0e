#include "shaper/shaping_class.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

void pause_once() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

}  // namespace

void ShapingClass::lock() const {
    // Held only while three fields are copied, so a short spin beats a sleep.
    while (spin_.exchange(1, std::memory_order_acquire) == 1) {
        for (int pauses = 1; spin_.load(std::memory_order_relaxed) == 1; pauses = std::min(pauses * 2, 64)) {
            for (int i = 0; i < pauses; ++i) {
                pause_once();
            }
        }
    }
}

void ShapingClass::unlock() const {
    spin_.store(0, std::memory_order_release);
}

ShapingRule ShapingClass::rule() const {
    lock();
    const ShapingRule copy = rule_;
    unlock();
    return copy;
}

void ShapingClass::set_rule(const ShapingRule& rule) {
    lock();
    rule_ = rule;
    unlock();
}
